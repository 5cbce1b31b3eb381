// UIImage, RawImage and RectMask as the player sees them: which pixels a filled, tiled or sliced image
// covers, native sizes, and clipping by masks.
#include "engine/ui/ui_image.h"

#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng {
namespace {

using testing::Near;
using testing::UiTest;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// At 1920 x 1080 one canvas unit is one pixel and the canvas centre is pixel (960, 540).
constexpr int kW = 1920, kH = 1080, kCx = 960, kCy = 540;

class UIImageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    /// A 200 x 200 image at the canvas centre.
    UIImage* Square(std::shared_ptr<Sprite> sprite = nullptr) {
        auto* image = MakeUI("Image", canvas, {0, 0}, {200, 200})->AddComponent<UIImage>();
        image->SetSprite(std::move(sprite));
        return image;
    }
    /// Pixel at a point of the square given in 0..1 over it.
    Color32 At(const Image& shot, float u, float v) {
        return shot.GetPixel32(kCx - 100 + int(u * 200), kCy - 100 + int(v * 200));
    }
    Canvas* canvas = nullptr;
};

TEST_F(UIImageTest, FilledImagesCoverTheRightPartAtHalf) {
    struct Probe {
        float u, v;
        bool filled;
    };
    struct Case {
        const char* name;
        UIImage::FillMethod method;
        int origin;
        bool clockwise;
        std::vector<Probe> probes;
    } cases[] = {
        {"horizontal from the left",
         UIImage::FillMethod::Horizontal,
         0,
         true,
         {{0.2f, 0.5f, true}, {0.8f, 0.5f, false}}},
        {"horizontal from the right",
         UIImage::FillMethod::Horizontal,
         1,
         true,
         {{0.2f, 0.5f, false}, {0.8f, 0.5f, true}}},
        {"vertical from the top", UIImage::FillMethod::Vertical, 1, true, {{0.5f, 0.8f, true}, {0.5f, 0.2f, false}}},
        // Clockwise from the bottom: down, then left, then up; half covers the left half.
        {"radial 360 from the bottom",
         UIImage::FillMethod::Radial360,
         0,
         true,
         {{0.2f, 0.2f, true}, {0.2f, 0.8f, true}, {0.8f, 0.2f, false}, {0.8f, 0.8f, false}}},
        {"radial 360 counter-clockwise",
         UIImage::FillMethod::Radial360,
         0,
         false,
         {{0.2f, 0.2f, false}, {0.8f, 0.8f, true}}},
        {"radial 360 from the top",
         UIImage::FillMethod::Radial360,
         2,
         true,
         {{0.8f, 0.8f, true}, {0.8f, 0.2f, true}, {0.2f, 0.5f, false}}},
        // From the bottom-left corner, clockwise from straight up: the triangle above the diagonal.
        {"radial 90 from the bottom-left",
         UIImage::FillMethod::Radial90,
         0,
         true,
         {{0.2f, 0.8f, true}, {0.8f, 0.2f, false}, {0.1f, 0.5f, true}, {0.5f, 0.1f, false}}},
        {"radial 180 from the bottom",
         UIImage::FillMethod::Radial180,
         0,
         true,
         {{0.2f, 0.5f, true}, {0.8f, 0.5f, false}}},
    };
    UIImage* image = Square();
    image->SetType(UIImage::Type::Filled);
    image->SetFillAmount(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        Image shot = Render(kW, kH);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(At(shot, p.u, p.v), p.filled ? kWhite : kBlack)) << "at " << p.u << ", " << p.v;
    }
}

TEST_F(UIImageTest, RadialFillGrowsWithTheAmount) {
    UIImage* image = Square();
    image->SetType(UIImage::Type::Filled);
    image->SetFillMethod(UIImage::FillMethod::Radial360);
    int last = -1;
    for (float amount : {0.0f, 0.1f, 0.3f, 0.6f, 0.9f, 1.0f}) {
        image->SetFillAmount(amount);
        Image shot = Render(kW, kH);
        int lit = 0;
        for (int y = kCy - 100; y < kCy + 100; y += 4)
            for (int x = kCx - 100; x < kCx + 100; x += 4)
                lit += shot.GetPixel32(x, y).r > 128;
        EXPECT_NEAR(lit / 2500.0f, amount, 0.03f) << amount;
        EXPECT_GT(lit, last);
        last = lit;
    }
}

TEST_F(UIImageTest, TiledImageRepeatsTheSpriteAtNativeSizeAndCutsTheLastTile) {
    // A 64 x 64 sprite (left half red, right half blue) tiled over 160 x 64 units: tiles at 0, 64, 128, the
    // last cut to 32 units, so it shows only its red half.
    auto sprite = Sprite::Create(HalvesTexture(kRed, kBlue));
    auto* image = MakeUI("Tiled", canvas, {0, 0}, {160, 64})->AddComponent<UIImage>();
    image->SetSprite(sprite);
    image->SetType(UIImage::Type::Tiled);
    Image shot = Render(kW, kH);
    int x0 = kCx - 80, y = kCy;
    struct Case {
        int dx;
        Color32 expected;
    } cases[] = {{10, kRed}, {50, kBlue}, {74, kRed}, {114, kBlue}, {138, kRed}, {155, kRed}, {163, kBlack}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(shot.GetPixel32(x0 + c.dx, y), c.expected)) << c.dx;

    // Twice the pixels per unit: tiles of 32 units.
    image->SetPixelsPerUnitMultiplier(2);
    shot = Render(kW, kH);
    EXPECT_TRUE(Near(shot.GetPixel32(x0 + 10, y), kRed));
    EXPECT_TRUE(Near(shot.GetPixel32(x0 + 22, y), kBlue));
    EXPECT_TRUE(Near(shot.GetPixel32(x0 + 42, y), kRed));
}

TEST_F(UIImageTest, SlicedImageKeepsItsBorders) {
    // A 64 x 64 sprite with a 16-pixel red frame around a blue centre, sliced with 16-pixel borders over
    // 300 x 100 units: the frame stays 16 units thick on every side.
    Image pixels(64, 64, PixelFormat::RGBA32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            pixels.SetPixel32(x, y, (x < 16 || x >= 48 || y < 16 || y >= 48) ? kRed : kBlue);
    auto texture = Texture::FromImage(pixels);
    texture->SetFilter(FilterMode::Point);
    auto* image = MakeUI("Panel", canvas, {0, 0}, {300, 100})->AddComponent<UIImage>();
    image->SetSprite(Sprite::Create(texture));
    image->SetType(UIImage::Type::Sliced);
    image->SetBorder({16, 16, 16, 16});
    Image shot = Render(kW, kH);
    int left = kCx - 150, bottom = kCy - 50;
    EXPECT_TRUE(Near(shot.GetPixel32(left + 8, kCy), kRed));
    EXPECT_TRUE(Near(shot.GetPixel32(left + 20, kCy), kBlue));
    EXPECT_TRUE(Near(shot.GetPixel32(left + 292, kCy), kRed));
    EXPECT_TRUE(Near(shot.GetPixel32(left + 280, kCy), kBlue));
    EXPECT_TRUE(Near(shot.GetPixel32(kCx, bottom + 8), kRed));
    EXPECT_TRUE(Near(shot.GetPixel32(kCx, bottom + 20), kBlue));
    image->SetFillCenter(false);
    shot = Render(kW, kH);
    EXPECT_TRUE(Near(shot.GetPixel32(kCx, kCy), kBlack));
    EXPECT_TRUE(Near(shot.GetPixel32(left + 8, kCy), kRed));
}

TEST_F(UIImageTest, NativeSizeAndPreserveAspect) {
    // 100 pixels per unit: as many canvas units as pixels; 50 pixels per unit: twice as many.
    auto texture = HalvesTexture(kRed, kBlue, 120, 60);
    auto* image = Square(Sprite::Create(texture));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), (Vec2{120, 60}));
    image->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 50.0f));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), (Vec2{240, 120}));

    // A 2:1 sprite in a 200 x 200 rectangle, aspect kept: 200 x 100, centred vertically.
    image->rectTransform()->SetSizeDelta({200, 200});
    image->SetPreserveAspect(true);
    Image shot = Render(kW, kH);
    EXPECT_TRUE(Near(At(shot, 0.25f, 0.5f), kRed));
    EXPECT_TRUE(Near(At(shot, 0.75f, 0.5f), kBlue));
    EXPECT_TRUE(Near(At(shot, 0.25f, 0.2f), kBlack));
    EXPECT_TRUE(Near(At(shot, 0.25f, 0.8f), kBlack));
}

TEST_F(UIImageTest, SpriteOverAResizedScratchTextureShowsItsNewPixels) {
    // The sprite is the left 32 pixels of a scratch texture; the texture is then re-uploaded twice as wide
    // with blue in those 32 pixels and green right of them.
    auto texture = HalvesTexture(kRed, kBlue);
    Square(Sprite::Create(texture, {0, 0, 32, 64}));
    EXPECT_TRUE(Near(At(Render(kW, kH), 0.8f, 0.5f), kRed));
    Image wider(128, 64, PixelFormat::RGBA32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            wider.SetPixel32(x, y, x < 32 ? kBlue : Color32{0, 255, 0, 255});
    ASSERT_TRUE(texture->Upload(wider));
    Image shot = Render(kW, kH);
    EXPECT_TRUE(Near(At(shot, 0.2f, 0.5f), kBlue));
    EXPECT_TRUE(Near(At(shot, 0.8f, 0.5f), kBlue));
}

TEST_F(UIImageTest, RawImageShowsItsUvRect) {
    auto* raw = MakeUI("Raw", canvas, {0, 0}, {200, 200})->AddComponent<RawImage>();
    raw->SetTexture(HalvesTexture(kRed, kBlue));
    Image shot = Render(kW, kH);
    EXPECT_TRUE(Near(At(shot, 0.2f, 0.5f), kRed));
    EXPECT_TRUE(Near(At(shot, 0.8f, 0.5f), kBlue));
    raw->SetUvRect({0.5f, 0, 0.5f, 1}); // the right half stretched over the whole rectangle
    shot = Render(kW, kH);
    EXPECT_TRUE(Near(At(shot, 0.2f, 0.5f), kBlue));
}

TEST_F(UIImageTest, RectMaskClipsDescendantsToItsRectangle) {
    // A 100 x 100 mask at the centre; a 400 x 400 child, and a grandchild under a second, offset mask.
    GameObject* mask = MakeUI("Mask", canvas, {0, 0}, {100, 100});
    mask->AddComponent<RectMask>();
    MakeUI("Big", mask, {0, 0}, {400, 400})->AddComponent<UIImage>()->SetColor(Color::Red());
    GameObject* inner = MakeUI("Inner", mask, {50, 50}, {100, 100});
    inner->AddComponent<RectMask>();
    MakeUI("Blue", inner, {0, 0}, {400, 400})->AddComponent<UIImage>()->SetColor(Color::Blue());
    Image shot = Render(kW, kH);
    SaveUiArtefact("rect_mask", shot);
    struct Case {
        int dx, dy;
        Color32 expected;
    } cases[] = {
        {-40, -40, kRed}, {40, -40, kRed}, {-40, 40, kRed},                   // inside the outer mask only
        {10, 10, kBlue},  {45, 45, kBlue},                                    // inside both masks
        {-55, 0, kBlack}, {55, 0, kBlack}, {0, 55, kBlack}, {60, 60, kBlack}, // outside the outer mask
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(shot.GetPixel32(kCx + c.dx, kCy + c.dy), c.expected)) << c.dx << "," << c.dy;
}

} // namespace
} // namespace eng
