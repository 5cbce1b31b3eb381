#pragma once
// The flow buttons every workshop scene has: back in the top-left corner, next in the bottom-right corner
// (on a first visit usable only once the guided step `unlockStep` is enabled) and start over in the top-right
// corner (it asks first, then goes back to the shop).
//
//     WorkshopFlow flow = AddWorkshopFlowButtons(canvas, NameScene::SewingScene, NameScene::PatternScene,
//                                                ToolEnum::Tool_Pattern);
#include "engine/base/math.h"
#include "game/core/game_enums.h"

namespace eng {
class Transform;
}

namespace game {

class FlowMenuButton;

struct WorkshopFlow {
    FlowMenuButton* back = nullptr;
    FlowMenuButton* next = nullptr;
    FlowMenuButton* startOver = nullptr;
};

inline constexpr float kWorkshopFlowButtonSize = 170;
/// Each button's centre from its corner.
inline constexpr eng::Vec2 kWorkshopCornerInset{130, 120};

WorkshopFlow AddWorkshopFlowButtons(eng::Transform* canvas, NameScene back, NameScene next, ToolEnum unlockStep);

} // namespace game
