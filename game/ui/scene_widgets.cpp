/*
 * Builds the objects scenes are put together from: canvases, the main camera, backdrops, images,
 * labels and round buttons. The picture builders share one pattern: a sprite that loads is shown
 * with the image's colour left alone, otherwise the image takes the fallback colour and no sprite.
 * The flow button differs by drawing a generated disc with a letter on it instead. That disc is
 * the one thing remembered between calls.
 */
#include "game/ui/scene_widgets.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/camera_fit.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/flow_menu_button.h"

namespace game::widgets {
namespace {

constexpr int kDiscPixels = 160;

// Both anchors get the same point, so the size delta is the full size and the position counts from
// that point of the parent: anchor {0.5, 0.5} with position {0, -170} lies 170 units below the
// centre.
eng::RectTransform* Place(eng::GameObject* go, eng::Vec2 position, eng::Vec2 size, eng::Vec2 anchor) {
    eng::RectTransform* r = go->rectTransform();
    r->SetAnchors(anchor, anchor);
    r->SetAnchoredPosition(position);
    r->SetSizeDelta(size);
    return r;
}

} // namespace

eng::GameObject* CreateCanvas(const std::string& name, int sortingOrder) {
    eng::GameObject* go = eng::GameObject::CreateUI(name);
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<eng::CanvasScaler>();
    go->AddComponent<eng::GraphicRaycaster>();
    return go;
}

std::shared_ptr<eng::Sprite> LoadSpriteOrNull(const std::string& path) {
    return eng::Resources::LoadSprite(path);
}

std::shared_ptr<eng::Sprite> DiscSprite() {
    static std::weak_ptr<eng::Sprite> shared;
    if (auto sprite = shared.lock()) return sprite;
    eng::Image image(kDiscPixels, kDiscPixels);
    const float c = (kDiscPixels - 1) * 0.5f;
    for (int y = 0; y < kDiscPixels; ++y)
        for (int x = 0; x < kDiscPixels; ++x) {
            // The centre c is 79.5 and the clamp leaves a soft edge one pixel wide: alpha is 1 up
            // to distance 77.5, 0.5 at 78 and 0 from 78.5 on, so the border pixels stay clear.
            const float d = std::hypot(x - c, y - c);
            image.SetPixel(x, y, eng::Color::White().WithAlpha(eng::Mathf::Clamp01(c - 1 - d)));
        }
    auto sprite = eng::Sprite::Create(eng::Texture::FromImage(image));
    if (sprite) sprite->name = "Disc";
    // Held weakly, so the sprite goes with its last user and the next call draws it again. After a
    // failed creation this stays empty and the next call retries.
    shared = sprite;
    return sprite;
}

eng::Camera* AddMainCamera(eng::Color background) {
    eng::GameObject* go = eng::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<eng::Camera>();
    camera->backgroundColor = background;
    go->AddComponent<eng::CameraFit>(); // the scene's 16:9 view stays whole at every screen shape
    return camera;
}

eng::UIImage* AddCameraBackdrop(eng::Camera* camera, const std::string& path, eng::Color fallback, int sortingOrder) {
    eng::GameObject* go = eng::GameObject::CreateUI("BackdropCanvas");
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<eng::CanvasScaler>();
    return AddBackdrop(go->transform(), path, fallback);
}

eng::UIImage* AddBackdrop(eng::Transform* parent, const std::string& path, eng::Color fallback) {
    eng::GameObject* go = eng::GameObject::CreateUI("Backdrop", parent);
    go->rectTransform()->StretchToParent();
    auto* image = go->AddComponent<eng::UIImage>();
    // A backdrop covers its whole parent, so taking hits would let it catch presses meant for
    // objects behind it.
    image->SetRaycastTarget(false);
    // An empty path skips the load, so a deliberately plain backdrop logs no missing picture.
    if (auto sprite = path.empty() ? nullptr : LoadSpriteOrNull(path))
        image->SetSprite(std::move(sprite));
    else
        image->SetColor(fallback);
    return image;
}

eng::UIImage* AddImage(eng::Transform* parent, const std::string& name, const std::string& path, eng::Vec2 position,
                       eng::Vec2 size, eng::Color fallback, eng::Vec2 anchor) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    Place(go, position, size, anchor);
    auto* image = go->AddComponent<eng::UIImage>();
    image->SetRaycastTarget(false);
    if (auto sprite = path.empty() ? nullptr : LoadSpriteOrNull(path))
        image->SetSprite(std::move(sprite));
    else
        image->SetColor(fallback);
    return image;
}

eng::Text* AddLabel(eng::Transform* parent, const std::string& name, const std::string& text, eng::Vec2 position,
                    eng::Vec2 size, int fontSize, eng::Color color, eng::Vec2 anchor) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    Place(go, position, size, anchor);
    auto* label = go->AddComponent<eng::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(eng::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

FlowMenuButton* AddFlowButton(eng::Transform* parent, const std::string& name, const std::string& iconPath,
                              eng::Vec2 position, float diameter, eng::Vec2 anchor, eng::Color fallback,
                              const std::string& letter, const FlowButtonMaker& make) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    Place(go, position, {diameter, diameter}, anchor);
    // Unlike in AddImage, pointer hits are not switched off here, since the button needs this
    // image to receive its presses.
    auto* image = go->AddComponent<eng::UIImage>();
    if (auto sprite = iconPath.empty() ? nullptr : LoadSpriteOrNull(iconPath)) {
        image->SetSprite(std::move(sprite));
    } else {
        image->SetSprite(DiscSprite());
        image->SetColor(fallback);
        // The letter's font size is 45 % of the diameter, cut to a whole number: 150 gives 67.5,
        // so 67. An empty name with no letter gives an empty label.
        AddLabel(go->transform(), "Letter", letter.empty() ? name.substr(0, 1) : letter, {}, {diameter, diameter},
                 int(diameter * 0.45f), kWhite);
    }
    auto* button = go->AddComponent<eng::Button>();
    // A maker must return the component it added to this object, never null, because the fields
    // below are set on the result.
    FlowMenuButton* flow = make ? make(go) : go->AddComponent<FlowMenuButton>();
    flow->selfButton = button;
    flow->UsePunchScale = true;
    // Negative x and y make the punch shrink the button first; z is left alone.
    flow->scaleVector = {-0.15f, -0.15f, 0};
    flow->scaleDuration = 0.3f;
    flow->scaleVibrato = 6;
    flow->scaleElasticity = 0.6f;
    return flow;
}

} // namespace game::widgets
