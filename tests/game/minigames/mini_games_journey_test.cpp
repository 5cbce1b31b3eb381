// Both mini-games played from the home popup by scripted touches alone, each to a win and to a loss, and
// the home screen back afterwards.
#include <gtest/gtest.h>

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
