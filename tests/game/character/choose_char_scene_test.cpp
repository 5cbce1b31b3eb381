// The choose-character scene as the player meets it: picking a child, swapping looks, the guided first visit
// and the change of scene halfway through the portrait's jump.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/skeleton/animation.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "game/character/choose_char_scene_script.h"
#include "game/character/choose_character_button.h"
#include "game/core/game_data_state.h"
#include "game/core/preference_keys.h"
#include "tests/game/character/choose_fixture.h"

namespace game::testing {
namespace {

class ChooseCharSceneTest : public ChooseTest {
protected:
    static ChooseCharSceneScript* Scene() { return ChooseCharSceneScript::instance; }
    static std::string SkinOf(eng::SkeletonGraphic* portrait) {
        return portrait && portrait->skeleton()->skin() ? portrait->skeleton()->skin()->name : "";
    }
    static std::string PlayingOn(eng::SkeletonGraphic* portrait) {
        eng::TrackEntry* entry = portrait ? portrait->state()->GetCurrent(0) : nullptr;
        return entry && entry->animation() ? entry->animation()->name : "";
    }
};

TEST_F(ChooseCharSceneTest, APickStoresTheChildAndCreatesTheModelOnce) {
    struct Case {
        const char* who;
        int swaps;
        CharacterType type;
        int index;
        const char* skin;
        const char* jump;
    };
    const Case cases[] = {
        {"Girl", 0, CharacterType::babyGirl, 0, "girl1", "mixdo_chonNV/girl1/1"},
        {"Girl", 2, CharacterType::babyGirl, 2, "girl3", "mixdo_chonNV/girl3/1"},
        {"Boy", 0, CharacterType::babyBoy, 1, "boy2", "mixdo_chonNV/2"},
        {"Boy", 2, CharacterType::babyBoy, 0, "boy1", "mixdo_chonNV/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " after " + std::to_string(c.swaps) + " swaps");
        eng::Prefs::DeleteKey(GameDataState::HasReachChooseCharScene); // a first visit, with its hand
        Open(NameScene::ChooseCharScene);
        ASSERT_TRUE(Scene());
        EXPECT_EQ(Model(), nullptr); // arriving here deletes the model of the last round
        EXPECT_TRUE(Active("ChooseCharHand"));
        const std::string who = c.who, other = who == "Girl" ? "Boy" : "Girl";
        for (int i = 0; i < c.swaps; ++i)
            Script("tap Swap" + who);
        Script("tap Choose" + who);

        EXPECT_EQ(GameDataState::instance->characterType, c.type);
        EXPECT_EQ(GameDataState::instance->SelectedCharacterIndex, c.index);
        eng::GameObject* model = Model();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(ModelSkin(), c.skin);
        EXPECT_EQ(model->transform()->localScale().x, 0.0f); // invisible until a scene places it
        EXPECT_FALSE(Active("SwapGirl"));
        EXPECT_FALSE(Active("SwapBoy"));
        EXPECT_FALSE(Active("ChooseCharHand")); // over the girl's card, gone whichever child is picked
        eng::SkeletonGraphic* portrait = who == "Girl" ? Scene()->girl_anim.get() : Scene()->boy_anim.get();
        EXPECT_EQ(PlayingOn(portrait), c.jump);
        EXPECT_FALSE(ButtonNamed("Back")->IsInteractable()); // the pick disabled the other flow buttons

        // The other card still takes the tap, but the pick is made.
        Script("tap Choose" + other);
        EXPECT_EQ(GameDataState::instance->characterType, c.type);
        EXPECT_EQ(GameDataState::instance->SelectedCharacterIndex, c.index);
        EXPECT_EQ(Model(), model);
        Script("wait-scene ShopScene 3");
    }
}

TEST_F(ChooseCharSceneTest, SwapCyclesThroughTheThreeLooks) {
    struct Case {
        const char* who;
        int presses;
        int index;
        const char* skin;
    };
    // The girl starts in look 0 and the boy in look 1.
    const Case cases[] = {
        {"Girl", 1, 1, "girl2"}, {"Girl", 2, 2, "girl3"}, {"Girl", 3, 0, "girl1"},
        {"Boy", 2, 0, "boy1"},   {"Boy", 3, 1, "boy2"},
    };
    Open(NameScene::ChooseCharScene);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " x" + std::to_string(c.presses));
        const bool girl = std::string(c.who) == "Girl";
        ChooseCharacterButton* card = girl ? Scene()->btn_girl.get() : Scene()->btn_boy.get();
        card->characterIndex = girl ? 0 : 1;
        for (int i = 0; i < c.presses; ++i)
            Script(std::string("tap Swap") + c.who);
        EXPECT_EQ(card->characterIndex, c.index);
        EXPECT_EQ(SkinOf(card->characterAnim.get()), c.skin);
        EXPECT_EQ(PlayingOn(card->characterAnim.get()),
                  ChooseCharacterButton::IdleAnimationName(card->characterType, c.index));
    }
    EXPECT_FALSE(Scene()->doneSelected);
    EXPECT_EQ(Model(), nullptr);
}

TEST_F(ChooseCharSceneTest, GuidedFirstVisitAndLaterVisits) {
    struct Case {
        std::optional<int> hasReach, finishStep;
        bool guided;
        std::optional<int> finishStepAfter;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, true, std::nullopt}, // the first visit leaves the progress alone
        {0, 3, true, 3},
        {1, std::nullopt, false, 2}, // read with the scenes' default 1
        {1, 0, false, 2},
        {1, 1, false, 2},
        {1, 5, false, 5}, // never lowered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.hasReach) + " / " + ::testing::PrintToString(c.finishStep));
        eng::Prefs::DeleteAll();
        if (c.hasReach) SetPref(GameDataState::HasReachChooseCharScene, *c.hasReach);
        if (c.finishStep) SetPref(GameDataState::FinishStepTutorial, *c.finishStep);
        Open(NameScene::ChooseCharScene);

        EXPECT_EQ(GameDataState::instance->IsOnTutorialMode, c.guided);
        EXPECT_EQ(Active("ChooseCharHand"), c.guided);
        EXPECT_EQ(eng::Prefs::GetInt(GameDataState::HasReachChooseCharScene, -1), 1);
        EXPECT_EQ(eng::Prefs::HasKey(GameDataState::FinishStepTutorial), c.finishStepAfter.has_value());
        if (c.finishStepAfter) EXPECT_EQ(Pref::GetFinishStepTutorial(-1), *c.finishStepAfter);
        // Guided or not, both cards can be picked (the first visit unlocks them at its step).
        EXPECT_TRUE(ButtonNamed("ChooseGirl")->IsInteractable());
        EXPECT_TRUE(ButtonNamed("ChooseBoy")->IsInteractable());
        Open(NameScene::HomeScene);
    }
}

TEST_F(ChooseCharSceneTest, EitherPickLeavesHalfwayThroughTheJumpByTheBoyCardsTarget) {
    Open(NameScene::ChooseCharScene);
    Scene()->btn_boy->targetScene = NameScene::HomeScene; // the girl's card keeps ShopScene
    Script("tap ChooseGirl");
    // The girl's jump lasts 2 s: the fade starts after 1 s and the next scene loads 0.5 s later.
    Script("wait 0.9");
    EXPECT_FALSE(GameManager::instance->isLoading);
    Script("wait 0.15");
    EXPECT_TRUE(GameManager::instance->isLoading);
    Script("wait-scene HomeScene 1");
    EXPECT_FALSE(IsLoaded("ShopScene"));
    EXPECT_EQ(GameDataState::instance->characterType, CharacterType::babyGirl);
}

} // namespace
} // namespace game::testing
