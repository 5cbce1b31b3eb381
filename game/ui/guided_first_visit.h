#pragma once
// GuidedFirstVisit: the first-visit guided mode of the design scenes. The first time the player reaches a
// scene, it runs guided: GameDataState::IsOnTutorialMode is set, the scene's first guided step is enabled
// (its tool button shows a pointing hand, its guided flow buttons become usable step by step) and the
// scene's first-visit key is stored at once, so leaving early does not repeat it. On later visits guided
// mode is off for every button and the guided progress "FinishStepTutorial" is raised past the scene's
// steps (never lowered).
//
//     void MeasureSceneScript::Start() {
//         bool guided = GuidedFirstVisit::OnSceneStart(SceneType::MEASURE_SCENE);
//         hand->SetActive(guided);                             // a scene's own hand follows the same step
//     }
//     void ChooseModelSceneScript::FinishTutorial() { GuidedFirstVisit::FinishTutorial(SceneType::CHOOSE_MODEL_SCENE);
//     }
#include <optional>
#include <span>

#include "game/core/game_enums.h"

namespace game {

/// "FinishStepTutorial" becomes `to` when it is at most `ifAtMost` (to > ifAtMost, so it only rises).
struct TutorialRaise {
    int to = 0;
    int ifAtMost = -1;
};

/// One design scene's guided first visit.
struct GuidedSceneRow {
    SceneType scene = SceneType::LOADING_SCENE;
    /// The first-visit preference key (0 = never reached).
    const char* firstVisitKey = "";
    /// The guided step enabled on the first visit.
    ToolEnum firstStep = ToolEnum::None;
    /// On later visits.
    TutorialRaise laterVisit;
    /// When the scene's hint ends (FinishTutorial); none for most scenes.
    std::optional<TutorialRaise> hintEnd;
};

class GuidedFirstVisit {
public:
    /// The default the scenes read "FinishStepTutorial" with.
    static constexpr int kSceneReadDefault = 1;

    /// Every design scene with a guided first visit, in the order of the design flow.
    static std::span<const GuidedSceneRow> Table();
    /// The row of a scene; nullptr for scenes without a guided first visit (home, shop, loading).
    static const GuidedSceneRow* Find(SceneType scene);

    /// A scene's guided mode when it starts: true when this is the first visit (guided mode runs).
    /// Scenes without a row leave everything as it is and return false.
    static bool OnSceneStart(SceneType scene);
    /// The scene's hint ended: raises "FinishStepTutorial" as its row says (nothing for most scenes).
    static void FinishTutorial(SceneType scene);
    /// Stores raise.to when "FinishStepTutorial" (read with kSceneReadDefault) is at most raise.ifAtMost.
    static void Raise(TutorialRaise raise);
};

} // namespace game
