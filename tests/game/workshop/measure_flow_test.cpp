// The measuring scene from the player's side: the guided first visit and later visits, the hint hand, the
// next button, and a child playing the scene to its end by tapping what it sees.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/preference_store.h"
#include "engine/scene/rect_transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "tests/game/workshop/measure_fixture.h"

namespace game::testing {
namespace {

using MeasureFlowTest = MeasureTest;

// Null until the character controller exists. The tests below use the result unchecked, which
// relies on StartRun having created the child.
eng::SkeletonAnimation* Model() {
    return CharScripts::instance ? CharScripts::instance->GetSkeletonAnimation() : nullptr;
}

// The name of the animation on track 0, or "" when there is no model, no entry or no animation, so
// a test comparing names fails with a readable message instead of crashing.
std::string ModelPlays() {
    eng::SkeletonAnimation* model = Model();
    eng::TrackEntry* entry = model ? model->state()->GetCurrent(0) : nullptr;
    return entry && entry->animation() ? entry->animation()->name : "";
}

// Runs five stored states through the start and the end of a visit. DoneMeasure is called
// directly, so the walk-in and the counts play no part, and each case depends only on the
// preferences it sets.
TEST_F(MeasureFlowTest, FirstVisitUnlocksOnlyTheNextStepWhenDoneLaterVisitsUnlockAtOnce) {
    struct Case {
        const char* what;
        // Empty means the key is absent. The cases try both absent and 0, and both must count as a
        // first visit.
        std::optional<int> reached;    // "HasReachMeasureScene" before the visit
        std::optional<int> finishStep; // "FinishStepTutorial" before the visit
        bool nextUsableAtStart;
        bool guided; // IsOnTutorialMode when done
        // Empty means the key must still be absent. A later visit raises the step to 5 but doesn't
        // lower it: 4 becomes 5 and 7 stays 7. A guided visit leaves it alone, so 3 stays 3.
        std::optional<int> finishStepAfter;
    };
    const Case cases[] = {
        {"first visit", std::nullopt, std::nullopt, false, true, std::nullopt},
        {"first visit, guided progress at 3", 0, 3, false, true, 3},
        {"later visit, no progress yet", 1, std::nullopt, true, false, 5},
        {"later visit, progress at 4", 1, 4, true, false, 5},
        {"later visit, progress past measuring", 1, 7, true, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before has stored its own visit, which would turn the next first visit into a
        // later one. The keys are then written before the scenes load, so the scenes start from
        // them.
        eng::Prefs::DeleteAll();
        if (c.reached) eng::Prefs::SetInt(GameDataState::HasReachMeasureScene, *c.reached);
        if (c.finishStep) eng::Prefs::SetInt(GameDataState::FinishStepTutorial, *c.finishStep);
        StartRun();
        EnterMeasure();
        EXPECT_EQ(Usable("Next"), c.nextUsableAtStart);
        EXPECT_TRUE(Usable("Back"));
        // The first-visit key is stored when measuring is done, so leaving early repeats the guided visit.
        EXPECT_EQ(eng::Prefs::GetInt(GameDataState::HasReachMeasureScene, 0), c.reached.value_or(0));

        // The first-visit key is stored here and Next is unlocked, whichever kind of visit it was;
        // only the guided one also gets the hand.
        Measure()->DoneMeasure();
        Frames(1);
        EXPECT_EQ(GameDataState::instance->IsOnTutorialMode, c.guided);
        EXPECT_EQ(eng::Prefs::GetInt(GameDataState::HasReachMeasureScene, 0), 1);
        EXPECT_TRUE(Usable("Next"));
        EXPECT_EQ(Shows("NextHand"), c.guided);
        EXPECT_TRUE(Shows("Effect"));
        EXPECT_EQ(Model()->sortingOrder, MeasureSceneScript::kOrderInFront);
        if (c.finishStepAfter)
            EXPECT_EQ(eng::Prefs::GetInt(GameDataState::FinishStepTutorial, -1), *c.finishStepAfter);
        else
            EXPECT_FALSE(eng::Prefs::HasKey(GameDataState::FinishStepTutorial));
    }
}

// Drives the notebook alone, by SetQuestion and SelectAnswer, to time the hint hand in both modes.
TEST_F(MeasureFlowTest, HintHandComesToTheRightButtonAtOnceInGuidedModeElseAfterFiveSeconds) {
    StartRun();
    EnterMeasure();
    // The notebook on its own: the scene neither asks nor hears the answers.
    Measure()->StopAllRoutines();
    MeasureNoteBook* book = Book();
    book->measureScene = nullptr;
    // Shows asks for activity in the whole hierarchy, so with the notebook itself off the hand
    // would read as hidden whatever its own state.
    book->gameObject()->SetActive(true);
    for (const bool guided : {true, false}) {
        SCOPED_TRACE(guided ? "guided" : "not guided");
        // Set before SetQuestion, since the guided hand is expected straight after that call, with
        // no frame stepped.
        GameDataState::instance->IsOnTutorialMode = guided;
        book->SetQuestion(AnswerType::weight, 20);
        EXPECT_EQ(Shows("AnswerGuide"), guided);
        if (!guided) {
            // Stops about three frames short of the delay, where the hand must still be hidden;
            // the four frames after that carry it just past.
            Frames(int(MeasureNoteBook::kGuideDelay / kFrame) - 3);
            EXPECT_FALSE(Shows("AnswerGuide"));
            Frames(4);
            EXPECT_TRUE(Shows("AnswerGuide"));
        }
        // The right button changes with the draw, so its place is looked up each time. For a
        // button at (0, 0) the hand belongs at (-90, 10).
        const eng::Vec2 right =
            Object("Answer" + std::to_string(book->true_Answer))->rectTransform()->anchoredPosition();
        EXPECT_EQ(Object("AnswerGuide")->rectTransform()->anchoredPosition(), right + eng::Vec2(-90, 10));
        book->SelectAnswer(book->true_Answer);
        EXPECT_FALSE(Shows("AnswerGuide"));
    }
    // A right answer before the hint's time cancels it.
    GameDataState::instance->IsOnTutorialMode = false;
    book->SetQuestion(AnswerType::height, 115);
    Frames(60);
    book->SelectAnswer(book->true_Answer);
    // With the 60 frames before the answer this reaches about a second past the hint's time, so a
    // timer that had survived the answer would have shown the hand by now.
    Frames(int(MeasureNoteBook::kGuideDelay / kFrame));
    EXPECT_FALSE(Shows("AnswerGuide"));
}

TEST_F(MeasureFlowTest, NextGoesToDrawAndCutAtOnceWithoutTheLoadingScreen) {
    // Makes this a later visit, so Next can be tapped from the start without measuring.
    eng::Prefs::SetInt(GameDataState::HasReachMeasureScene, 1);
    StartRun();
    EnterMeasure();
    Script("frames 2\ntap Next");
    EXPECT_EQ(Model()->sortingOrder, MeasureSceneScript::kOrderInFront);
    // Two frames' time allows at most three steps, too few for a change that waits on a loading
    // screen. The measuring scene must then be gone, not left under the new one.
    ASSERT_TRUE(RunUntil([] { return eng::SceneManager::GetSceneByName("DrawAndCutScene") != nullptr; }, 2 * kFrame));
    EXPECT_FALSE(eng::SceneManager::GetSceneByName(MeasureSceneScript::kSceneName));
    EXPECT_FALSE(GameManager::instance->isLoading);
    EXPECT_FALSE(GameManager::instance->imgPanelLoading->gameObject()->activeInHierarchy());
}

// Plays a whole guided visit through scripted taps, choosing answers only by what the display and
// the buttons show.
TEST_F(MeasureFlowTest, AChildPlaysTheSceneToItsEnd) {
    StartRun(CharacterType::babyBoy, 2);
    EnterMeasure(7);
    // The child walks in, steps on the scale and the notebook asks; a wrong number first, then the one on
    // the scale's display.
    for (const char* line : {"Weight", "Height"}) {
        SCOPED_TRACE(line);
        const bool weight = std::string(line) == "Weight";
        // The 15 s have to cover the 8.3 s walk-in as well as the weight count before the buttons
        // appear.
        Script("wait-active Answer0 15\nwait 0.2");
        const std::string shown = TextOf(weight ? "WeightText" : "HeightText");
        const std::optional<int> right = ButtonShowing(shown);
        ASSERT_TRUE(right) << "no button shows " << shown;
        // The button after the right one, wrapping round: if 2 is right, 0 is tapped. The three
        // answers differ, so it is sure to be wrong.
        const std::string wrong = "Answer" + std::to_string((*right + 1) % 3);
        const std::string rightButton = "Answer" + std::to_string(*right);
        // A wrong answer costs nothing: all three buttons stay up for another try and the row
        // stays empty.
        Script("tap " + wrong + "\nexpect-active Answer0 true\nexpect-active Answer1 true\nexpect-active Answer2 true");
        EXPECT_EQ(ModelPlays(), "lencan/sai");
        EXPECT_EQ(TextOf(std::string(line) + "Value"), "");
        // The right answer takes its button away and writes the number with its unit, so a display
        // of 17 gives "17Kg" in the weight row.
        Script("tap " + rightButton + "\nexpect-active " + rightButton + " false\nexpect-text " + line + "Value " +
               shown + (weight ? "Kg" : "Cm"));
        EXPECT_EQ(ModelPlays(), "lencan/dung");
    }
    // No earlier visit is stored by this test, so the end is the guided one, with the hand at
    // Next. The new scene has 0.1 s, six frames, to arrive.
    Script(R"(
expect-active Effect true
expect-pref HasReachMeasureScene 1
expect-interactable Next true
expect-active NextHand true
wait 1
tap Next
wait-scene DrawAndCutScene 0.1
)");
}

} // namespace
} // namespace game::testing
