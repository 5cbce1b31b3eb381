// Flow buttons and the hub: guided-step unlocking, disabling for a while, and the guided-step chain.
#include <gtest/gtest.h>

#include "engine/platform/preference_store.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/ui/flow_menu_button.h"
#include "tests/game/home/shell_fixture.h"

namespace game::testing {
namespace {

// Tests flow buttons through the hub that unlocks, disables and hides them. Loading the scene
// comes first, because the hub is read from its instance afterwards; buttons made later take part
// in the hub's notices once they are active. The last test uses no button and listens to the hub's
// own event, to see which guided step follows a finished one.
class FlowButtonTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        LoadScene("LoadingScene");
        hub = QuillButtonFlowController::instance;
        ASSERT_TRUE(hub);
    }
    /// A flow button created the way a scene builder makes it (fields set before it wakes).
    FlowMenuButton* MakeButton(bool useOnTutorial, ToolEnum unlockStep) {
        eng::GameObject* go = eng::GameObject::CreateUI("Guided");
        // Kept inactive while the components and fields go on, so the button does not wake with
        // its default values. Activating it at the end is what starts it.
        go->SetActive(false);
        go->AddComponent<eng::UIImage>();
        go->AddComponent<eng::Button>();
        auto* button = go->AddComponent<FlowMenuButton>();
        button->UseOnTutorial = useOnTutorial;
        button->unlockStep = unlockStep;
        go->SetActive(true);
        return button;
    }
    QuillButtonFlowController* hub = nullptr;
};

// A plain button is usable at once; a guided one must ignore other steps and react only to its
// own, or to the unlocking of all tools.
TEST_F(FlowButtonTest, GuidedButtonWaitsForItsStep) {
    FlowMenuButton* plain = MakeButton(false, ToolEnum::None);
    FlowMenuButton* guided = MakeButton(true, ToolEnum::Tool_Scissors);
    EXPECT_TRUE(plain->IsUsable());
    EXPECT_FALSE(guided->IsUsable());
    hub->EnableTutorialToolType(ToolEnum::Tool_Chalk);
    EXPECT_FALSE(guided->IsUsable());
    hub->EnableTutorialToolType(ToolEnum::Tool_Scissors);
    EXPECT_TRUE(guided->IsUsable());
    // Unlocked once: later guided notifications no longer reach it.
    guided->SetUsable(false);
    hub->EnableTutorialToolType(ToolEnum::Tool_Scissors);
    EXPECT_FALSE(guided->IsUsable());
    // No subscriber is left, so the button dropped its subscription when it was unlocked; that is
    // why the repeated notice had no effect.
    EXPECT_EQ(hub->OnEnableTutorialToolType.Count(), 0u);

    FlowMenuButton* late = MakeButton(true, ToolEnum::Tool_Pattern);
    // Unlocks the button although its own step was never announced, and takes it out of guided
    // mode as well.
    hub->EnableAllToolType();
    EXPECT_TRUE(late->IsUsable());
    EXPECT_FALSE(late->IsOnTutorialMode);
    EXPECT_EQ(hub->OnEnableTutorialToolType.Count(), 0u);
}

TEST_F(FlowButtonTest, DisableForAWhileAndToolBarVisibility) {
    FlowMenuButton* button = MakeButton(false, ToolEnum::None);
    hub->DisableForAWhile(0.5f);
    EXPECT_FALSE(button->IsUsable());
    // 25 frames are about 0.42 s, still inside the half second. The 10 after them make about 0.58
    // s, safely past it.
    Frames(25);
    EXPECT_FALSE(button->IsUsable());
    Frames(10);
    EXPECT_TRUE(button->IsUsable());
    hub->HideAllToolType();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // The button is inactive by now, so the hub must still be able to reach it for this to bring
    // it back.
    hub->ShowAllToolType();
    EXPECT_TRUE(button->gameObject()->activeSelf());
}

// Each row sets a stored step, reports one as done, and gives the step stored afterwards and the
// one enabled. A finished step that is no advance changes nothing, but None starts over: with 5
// stored it leaves 0 and enables the chalk.
TEST_F(FlowButtonTest, TutorialStepDoneStoresTheStepAndEnablesTheNext) {
    struct Case {
        bool tutorialMode;
        int stored;
        ToolEnum done;
        int expectedStored;
        ToolEnum expectedEnabled; // None: nothing enabled
    } cases[] = {
        {false, 6, ToolEnum::Tool_Scissors, 6, ToolEnum::None},
        {true, 6, ToolEnum::Tool_Chalk, 6, ToolEnum::None}, // the chalk is the stored step already
        {true, 6, ToolEnum::Tool_Scissors, 7, ToolEnum::Tool_SewingMachine},
        {true, 8, ToolEnum::Tool_SewingMachine, 8, ToolEnum::None},
        {true, 8, ToolEnum::Tool_Spray, 17, ToolEnum::Tool_IronMachine},
        {true, 0, ToolEnum::None, 0, ToolEnum::Tool_Chalk},
        {true, 5, ToolEnum::None, 0, ToolEnum::Tool_Chalk},
        {true, 15, ToolEnum::Tool_Gallery, 16, ToolEnum::Tool_End},
        {true, 3, ToolEnum::ChooseModel, 3, ToolEnum::None},
        {true, 1, ToolEnum::ChooseModel, 3, ToolEnum::Tool_Chalk},
    };
    ToolEnum enabled = ToolEnum::None;
    hub->OnEnableTutorialToolType.Subscribe([&](ToolEnum step) { enabled = step; });
    for (const Case& c : cases) {
        GameDataState::instance->IsOnTutorialMode = c.tutorialMode;
        eng::Prefs::SetInt(GameDataState::FinishStepTutorial, c.stored);
        // The event does not fire in every case, so without this reset a step enabled by the row
        // before would be taken for this row's.
        enabled = ToolEnum::None;
        hub->SetTutorialStepDone(c.done);
        EXPECT_EQ(eng::Prefs::GetInt(GameDataState::FinishStepTutorial), c.expectedStored) << ToolEnumName(c.done);
        EXPECT_EQ(enabled, c.expectedEnabled) << ToolEnumName(c.done);
    }
}

} // namespace
} // namespace game::testing
