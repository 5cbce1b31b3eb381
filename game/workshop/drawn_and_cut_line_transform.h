#pragma once
// DrawnAndCutLine_Transform: the tracing controller of the draw-and-cut scene. It holds the loaded outline and
// follows the finger each frame while it is down:
// - with the chalk, the next dash (one past the last reached) is reached when the finger is within one unit
//   of it; it turns green and the chalk moves onto it;
// - with the scissors, the dash reached last must be touched (dash 0 itself first); the next dash turns blue
//   and the scissors move onto it, turned along the path.
// At most one dash a frame; a finger far from the path changes nothing; lifting keeps the progress. When the
// chalk has reached the last dash, lifting the finger sends the chalk away and the scissors in; when the
// scissors have, lifting shows the cut garment.
//
//     controller->SetDrawOutline(outline, isTutorial);   // the scene's start
//     // then every frame TouchController::instance->isTouching drives TraceAt(finger)
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "game/core/game_enums.h"

namespace game {

class ChalkUIScript;
class DrawAndCutSceneScript;
class DrawOutlineScript;
class MoveTutorialHand;
class ScissorsUIScript;

class DrawnAndCutLine_Transform : public eng::Behaviour {
public:
    /// A dash is reached when the finger's squared distance to it is below this (world units).
    static constexpr float kReachSquared = 1.0f;
    /// The colours of dashes reached with the chalk and with the scissors.
    static constexpr eng::Color kChalkColor{0, 1, 0, 1};
    static constexpr eng::Color kScissorsColor{0, 0, 1, 1};

    /// The last dash reached; -1 before anything is chosen.
    int currentStepIndex = -1;
    bool isFinishedChalk = false;
    bool isFinishedScissors = false;
    eng::Ref<MoveTutorialHand> tutorialHand;
    eng::Ref<ChalkUIScript> chalkTransform;
    eng::Ref<ScissorsUIScript> scissorTransform;
    eng::Ref<DrawOutlineScript> drawOutline;
    eng::Ref<DrawAndCutSceneScript> sceneScript;

    /// Takes the outline and starts the hint between its first corners (kept visible only outside guided mode).
    void SetDrawOutline(DrawOutlineScript* outline, bool isTutorial);
    /// One frame of the finger at `touch` (world units) with the current tool.
    void TraceAt(eng::Vec2 touch);

    void OnStartTouching();
    void OnStopTouching();
    void OnChooseToolType(ToolEnum tool);

protected:
    void Start() override;
    /// After the touch tracker's Update, so the finger is where it is this frame.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    int DashCount() const;
    eng::Vec3 DashPosition(int index) const;
    void ReachNext(eng::Color color, bool chalk);
    void FinishedStep(ToolEnum tool);

    eng::EventToken startToken_ = 0;
    eng::EventToken stopToken_ = 0;
    eng::EventToken toolToken_ = 0;
};

} // namespace game
