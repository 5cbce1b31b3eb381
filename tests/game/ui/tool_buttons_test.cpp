// Tool buttons, the tool bar slider and the guided first visit of the design scenes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/preference_store.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/ui/button.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/guided_first_visit.h"
#include "game/ui/hand_pointer.h"
#include "game/ui/tool_bar_slider.h"
#include "game/ui/tool_type_button.h"
#include "tools_fixture.h"

namespace game {
namespace {

using eng::Vec2;

// Exercises tool buttons, flow buttons, the guided-visit table and the tool bar through the hub,
// whose events link them. SetUp subscribes two recorders, one listing the steps announced and one
// counting picks. Objects are built inactive, given their fields and then activated, after which
// tests press them or call the hub. Guided mode and the picked tool live in State() and the
// progress in eng::Prefs, so the table-driven loops reset what they depend on before each case.
class ToolButtonsTest : public testing::ToolsTest {
protected:
    // Steps in the order the hub announced them. Tests clear it before each action so that a
    // comparison covers that action alone.
    std::vector<ToolEnum> enabledSteps;
    // Counts pick events, not presses, so a press that a button refuses leaves it unchanged.
    int picks = 0;

    void SetUp() override {
        ToolsTest::SetUp();
        Hub().OnEnableTutorialToolType.Subscribe([this](ToolEnum step) { enabledSteps.push_back(step); });
        Hub().OnChooseToolType.Subscribe([this](ToolEnum, int, ToolGroupEnum) { ++picks; });
    }

    /// A tool button (image, Button, ToolTypeButton) set up by `setup` before it wakes, as a scene builder
    /// would do it.
    ToolTypeButton* MakeTool(const char* name, Vec2 at, ToolEnum tool,
                             std::function<void(ToolTypeButton&)> setup = {}) {
        eng::GameObject* go = Box(name, at, {120, 120});
        // Kept inactive while components are added and fields set; activating it at the end is
        // what wakes the button with its final settings.
        go->SetActive(false);
        go->AddComponent<eng::Button>();
        auto* button = go->AddComponent<ToolTypeButton>();
        button->toolType = tool;
        if (setup) setup(*button);
        go->SetActive(true);
        return button;
    }
    /// A guided flow button that waits for `unlock`.
    FlowMenuButton* MakeFlow(const char* name, ToolEnum unlock) {
        // Every flow button gets the same place, so two of them overlap. That is fine for tests
        // that ask IsUsable, but a tap could not tell them apart.
        eng::GameObject* go = Box(name, {0, -300}, {120, 120});
        go->SetActive(false);
        go->AddComponent<eng::Button>();
        auto* flow = go->AddComponent<FlowMenuButton>();
        flow->UseOnTutorial = true;
        flow->unlockStep = unlock;
        go->SetActive(true);
        return flow;
    }
    // A picked or disabled button turns off its image's raycast target, so this tells whether a
    // press can reach it. The image list must be filled, so call it only on a button that has
    // woken.
    static bool Takes(ToolTypeButton* b) { return b->imageListOfButton.front()->raycastTarget(); }
    // Gives -1 when the key is absent, which keeps "never stored" apart from a stored 0.
    int Finish() { return eng::Prefs::GetInt(GameDataState::FinishStepTutorial, -1); }
};

// ---- guided first visit ----

TEST_F(ToolButtonsTest, FirstVisitRunsGuidedThenLaterVisitsEnableEverything) {
    for (const GuidedSceneRow& row : GuidedFirstVisit::Table()) {
        SCOPED_TRACE(SceneNameOf(row.scene));
        // Wiping all keys makes every row start as a first visit, whatever the row before it
        // stored.
        eng::Prefs::DeleteAll();
        enabledSteps.clear();
        ToolTypeButton* tool = MakeTool("Tool", {-300, 0}, row.firstStep, [&](ToolTypeButton& b) {
            b.tutorialHand = HandPointer::Create(canvas->transform(), "Hand", {0, 0});
        });
        // Waits for Tool_End, which no row starts with, so its hand must stay hidden while the
        // first tool's hand appears.
        ToolTypeButton* otherTool = MakeTool("OtherTool", {300, 0}, ToolEnum::Tool_End, [&](ToolTypeButton& b) {
            b.tutorialHand = HandPointer::Create(canvas->transform(), "OtherHand", {0, 0});
        });
        // One flow button is unlocked by the row's first step and the other by Tool_End, so on the
        // first visit only the former becomes usable.
        FlowMenuButton* unlocked = MakeFlow("Next", row.firstStep);
        FlowMenuButton* waiting = MakeFlow("Later", ToolEnum::Tool_End);
        EXPECT_FALSE(unlocked->IsUsable());

        // First visit: guided, the key stored at once, the first step enabled.
        EXPECT_TRUE(GuidedFirstVisit::OnSceneStart(row.scene));
        EXPECT_TRUE(State().IsOnTutorialMode);
        EXPECT_EQ(eng::Prefs::GetInt(row.firstVisitKey, 0), 1);
        EXPECT_EQ(enabledSteps, std::vector<ToolEnum>{row.firstStep});
        EXPECT_TRUE(unlocked->IsUsable());
        EXPECT_FALSE(waiting->IsUsable());
        EXPECT_TRUE(tool->tutorialHand->gameObject()->activeSelf());
        EXPECT_FALSE(otherTool->tutorialHand->gameObject()->activeSelf());
        EXPECT_EQ(Finish(), -1); // the first visit leaves the progress alone

        // Later visit: no guided mode, every button usable, no hand, the progress raised past the scene.
        enabledSteps.clear();
        // The first visit left this hand showing. Hiding it here means that the later check would
        // catch the announcement bringing it back.
        tool->tutorialHand->gameObject()->SetActive(false);
        // The same call now takes the other path, because the first one stored the row's
        // first-visit key.
        EXPECT_FALSE(GuidedFirstVisit::OnSceneStart(row.scene));
        EXPECT_FALSE(State().IsOnTutorialMode);
        EXPECT_TRUE(enabledSteps.empty());
        EXPECT_TRUE(waiting->IsUsable());
        EXPECT_FALSE(tool->IsOnTutorialMode);
        Hub().EnableTutorialToolType(row.firstStep); // buttons no longer listen
        EXPECT_FALSE(tool->tutorialHand->gameObject()->activeSelf());
        EXPECT_EQ(Finish(), row.laterVisit.to); // from the readers' default 1, every row raises

        // Removed at once, so these buttons cannot react to the events of the next row.
        for (auto* go : {tool->gameObject(), otherTool->gameObject(), unlocked->gameObject(), waiting->gameObject()})
            eng::DestroyImmediate(go);
    }
    // The home scene has no guided visit. The size check fails as soon as a row is added or
    // removed.
    EXPECT_FALSE(GuidedFirstVisit::OnSceneStart(SceneType::HOME_SCENE));
    EXPECT_EQ(GuidedFirstVisit::Table().size(), 11u);
}

TEST_F(ToolButtonsTest, FinishStepTutorialIsOnlyEverRaisedByTheScenes) {
    for (const GuidedSceneRow& row : GuidedFirstVisit::Table()) {
        for (int start = -1; start <= 20; ++start) { // -1: the key is absent
            SCOPED_TRACE(::testing::Message() << SceneNameOf(row.scene) << " from " << start);
            // Storing the first-visit key sends OnSceneStart down its later-visit path, the one
            // that may raise the progress. It runs before each of the two calls so that neither
            // sees the other's result.
            auto reset = [&] {
                eng::Prefs::DeleteAll();
                eng::Prefs::SetInt(row.firstVisitKey, 1);
                if (start >= 0) eng::Prefs::SetInt(GameDataState::FinishStepTutorial, start);
            };
            // An absent key counts as the scenes' read default. `after` is read with the same
            // default, so a key that was left absent compares as unchanged.
            const int before = start < 0 ? GuidedFirstVisit::kSceneReadDefault : start;
            reset();
            GuidedFirstVisit::OnSceneStart(row.scene);
            int after = eng::Prefs::GetInt(GameDataState::FinishStepTutorial, GuidedFirstVisit::kSceneReadDefault);
            EXPECT_GE(after, before);
            // Progress at or below the limit jumps to the target and anything higher stays. With a
            // limit of 3 and a target of 5, a start of 2 ends at 5 while a start of 4 stays at 4.
            EXPECT_EQ(after, before <= row.laterVisit.ifAtMost ? row.laterVisit.to : before);

            reset();
            GuidedFirstVisit::FinishTutorial(row.scene);
            after = eng::Prefs::GetInt(GameDataState::FinishStepTutorial, GuidedFirstVisit::kSceneReadDefault);
            EXPECT_GE(after, before);
            // hintEnd is optional; for a row without it, finishing the tutorial must leave the
            // progress as it was.
            if (row.hintEnd && before <= row.hintEnd->ifAtMost)
                EXPECT_EQ(after, row.hintEnd->to);
            else
                EXPECT_EQ(after, before);
        }
    }
}

TEST_F(ToolButtonsTest, StepDoneStoresTheStepAndEnablesTheNext) {
    struct Case {
        const char* name;
        bool guided;
        int stored; // -1: absent
        ToolEnum done;
        int storedAfter;
        std::vector<ToolEnum> enabled;
    };
    using T = ToolEnum;
    // The stored number is the step's own value and not a rising count: spray stores 17, and iron
    // after it stores 9. A step therefore counts as already reached only when it equals the stored
    // value, not when it is smaller. None is the exception: it stores 0 and announces chalk even
    // if 0 is already there. Outside guided mode nothing is stored or announced.
    const Case cases[] = {
        {"guided mode off", false, 3, T::Tool_Scissors, 3, {}},
        {"the step already reached", true, 6, T::Tool_Chalk, 6, {}},
        {"the next step", true, 6, T::Tool_Scissors, 7, {T::Tool_SewingMachine}},
        {"spray, out of order in numbers", true, 8, T::Tool_Spray, 17, {T::Tool_IronMachine}},
        {"iron after spray", true, 17, T::Tool_IronMachine, 9, {T::Tool_Pattern}},
        {"list cell at 0", true, 0, T::None, 0, {T::Tool_Chalk}},
        {"list cell, absent key", true, -1, T::None, 0, {T::Tool_Chalk}},
        {"list cell later on", true, 5, T::None, 0, {T::Tool_Chalk}},
        {"a step before the workshop", true, 0, T::ChooseModel, 3, {T::Tool_Chalk}},
        {"the last step", true, 15, T::Tool_Gallery, 16, {T::Tool_End}},
        {"after the last", true, 16, T::Tool_End, 99, {T::Tool_Chalk}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Prefs::DeleteAll();
        if (c.stored >= 0) eng::Prefs::SetInt(GameDataState::FinishStepTutorial, c.stored);
        State().IsOnTutorialMode = c.guided;
        enabledSteps.clear();
        Hub().SetTutorialStepDone(c.done);
        // The fallback is the value before the call, so the absent-key case, which expects 0 and
        // would otherwise read -1, passes only if the key was really written.
        EXPECT_EQ(eng::Prefs::GetInt(GameDataState::FinishStepTutorial, c.stored), c.storedAfter);
        EXPECT_EQ(enabledSteps, c.enabled);
    }
    // The whole chain.
    const T chain[] = {T::Tool_Chalk,     T::Tool_Scissors,    T::Tool_SewingMachine,
                       T::Tool_Spray,     T::Tool_IronMachine, T::Tool_Pattern,
                       T::Tool_Sticker,   T::Tool_Decorate,    T::Tool_ChangeBackground,
                       T::Tool_TakePhoto, T::Tool_Gallery,     T::Tool_End};
    eng::Prefs::DeleteAll();
    State().IsOnTutorialMode = true;
    // Stops one short of the end because each entry is checked against its successor, giving 11
    // pairs from 12 steps. The progress is not reset in between, so each step starts from what the
    // one before it stored.
    for (size_t i = 0; i + 1 < std::size(chain); ++i) {
        enabledSteps.clear();
        Hub().SetTutorialStepDone(chain[i]);
        EXPECT_EQ(enabledSteps, std::vector<T>{chain[i + 1]}) << ToolEnumName(chain[i]);
    }
}

// ---- tool buttons ----

TEST_F(ToolButtonsTest, PressPicksOnPointerDownOrOnClick) {
    struct Case {
        const char* name;
        bool eventOnTouch;
        bool usable;
        bool pickedOnDown;
        bool pickedOnUp;    // released on the button
        bool pickedDragOff; // pressed, slid off, released elsewhere
    };
    const Case cases[] = {
        {"on touch", true, true, true, true, true},
        {"on click", false, true, false, true, false},
        {"on touch, disabled", true, false, false, false, false},
        {"on click, disabled", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolTypeButton* chalk = MakeTool("Chalk", {0, 0}, ToolEnum::Tool_Chalk,
                                         [&](ToolTypeButton& b) { b.EventOnTouch = c.eventOnTouch; });
        // Disabling comes after the button has woken and subscribed, so it reaches this button
        // through the hub.
        if (!c.usable) Hub().DisableAllButton();

        State().CurrentPickedTool = ToolEnum::None;
        // Down and Up are sent separately, so the check between them tells a pick on touch from a
        // pick on click.
        Down(Screen({0, 0}));
        EXPECT_EQ(State().CurrentPickedTool == ToolEnum::Tool_Chalk, c.pickedOnDown);
        Up(Screen({0, 0}));
        EXPECT_EQ(State().CurrentPickedTool == ToolEnum::Tool_Chalk, c.pickedOnUp);

        // A picked button takes no press, so without this release the drag below would have
        // nothing to act on.
        Hub().ChooseToolTypeAndDisableOthers(ToolEnum::Tool_Scissors, ToolGroupEnum::None, -1); // release it
        State().CurrentPickedTool = ToolEnum::None;
        Down(Screen({0, 0}));
        // The button reaches only 60 units from its centre, so this release lands well outside it.
        // A touch button has already picked on the way down; a click button must not pick at all.
        Move(Screen({500, 300}));
        Up(Screen({500, 300}));
        EXPECT_EQ(State().CurrentPickedTool == ToolEnum::Tool_Chalk, c.pickedDragOff);

        // Undoes the disabled cases and removes the button, so the next case can put a fresh one
        // in the same place.
        Hub().EnableAllButton();
        eng::DestroyImmediate(chalk->gameObject());
    }
}

TEST_F(ToolButtonsTest, PickingReleasesTheOtherButtonsOfTheSameGroupOnly) {
    // Centres are 300 apart and buttons 120 wide, so a tap hits just one. The order matches `all`,
    // which lets Step::press index both.
    const Vec2 at[] = {{-400, 0}, {-100, 0}, {200, 0}, {500, 0}};
    ToolTypeButton* chalk = MakeTool("Chalk", at[0], ToolEnum::Tool_Chalk);
    ToolTypeButton* scissorsA = MakeTool("ScissorsA", at[1], ToolEnum::Tool_Scissors, [](ToolTypeButton& b) {
        b.toolGroupType = ToolGroupEnum::Scissors;
        b.buttonIndex = 0;
    });
    ToolTypeButton* scissorsB = MakeTool("ScissorsB", at[2], ToolEnum::Tool_Scissors, [](ToolTypeButton& b) {
        b.toolGroupType = ToolGroupEnum::Scissors;
        b.buttonIndex = 1;
    });
    ToolTypeButton* machine = MakeTool("Machine", at[3], ToolEnum::Tool_SewingMachine);
    ToolTypeButton* all[] = {chalk, scissorsA, scissorsB, machine};
    Frames(1);

    // `playing` is the expected state of all four buttons after the press, in the order of `all`.
    // It carries over from step to step, since nothing is released in between.
    struct Step {
        int press;
        ToolEnum picked;
        bool playing[4];
    };
    // Chalk and the machine keep the default group while the two scissors share their own. So the
    // machine in the fourth step releases chalk, yet ScissorsB goes on playing until the end.
    const Step steps[] = {
        {1, ToolEnum::Tool_Scissors, {false, true, false, false}},
        {2, ToolEnum::Tool_Scissors, {false, false, true, false}}, // same tool, other index: releases A
        {0, ToolEnum::Tool_Chalk, {true, false, true, false}},     // another group: B stays picked
        {3, ToolEnum::Tool_SewingMachine, {false, false, true, true}},
        {3, ToolEnum::Tool_SewingMachine, {false, false, true, true}}, // a picked button takes no press
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(all[s.press]->gameObject()->name);
        const int picksBefore = picks;
        Tap(Screen(at[s.press]));
        EXPECT_EQ(State().CurrentPickedTool, s.picked);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(all[i]->isPlayingAnim, s.playing[i]) << i;
            EXPECT_EQ(Takes(all[i]), !s.playing[i]) << i; // a picked button stops taking presses
        }
        EXPECT_LE(picks - picksBefore, 1);
    }
    // Five taps but four picks: the last one hits the machine while it is already picked.
    EXPECT_EQ(picks, 4);
}

TEST_F(ToolButtonsTest, IdleAnimationBobsAndReturnsToRest) {
    ToolTypeButton* iron = MakeTool("Iron", {0, 100}, ToolEnum::Tool_IronMachine);
    Frames(1);
    // Taken before the press, because the bob moves the object itself and must bring it back to
    // exactly this height.
    const float restY = iron->transform()->localPosition().y;
    EXPECT_EQ(iron->initPosY, restY);
    Tap(Screen({0, 100}));
    Frames(28); // about half a second: near the top of the bob
    EXPECT_GT(iron->transform()->localPosition().y, restY + 12);
    EXPECT_GT(iron->transform()->localScale().y, 1.08f);
    Frames(30);
    EXPECT_LT(iron->transform()->localPosition().y, restY + 3); // and back down
    // Runs on into the next bob, so the button is in motion when it is released.
    Frames(10);
    // Naming another tool through the hub releases the iron without a second button. No frame
    // follows before the checks, so height and scale must snap back rather than ease.
    Hub().ChooseToolTypeAndDisableOthers(ToolEnum::Tool_Spray, ToolGroupEnum::None, -1);
    EXPECT_FALSE(iron->isPlayingAnim);
    EXPECT_EQ(iron->transform()->localPosition().y, restY);
    EXPECT_EQ(iron->transform()->localScale().y, 1.0f);
    // Half a second more shows that no leftover tween still moves the button.
    Frames(30);
    EXPECT_EQ(iron->transform()->localPosition().y, restY);

    // canPlayAnim off: picked, but still.
    ToolTypeButton* spray =
        MakeTool("Spray", {300, 100}, ToolEnum::Tool_Spray, [](ToolTypeButton& b) { b.canPlayAnim = false; });
    Tap(Screen({300, 100}));
    Frames(20);
    EXPECT_EQ(State().CurrentPickedTool, ToolEnum::Tool_Spray);
    EXPECT_FALSE(spray->isPlayingAnim);
    EXPECT_EQ(spray->transform()->localScale().y, 1.0f);
}

TEST_F(ToolButtonsTest, ButtonWithItsOwnSkeletonShowsUpIdlesAndGoesOut) {
    // A single bone is enough, as only animation names and timing matter. Show_Up lasts 0.5 s,
    // which decides when Idle may start.
    const char* json = R"({"skeleton":{"spine":"4.2"},"bones":[{"name":"root"}],"animations":{
        "Show_Up":{"bones":{"root":{"rotate":[{"time":0,"value":0},{"time":0.5,"value":20}]}}},
        "Idle":{"bones":{"root":{"rotate":[{"time":0,"value":0},{"time":1,"value":5}]}}},
        "Out":{"bones":{"root":{"rotate":[{"time":0,"value":0},{"time":0.25,"value":-10}]}}}}})";
    std::string error;
    auto data = eng::SkeletonJson::Parse(json, {}, {}, &error);
    ASSERT_TRUE(data) << error;
    ToolTypeButton* machine = MakeTool("SewingMachine", {0, 0}, ToolEnum::Tool_SewingMachine, [&](ToolTypeButton& b) {
        auto* graphic = eng::GameObject::CreateUI("Rig", b.transform())->AddComponent<eng::SkeletonGraphic>();
        // The rig lies over the button as its child, so it must let presses through to the
        // button's own image.
        graphic->SetRaycastTarget(false);
        ASSERT_TRUE(graphic->Initialize(data));
        b.skeletonAnim = graphic;
    });
    eng::AnimationState* state = machine->skeletonAnim->state();
    // Gives an empty name for a track with no entry or an entry with no animation, so the checks
    // can compare names without testing pointers first.
    auto current = [&](int track) -> std::string {
        eng::TrackEntry* e = state->GetCurrent(track);
        return e && e->animation() ? e->animation()->name : "";
    };
    Tap(Screen({0, 0}));
    EXPECT_EQ(current(0), "Show_Up");
    // The two animations use separate tracks: Show_Up on 0 and Idle waiting on 1. This stops the
    // test if track 1 is empty, since the lines below use its entry directly.
    ASSERT_EQ(current(1), "Idle"); // queued to start when Show_Up ends
    EXPECT_FALSE(state->GetCurrent(1)->started());
    // 35 frames are about 0.58 s, enough for Show_Up to end and the waiting Idle to start.
    Frames(35); // past Show_Up's 0.5 s
    EXPECT_EQ(current(1), "Idle");
    EXPECT_TRUE(state->GetCurrent(1)->started());
    EXPECT_TRUE(state->GetCurrent(1)->loop);
    const float y = machine->transform()->localPosition().y;
    EXPECT_EQ(y, machine->initPosY); // the object itself does not bob

    Hub().ChooseToolTypeAndDisableOthers(ToolEnum::Tool_Chalk, ToolGroupEnum::None, -1);
    // Out takes Idle's place on track 1 and must not loop, so the rig leaves once.
    EXPECT_EQ(current(1), "Out");
    EXPECT_FALSE(state->GetCurrent(1)->loop);
}

TEST_F(ToolButtonsTest, GuidedHandsFollowTheStepAndThePress) {
    // Nothing has shown this hand yet, and the check after the first announcement expects it
    // hidden: an announced step shows only the tool's own hand.
    eng::Transform* hairHand = HandPointer::Create(canvas->transform(), "HairHand", {0, 300});
    ToolTypeButton* chalk = MakeTool("Chalk", {0, 0}, ToolEnum::Tool_Chalk, [&](ToolTypeButton& b) {
        b.tutorialHand = HandPointer::Create(canvas->transform(), "ChalkHand", {40, 40});
        b.onHairHand = hairHand;
    });
    ToolTypeButton* scissors = MakeTool("Scissors", {300, 0}, ToolEnum::Tool_Scissors, [&](ToolTypeButton& b) {
        b.tutorialHand = HandPointer::Create(canvas->transform(), "ScissorsHand", {340, 40});
    });
    auto shown = [](const eng::Ref<eng::Transform>& t) { return t->gameObject()->activeSelf(); };
    State().IsOnTutorialMode = true;
    eng::Prefs::SetInt(GameDataState::FinishStepTutorial, 0);

    Hub().EnableTutorialToolType(ToolEnum::Tool_Chalk);
    EXPECT_TRUE(shown(chalk->tutorialHand));
    EXPECT_FALSE(shown(scissors->tutorialHand));
    EXPECT_FALSE(hairHand->gameObject()->activeSelf());

    // Pressing the guided tool: its hand goes, the hand that shows where to use it comes.
    Tap(Screen({0, 0}));
    EXPECT_FALSE(shown(chalk->tutorialHand));
    EXPECT_TRUE(hairHand->gameObject()->activeSelf());

    // Stores the chalk step and announces the next one, so the scissors' hand appears through the
    // same event as the direct call above.
    Hub().SetTutorialStepDone(ToolEnum::Tool_Chalk);
    EXPECT_TRUE(shown(scissors->tutorialHand));
    EXPECT_FALSE(shown(chalk->tutorialHand));
    // Picking another tool of the group hides the released button's hand.
    chalk->tutorialHand->gameObject()->SetActive(true);
    // This one tap hides two hands: the scissors' because they were pressed, and the chalk's
    // because picking the scissors released it.
    Tap(Screen({300, 0}));
    EXPECT_FALSE(shown(chalk->tutorialHand));
    EXPECT_FALSE(shown(scissors->tutorialHand));

    // Guided mode over: no hand any more, whatever step is announced.
    Hub().EnableAllToolType();
    EXPECT_FALSE(chalk->IsOnTutorialMode);
    Hub().EnableTutorialToolType(ToolEnum::Tool_Chalk);
    EXPECT_FALSE(shown(chalk->tutorialHand));
    // Still visible from the earlier press, so it is hidden first; the tap on chalk must then
    // leave it hidden. Chalk takes that tap because picking the scissors released it.
    hairHand->gameObject()->SetActive(false);
    Tap(Screen({0, 0}));
    EXPECT_FALSE(hairHand->gameObject()->activeSelf());
}

// ---- tool bar ----

TEST_F(ToolButtonsTest, ToolBarTogglesOncePerSecondAndHearsTheHub) {
    // Inactive until the toggle button is assigned, so the slider already has it when it wakes.
    eng::GameObject* bar = Box("ToolBar", {0, 0}, {1920, 200});
    bar->SetActive(false);
    eng::GameObject* toggle = Box("ShowHide", {800, 150}, {100, 100}, bar->transform());
    auto* toggleButton = toggle->AddComponent<eng::Button>();
    // Never handed to the slider, only placed under the toggle. Its y scale shows the bar's state:
    // -1 when hidden and 1 when out.
    eng::GameObject* arrow = eng::GameObject::CreateUI("Arrow", toggle->transform());
    auto* slider = bar->AddComponent<ToolBarSlider>();
    slider->but_Show_Hide = toggleButton;
    bar->SetActive(true);
    auto barY = [&] { return bar->rectTransform()->anchoredPosition().y; };

    // Press() is used instead of a tap because the toggle is a child of the bar and moves away
    // with it. Had the second press counted, `show` would be true again.
    toggleButton->Press();
    toggleButton->Press(); // within 1 s: refused
    EXPECT_FALSE(slider->show);
    // 61 frames are just over a second, enough for both the slide and the lock-out to end. `click`
    // is true when the toggle accepts presses again.
    Frames(61);
    EXPECT_NEAR(barY(), ToolBarSlider::kHiddenY, 1e-3f);
    EXPECT_NEAR(arrow->transform()->localScale().y, -1, 1e-5f);
    EXPECT_TRUE(slider->click);

    toggleButton->Press();
    EXPECT_TRUE(slider->show);
    Frames(61);
    EXPECT_NEAR(barY(), 0, 1e-3f);
    EXPECT_NEAR(arrow->transform()->localScale().y, 1, 1e-5f);

    // ShowAllTool brings a hidden bar out without the lock-out.
    toggleButton->Press();
    Frames(61);
    slider->ShowAllTool();
    // Checked before any frame runs: had ShowAllTool started the lock-out, `click` would be false
    // here.
    EXPECT_TRUE(slider->click);
    Frames(61);
    EXPECT_NEAR(barY(), 0, 1e-3f);
    slider->ShowAllTool(); // already out: nothing
    EXPECT_TRUE(slider->show);

    // Hiding switches off the whole bar object, yet the next hub call must bring it back, so the
    // slider has to stay subscribed while inactive.
    Hub().HideAllToolType();
    EXPECT_FALSE(bar->activeSelf());
    Hub().ShowAllToolType();
    EXPECT_TRUE(bar->activeSelf());

    // Hidden during the lock-out: the toggle still comes back.
    toggleButton->Press();
    // The bar is switched off right after the press, so the whole lock-out passes while it is
    // inactive. Once it is shown again the toggle must accept presses, not stay locked for good.
    Hub().HideAllToolType();
    Frames(61);
    Hub().ShowAllToolType();
    EXPECT_TRUE(slider->click);
}

} // namespace
} // namespace game
