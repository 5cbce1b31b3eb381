// The design mini-game: its clock text, the match count and the tab places as tables, then on its own scene
// (offline: its dresses ship with the game) the first look and the clock, the looks left, lace only over a
// dress and rescaled with it, a dress that cannot be loaded, and the score deciding the end.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/character/atlas_region_loader_design_mini_game.h"
#include "game/character/design_outfits.h"
#include "game/minigames/design_girls.h"
#include "tests/game/minigames/mini_game_fixture.h"

namespace game::testing {
namespace {

// Three rules checked as plain tables through static functions, so no scene is needed.
TEST(DesignRules, ClockTextMatchCountAndTabPlaces) {
    const std::pair<int, const char*> clock[] = {
        {30, "00:30"}, {10, "00:10"}, {9, "00:09"}, {0, "00:00"}, {65, "01:05"}};
    for (auto [seconds, text] : clock)
        EXPECT_EQ(DesignGameManager::ClockText(seconds), text) << seconds;

    // The answers hold 1 twice and the choices are compared place by place, so a value counts only
    // in its own position.
    const std::array<int, 5> answers{3, 1, 4, 1, 5};
    // A choice of -1 means nothing picked and matches no answer, while 0 is a real choice that is
    // simply wrong here. With the last place at 0 or -1 the other four still count, which gives 4.
    const std::pair<std::array<int, 5>, int> matches[] = {{{3, 1, 4, 1, 5}, 5},
                                                          {{3, 1, 4, 1, 0}, 4},
                                                          {{3, 1, 4, 1, -1}, 4},
                                                          {{-1, -1, -1, -1, -1}, 0},
                                                          {{0, 0, 0, 0, 0}, 0}};
    for (const auto& [choices, count] : matches)
        EXPECT_EQ(DesignGameManager::MatchCount(answers, choices), count);

    // Chosen tab 2: the tabs before it stay, it moves left and down at double size, the ones after drop 100.
    const eng::Vec3 chosen2[] = {{0, 260, 0}, {0, 160, 0}, {-15, 10, 0}, {0, -140, 0}, {0, -240, 0}};
    // Unchosen tabs rest 100 apart from 260 downwards. The chosen one moves by -15 and -50, so tab
    // 0 goes from 260 to 210, and each later tab drops 100, so tab 1 goes from 160 to 60.
    const eng::Vec3 chosen0[] = {{-15, 210, 0}, {0, 60, 0}, {0, -40, 0}, {0, -140, 0}, {0, -240, 0}};
    for (int t = 0; t < DesignGameManager::kTabs; ++t) {
        EXPECT_EQ(DesignGameManager::TabPlace(t, 2), chosen2[t]) << t;
        EXPECT_EQ(DesignGameManager::TabPlace(t, 0), chosen0[t]) << t;
        EXPECT_EQ(DesignGameManager::TabScale(t, 2), t == 2 ? 2.0f : 1.0f) << t;
    }
}

class DesignGameTest : public MiniGamesTest {
protected:
    // Offline, a dress that does not ship with the game cannot be fetched, which the test of the
    // missing dress depends on.
    void Configure(eng::EngineOptions& options) override { options.offline = true; }
    void SetUp() override {
        MiniGamesTest::SetUp();
        LoadScene("Design");
        game = Design();
        ASSERT_TRUE(game);
        Frames(3); // the model's dress is on
    }
    eng::Skeleton& Girl(const DesignGirl& girl) const { return *girl.skeletonAnimation->skeleton(); }
    // A missing slot and an empty one both give an empty string, so a wrong slot name fails the
    // comparison instead of crashing the test.
    static std::string Shown(eng::Skeleton& s, const char* slot) {
        const eng::Slot* found = s.FindSlot(slot);
        return found && found->attachment() ? found->attachment()->name : "";
    }
    // The bone is used unchecked, so the skeleton must have one called voan.
    static float LaceScale(eng::Skeleton& s) { return s.FindBone("voan")->scaleX; }
    /// Frame time until the clock has ticked down to `seconds`.
    void RunClockTo(int seconds) {
        // Returns at once when the clock is already at or below the target, so it can only run the
        // clock down.
        while (game->limitTime > seconds)
            engine->Step();
    }
    DesignGameManager* game = nullptr;
};

TEST_F(DesignGameTest, TheModelShowsDressedFirstThenTheClockRunsFromThirtyToZero) {
    EXPECT_TRUE(game->modelDressed());
    EXPECT_TRUE(game->panelModel->activeSelf());
    // Attachment names count from 1 and kDressIndexList from 0, hence the added 1; the list also
    // maps the game's own choice number to the number of the dress.
    EXPECT_EQ(Shown(Girl(*game->model), "dress"),
              "clothes/dress" + std::to_string(kDressIndexList[game->dressAnswer] + 1));
    EXPECT_EQ(game->panelModel->transform()->GetChild(0)->localPosition(), (eng::Vec3{0, 0, 0}));
    // The clock starts above 30, and the first look at the model takes up that part of it.
    RunClockTo(30);
    EXPECT_EQ(game->textTime->text(), "00:30");
    EXPECT_FALSE(game->panelModel->activeSelf()); // the first look is over
    game->limitTime = 12;                         // on to the last seconds
    RunClockTo(10);
    EXPECT_EQ(game->textTime->text(), "00:10");
    RunClockTo(0);
    EXPECT_EQ(game->textTime->text(), "00:00");
    // Running out of time judges the outfit by itself, without a call to CheckAnswer.
    EXPECT_TRUE(game->checked());
}

TEST_F(DesignGameTest, ThreeMoreLooksAndNoFourth) {
    for (int look = 0; look < 3; ++look) {
        // The panel is still up from the first look, so it has to be closed before each new one;
        // otherwise the check below would pass without ShowModel doing anything.
        game->OffModel();
        game->ShowModel();
        EXPECT_TRUE(game->panelModel->activeSelf()) << look;
    }
    game->OffModel();
    // With no looks left the call leaves the panel closed and the count at 0, not below it.
    game->ShowModel();
    EXPECT_FALSE(game->panelModel->activeSelf());
    EXPECT_EQ(game->countShow, 0);
    EXPECT_EQ(game->textShow->text(), "0");
}

TEST_F(DesignGameTest, LaceGoesOnlyOverADressAndTakesTheWidthOfTheNextDress) {
    eng::Skeleton& girl = Girl(*game->character);
    // Without a dress the lace is refused outright: the selection stays at -1 and the slot keeps
    // its empty picture.
    game->SelectVoan(3);
    EXPECT_EQ(game->voanSelected, -1);
    EXPECT_EQ(Shown(girl, "voan"), "clothes/nothing");

    game->SelectDress(0);
    // The dress goes on over the next frames, so its slot and the lace's scale are read only after
    // a short wait.
    Frames(2);
    game->SelectVoan(3);
    EXPECT_EQ(Shown(girl, "voan"), "clothes/voan/Decorate_Lace_3");
    EXPECT_FLOAT_EQ(LaceScale(girl), kLaceScaleRatioList[0]);
    // The lace is not picked again here, so the new scale has to come from the change of dress
    // alone.
    game->SelectDress(4);
    Frames(2);
    EXPECT_EQ(Shown(girl, "dress"), "clothes/dress" + std::to_string(kDressIndexList[4] + 1));
    EXPECT_EQ(Shown(girl, "voan"), "clothes/voan/Decorate_Lace_3");
    EXPECT_FLOAT_EQ(LaceScale(girl), kLaceScaleRatioList[4]);
}

TEST_F(DesignGameTest, EveryShippedDressGoesOnOfflineAndAMissingOneLeavesTheGirlDressed) {
    eng::Skeleton& girl = Girl(*game->character);
    for (int choice = 0; choice < kDesignChoices; ++choice) {
        game->SelectDress(choice);
        Frames(2);
        EXPECT_EQ(Shown(girl, "dress"), "clothes/dress" + std::to_string(kDressIndexList[choice] + 1)) << choice;
    }
    // Dress 4 is not one of the game's and cannot be downloaded offline: she keeps the last one.
    const std::string before = Shown(girl, "dress");
    // Calls the loader directly, since SelectDress takes a choice number that goes through
    // kDressIndexList and so cannot name a dress outside the game's own.
    game->StartRoutine(game->atlasRegionLoader->ChangeClothes_Girl_Dress_Model(game->character->skeletonAnimation.get(),
                                                                               4, game->characterIndex, 1, nullptr));
    // Lets the failed load finish first, then runs a few frames, so that a dress changed late
    // would still be seen.
    Script("wait-loads 5\nframes 3");
    EXPECT_EQ(Shown(girl, "dress"), before);
    EXPECT_FALSE(game->checked());
}

TEST_F(DesignGameTest, OnlyAllFiveRightWins) {
    struct Case {
        int right;
        const char* percent;
        bool won;
    };
    const Case cases[] = {{5, "100%", true}, {4, "80%", false}};
    for (const Case& c : cases) {
        // The scene is loaded anew at the end of each case, which leaves the earlier pointer
        // stale, so it is fetched again.
        game = Design();
        ASSERT_TRUE(game);
        // The dress comes first because lace is refused until one is chosen.
        game->SelectDress(game->dressAnswer);
        game->SelectColor(game->colorAnswer);
        game->SelectSticker(game->stickerAnswer);
        game->SelectBelt(game->beltAnswer);
        // The next choice along is always wrong but still in range: the remainder turns the last
        // choice plus one into 0.
        game->SelectVoan(c.right == 5 ? game->voanAnswer : (game->voanAnswer + 1) % kDesignChoices);
        game->CheckAnswer();
        // After 1.1 s the bar has filled to its share, 4 * 0.2 = 0.8 for four right, but the game
        // is not over yet; the end falls within the half second that follows.
        Script("wait 1.1");
        EXPECT_EQ(game->textPercent->text(), c.percent);
        EXPECT_NEAR(game->percent->fillAmount(), c.right * 0.2f, 1e-4f);
        EXPECT_FALSE(game->gameover());
        Script("wait 0.5");
        EXPECT_TRUE(game->gameover());
        EXPECT_EQ(game->wingame(), c.won);
        LoadScene("Design");
        Frames(3);
    }
}

} // namespace
} // namespace game::testing
