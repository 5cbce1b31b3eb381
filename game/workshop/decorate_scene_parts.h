#pragma once
// The small parts of the decorate scene:
//
// - DecorateItemCAF: one placed decoration. It lives in the garment canvas's decorateContainer, so it stays
//   with the garment when the scene is left. A press chooses it (the control bar then acts on it, and it
//   flashes), a drag moves it (the finger's movement in canvas units divided by the canvas's display scale),
//   a release shows the control bar again. Decorations made from the same item share a name; the sibling
//   index tells them apart, so only the one touched flashes.
// - ControlDecorateAccessoriesItem: the control bar's six buttons (scale up and down within 0.5 .. 1 by
//   0.05, a flipped decoration staying flipped; turn right and left by 10 degrees; flip; delete). Each logs
//   its name and plays "button"; all act on the scene's chosen decoration and do nothing without one.
// - DecorateGroupButton: one tab of the item list. A slot the garment kind being made does not fill removes
//   itself when it starts; otherwise it shows its icon for that kind. Group 0 opens one frame after start.
//
//     DecorateItemCAF* item = DecorateItemCAF::Create(canvas->decorateContainer.get(), sprite, kind, index);
//     eng::Vec3 bigger = ControlDecorateAccessoriesItem::ScaledUp(item->transform()->localScale(), 0.05f, 1);
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"
#include "game/core/item_kinds.h"
#include "game/workshop/decorate_tabs.h"

namespace eng {
class Button;
class RectTransform;
class Scene;
class Sprite;
class Transform;
class UIImage;
enum class LoadSceneMode;
} // namespace eng

namespace game {

class DecorateSceneScript;

class DecorateItemCAF : public eng::Behaviour,
                        public eng::IPointerDownHandler,
                        public eng::IDragHandler,
                        public eng::IPointerUpHandler {
public:
    /// The scale a decoration is placed at.
    static constexpr float kPlacedScale = 0.75f;
    /// Flashing: each fade to grey and back takes this long, this many times.
    static constexpr float kFlashSeconds = 0.5f;
    static constexpr int kFlashLoops = 6;
    static constexpr eng::Color kFlashColor{0.5f, 0.5f, 0.5f, 1};

    eng::Ref<eng::UIImage> selfRenderer, childRenderer;
    eng::Ref<eng::RectTransform> selfRectTransform;
    /// Canvas units per screen pixel, and the screen's middle in canvas units.
    float canvasToScreenRatio = 1;
    eng::Vec2 canvasOffset{};
    eng::Vec2 firstAnchorPos{}, firstTouchPos{};
    ResourceItemType itemType = ResourceItemType::DecorateItem_Face;
    /// The item's catalogue index (its picture's address is "<kind>_<index>").
    int itemIndex = 0;
    float inverseClothesMaskScaleRatio = 1;
    bool isShowingEffect = false;

    /// A decoration of `sprite` at native size inside `container`, at the centre, at scale 0.75.
    static DecorateItemCAF* Create(eng::Transform* container, const std::shared_ptr<eng::Sprite>& sprite,
                                   ResourceItemType kind, int index);

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnDrag(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;
    /// The scene chose a decoration by name and sibling index: this one flashes if it is the one, else stops.
    void OnChosen(const std::string& name, int siblingIndex);
    void StopFlashing();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(eng::Scene& scene, eng::LoadSceneMode mode);
    void ListenToScene();
    void TakePresses(bool on);
    eng::Vec2 CanvasTouch(eng::Vec2 pixels) const;
    eng::EventToken sceneToken_ = 0;
    eng::EventToken chosenToken_ = 0;
    eng::Ref<DecorateSceneScript> listening_;
};

class ControlDecorateAccessoriesItem : public eng::Behaviour {
public:
    eng::Ref<eng::Button> scaleUpButton, scaleDownButton, rotateRightButton, rotateLeftButton, flipButton, deleteButton;
    float scaleStep = 0.05f;
    float scaleMax = 1;
    float scaleMin = 0.5f;
    static constexpr float kRotateStep = 10;
    /// The decoration the bar acts on (the scene's chosen one).
    eng::Ref<DecorateItemCAF> CurItem;

    /// One step bigger while |y| < max (x follows y, keeping its sign: a flip stays).
    static eng::Vec3 ScaledUp(eng::Vec3 scale, float step, float max);
    /// One step smaller while |y| > min.
    static eng::Vec3 ScaledDown(eng::Vec3 scale, float step, float min);

    void ScaleUpItem();
    void ScaleDownItem();
    void RotateRight();
    void RotateLeft();
    void FlipItem();
    void DeleteItem();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    DecorateItemCAF* Current() const;
    std::vector<std::pair<eng::Ref<eng::Button>, eng::EventToken>> tokens_;
};

class DecorateGroupButton : public eng::Behaviour {
public:
    static constexpr float kInactiveIconScale = 0.8f;

    eng::Ref<DecorateSceneScript> decorateSceneScript;
    eng::Ref<eng::Button> selfButton;
    eng::Ref<eng::UIImage> selfImage, iconImage;
    int groupIndex = 0;
    std::shared_ptr<eng::Sprite> activeSprite, deactiveSprite;
    /// The tab's anchored position for each chosen group index.
    std::vector<eng::Vec2> positionList;
    /// Garment kind -> the decoration kind of this tab, and -> its icon.
    DecorateTabSlot tabs;

    /// The decoration kind this tab lists for the garment being made, if any.
    std::optional<ResourceItemType> CurrentKind() const;
    void OnClickButton();
    void OnChooseGroup(int group);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine OpenFirstGroup();
    eng::EventToken clickToken_ = 0;
    eng::EventToken groupToken_ = 0;
};

} // namespace game
