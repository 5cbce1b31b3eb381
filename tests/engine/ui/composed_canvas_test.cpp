// A popup-like canvas made of every graphic kind, rendered at a phone-like 1280 x 720 and kept as
// <build>/artefacts/ui/composed_canvas.png for a person to look at; the checks are on what must be visible.
#include <cmath>

#include "engine/ui/canvas_group.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng {
namespace {

using testing::Near;
using testing::UiTest;

/// A white rounded square of `size` pixels with corners of `radius`, anti-aliased.
std::shared_ptr<Sprite> RoundedSprite(int size, float radius) {
    Image image(size, size, PixelFormat::RGBA32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float cx = std::clamp(x + 0.5f, radius, size - radius), cy = std::clamp(y + 0.5f, radius, size - radius);
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            float a = Mathf::Clamp01(radius - d + 0.5f);
            image.SetPixel32(x, y, {255, 255, 255, uint8_t(a * 255)});
        }
    return Sprite::Create(Texture::FromImage(image));
}

/// A checker of two colours, 8 x 8 cells.
std::shared_ptr<Texture> Checker(Color32 a, Color32 b) {
    Image image(32, 32, PixelFormat::RGBA32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.SetPixel32(x, y, ((x / 8) + (y / 8)) % 2 ? a : b);
    auto t = Texture::FromImage(image);
    t->SetFilter(FilterMode::Point);
    return t;
}

class Arc : public MeshEffect {
public:
    void ModifyMesh(std::vector<UIVertex>& vertices) override {
        for (UIVertex& v : vertices) {
            float x = v.position.x, y = v.position.y;
            v.position = {(300 - y) * std::sin(x / 300), y + (300 - y) * (1 - std::cos(x / 300))};
        }
    }
};

class ComposedCanvasTest : public UiTest {};

TEST_F(ComposedCanvasTest, PopupOfEveryGraphicKind) {
    Canvas* canvas = MakeCanvas();

    // Background: tiled checker over the whole canvas.
    auto* bg = GameObject::CreateUI("Background", canvas->transform())->AddComponent<UIImage>();
    bg->rectTransform()->StretchToParent();
    bg->SetSprite(Sprite::Create(Checker({250, 226, 200, 255}, {244, 210, 180, 255})));
    bg->SetType(UIImage::Type::Tiled);
    bg->SetPixelsPerUnitMultiplier(0.5f);

    // The popup panel: a sliced rounded square.
    auto rounded = RoundedSprite(64, 24);
    GameObject* panel = MakeUI("Panel", canvas, {0, -20}, {1100, 760});
    auto* panelImage = panel->AddComponent<UIImage>();
    panelImage->SetSprite(rounded);
    panelImage->SetType(UIImage::Type::Sliced);
    panelImage->SetBorder({24, 24, 24, 24});
    panelImage->SetColor(Color::FromHex(0xFFF8EE));

    // Curved title above the panel.
    auto* title = MakeUI("Title", panel, {0, 330}, {900, 120})->AddComponent<Text>();
    title->SetText("Well done, tailor!");
    title->SetFontSize(84);
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    title->SetColor(Color::FromHex(0xD9486B));
    title->gameObject()->AddComponent<Arc>();

    // Body text, wrapped, and a best-fit label.
    auto* body = MakeUI("Body", panel, {-170, 60}, {620, 300})->AddComponent<Text>();
    body->SetText("Your new garment is in the wardrobe. Dress the model, pose for a photo, or sew another one!");
    body->SetFontSize(44);
    body->SetColor(Color::FromHex(0x5A3E2B));
    auto* fit = MakeUI("Fit", panel, {-170, -150}, {620, 70})->AddComponent<Text>();
    fit->SetText("Best fit shrinks this long line until it fits its box");
    fit->SetResizeTextForBestFit(true);
    fit->SetResizeTextMaxSize(60);
    fit->SetColor(Color::FromHex(0x3B7DD8));

    // Radial progress ring and a horizontal bar.
    auto* ringBack = MakeUI("RingBack", panel, {350, 60}, {260, 260})->AddComponent<UIImage>();
    ringBack->SetSprite(RoundedSprite(64, 32));
    ringBack->SetColor(Color::FromHex(0xEADFD2));
    auto* ring = MakeUI("Ring", ringBack->gameObject(), {0, 0}, {260, 260})->AddComponent<UIImage>();
    ring->SetSprite(RoundedSprite(64, 32));
    ring->SetType(UIImage::Type::Filled);
    ring->SetFillMethod(UIImage::FillMethod::Radial360);
    ring->SetFillOrigin(UIImage::Origin360::Top);
    ring->SetFillAmount(0.7f);
    ring->SetColor(Color::FromHex(0x7BC96F));
    auto* percent = MakeUI("Percent", ringBack->gameObject(), {0, 0}, {200, 100})->AddComponent<Text>();
    percent->SetText("70%");
    percent->SetFontSize(64);
    percent->SetAlignment(TextAnchor::MiddleCenter);
    percent->SetColor(Color::FromHex(0x2E6B27));

    auto* barBack = MakeUI("BarBack", panel, {0, -250}, {900, 50})->AddComponent<UIImage>();
    barBack->SetSprite(rounded);
    barBack->SetType(UIImage::Type::Sliced);
    barBack->SetBorder({24, 24, 24, 24});
    barBack->SetPixelsPerUnitMultiplier(2);
    barBack->SetColor(Color::FromHex(0xEADFD2));
    auto* bar = MakeUI("Bar", barBack->gameObject(), {0, 0}, {900, 50})->AddComponent<UIImage>();
    bar->SetType(UIImage::Type::Filled);
    bar->SetFillMethod(UIImage::FillMethod::Horizontal);
    bar->SetFillAmount(0.45f);
    bar->SetColor(Color::FromHex(0xF2A541));

    // A masked strip of swatches (a scrolled list): the last ones are cut by the mask.
    GameObject* strip = MakeUI("Strip", panel, {150, -330}, {500, 90});
    strip->AddComponent<RectMask>();
    const uint32_t colours[] = {0xE85D75, 0xF2A541, 0x7BC96F, 0x3B7DD8, 0x9B6BD6, 0x4FC1C9};
    for (int i = 0; i < 6; ++i) {
        auto* swatch = MakeUI("Swatch", strip, {-200.0f + i * 110.0f, 0}, {90, 90})->AddComponent<UIImage>();
        swatch->SetSprite(RoundedSprite(64, 20));
        swatch->SetColor(Color::FromHex(colours[i]));
    }
    // A raw image (a photo preview) faded by a canvas group.
    GameObject* photo = MakeUI("Photo", panel, {-400, -330}, {160, 90});
    photo->AddComponent<RawImage>()->SetTexture(Checker({60, 60, 90, 255}, {200, 200, 230, 255}));
    photo->AddComponent<CanvasGroup>()->SetAlpha(0.6f);

    Image shot = Render(1280, 720, Color::White());
    SaveUiArtefact("composed_canvas", shot);

    // The bar is filled to 45 %: its left end is orange, its right end is not.
    Vec2 barLeft = canvas->CanvasToScreen({-400, -270}), barRight = canvas->CanvasToScreen({400, -270});
    EXPECT_TRUE(Near(shot.GetPixel32(int(barLeft.x), int(barLeft.y)), Color32::From(Color::FromHex(0xF2A541)), 3));
    EXPECT_TRUE(Near(shot.GetPixel32(int(barRight.x), int(barRight.y)), Color32::From(Color::FromHex(0xEADFD2)), 3));
    // The mask cuts the strip at its right edge (canvas x 400): the sixth swatch (at x 500) is hidden.
    Vec2 hidden = canvas->CanvasToScreen({150 + 350, -350});
    EXPECT_TRUE(Near(shot.GetPixel32(int(hidden.x) + 6, int(hidden.y)), Color32::From(Color::FromHex(0xFFF8EE)), 3));
    EXPECT_LT(fit->fontSizeUsed(), 60);
    EXPECT_GE(body->lineCount(), 3);
}

} // namespace
} // namespace eng
