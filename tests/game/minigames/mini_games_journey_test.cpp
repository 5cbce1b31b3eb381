// Both mini-games played from the home popup by scripted touches alone, each to a win and to a loss, and
// the home screen back afterwards.
#include <gtest/gtest.h>

#include "game/character/design_outfits.h"
#include "game/minigames/matching_garments.h"
#include "tests/game/minigames/mini_game_fixture.h"

namespace game::testing {
namespace {

TEST_F(MiniGamesTest, BothGamesPlayedToAWinAndToALossFromTheHomePopup) {
    OpenPopupAtHome();
    const std::string shots = TestDir() + "/";
    // Skein catching: the basket follows the lowest skein until thirty are caught, then stops.
    StartFromPopup("SkeinCatching");
    Script("wait 0.5\ndrag-follow basket skein* 28\nscreenshot " + shots +
           "skeins_mid.png\n"
           "wait-active EndShade 90\nwait 0.6\nscreenshot " +
           shots + "skeins_end.png");
    ASSERT_TRUE(Catching());
    EXPECT_GE(Catching()->statusCount, 30);
    EXPECT_TRUE(Catching()->wingame());
    // Replayed and left alone, skeins fall past the basket until the hearts are gone.
    Script("tap Replay\nwait-scene SkeinCatching 1\nframes 2\nwait-active EndShade 60\nwait 0.6");
    ASSERT_TRUE(Catching());
    EXPECT_FALSE(Catching()->wingame());
    Script("tap Accept\nframes 3\nwait 0.5\nexpect-active Play true");

    // Car delivery: driving into traffic loses, driving onto the finish line wins.
    StartFromPopup("CarDelivery");
    Script("wait 2\ndrag-follow DeliveryCar TrafficCar* 10\nwait 0.6\nscreenshot " + shots + "delivery_lost.png");
    ASSERT_TRUE(Delivery());
    EXPECT_TRUE(Delivery()->gameover());
    EXPECT_FALSE(Delivery()->wingame());
    Script("tap Replay\nwait-scene CarDelivery 1\nframes 2\ndrag-follow DeliveryCar FinishLine 21\nwait 0.6\n"
           "screenshot " +
           shots + "delivery_won.png");
    ASSERT_TRUE(Delivery());
    EXPECT_TRUE(Delivery()->wingame());
    Script("tap Accept\nframes 3\nexpect-active Play true\nexpect-interactable PlayMiniGame_SkeinCatching true");
    EXPECT_FALSE(IsLoaded("CarDelivery"));
}

} // namespace
} // namespace game::testing

namespace game::testing {
namespace {

// --- matching: played by drags alone, to a win and (left alone after a replay) to a loss ---
TEST_F(MiniGamesTest, MatchingPlayedToAWinAndToALossFromTheHomePopup) {
    OpenPopupAtHome();
    StartFromPopup("Matching");
    std::string drags;
    for (int i = 0; i < kMatchingGarments; ++i)
        drags += "drag-pair * Answer 0.2\n";
    Script("wait 0.3\n" + drags + "wait-active EndShade 1\nwait 0.6");
    ASSERT_TRUE(Matching());
    EXPECT_TRUE(Matching()->wingame());
    Script("tap Replay\nwait-scene Matching 1\nframes 2\nexpect-text Clock 0:20\nwait-active EndShade 22\nwait 0.6");
    ASSERT_TRUE(Matching());
    EXPECT_FALSE(Matching()->wingame());
    EXPECT_EQ(Matching()->statusCount, 0);
    Script("tap Accept\nframes 3\nwait 0.5\nexpect-active Play true");
    EXPECT_FALSE(IsLoaded("Matching"));
}

} // namespace
} // namespace game::testing

namespace game::testing {
namespace {

/// The taps that dress the player's girl in the model's outfit, or in it with the lace one off.
std::string CopyTheModel(const DesignGameManager& game, bool allRight) {
    const int lace = allRight ? game.voanAnswer : (game.voanAnswer + 1) % kDesignChoices;
    return "tap Tab_Dress\ntap Dress_" + std::to_string(game.dressAnswer) + "\nwait 0.1\ntap Tab_Color\ntap Color_" +
           std::to_string(game.colorAnswer) + "\ntap Tab_Sticker\ntap Sticker_" + std::to_string(game.stickerAnswer) +
           "\ntap Tab_Belt\ntap Belt_" + std::to_string(game.beltAnswer) + "\ntap Tab_Lace\ntap Lace_" +
           std::to_string(lace) + "\n";
}

// --- design: the model copied by taps after her first look and checked, all right (a win), then with the lace
// wrong (a loss) ---
TEST_F(MiniGamesTest, DesignPlayedToAWinAndToALossFromTheHomePopup) {
    OpenPopupAtHome();
    StartFromPopup("Design");
    Script("wait 5.2\nexpect-text TimeText 00:30");
    ASSERT_TRUE(Design());
    Script(CopyTheModel(*Design(), true) + "tap CheckAnswer\nwait 1.1\nexpect-text TextPercent 100%\n"
                                           "wait-active EndShade 1\nwait 0.6");
    EXPECT_TRUE(Design()->wingame());
    Script("tap Replay\nwait-scene Design 1\nframes 2\nwait 5.2");
    ASSERT_TRUE(Design());
    EXPECT_FALSE(Design()->checked());
    Script(CopyTheModel(*Design(), false) + "tap CheckAnswer\nwait-active EndShade 2\nwait 0.6\n"
                                            "expect-text TextPercent 80%");
    EXPECT_FALSE(Design()->wingame());
    Script("tap Accept\nframes 3\nwait 0.5\nexpect-active Play true");
    EXPECT_FALSE(IsLoaded("Design"));
}

} // namespace
} // namespace game::testing
