#pragma once
// MeasureSceneScript: the measuring scene, the first workshop step after the garment model is chosen. The
// child walks in and steps onto the scale; the scale's display counts up to the child's weight and the
// player picks that number in the notebook; then the height gauge comes down onto the child's head, its
// display counts up to the height and the player picks that one too. Then the scene is done: a celebration,
// and the guided first visit's next step (the next button) is enabled, or every button on later visits.
// Nothing is kept for later scenes but the guided-mode keys; the numbers are drawn afresh on every visit.
//
// The model is the character controller's child (CharScripts places it on the scale on arrival); a scene
// opened by itself, with no controller, stands a model of its own there. The layout and the scene data are
// in measure_scene_builder.cpp.
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/scene/behaviour.h"
#include "game/character/character_anim_name.h"

namespace eng {
class Button;
class GameObject;
class Scene;
class SkeletonAnimation;
class TextMesh;
} // namespace eng

namespace game {

class Balance;
class FlowMenuButton;
class MeasureCharScipt;
class MeasureNoteBook;

class MeasureSceneScript : public eng::Behaviour {
public:
    static constexpr const char* kSceneName = "MeasureScene";

    /// Targets when the game state is missing, and where the displays start counting from.
    static constexpr int kDefaultWeight = 20;
    static constexpr int kWeightStart = 15;
    static constexpr int kDefaultHeight = 112;
    static constexpr int kHeightStart = 100;
    /// The counts never step faster than this (seconds).
    static constexpr float kMinInterval = 0.1f;
    /// The weight count's step is this much shorter than its share of the watching animation.
    static constexpr float kWeightIntervalCut = 0.5f;
    /// The animations whose lengths time the weight and the height count.
    static constexpr AnimEnum kWeightCountAnim = AnimEnum::LenCan_DoCanNang;
    static constexpr AnimEnum kHeightCountAnim = AnimEnum::LenCan_IdleChieuCao;

    // Walk-in, seconds.
    static constexpr float kBeforeWalk = 1.0f;
    static constexpr float kWalkSeconds = 5.0f;
    static constexpr float kBesideScale = 0.5f;
    static constexpr float kStepUp = 0.6f;
    /// After the weight is answered, before the child stands tall for the gauge.
    static constexpr float kBeforeHeight = 2.0f;

    // The model's sorting order: behind the scale on the floor, on the scale, in front of everything.
    static constexpr int kOrderBehindScale = -1;
    static constexpr int kOrderOnScale = 1;
    static constexpr int kOrderInFront = 10;
    /// Mix between the model's animations, seconds.
    static constexpr float kAnimationMix = 0.2f;

    /// The counting displays of the scale and of the height gauge.
    eng::Ref<eng::TextMesh> weightText;
    eng::Ref<eng::TextMesh> heightText;
    /// The hand that shows the next button at the end of the first visit.
    eng::Ref<eng::GameObject> tutorialHand;
    eng::Ref<MeasureNoteBook> noteBook;
    /// The walking copy of the model (the design's name: read "measuring character").
    eng::Ref<MeasureCharScipt> measureChar34;
    /// The model (the character controller's, or the scene's own stand-in).
    eng::Ref<eng::SkeletonAnimation> skeletonAnim;
    /// The scale the child stands on; it holds the ruler (the design's spelling of "balance").
    eng::Ref<Balance> blance;
    /// The celebration when measuring is done.
    eng::Ref<eng::GameObject> effect;
    /// Lights on the scale and on the gauge while they count.
    eng::Ref<eng::GameObject> light_weight;
    eng::Ref<eng::GameObject> light_height;
    /// The flow button that leaves for the next step.
    eng::Ref<FlowMenuButton> nextButton;

    /// Where the walking copy starts and where it ends its walk (world), and where the model stands.
    eng::Vec3 walkStart{-13, 0, 0};
    float walkEndX = 4.5f;
    eng::Vec3 modelPosition{4.7f, -3.75f, 0};
    float modelScale = 0.3f;
    /// The model's sorting order beside the scale, on it, and when measuring is done.
    int orderBehindScale = kOrderBehindScale;
    int orderOnScale = kOrderOnScale;
    int orderInFront = kOrderInFront;
    /// Degrees of the dial's needle per kilogram (0 kg straight up, clockwise).
    float dialDegreesPerKg = 4.5f;

    int weight = kDefaultWeight;
    int current_weight = kWeightStart;
    int height = kDefaultHeight;
    int current = kHeightStart;

    /// The weight was answered: the gauge comes down and the height is measured.
    void NextMeasure();
    /// The height was answered: the celebration and the guided first visit's next step.
    void DoneMeasure();
    /// The gauge is on the child's head: the height count starts.
    void DonePullRuler();
    /// Puts the model in front of everything (the next button does it as the scene is left).
    void ChangeSortingOrderWhileNextScene();
    /// The child's reaction to a wrong answer.
    void WrongAnswer();

    /// Seconds between two steps of a count: animationLength / (target - start) - cut, never below
    /// kMinInterval (also when the target is not above the start).
    static float CountInterval(float animationLength, int target, int start, float cut);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine WalkIn();
    eng::Routine Count(bool isWeight);
    eng::Routine Height();
    void StartCount(bool isWeight);
    /// The scene's own model when the character controller has none.
    void MakeStandInModel();
    void SetModelActive(bool active);
    void SetModelOrder(int order);
    /// The model's animation on track 0, looping (and remembered as the one to come back to).
    void PlayLoop(AnimEnum anim);
    /// Once, then back to the remembered loop if there is one.
    void PlayOnce(AnimEnum anim);
    float AnimationLength(AnimEnum anim) const;
    void SetLight(eng::GameObject* light, bool on);
    void ShowEffect();

    std::optional<AnimEnum> loop_;
    eng::RoutineHandle flow_;
    eng::RoutineHandle count_;
    eng::EventToken nextClickToken_ = 0;
};

/// Builds the measuring scene (registered as "MeasureScene").
void BuildMeasureScene(eng::Scene& scene);

} // namespace game
