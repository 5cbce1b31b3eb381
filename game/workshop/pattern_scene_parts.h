#pragma once
// The small parts of the pattern scene:
//
// - PatternGroupButton: one tab of the item list (cloths, colours, textures, patterns). A tap logs the tab's
//   name, plays "button", accepts an open piece and shows the tab's group; every tab hears every pick and
//   shows itself chosen or plain, at its place for the chosen group. Group 0 opens one frame after start.
// - TrashBinScript: on a holder of the delete button (selfButton) that follows a point of the garment canvas
//   (beside the frame's corner) and shows only while the frame does.
// - UIInteractTrigger_PatternScene: on UI areas over the canvas; a press there switches the frame off for a
//   frame, so a button press never starts a gesture.
//
//     tab->patternSceneScript = script; tab->groupIndex = 3; tab->patternItemType = ResourceItemType::Pattern;
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"
#include "game/items/item_types.h"

namespace eng {
class Button;
class Sprite;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class PatternSceneScript;

class PatternGroupButton : public eng::Behaviour {
public:
    eng::Ref<PatternSceneScript> patternSceneScript;
    eng::Ref<eng::Button> selfButton;
    eng::Ref<eng::UIImage> selfImage, iconImage;
    int groupIndex = 0;
    ResourceItemType patternItemType = ResourceItemType::Pattern;
    std::shared_ptr<eng::Sprite> activeSprite, deactiveSprite, activeIconSprite, deactiveIconSprite;
    /// The tab's anchored position for each chosen group index.
    std::vector<eng::Vec2> positionList;

    void OnClickButton();
    void OnChooseGroup(int group);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine OpenFirstGroup();
    eng::EventToken clickToken_ = 0;
    eng::EventToken groupToken_ = 0;
};

class TrashBinScript : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> anchorPosForTrashBin;
    eng::Ref<eng::Button> selfButton;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    eng::EventToken clickToken_ = 0;
};

class UIInteractTrigger_PatternScene : public eng::Behaviour, public eng::IPointerDownHandler {
public:
    void OnPointerDown(eng::PointerEventData& eventData) override;
};

} // namespace game
