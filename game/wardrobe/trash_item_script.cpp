/*
 * Each frame the pointer's pixels become a point in a view of fixed height, the dragged picture is
 * drawn there, and the point is compared with the bin's centre. Both points come from PositionFor,
 * so they share units and can be subtracted. Begin has to run first: it stores the screen size
 * used by Follow and BinPosition, and until then the picture stays put and the bin is out of
 * reach.
 */
#include "game/wardrobe/trash_item_script.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen_point.h"
#include "game/wardrobe/ward_robe_scene_script.h"

namespace game {
namespace {

const eng::Canvas* RootCanvasOf(const eng::GameObject& go) {
    const eng::Canvas* canvas = go.GetComponentInParent<eng::Canvas>();
    return canvas ? canvas->rootCanvas() : nullptr;
}

} // namespace

eng::Vec2 TrashItemScript::PositionFor(eng::Vec2 pointer, float W, float H) {
    if (W <= 0 || H <= 0) return {};
    // On a 1920 x 1080 screen a pointer at (1440, 540) gives x = 1.778 x 0.25 x 10 = 4.44 and y =
    // 5 - 5 + 0.5 = 0.5.
    return {(W / H) * ((pointer.x / W - 0.5f) * kViewHeight),
            pointer.y * kViewHeight / H - kViewHeight / 2 + kAbovePointer};
}

bool TrashItemScript::Reaches(eng::Vec2 proxy, eng::Vec2 bin) {
    const eng::Vec2 d = proxy - bin;
    // Comparing squares saves the root; 1.5 squared units is a distance of about 1.22, and the
    // limit itself counts as reached.
    return d.x * d.x + d.y * d.y <= kReachSquared;
}

eng::Vec2 TrashItemScript::BinPosition() const {
    const eng::RectTransform* bin = trashBin.get();
    const eng::Canvas* canvas = bin ? RootCanvasOf(*bin->gameObject()) : nullptr;
    if (!canvas || screenHeight_ <= 0) return {1e6f, 1e6f}; // no bin: never in reach
    const auto corners = bin->GetWorldCorners();
    const eng::Vec2 pixels = canvas->WorldToScreen(((corners[0] + corners[2]) * 0.5f).xy());
    // The bin's centre as a pointer there would be, without the lift above the finger.
    return PositionFor(pixels, screenWidth_, screenHeight_) - eng::Vec2{0, kAbovePointer};
}

void TrashItemScript::Begin(const std::shared_ptr<eng::Texture>& icon) {
    screenWidth_ = float(eng::Input::screenWidth());
    screenHeight_ = float(eng::Input::screenHeight());
    if (eng::RawImage* image = picture.get()) {
        image->SetTexture(icon);
        const eng::Vec2 size = icon ? eng::Vec2{float(icon->width()), float(icon->height())} : eng::Vec2{1, 1};
        // A 380 x 190 icon becomes 190 x 95, and no icon gives a 190 x 190 square. The floor of 1
        // prevents a division by zero.
        image->rectTransform()->SetSizeDelta(size * (kPictureSize / std::max({size.x, size.y, 1.0f})));
    }
    gameObject()->SetActive(true);
    Follow();
}

void TrashItemScript::Follow() {
    position_ = PositionFor(eng::Input::pointerPosition(), screenWidth_, screenHeight_);
    eng::RectTransform* rect = gameObject()->rectTransform();
    const eng::Canvas* canvas = RootCanvasOf(*gameObject());
    if (!rect || !canvas || screenHeight_ <= 0) return;
    // Back from the view's units to pixels, then onto the canvas the picture is drawn by.
    const float pixelsPerUnit = screenHeight_ / kViewHeight;
    // The lift stays in: on a 1080-pixel-high screen 0.5 units put the picture 54 pixels above the
    // pointer.
    const eng::Vec2 pixels{screenWidth_ / 2 + position_.x * pixelsPerUnit,
                           screenHeight_ / 2 + position_.y * pixelsPerUnit};
    const eng::Vec2 world = canvas->ScreenToWorld(pixels);
    rect->SetPosition({world.x, world.y, rect->position().z});
}

void TrashItemScript::Update() {
    Follow();
    WardRobeSceneScript* wardrobe = scene.get();
    if (!wardrobe) return;
    if (Reaches(position_, BinPosition())) wardrobe->ShowConfirmDeletePopup();
    if (eng::Input::GetPointerUp()) wardrobe->CancelDeleteItem();
}

} // namespace game
