/*
 * Puts the three flow buttons into their corners and sets where each one leads. The anchor picks
 * the corner and the signs of the inset point from there into the canvas: Back sits at anchor {0,
 * 1} with position {130, -120}, Next at {1, 0} with {-130, 120}.
 */
#include "game/workshop/workshop_flow_buttons.h"

#include "game/ui/flow_menu_button.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

FlowMenuButton* AddFlowTo(eng::Transform* root, const char* name, const char* icon, eng::Vec2 anchor,
                          eng::Vec2 position, NameScene target, eng::Color fallback) {
    FlowMenuButton* button =
        widgets::AddFlowButton(root, name, icon, position, kWorkshopFlowButtonSize, anchor, fallback);
    button->UseChangeScene = true;
    button->targetScene = target;
    return button;
}

} // namespace

WorkshopFlow AddWorkshopFlowButtons(eng::Transform* canvas, NameScene back, NameScene next, ToolEnum unlockStep) {
    const eng::Vec2 inset = kWorkshopCornerInset;
    WorkshopFlow flow;
    flow.back = AddFlowTo(canvas, "Back", "UI/Icons/Back", {0, 1}, {inset.x, -inset.y}, back, {0.55f, 0.62f, 0.90f, 1});
    flow.next = AddFlowTo(canvas, "Next", "UI/Icons/Next", {1, 0}, {-inset.x, inset.y}, next, {0.45f, 0.78f, 0.40f, 1});
    // Only Next is tied to the guided step; Back and StartOver keep their default tutorial
    // settings.
    flow.next->UseOnTutorial = true;
    flow.next->unlockStep = unlockStep;
    flow.startOver = AddFlowTo(canvas, "StartOver", "UI/Icons/StartOver", {1, 1}, {-inset.x, -inset.y},
                               NameScene::ShopScene, {0.92f, 0.45f, 0.45f, 1});
    flow.startOver->IsBackToTheShop = true;
    return flow;
}

} // namespace game
