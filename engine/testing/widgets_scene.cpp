/*
 * Builds the scene from code alone: pixel helpers fill an Image, MakeSprite turns it into a
 * sprite, and small Add functions hang UI objects under the canvas. BuildWidgetsScene makes the
 * world objects first and the canvas second, because one widget looks up a camera of the first
 * step by name. After the build, three behaviours carry on the work: one keeps a mask rectangle
 * current, one turns objects, and one fills list rows on request. Positions and the colours meant
 * for pixel checks come from the widgets namespace, so moving something there moves it here too.
 */
#include "engine/testing/widgets_scene.h"

#include <cmath>
#include <string>

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace eng {
namespace {
using namespace widgets;

constexpr Color kInk{0.22f, 0.16f, 0.12f, 1};
constexpr Color kCream{1.0f, 0.96f, 0.86f, 1};
constexpr Color kGreen{0.36f, 0.74f, 0.42f, 1};
constexpr Color kTrack{0.80f, 0.78f, 0.74f, 1};
// Pixels per side of the render target. It is square like kImageSize, so the captured picture is
// not distorted when CaptureImage shows it.
constexpr int kCaptureSize = 128;
constexpr int kListRows = 200;

// ---- textures drawn in code ----

std::shared_ptr<Sprite> MakeSprite(const Image& image, const std::string& name) {
    // A null result from Create is handed on to the caller. AddImage accepts it and then leaves
    // the image without a sprite.
    auto sprite = Sprite::Create(Texture::FromImage(image), {0.5f, 0.5f});
    if (sprite) sprite->name = name;
    return sprite;
}

/// Two-colour checks of `cell` pixels.
Image Checker(int size, int cell, Color a, Color b) {
    Image image(size, size);
    // Integer division gives the check's column and row, and an odd sum picks `a`. With cell 8,
    // pixel (0, 0) gives 0 and takes `b`, while (8, 0) gives 1 and takes `a`. An even number of
    // checks per side, such as 64 / 8 = 8, lets copies join without two equal checks meeting at
    // the seam.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) image.SetPixel(x, y, ((x / cell + y / cell) % 2) ? a : b);
    return image;
}

/// A white disc with a soft one-pixel edge on transparent ground.
Image Disc(int size) {
    Image image(size, size);
    // The centre lies between pixels when size is even: 63.5 for 128.
    float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Alpha is the distance left to the rim, clamped. For size 128, a pixel 62.5 or less
            // from the centre is opaque, one at 63 gets 0.5, and one at 63.5 or beyond gets 0. The
            // colour stays white throughout, so an image colour can tint the disc and the mask
            // material can use the same picture.
            float d = std::hypot(x - c, y - c);
            image.SetPixel(x, y, Color::White().WithAlpha(Mathf::Clamp01(c - d)));
        }
    return image;
}

/// A five-pointed star in one colour.
Image Star(int size, Color color) {
    Image image(size, size);
    float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x - c, dy = y - c;
            float angle = std::atan2(dy, dx);
            // The factor works out as 0.775 + 0.225 * cos(5 * angle), so the outline swings
            // between 0.55 c and c, about 35 and 63.5 pixels for size 128. The cosine peaks five
            // times per turn, which gives the five points, the first along +x. Pixels outside the
            // outline are not written.
            float radius = c * (0.55f + 0.45f * std::cos(5 * angle) * 0.5f + 0.225f);
            if (std::hypot(dx, dy) <= radius) image.SetPixel(x, y, color);
        }
    return image;
}

// Diagonal stripes: x + y is constant along each one, and the colour changes whenever that sum
// passes a multiple of 12. Sums 0 to 11 take `b` and 12 to 23 take `a`. Near the middle of a
// 128-pixel image the sum is about 127, and 127 / 12 = 10 is even, so the centre shows `b`.
Image Stripes(int size, Color a, Color b) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) image.SetPixel(x, y, ((x + y) / 12) % 2 ? a : b);
    return image;
}

// ---- helpers ----

RectTransform* Place(GameObject* go, Vec2 position, Vec2 size) {
    RectTransform* r = go->rectTransform();
    r->SetAnchoredPosition(position);
    r->SetSizeDelta(size);
    return r;
}

// Without a sprite the image is left as a plain rectangle in `color`. The returned component sits
// on the new object, so callers reach that object through it to add a Button, Slider or
// InputField.
UIImage* AddImage(Transform* parent, const std::string& name, Vec2 position, Vec2 size, Color color,
                  std::shared_ptr<Sprite> sprite = nullptr) {
    GameObject* go = GameObject::CreateUI(name, parent);
    Place(go, position, size);
    auto* image = go->AddComponent<UIImage>();
    image->SetColor(color);
    if (sprite) image->SetSprite(std::move(sprite));
    return image;
}

// The label fills its parent, so it needs no position of its own. It is no raycast target, which
// keeps it from taking pointer hits meant for the button or input box behind it.
Text* AddText(Transform* parent, const std::string& name, const std::string& text, int fontSize) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->StretchToParent();
    auto* label = go->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(kInk);
    label->SetRaycastTarget(false);
    return label;
}

// Unlike AddText, this uses a fixed 240 x 40 box at a given place. The top row passes kTopRowY -
// 140 = 160, so the box spans 140 to 180 and stays 10 units below the images, which end at 300 -
// 110 = 190. The columns are 260 apart, so neighbouring captions do not touch.
Text* AddCaption(Transform* parent, Vec2 position, const std::string& text) {
    GameObject* go = GameObject::CreateUI("Caption", parent);
    Place(go, position, {240, 40});
    auto* label = go->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(26);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(kInk);
    label->SetRaycastTarget(false);
    return label;
}

/// Keeps a mask material's rectangle on a RectTransform's world rectangle (the space of the canvas's
/// vertices), so the mask follows the layout at any screen size.
class MaskFollower : public Behaviour {
public:
    std::shared_ptr<Material> material;
    Ref<RectTransform> maskArea;

protected:
    void LateUpdate() override {
        // Both fields are filled in after AddComponent, and the Ref can become empty later, so
        // either one missing means there is nothing to update.
        if (!material || !maskArea) return;
        Rect r = maskArea->WorldRect();
        material->SetVector("_MaskRect", {r.x, r.y, r.width, r.height});
    }
};

/// Spins its object about the view axis.
class Spinner : public Behaviour {
public:
    float degreesPerSecond = 45;

protected:
    // Scaling by deltaTime makes the speed independent of the frame rate: 45 degrees per second is
    // a full turn in 8 seconds, or 0.75 degrees in a frame of 1/60 second.
    void Update() override { transform()->SetLocalRotation(transform()->localRotation() + degreesPerSecond * Time::deltaTime); }
};

/// Rows of the scroll list: alternating stripes with their number.
class WidgetRows : public Behaviour, public ScrollListDataSource {
public:
    int GetNumberOfRows() override { return kListRows; }
    // Rows 0, 5, 10 and so on are taller, so the list has to cope with mixed heights. Over 200
    // rows that makes 40 * 90 + 160 * 60 = 13200 units.
    float GetRowSize(int row) override { return row % 5 == 0 ? 90.0f : 60.0f; }
    GameObject* GetRowView(ScrollList& list, int row) override {
        // The identifier must match the one given to RegisterRowView in BuildWidgetsScene. A
        // reused view still carries the colour and number of its former row, so both are set again
        // on each request. Row 0 reads "Row 1".
        GameObject* view = list.DequeueRowView("row");
        if (!view) return nullptr;
        if (auto* image = view->GetComponent<UIImage>())
            image->SetColor(row % 2 ? Color{0.98f, 0.88f, 0.70f, 1} : Color{0.80f, 0.90f, 0.98f, 1});
        if (auto* label = view->GetComponentInChildren<Text>()) label->SetText("Row " + std::to_string(row + 1));
        return view;
    }
};

void BuildWorld() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = kSky;
    // All layers except kCaptureLayer. The capture camera uses the opposite mask, so the star
    // appears in the render target and not behind the canvas.
    camera->cullingMask = ~(1u << kCaptureLayer);

    GameObject* sun = GameObject::Create("WorldSprite");
    sun->transform()->SetPosition({8.1f, -3.7f, 0});
    sun->transform()->SetLocalScale({0.8f, 0.8f, 1});
    auto* sunRenderer = sun->AddComponent<SpriteRenderer>();
    sunRenderer->sprite = MakeSprite(Disc(128), "Disc");
    sunRenderer->color = Color{1.0f, 0.75f, 0.3f, 1};

    GameObject* line = GameObject::Create("WorldLine");
    auto* lineRenderer = line->AddComponent<LineRenderer>();
    lineRenderer->SetPositions({{7.3f, -4.8f, 0}, {7.7f, -4.4f, 0}, {8.1f, -4.8f, 0}, {8.5f, -4.4f, 0}});
    lineRenderer->SetWidth(0.08f);
    lineRenderer->startColor = lineRenderer->endColor = kInk;

    GameObject* label = GameObject::Create("WorldLabel");
    label->transform()->SetPosition({8.1f, -2.9f, 0});
    auto* text = label->AddComponent<TextMesh>();
    text->SetText("world");
    text->SetFontSize(0.4f);
    text->SetAnchor(TextAnchor::MiddleCenter);
    text->color = kInk;

    // A second camera films a spinning star on its own layer into a render target shown by a RawImage.
    GameObject* star = GameObject::Create("CaptureStar");
    star->layer = kCaptureLayer;
    // The star and its camera share this far-off spot: the star is centred in the capture and
    // keeps clear of the other world objects. Move both together.
    star->transform()->SetPosition({100, 0, 0});
    auto* starRenderer = star->AddComponent<SpriteRenderer>();
    starRenderer->sprite = MakeSprite(Star(128, kCaptureStarColor), "Star");
    star->AddComponent<Spinner>();
    GameObject* captureObject = GameObject::Create("CaptureCamera");
    captureObject->transform()->SetPosition({100, 0, 0});
    auto* capture = captureObject->AddComponent<Camera>();
    capture->orthographicSize = 0.7f;
    capture->cullingMask = 1u << kCaptureLayer;
    capture->backgroundColor = Color{0.25f, 0.20f, 0.45f, 1};
    capture->depth = -1; // before the main camera, so the frame shows this frame's capture
    // The target has to exist before BuildWidgetsScene reaches CaptureImage, which reads its
    // colour texture once.
    capture->targetTexture = RenderTarget::Create(kCaptureSize, kCaptureSize);
}

} // namespace

void BuildWidgetsScene(Scene&) {
    // Must come before the widgets, because CaptureImage finds "CaptureCamera" by name.
    BuildWorld();
    GameObject* canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<GraphicRaycaster>();
    Transform* root = canvasObject->transform();

    GameObject* titleObject = GameObject::CreateUI("Title", root);
    Place(titleObject, {0, 470}, {1200, 90});
    auto* title = titleObject->AddComponent<Text>();
    title->SetText("Widgets");
    title->SetFontSize(64);
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->SetColor(kInk);

    // ---- top row: images ----
    auto checker = MakeSprite(Checker(64, 8, Color{0.98f, 0.80f, 0.35f, 1}, Color{0.55f, 0.35f, 0.75f, 1}), "Checker");
    AddImage(root, "PlainImage", {kPlainX, kTopRowY}, kImageSize, kPlainColor);
    AddCaption(root, {kPlainX, kTopRowY - 140}, "simple");

    UIImage* fill = AddImage(root, "FilledImage", {kFillX, kTopRowY}, kImageSize, kGreen);
    fill->SetType(UIImage::Type::Filled);
    fill->SetFillMethod(UIImage::FillMethod::Horizontal);
    // Half of the 220-unit width is drawn, 110 units.
    fill->SetFillAmount(0.5f);
    AddCaption(root, {kFillX, kTopRowY - 140}, "filled 0.5");

    UIImage* radial = AddImage(root, "RadialImage", {kRadialX, kTopRowY}, kImageSize, Color{0.85f, 0.35f, 0.55f, 1},
                               MakeSprite(Disc(128), "Disc"));
    radial->SetType(UIImage::Type::Filled);
    radial->SetFillMethod(UIImage::FillMethod::Radial360);
    // 0.7 of a full turn draws 252 degrees of the disc and leaves a gap of 108.
    radial->SetFillAmount(0.7f);
    AddCaption(root, {kRadialX, kTopRowY - 140}, "radial 0.7");

    UIImage* tiled = AddImage(root, "TiledImage", {kTiledX, kTopRowY}, kImageSize, Color::White(), checker);
    tiled->SetType(UIImage::Type::Tiled);
    AddCaption(root, {kTiledX, kTopRowY - 140}, "tiled");

    // Stripes kept inside a disc by the mask material.
    UIImage* masked = AddImage(root, "MaskedImage", {kMaskedX, kTopRowY}, kImageSize, Color::White(),
                               MakeSprite(Stripes(128, kMaskedColor, Color{0.98f, 0.80f, 0.35f, 1}), "Stripes"));
    // With no current graphics device there is no mask material, and the image simply shows its
    // full square of stripes.
    if (GraphicsDevice* device = GraphicsDevice::current()) {
        auto material = device->CreateMaterial(BuiltinShader::Mask);
        material->SetTexture("_MaskTex", Texture::FromImage(Disc(128)));
        masked->SetMaterial(material);
        auto* follower = masked->gameObject()->AddComponent<MaskFollower>();
        follower->material = material;
        // The mask area is the image's own rectangle, so the disc is spread over the whole image
        // and cuts off its corners.
        follower->maskArea = masked->rectTransform();
    }
    AddCaption(root, {kMaskedX, kTopRowY - 140}, "masked");

    GameObject* rawObject = GameObject::CreateUI("CaptureImage", root);
    Place(rawObject, {kCaptureX, kTopRowY}, kImageSize);
    auto* raw = rawObject->AddComponent<RawImage>();
    // If the camera or its target is missing, the raw image stays without a texture. The texture
    // is fetched once, so a later change of targetTexture would need another SetTexture.
    if (GameObject* cam = GameObject::Find("CaptureCamera"))
        if (auto* camera = cam->GetComponent<Camera>(); camera && camera->targetTexture)
            raw->SetTexture(camera->targetTexture->colorTexture());
    AddCaption(root, {kCaptureX, kTopRowY - 140}, "render target");

    // ---- middle row: controls ----
    UIImage* buttonImage = AddImage(root, "TapButton", kButtonPosition, {320, 110}, kGreen);
    auto* button = buttonImage->gameObject()->AddComponent<Button>();
    Text* buttonLabel = AddText(buttonImage->transform(), "Label", "Tap me", 44);
    Ref<Text> labelRef(buttonLabel);
    // The count lives inside the callback, hence `mutable`, and starts again at zero when the
    // scene is rebuilt. It is raised before use, so the first click shows "Tapped 1". The Ref is
    // tested because the label may be destroyed while the button remains.
    button->onClick.Subscribe(button, [labelRef, taps = 0]() mutable {
        if (labelRef) labelRef->SetText("Tapped " + std::to_string(++taps));
    });

    UIImage* track = AddImage(root, "Slider", kSliderPosition, {480, 24}, kTrack);
    auto* slider = track->gameObject()->AddComponent<Slider>();
    GameObject* fillArea = GameObject::CreateUI("FillArea", track->transform());
    fillArea->rectTransform()->StretchToParent();
    // Position and size are left at zero because StretchToParent sets the rectangle on the next
    // line. The handle below keeps its given size instead.
    UIImage* sliderFill = AddImage(fillArea->transform(), "Fill", {}, {}, Color{0.95f, 0.6f, 0.2f, 1});
    sliderFill->rectTransform()->StretchToParent();
    GameObject* handleArea = GameObject::CreateUI("HandleArea", track->transform());
    handleArea->rectTransform()->StretchToParent();
    UIImage* handle = AddImage(handleArea->transform(), "Handle", {}, {56, 32}, Color::White(),
                               MakeSprite(Disc(64), "Disc"));
    handle->SetColor(Color{0.35f, 0.35f, 0.45f, 1});
    slider->fillRect = sliderFill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = handle;
    // The value is set last, once the fill and handle it moves are assigned.
    slider->SetValue(0.35f);
    AddCaption(root, kSliderPosition + Vec2{0, -60}, "slider");

    UIImage* inputBox = AddImage(root, "NumberInput", kInputPosition, {300, 90}, Color::White());
    auto* input = inputBox->gameObject()->AddComponent<InputField>();
    input->contentType = InputContentType::IntegerNumber;
    input->characterLimit = 4;
    input->textComponent = AddText(inputBox->transform(), "Text", "", 44);
    // The content type, limit and text component are in place before the first text goes in. "42"
    // uses two of the four characters, leaving room for two more digits.
    input->SetText("42");
    AddCaption(root, kInputPosition + Vec2{0, -75}, "numbers only");

    // ---- bottom row: list, clip, text ----
    GameObject* listObject = GameObject::CreateUI("List", root);
    Place(listObject, kListPosition, kListSize);
    listObject->AddComponent<UIImage>()->SetColor(kCream);
    auto* list = listObject->AddComponent<ScrollList>();
    auto* rows = listObject->AddComponent<WidgetRows>();
    // Makes an empty row with the UIImage and child Text that WidgetRows::GetRowView looks for.
    // The registration and the data source must both be in place before ReloadData asks for rows.
    // At the top, the 300-unit list shows rows of 90 + 60 + 60 + 60 = 270 units and half of a
    // fifth.
    list->RegisterRowView("row", [](Transform* parent) {
        GameObject* view = GameObject::CreateUI("Row", parent);
        view->AddComponent<UIImage>();
        AddText(view->transform(), "Label", "", 30);
        return view;
    });
    list->SetDataSource(rows);
    list->ReloadData(0);

    GameObject* clip = GameObject::CreateUI("ClipArea", root);
    Place(clip, kClipPosition, kClipSize);
    clip->AddComponent<RectMask>();
    // Before it turns, the image spans -200 to 320 across and -300 to 220 up, past the clip's 150
    // units on every side, so the mask has something to cut off at each edge.
    UIImage* big = AddImage(clip->transform(), "BigChecker", {60, -40}, {520, 520}, Color{0.6f, 0.8f, 1.0f, 1},
                            MakeSprite(Checker(64, 16, Color::White(), Color{0.7f, 0.7f, 0.7f, 1}), "Checker"));
    big->gameObject()->AddComponent<Spinner>()->degreesPerSecond = 10;

    GameObject* paragraphObject = GameObject::CreateUI("Paragraph", root);
    Place(paragraphObject, kParagraphPosition, kParagraphSize);
    auto* paragraph = paragraphObject->AddComponent<Text>();
    paragraph->SetText("Text wraps inside its rectangle and, with best fit, picks the largest size that still "
                       "fits. Children read big round letters best.");
    paragraph->SetAlignment(TextAnchor::UpperLeft);
    // No font size is set here, since best fit chooses one between the two limits below.
    paragraph->SetResizeTextForBestFit(true);
    paragraph->SetResizeTextMinSize(18);
    paragraph->SetResizeTextMaxSize(60);
    paragraph->SetColor(kInk);
}

// Only hands over the builder function; no object is created by this call.
void RegisterWidgetsScene() { SceneManager::Register(kWidgetsSceneName, BuildWidgetsScene); }

} // namespace eng
