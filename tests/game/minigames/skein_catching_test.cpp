// The skein-catching game on its own scene: spawn times, hearts, the win rule, the cap, the special basket,
// and real Box2D catches and misses.
#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/game/minigames/mini_game_fixture.h"

namespace game::testing {
namespace {

// Drives the skein game's controller on its own scene, without the home popup. Set-up loads the
// scene and takes the live controller, and the tests then either call its methods directly to
// check a rule or step the real engine to check clock, physics and touch. Tests that need a quiet
// scene turn counting off first, so that timed skeins do not disturb the numbers they check. The
// controller belongs to the loaded scene, so a test that loads the scene again must fetch it
// again.
class SkeinCatchingTest : public MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        LoadScene("SkeinCatching");
        game = Catching();
        ASSERT_TRUE(game);
    }
    // The whole name must match, so counting "skein" leaves out "skein special".
    int Count(const char* name) const {
        int n = 0;
        eng::Transform* skeins = game->skeinParent.get();
        for (int i = 0; i < skeins->childCount(); ++i)
            n += skeins->GetChild(i)->gameObject()->name == name;
        return n;
    }
    /// Steps frames until the game clock reaches `seconds`.
    void RunUntil(float seconds) {
        // The loop has no frame limit, so the game clock must be running. It ends on the first
        // frame at or past the time, which may overshoot by part of a frame; callers leave a
        // margin for that.
        while (game->timeCountDown < seconds)
            engine->Step();
    }
    SkeinCatchingController* game = nullptr;
};

TEST_F(SkeinCatchingTest, NormalSkeinsComeAtTheirTimesAndFasterWithTheCatchCount) {
    RunUntil(0.72f);
    EXPECT_EQ(Count("skein"), 0);
    RunUntil(0.77f);
    EXPECT_EQ(Count("skein"), 1);
    RunUntil(2.36f); // 0.75, 1.55, 2.35
    EXPECT_EQ(Count("skein"), 3);
    // The next due time is 0.75 + 3 * 0.8 = 3.15.
    EXPECT_FLOAT_EQ(game->timeToCreatSkein, 3.15f);

    // No frame runs between these catches, so one skein object can stand for all forty. The step
    // halves exactly at the twentieth catch and is down to 0.25 by the fortieth.
    eng::GameObject* normal = game->SpawnSkein(SkeinKind::Normal);
    for (int catches = 1; catches <= 40; ++catches) {
        game->CatchSkein(*normal);
        if (catches == 19) EXPECT_FLOAT_EQ(game->stepTimeToCreatSkein, 0.8f);
        if (catches == 20) EXPECT_FLOAT_EQ(game->stepTimeToCreatSkein, 0.4f);
    }
    EXPECT_FLOAT_EQ(game->stepTimeToCreatSkein, 0.25f);
}

TEST_F(SkeinCatchingTest, SpecialSkeinsFromTenSecondsThenTenToFourteenApart) {
    game->heart = 99; // the normal skeins that fall meanwhile must not end the game
    RunUntil(9.95f);
    EXPECT_EQ(Count("skein special"), 0);
    RunUntil(10.02f);
    EXPECT_EQ(Count("skein special"), 1);
    // The first one is due at 10 s, and a wait of 10 to 14 s puts the second between 20 and 24.
    EXPECT_GE(game->timeToCreatSkeinSpecial, 20.0f);
    EXPECT_LE(game->timeToCreatSkeinSpecial, 24.0f);
}

TEST_F(SkeinCatchingTest, HeartSkeinsOnlyAfterTheFirstLostHeart) {
    EXPECT_FALSE(game->startSkeinHeart);
    // Before any loss the due time lies far beyond a normal round, which keeps heart skeins away.
    EXPECT_GT(game->timeToCreatSkeinHeart, 1000.0f);
    // With the clock at 5, a due time of 5 to 7 means the heart skein comes within two seconds of
    // the loss.
    game->timeCountDown = 5;
    game->LosingHeart();
    EXPECT_TRUE(game->startSkeinHeart);
    EXPECT_GE(game->timeToCreatSkeinHeart, 5.0f);
    EXPECT_LE(game->timeToCreatSkeinHeart, 7.0f);
    const float due = game->timeToCreatSkeinHeart;
    game->LosingHeart(); // 2 -> 1 does not schedule again
    EXPECT_FLOAT_EQ(game->timeToCreatSkeinHeart, due);
}

TEST_F(SkeinCatchingTest, AHeartSkeinGivesALostHeartBackButNeverAFourth) {
    eng::GameObject* heartSkein = game->SpawnSkein(SkeinKind::Heart);
    // At full hearts the catch still scores, but the hearts stay at 3.
    game->CatchSkein(*heartSkein);
    EXPECT_EQ(game->heart, 3);
    EXPECT_EQ(game->statusCount, 1);
    game->LosingHeart();
    // Index 2 is the third heart icon: off when the hearts go from 3 to 2, on again when the catch
    // restores them.
    EXPECT_FALSE(game->list_heart[2]->gameObject()->activeSelf());
    game->CatchSkein(*heartSkein);
    EXPECT_EQ(game->heart, 3);
    EXPECT_TRUE(game->list_heart[2]->gameObject()->activeSelf());
}

TEST_F(SkeinCatchingTest, LosingTheLastHeartWinsWithThirtyCatchesAndLosesWithFewer) {
    struct Case {
        int catches;
        bool won;
    } cases[] = {{0, false}, {29, false}, {30, true}, {45, true}};
    for (const Case& c : cases) {
        // Each case needs a fresh round, because the one before has ended; the old controller
        // pointer must not be used after the load.
        LoadScene("SkeinCatching");
        game = Catching();
        ASSERT_TRUE(game);
        game->statusCount = c.catches;
        for (int i = 0; i < 3; ++i)
            game->LosingHeart();
        EXPECT_TRUE(game->gameover()) << c.catches;
        EXPECT_EQ(game->wingame(), c.won) << c.catches;
        EXPECT_FALSE(game->isCounting);
        // Skeins still in the air count for nothing now.
        eng::GameObject* late = game->SpawnSkein(SkeinKind::Normal);
        // Placed right on the basket, the skein would be caught in a running round, so an
        // unchanged count shows that the ended round ignores it.
        late->transform()->SetPosition(game->basket->transform()->position());
        Frames(3);
        EXPECT_EQ(game->statusCount, c.catches);
    }
}

TEST_F(SkeinCatchingTest, NoMoreThanThirtySkeinsInTheAir) {
    game->isCounting = false;
    for (int i = 0; i < 29; ++i)
        ASSERT_TRUE(game->SpawnSkein(SkeinKind::Normal));
    // This is the thirtieth, after 29 normal ones. The cap is shared by the kinds, so a null
    // result follows for each of them.
    EXPECT_TRUE(game->SpawnSkein(SkeinKind::Heart));
    for (SkeinKind kind : {SkeinKind::Normal, SkeinKind::Special, SkeinKind::Heart})
        EXPECT_EQ(game->SpawnSkein(kind), nullptr);
    EXPECT_EQ(game->skeinParent->childCount(), 30);
}

TEST_F(SkeinCatchingTest, ASecondSpecialCatchKeepsTheBasketLargeForFiveSecondsMore) {
    game->isCounting = false;
    eng::Transform* basket = game->basket->transform();
    game->SpecialBasket();
    Script("wait 3");
    game->SpecialBasket();
    Script("wait 4");
    // Seven seconds after the first catch but four after the second: the first catch's five
    // seconds must not shrink the basket.
    EXPECT_FLOAT_EQ(basket->localScale().x, 1.5f);
    Script("wait 1.3");
    // Now 5.3 s after the second catch and 8.3 s after the first, so the time restarts at five
    // seconds instead of adding up to ten.
    EXPECT_FLOAT_EQ(basket->localScale().x, 1.0f);
}

TEST_F(SkeinCatchingTest, BoxTwoDCatchesASkeinAboveTheBasketAndTheFloorTakesAMiss) {
    // A timed skein during the three seconds would upset the exact score, heart and child counts
    // below.
    game->isCounting = false;
    const eng::Vec3 basket = game->basket->transform()->position();
    eng::GameObject* caught = game->SpawnSkein(SkeinKind::Normal);
    caught->transform()->SetPosition({basket.x, 0, 0});
    eng::GameObject* missed = game->SpawnSkein(SkeinKind::Special);
    // Five units to the side is clear of the basket, so this one reaches the floor and costs a
    // heart, 3 to 2. Both skeins are gone from the parent afterwards.
    missed->transform()->SetPosition({basket.x + 5, 0, 0});
    Script("wait 3");
    EXPECT_EQ(game->statusCount, 1);
    EXPECT_EQ(game->heart, 2);
    EXPECT_EQ(game->skeinParent->childCount(), 0);
}

TEST_F(SkeinCatchingTest, TheBasketFollowsOnlyATouchThatStartsOnItWithinItsMarkers) {
    game->isCounting = false;
    // A touch beside the basket moves nothing.
    Script("drag 100 100 1200 100 0.3\nframes 2");
    EXPECT_NEAR(game->basket->transform()->position().x, 0, 1e-4);
    // A touch on it drags it, no further than the right marker, and keeps it at y = -3.8.
    Script("drag-to basket CloseMiniGame 0.5\nframes 2");
    EXPECT_NEAR(game->basket->transform()->position().x, 7, 1e-3);
    EXPECT_NEAR(game->basket->transform()->position().y, -3.8, 1e-3);
}

} // namespace
} // namespace game::testing
