/*
 * Decides at scene start whether a design scene runs guided, using one table row per scene.
 * OnSceneStart looks up the row, reads its stored key and either enables the first guided step or
 * frees all buttons and raises the shared progress number. FinishTutorial makes a second, optional
 * raise when a scene's hint ends. Both go through Raise, the one place here that writes that
 * number.
 */
#include "game/ui/guided_first_visit.h"

#include "engine/platform/preference_store.h"
#include "game/core/game_data_state.h"
#include "game/core/preference_keys.h"
#include "game/core/quill_button_flow_controller.h"

namespace game {

namespace {

using S = SceneType;
using T = ToolEnum;
using GDS = GameDataState;

// Columns are scene, key, first step, later-visit raise and hint-end raise. In each raise the
// target is one above its limit, so a raise cannot lower the progress.
const GuidedSceneRow kRows[] = {
    {S::CHOOSE_CHAR_SCENE, GDS::HasReachChooseCharScene, T::ChooseCharacter, {2, 1}, std::nullopt},
    {S::CHOOSE_MODEL_SCENE, GDS::HasReachChooseModelScene, T::ChooseModel, {4, 3}, TutorialRaise{3, 2}},
    {S::MEASURE_SCENE, GDS::HasReachMeasureScene, T::Tool_Texture, {5, 4}, std::nullopt},
    {S::DRAW_N_CUT_SCENE, GDS::HasReachDrawScene, T::Tool_Chalk, {8, 7}, std::nullopt},
    {S::SEWING_SCENE, GDS::HasReachSewingScene, T::Tool_SewingMachine, {9, 8}, std::nullopt},
    {S::IRON_SCENE, GDS::HasReachIronScene, T::Tool_Spray, {10, 9}, std::nullopt},
    {S::PATTERN_SCENE, GDS::HasReachPatternScene, T::Tool_Pattern, {11, 10}, TutorialRaise{10, 9}},
    {S::DECORATE_SCENE, GDS::HasReachDecorateScene, T::Tool_Decorate, {3, 2}, std::nullopt},
    {S::WARDROBE_SCENE, GDS::HasReachWardRobeScene, T::ChooseModel, {14, 13}, TutorialRaise{3, 2}},
    {S::PHOTO_SCENE, GDS::HasReachPhotoScene, T::Tool_ChangeBackground, {15, 14}, std::nullopt},
    {S::GALLERY_SCENE, GDS::HasReachGalleryScene, T::Tool_Gallery, {16, 15}, TutorialRaise{3, 2}},
};

} // namespace

std::span<const GuidedSceneRow> GuidedFirstVisit::Table() {
    return kRows;
}

const GuidedSceneRow* GuidedFirstVisit::Find(SceneType scene) {
    for (const GuidedSceneRow& row : kRows)
        if (row.scene == scene) return &row;
    return nullptr;
}

bool GuidedFirstVisit::OnSceneStart(SceneType scene) {
    const GuidedSceneRow* row = Find(scene);
    // Leaves before the tutorial flag is touched, so it keeps its previous value.
    if (!row) return false;
    GameDataState* state = GameDataState::instance;
    QuillButtonFlowController* hub = QuillButtonFlowController::instance;
    const bool firstVisit = eng::Prefs::GetInt(row->firstVisitKey, 0) == 0;
    if (state) state->IsOnTutorialMode = firstVisit;
    if (firstVisit) {
        if (hub) hub->EnableTutorialToolType(row->firstStep);
        eng::Prefs::SetInt(row->firstVisitKey, 1);
        eng::Prefs::Save();
    } else {
        if (hub) hub->EnableAllToolType();
        // For MEASURE_SCENE, {5, 4} turns a progress of 3 into 5 and leaves 7 alone.
        Raise(row->laterVisit);
    }
    return firstVisit;
}

void GuidedFirstVisit::FinishTutorial(SceneType scene) {
    const GuidedSceneRow* row = Find(scene);
    if (row && row->hintEnd) Raise(*row->hintEnd);
}

void GuidedFirstVisit::Raise(TutorialRaise raise) {
    // Progress that was never stored reads as 1, so {2, 1} applies to it.
    if (Pref::GetFinishStepTutorial(kSceneReadDefault) <= raise.ifAtMost) Pref::SetFinishStepTutorial(raise.to);
}

} // namespace game
