/*
 * Runs the measuring visit as a chain of timed routines. Start finds or makes the child's model
 * and launches WalkIn, which ends by starting the weight count; Count steps a display up to its
 * target and then hands the question to the notebook. NextMeasure, DonePullRuler and DoneMeasure
 * carry the visit on through the gauge, the height count and the finish. flow_ holds the walk-in
 * or the height sequence, count_ holds the running count, and loop_ remembers the animation that
 * one-offs fall back to. The model, the notebook and the ruler are tested before use, so the chain
 * goes on without them.
 */
#include "game/workshop/measure_scene_script.h"

#include <algorithm>
#include <string>

#include "engine/base/random.h"
#include "engine/platform/preference_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/character/char_scripts.h"
#include "game/character/character_prefabs.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/guided_first_visit.h"
#include "game/workshop/balance.h"
#include "game/workshop/balance_pointer_script.h"
#include "game/workshop/measure_char_scipt.h"
#include "game/workshop/measure_note_book.h"
#include "game/workshop/ruler.h"
#include "game/workshop/workshop_scene_parts.h"

namespace game {
namespace {

// Time of one fade, down or up; a full blink takes twice this, 0.7 seconds.
constexpr float kLightBlinkSeconds = 0.35f;
constexpr float kLightDim = 0.35f;
constexpr float kNoteBookPopSeconds = 0.35f;
constexpr float kNoteBookPopFrom = 0.6f;

// Without a game state this is false, so the scene falls back to the girl's prefab and skin.
bool IsBoy() {
    return GameDataState::instance && GameDataState::instance->characterType == CharacterType::babyBoy;
}

int CharacterIndex() {
    return GameDataState::instance ? GameDataState::instance->SelectedCharacterIndex : 0;
}

/// A uniformly chosen entry of `values`.
template <class Array> int Pick(const Array& values) {
    return values[eng::Random::Index(int(values.size()))];
}

} // namespace

// With a 5 second animation, a count from 15 to 20 and a cut of 0.5, each step lasts 5 / 5 - 0.5 =
// 0.5 seconds. A length of 0, as when there is no model, gives a negative share, which the floor
// lifts to kMinInterval. The early return also keeps the division away from zero.
float MeasureSceneScript::CountInterval(float animationLength, int target, int start, float cut) {
    if (target <= start) return kMinInterval;
    return std::max(kMinInterval, animationLength / float(target - start) - cut);
}

void MeasureSceneScript::Start() {
    if (GameManager::instance) GameManager::instance->HideLoadingScene();
    if (CharScripts* controller = CharScripts::instance; controller && controller->GetSkeletonAnimation())
        skeletonAnim = controller->GetSkeletonAnimation();
    // Runs only when the controller supplied no skeleton, so there are never two children on the
    // scale.
    if (!skeletonAnim) MakeStandInModel();
    if (MeasureNoteBook* book = noteBook.get()) book->gameObject()->SetActive(false);
    if (eng::GameObject* hand = tutorialHand.get()) hand->SetActive(false);
    // A stored 1 unlocks the tools at once, before anything is measured; otherwise the next button
    // waits for DoneMeasure.
    if (eng::Prefs::GetInt(GameDataState::HasReachMeasureScene, 0) == 1) {
        if (QuillButtonFlowController::instance)
            QuillButtonFlowController::instance->EnableAllToolType();
        else if (FlowMenuButton* next = nextButton.get())
            next->OnEnableAllToolType(); // a scene opened by itself has no hub: unlock its own button
    }
    // The handler captures this, so the token is kept for OnDestroy to unsubscribe with.
    if (FlowMenuButton* next = nextButton.get(); next && next->selfButton)
        nextClickToken_ = next->selfButton->onClick.Subscribe(this, [this] { ChangeSortingOrderWhileNextScene(); });

    if (MeasureCharScipt* copy = measureChar34.get())
        copy->Setup(walkStart, std::string(IsBoy() ? "boy" : "girl") + std::to_string(CharacterIndex() + 1));
    flow_ = StartRoutine(WalkIn());
}

void MeasureSceneScript::OnDestroy() {
    if (FlowMenuButton* next = nextButton.get(); next && next->selfButton && nextClickToken_)
        next->selfButton->onClick.Unsubscribe(nextClickToken_);
    nextClickToken_ = 0;
    // The model outlives the scene: whichever way the player leaves, it goes on in front, as the next
    // button leaves it, never behind the next scene's backdrop.
    ChangeSortingOrderWhileNextScene();
}

void MeasureSceneScript::MakeStandInModel() {
    const char* path = IsBoy() ? kCharBoyPrefab : kCharGirlPrefab;
    // The prefabs may not be registered yet when no other scene has run, so they are registered on
    // demand before instantiating.
    if (!eng::Prefabs::Has(path)) RegisterCharacterPrefabs();
    eng::GameObject* go = eng::Prefabs::Instantiate(path);
    eng::SkeletonAnimation* model = go ? go->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!model || !model->valid()) return; // logged by the loader; the scene runs without a child
    go->name = "MeasureModel";
    go->transform()->SetPosition(modelPosition);
    go->transform()->SetLocalScale({modelScale, modelScale, 1});
    const std::string skin = std::string(IsBoy() ? "boy" : "girl") + std::to_string(CharacterIndex() + 1);
    model->skeleton()->SetSkin(skin);
    // The slots still hold the attachments of the previous skin until they are reset to the setup
    // pose, so this has to follow SetSkin.
    model->skeleton()->SetSlotsToSetupPose();
    model->skeleton()->UpdateWorldTransform();
    skeletonAnim = model;
}

void MeasureSceneScript::SetModelActive(bool active) {
    if (eng::SkeletonAnimation* model = skeletonAnim.get()) model->gameObject()->SetActive(active);
}

void MeasureSceneScript::SetModelOrder(int order) {
    if (eng::SkeletonAnimation* model = skeletonAnim.get()) model->sortingOrder = order;
}

void MeasureSceneScript::ChangeSortingOrderWhileNextScene() {
    SetModelOrder(orderInFront);
}

// Gives 0 without a usable model, so waits on an animation add no time and CountInterval falls
// back to its minimum.
float MeasureSceneScript::AnimationLength(AnimEnum anim) const {
    const eng::SkeletonAnimation* model = skeletonAnim.get();
    if (!model || !model->valid()) return 0;
    return model->skeleton()->data().AnimationDuration(CharacterAnimName::Get(anim));
}

void MeasureSceneScript::PlayLoop(AnimEnum anim) {
    // Remembered even when there is no model to play it; PlayOnce reads it to choose what follows
    // a one-off.
    loop_ = anim;
    if (eng::SkeletonAnimation* model = skeletonAnim.get(); model && model->valid())
        model->state()->SetAnimation(0, CharacterAnimName::Get(anim), true, kAnimationMix);
}

// Leaves loop_ alone, so several one-offs in a row all return to the same loop. While loop_ is
// empty nothing is queued and the last pose holds until the next call.
void MeasureSceneScript::PlayOnce(AnimEnum anim) {
    eng::SkeletonAnimation* model = skeletonAnim.get();
    if (!model || !model->valid()) return;
    model->state()->SetAnimation(0, CharacterAnimName::Get(anim), false, kAnimationMix);
    // Back to what the child was doing, so it never freezes in the last pose of a one-off.
    if (loop_) model->state()->AddAnimation(0, CharacterAnimName::Get(*loop_), true, 0, kAnimationMix);
}

void MeasureSceneScript::SetLight(eng::GameObject* light, bool on) {
    if (!light) return;
    // Stops a blink already running on this light, so that switching it on twice does not leave
    // two tweens writing the same alpha. It relies on the tween below being created with the light
    // as its target.
    eng::Tweens::Kill(light);
    light->SetActive(on);
    if (!on) return;
    // A blinking lamp: its renderers' colour pulses while it is on.
    if (auto* sprite = light->GetComponent<eng::SpriteRenderer>()) {
        // A blink stopped midway leaves the alpha somewhere between 0.35 and 1; starting from
        // white makes the new one swing over the full range.
        sprite->color = eng::Color::White();
        eng::Tweens::FloatTo(
            light, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, kLightDim,
            kLightBlinkSeconds)
            .SetLoops(-1, eng::LoopType::Yoyo)
            .SetEase(eng::Ease::InOutSine);
    }
}

void MeasureSceneScript::ShowEffect() {
    ShowCelebration(effect.get());
}

// The walking copy and the real model take turns: the model stays hidden for the 1 second pause
// and the 5 second walk, then appears as the copy is switched off. No loop is remembered yet, so
// the one-offs here have nothing queued behind them until PlayLoop near the end.
eng::Routine MeasureSceneScript::WalkIn() {
    SetModelActive(false);
    SetModelOrder(orderBehindScale);
    co_await eng::Seconds(kBeforeWalk);

    SoundController::Play(TypeSound::character_go);
    if (MeasureCharScipt* copy = measureChar34.get()) copy->WalkTo(walkEndX, kWalkSeconds);
    co_await eng::Seconds(kWalkSeconds);

    SetModelActive(true);
    PlayOnce(AnimEnum::LenCan_Idle2);
    if (MeasureCharScipt* copy = measureChar34.get()) copy->gameObject()->SetActive(false);
    co_await eng::Seconds(kBesideScale);

    PlayOnce(AnimEnum::LenCan_BuocLen);
    co_await eng::Seconds(kStepUp);

    // The order changes 0.6 seconds into the step-up, when the child passes from behind the scale
    // to on top of it. The wait that follows is the whole animation length, so the notebook comes
    // that much later than the animation's end.
    SetModelOrder(orderOnScale);
    co_await eng::Seconds(AnimationLength(AnimEnum::LenCan_BuocLen));

    if (MeasureNoteBook* book = noteBook.get()) {
        book->gameObject()->SetActive(true);
        // It pops open from a little smaller than it rests.
        eng::Transform* t = book->transform();
        // The resting scale is read before the tween touches it, since it is both the end value
        // and the base of the smaller starting size.
        const eng::Vec3 rest = t->localScale();
        eng::Tweens::Scale(t, rest, kNoteBookPopSeconds)
            .From(eng::Vec3{rest.x * kNoteBookPopFrom, rest.y * kNoteBookPopFrom, rest.z})
            .SetEase(eng::Ease::OutBack)
            .SetTarget(book);
    }
    PlayLoop(AnimEnum::LenCan_Idle);
    StartCount(true);
}

void MeasureSceneScript::StartCount(bool isWeight) {
    // A count still running would go on writing its own numbers and ask its question too, so it is
    // stopped first.
    StopRoutine(count_);
    count_ = StartRoutine(Count(isWeight));
}

// Draws the target, lights the lamp and steps the number up, then asks the question. A target of
// 18 from a start of 15 shows 16, 17 and 18 with a wait after each, the last included, so the
// final number stands for one interval before the notebook asks. A target at or below the start
// skips the loop and is asked at once.
eng::Routine MeasureSceneScript::Count(bool isWeight) {
    GameDataState* state = GameDataState::instance;
    eng::TextMesh* display = (isWeight ? weightText : heightText).get();
    int target = 0;
    int shown = 0;
    float interval = 0;
    if (isWeight) {
        SetLight(light_weight.get(), true);
        weight = !state    ? kDefaultWeight
                 : IsBoy() ? Pick(state->CharacterWeightArray_Boy)
                           : Pick(state->CharacterWeightArray_Girl);
        current_weight = kWeightStart;
        target = weight;
        shown = current_weight;
        interval = CountInterval(AnimationLength(kWeightCountAnim), weight, kWeightStart, kWeightIntervalCut);
        // The needle swings as the weight lands and settles on it.
        if (Balance* scale = blance.get(); scale && scale->pointer) {
            // At 4.5 degrees per kilogram, 20 kg points to 90 degrees. The clamp keeps the target
            // more than kSwing degrees from both 0 and 360, so a swing of that size around it does
            // not cross the top of the dial.
            scale->pointer->targetAngle = std::clamp(weight * dialDegreesPerKg, BalancePointerScript::kSwing + 1,
                                                     359 - BalancePointerScript::kSwing);
            scale->pointer->Shaking();
        }
    } else {
        SetLight(light_height.get(), true);
        height = !state    ? kDefaultHeight
                 : IsBoy() ? Pick(state->CharacterHeightArray_Boy)
                           : Pick(state->CharacterHeightArray_Girl);
        current = kHeightStart;
        target = height;
        shown = current;
        interval = CountInterval(AnimationLength(kHeightCountAnim), height, kHeightStart, 0);
    }
    SoundController::Play(TypeSound::countDown);

    while (shown < target) {
        ++shown;
        (isWeight ? current_weight : current) = shown;
        if (display) display->SetText(std::to_string(shown));
        co_await eng::Seconds(interval);
    }
    // The question gets the drawn target and not the last number shown; the two differ when the
    // target lies below the start.
    if (MeasureNoteBook* book = noteBook.get())
        book->SetQuestion(isWeight ? AnswerType::weight : AnswerType::height, target);
}

void MeasureSceneScript::WrongAnswer() {
    PlayOnce(AnimEnum::LenCan_Sai);
}

void MeasureSceneScript::NextMeasure() {
    // Only one sequence may drive the model, so whatever flow_ still holds ends before the height
    // sequence replaces it.
    StopRoutine(flow_);
    flow_ = StartRoutine(Height());
}

eng::Routine MeasureSceneScript::Height() {
    SetLight(light_weight.get(), false);
    PlayOnce(AnimEnum::LenCan_Dung);
    co_await eng::Seconds(kBeforeHeight);

    // With the idle loop still remembered, PlayOnce would queue it behind the measuring animation
    // and the child would drop out of the pose before the gauge arrives. The new loop is set once
    // the animation's length has passed.
    loop_.reset();
    PlayOnce(AnimEnum::LenCan_DoChieuCao);
    co_await eng::Seconds(AnimationLength(AnimEnum::LenCan_DoChieuCao));
    PlayLoop(AnimEnum::LenCan_IdleChieuCao);

    SoundController::Play(TypeSound::gauge_move);
    // With a ruler, the height count waits until DonePullRuler is called; without one, it is
    // called directly so the visit still reaches the height question.
    Ruler* ruler = blance ? blance->ruler.get() : nullptr;
    if (ruler)
        ruler->PullDown(
            ruler->RestingHeight(IsBoy() ? CharacterType::babyBoy : CharacterType::babyGirl, CharacterIndex()));
    else
        DonePullRuler();
}

void MeasureSceneScript::DonePullRuler() {
    // Falls back to the gauge idle that Height left as the remembered loop, so the child holds
    // that pose while the number climbs.
    PlayOnce(AnimEnum::LenCan_IdleVuiVe);
    StartCount(false);
}

void MeasureSceneScript::DoneMeasure() {
    SetLight(light_height.get(), false);
    ShowEffect();
    // Set directly rather than through PlayLoop, which would start the idle now; this way PlayOnce
    // plays first and queues the idle behind it. The assignment has to come before that call, or
    // the child would return to the gauge pose.
    loop_ = AnimEnum::LenCan_Idle;
    PlayOnce(AnimEnum::LenCan_Dung);
    SetModelOrder(orderInFront);
    const bool firstVisit = GuidedFirstVisit::OnSceneStart(SceneType::MEASURE_SCENE);
    if (eng::GameObject* hand = tutorialHand.get()) hand->SetActive(firstVisit);
    if (FlowMenuButton* next = nextButton.get(); next && !QuillButtonFlowController::instance) {
        // A scene opened by itself has no hub to tell its next button.
        if (firstVisit)
            next->OnEnableTutorialToolType(ToolEnum::Tool_Texture);
        else
            next->OnEnableAllToolType();
    }
}

} // namespace game
