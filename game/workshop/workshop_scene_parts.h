#pragma once
// Pieces every workshop scene builds the same way: the three flow buttons in the screen's corners (Back top
// left, Next bottom right, StartOver top right, the shop's start-over), and the celebration that grows in and
// turns while it shows.
//
//     WorkshopFlowButtons buttons = AddWorkshopFlowButtons(canvas, NameScene::MeasureScene, NameScene::SewingScene,
//                                                          ToolEnum::Tool_SewingMachine);
//     ShowCelebration(effect);   // when the scene's work is done
#include "engine/base/math.h"
#include "game/core/game_enums.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

namespace game {

class FlowMenuButton;

struct WorkshopFlowButtons {
    /// Diameter of each button and its centre's distance from its corner (canvas units).
    static constexpr float kSize = 170;
    static constexpr eng::Vec2 kCornerInset{130, 120};

    FlowMenuButton* back = nullptr;
    FlowMenuButton* next = nullptr;
    FlowMenuButton* startOver = nullptr;
};

/// The three flow buttons on `canvas`; on a first visit Next waits until the guided step `unlockStep`.
WorkshopFlowButtons AddWorkshopFlowButtons(eng::Transform* canvas, NameScene back, NameScene next, ToolEnum unlockStep);

/// Makes sparkle number `i` of a celebration twinkle (shrinking and growing back, each a little after the
/// one before), for as long as it lives.
void Twinkle(eng::Transform* sparkle, int i);

/// Shows `effect` growing from nothing to its scale, then turning round for as long as it shows.
void ShowCelebration(eng::GameObject* effect);

} // namespace game
