/*
 * Advances one index, currentStepIndex, along the outline's dashes for whichever of chalk and
 * scissors is picked. Start subscribes to touch and tool events; while a touch lasts, LateUpdate
 * passes its position to TraceAt, which moves the index on through ReachNext and sets a finished
 * flag at the last dash. The change of stage waits for OnStopTouching, which reads those flags.
 * OnChooseToolType puts the index back to 0, so the scissors need that event before they can
 * follow a path the chalk has completed.
 */
#include "game/workshop/drawn_and_cut_line_transform.h"

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/game_data_state.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/ui/touch_controller.h"
#include "game/workshop/cut_tools.h"
#include "game/workshop/draw_and_cut_scene_script.h"
#include "game/workshop/draw_outline_script.h"
#include "game/workshop/move_tutorial_hand.h"

namespace game {
namespace {

// Without a GameDataState the tool reads as None, so TraceAt takes neither tool branch.
ToolEnum CurrentTool() {
    return GameDataState::instance ? GameDataState::instance->CurrentPickedTool : ToolEnum::None;
}

void SetTool(ToolEnum tool) {
    if (GameDataState::instance) GameDataState::instance->CurrentPickedTool = tool;
}

} // namespace

void DrawnAndCutLine_Transform::Start() {
    if (TouchController* touch = TouchController::instance) {
        startToken_ = touch->StartTouching.Subscribe(this, [this] { OnStartTouching(); });
        stopToken_ = touch->StopTouching.Subscribe(this, [this] { OnStopTouching(); });
    }
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance)
        toolToken_ = hub->OnChooseToolType.Subscribe(
            this, [this](ToolEnum tool, int, ToolGroupEnum) { OnChooseToolType(tool); });
}

// The subscribed lambdas hold a plain this, so they must be gone before the object is. Either
// controller may have been destroyed first, hence the second look at each instance.
void DrawnAndCutLine_Transform::OnDestroy() {
    if (TouchController* touch = TouchController::instance) {
        touch->StartTouching.Unsubscribe(startToken_);
        touch->StopTouching.Unsubscribe(stopToken_);
    }
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance)
        hub->OnChooseToolType.Unsubscribe(toolToken_);
}

// The touch is polled, not taken from move events: a finger held still goes on advancing the index
// each frame for as long as the dash being tested is within reach.
void DrawnAndCutLine_Transform::LateUpdate() {
    const TouchController* touch = TouchController::instance;
    if (touch && touch->isTouching) TraceAt(touch->currentTouchPos);
}

// The outline is stored before the hint is considered, so tracing works without a hand or with
// fewer than two corners. The hint's ends are given in this object's local space.
void DrawnAndCutLine_Transform::SetDrawOutline(DrawOutlineScript* outline, bool isTutorial) {
    drawOutline = outline;
    MoveTutorialHand* hand = tutorialHand.get();
    if (!hand || !outline || outline->stepPointsList.size() < 2) return;
    auto local = [&](size_t i) {
        const eng::SpriteRenderer* corner = outline->stepPointsList[i].get();
        return corner ? transform()->InverseTransformPoint(corner->transform()->position()) : eng::Vec3{};
    };
    const eng::Vec3 s0 = local(0), s1 = local(1);
    // Corners under one unit apart would give a hint that hardly moves, so it then runs to the
    // third corner. With s0 at (0, 0), s1 at (0.6, 0.6) gives 0.72 and counts as close; s1 at (1,
    // 0) gives exactly 1 and does not.
    const bool close = eng::Vec2(s1.x - s0.x, s1.y - s0.y).SqrLength() < 1;
    const eng::Vec3 end = close && outline->stepPointsList.size() > 2 ? local(2) : s1;
    hand->ShowHint(s0, end);
    if (isTutorial) hand->HideHint();
}

// No outline and an outline without dashes both give 0, so the one test in TraceAt also covers the
// unchecked use of drawOutline in DashPosition and ReachNext.
int DrawnAndCutLine_Transform::DashCount() const {
    const DrawOutlineScript* outline = drawOutline.get();
    return outline ? int(outline->dotPointsList.size()) : 0;
}

eng::Vec3 DrawnAndCutLine_Transform::DashPosition(int index) const {
    const eng::SpriteRenderer* dash = drawOutline->dotPointsList[size_t(index)].get();
    return dash ? dash->transform()->position() : eng::Vec3{};
}

// Needs a dash after currentStepIndex, because the raised index goes straight into dotPointsList.
// Tracing starts from index 0 and the index is raised before colouring, so dash 1 is the first to
// change colour.
void DrawnAndCutLine_Transform::ReachNext(eng::Color color, bool chalk) {
    if (MoveTutorialHand* hand = tutorialHand.get()) hand->HideHint();
    ++currentStepIndex;
    if (eng::SpriteRenderer* dash = drawOutline->dotPointsList[size_t(currentStepIndex)].get()) dash->color = color;
    SoundController::Play(chalk ? TypeSound::chalk : TypeSound::scissors);
}

void DrawnAndCutLine_Transform::FinishedStep(ToolEnum tool) {
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance) hub->SetTutorialStepDone(tool);
    if (SoundController* sounds = SoundController::instance) sounds->PlayCongratSoundEffect();
}

void DrawnAndCutLine_Transform::TraceAt(eng::Vec2 touch) {
    const int n = DashCount();
    if (n == 0) return;
    // Depth is left out, since the dashes lie at their own z. A finger at (3.6, 2) and a dash at
    // (3, 2.5) give 0.36 + 0.25 = 0.61, which is near; a distance of exactly one unit is not.
    auto near = [&](int index) {
        const eng::Vec3 p = DashPosition(index);
        return (eng::Vec2(p.x, p.y) - touch).SqrLength() < kReachSquared;
    };
    const ToolEnum tool = CurrentTool();
    if (tool == ToolEnum::Tool_Chalk) {
        // With 12 dashes and the index at 11 the chalk is done, and returning here keeps the
        // finishing sound and the tutorial step from repeating on later frames.
        if (currentStepIndex >= n - 1) return;
        if (currentStepIndex < 0) currentStepIndex = 0;
        bool finished = false;
        if (near(currentStepIndex + 1)) {
            ReachNext(kChalkColor, true);
            finished = currentStepIndex >= n - 1;
            if (finished) isFinishedChalk = true;
        }
        // Runs whether or not a dash was reached, so the chalk rests on the last reached dash
        // instead of following the finger.
        if (ChalkUIScript* chalk = chalkTransform.get()) chalk->MoveTo(DashPosition(currentStepIndex));
        if (finished) FinishedStep(ToolEnum::Tool_Chalk);
    } else if (tool == ToolEnum::Tool_Scissors) {
        if (DrawAndCutSceneScript* scene = sceneScript.get()) scene->HideScissorsImmediately();
        if (currentStepIndex >= n - 1) return;
        if (currentStepIndex < 0) currentStepIndex = 0;
        bool finished = false;
        // The test is on the current dash, not the next as with the chalk: with the index at 4,
        // touching dash 4 colours dash 5. Of 12 dashes, touching dash 10 therefore completes the
        // cut.
        if (near(currentStepIndex)) {
            ReachNext(kScissorsColor, false);
            finished = currentStepIndex >= n - 1;
            if (finished) {
                if (DrawAndCutSceneScript* scene = sceneScript.get()) scene->FinishScissorTool();
                isFinishedScissors = true;
            }
        }
        if (ScissorsUIScript* scissors = scissorTransform.get()) {
            const eng::SpriteRenderer* dash = drawOutline->dotPointsList[size_t(currentStepIndex)].get();
            // The scissors' angle is the dash's less 90, so a dash turned to 90 leaves them at 0.
            scissors->MoveTo(DashPosition(currentStepIndex), (dash ? dash->transform()->rotation() : 0) - 90);
        }
        if (finished) FinishedStep(ToolEnum::Tool_Scissors);
    }
}

void DrawnAndCutLine_Transform::OnStartTouching() {
    DrawAndCutSceneScript* scene = sceneScript.get();
    if (!scene) return;
    if (CurrentTool() == ToolEnum::Tool_Scissors)
        scene->HideScissorsImmediately();
    else if (CurrentTool() == ToolEnum::Tool_Chalk)
        scene->HideChalkImmediately();
}

void DrawnAndCutLine_Transform::OnStopTouching() {
    if (TouchController* touch = TouchController::instance) {
        // The trail starts afresh with the next touch.
        touch->touchPosList.clear();
        if (eng::LineRenderer* line = touch->drawLineRenderer.get()) line->SetPositionCount(0);
    }
    // Lifting before the chalk has finished only clears the trail; the index and the tool stay for
    // the next touch.
    if (!isFinishedChalk) return;
    DrawAndCutSceneScript* scene = sceneScript.get();
    if (CurrentTool() == ToolEnum::Tool_Chalk) {
        // The tool is cleared before FinishChalkTool runs, so a tool chosen during that call is
        // not overwritten.
        SetTool(ToolEnum::None);
        if (ChalkUIScript* chalk = chalkTransform.get()) chalk->MoveOutOfView();
        if (scene) scene->FinishChalkTool();
    } else if (isFinishedScissors) {
        if (ScissorsUIScript* scissors = scissorTransform.get()) scissors->MoveOutOfView();
        if (scene) scene->ShowSemiFinishProduct();
    }
}

// Each of the two tools starts again from the first dash, while any other tool leaves the index
// alone. The finished flags are not touched.
void DrawnAndCutLine_Transform::OnChooseToolType(ToolEnum tool) {
    if (tool == ToolEnum::Tool_Chalk || tool == ToolEnum::Tool_Scissors) currentStepIndex = 0;
}

} // namespace game
