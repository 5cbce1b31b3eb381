/*
 * Builds the corner buttons of a workshop scene and runs its celebration. AddWorkshopFlowButtons
 * creates and links the buttons once, while ShowCelebration and Twinkle only start tweens, which
 * then run by themselves.
 */
#include "game/workshop/workshop_scene_parts.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kTurnSeconds = 6.0f;
constexpr float kTwinkleSeconds = 0.45f;
constexpr float kTwinkleSmallest = 0.55f;
constexpr float kTwinkleStagger = 0.13f;

FlowMenuButton* AddFlowTo(eng::Transform* root, const char* name, const char* icon, eng::Vec2 anchor,
                          eng::Vec2 position, NameScene target, eng::Color fallback) {
    FlowMenuButton* button =
        widgets::AddFlowButton(root, name, icon, position, WorkshopFlowButtons::kSize, anchor, fallback);
    button->UseChangeScene = true;
    button->targetScene = target;
    return button;
}

} // namespace

WorkshopFlowButtons AddWorkshopFlowButtons(eng::Transform* canvas, NameScene back, NameScene next,
                                           ToolEnum unlockStep) {
    // The inset is added or subtracted so that each position points from its corner into the
    // canvas.
    const eng::Vec2 inset = WorkshopFlowButtons::kCornerInset;
    WorkshopFlowButtons b;
    b.back = AddFlowTo(canvas, "Back", "UI/Icons/Back", {0, 1}, {inset.x, -inset.y}, back, {0.55f, 0.62f, 0.90f, 1});
    b.next = AddFlowTo(canvas, "Next", "UI/Icons/Next", {1, 0}, {-inset.x, inset.y}, next, {0.45f, 0.78f, 0.40f, 1});
    b.next->UseOnTutorial = true;
    b.next->unlockStep = unlockStep;
    b.startOver = AddFlowTo(canvas, "StartOver", "UI/Icons/StartOver", {1, 1}, {-inset.x, -inset.y},
                            NameScene::ShopScene, {0.92f, 0.45f, 0.45f, 1});
    b.startOver->IsBackToTheShop = true;
    return b;
}

// One shrink and return takes 0.9 seconds; sparkle 3 starts 0.39 seconds after sparkle 0, so the
// sparkles do not pulse together.
void Twinkle(eng::Transform* sparkle, int i) {
    eng::Tweens::Scale(sparkle, kTwinkleSmallest, kTwinkleSeconds)
        .SetDelay(kTwinkleStagger * float(i))
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetEase(eng::Ease::InOutSine);
}

void ShowCelebration(eng::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    eng::Transform* t = effect->transform();
    // Read before the scale is set to zero, or the effect would grow to nothing. Call this while
    // the effect has its full scale, because whatever it has now becomes the target.
    const eng::Vec3 size = t->localScale();
    t->SetLocalScale({0, 0, 1});
    eng::Tweens::Scale(t, size, kGrowSeconds).SetEase(eng::Ease::OutBack).SetTarget(effect);
    // Each incremental loop goes on from the last angle, and the linear ease keeps the speed even
    // at 60 degrees a second, so no seam shows between turns.
    eng::Tweens::LocalRotate(t, t->localRotation() - 360, kTurnSeconds)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Incremental)
        .SetTarget(effect);
}

} // namespace game
