// The car-delivery game on its own scene: where and when rows come, how they are dealt, the first contact
// deciding the game, and the car's drag limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/game/minigames/mini_game_fixture.h"

namespace game::testing {
namespace {

// Each test gets the scene freshly loaded, and a failed assertion in SetUp keeps the test body
// from running, so the tests use the game pointer without checking it again.
class CarDeliveryTest : public MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        LoadScene("CarDelivery");
        game = Delivery();
        ASSERT_TRUE(game);
    }
    /// The rows on the road now, by their road position.
    std::vector<RandomCar*> ActiveRows() const {
        // The result keeps the order of list_LineCar and leaves out empty references and rows that
        // are switched off, so it can be shorter than the list. Callers that take front() rely on
        // at least one row being active.
        std::vector<RandomCar*> rows;
        for (const eng::Ref<RandomCar>& ref : game->carLineController->list_LineCar)
            if (RandomCar* row = ref.get(); row && row->gameObject()->activeSelf()) rows.push_back(row);
        return rows;
    }
    // Looks only at each car's own switch, so a row that is itself switched off can still report
    // cars.
    static int ActiveCars(const RandomCar& row) {
        int n = 0;
        for (const eng::Ref<TrafficCar>& car : row.list_car)
            n += car->gameObject()->activeSelf();
        return n;
    }
    CarDeliveryController* game = nullptr;
};

TEST_F(CarDeliveryTest, TheFirstRowIsAt500AndTheSecondComesAsSoonAsTheRoadMoves) {
    // Held by reference, so the same name shows the second row after the frame below; a copy would
    // stay at one entry.
    const std::vector<eng::Ref<RandomCar>>& rows = game->carLineController->list_LineCar;
    ASSERT_EQ(rows.size(), 1u);
    // Placed at 500, the row has driven one frame at no more than 169 a second since.
    EXPECT_NEAR(rows[0]->transform()->localPosition().x, 500, 3);
    Frames(1); // the road moves on the first frame
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(rows[1]->transform()->localPosition().x, 1000, 3);
    EXPECT_LT(game->RoadX(), 7250);
}

TEST_F(CarDeliveryTest, AfterTwoThousandOfScrollRowsHoldTwoDifferentCarsAndComeEvery400) {
    game->car->GetComponent<CarCheck>()->SetEnabled(false);
    game->car->SetActive(false); // no contact ends the drive
    // RoadX falls from 7250 as the road scrolls, so the loop ends once it is at or below 5150.
    // That is 2100 of scroll, 100 past the point where the dealing changes.
    while (game->RoadX() > 7250 - 2100)
        engine->Step();
    const size_t before = game->carLineController->list_LineCar.size();
    const float due = game->bg_posX_gen_LineCar;
    // The mark moves up when the next row is due, so waiting for it to pass its old value by at
    // least 1 guarantees that the newest row was dealt under the later rules.
    while (game->bg_posX_gen_LineCar < due + 1)
        engine->Step();
    EXPECT_FLOAT_EQ(game->step_bg_gen_LineCar, 400);
    EXPECT_EQ(game->number_in_line, 2);
    RandomCar* newest = nullptr;
    float furthest = -1;
    // New rows are placed furthest along the road, so the largest x picks out the latest one,
    // whatever its index in the list.
    for (RandomCar* row : ActiveRows())
        if (row->transform()->localPosition().x > furthest) {
            furthest = row->transform()->localPosition().x;
            newest = row;
        }
    ASSERT_TRUE(newest);
    EXPECT_EQ(ActiveCars(*newest), 2);
    // The list may keep its length when a row comes, so this only checks that it never shrinks.
    EXPECT_GE(game->carLineController->list_LineCar.size(), before);
}

TEST_F(CarDeliveryTest, ARowIsNeverDealtTheSamePlaceTwice) {
    RandomCar* row = ActiveRows().front();
    // The deal is random, so one round could pass by luck; sixty rounds make a repeated place very
    // likely to show.
    for (int round = 0; round < 60; ++round) {
        // The row is cleared before it is dealt again; cars left on from the previous round would
        // spoil the count of two below.
        row->ResetLine();
        row->gameObject()->SetActive(true);
        row->RandomCars(2);
        const std::vector<int>& places = row->dealtPlaces();
        ASSERT_EQ(places.size(), 2u);
        EXPECT_NE(places[0], places[1]);
        EXPECT_EQ(ActiveCars(*row), 2);
        EXPECT_GE(row->speed, 150);
        EXPECT_LE(row->speed, 169);
        // Places count from 1 and list_car from 0, so place 1 is list_car[0].
        const std::string& skin = row->list_car[size_t(places[0] - 1)]->skin;
        EXPECT_TRUE(std::find(std::begin(TrafficCar::kSkins), std::end(TrafficCar::kSkins), skin) !=
                    std::end(TrafficCar::kSkins));
    }
}

TEST_F(CarDeliveryTest, NoRowIsPlacedBeyond6700) {
    game->step_bg_gen_LineCar = 400;
    game->bg_posX_gen_LineCar = 6100; // the row goes to 6100 - 400 + 1000 = 6700
    RandomCar* last = game->InsLineCar();
    ASSERT_NE(last, nullptr);
    EXPECT_FLOAT_EQ(last->transform()->localPosition().x, 6700);
    // One further on, the row would go to 6101 - 400 + 1000 = 6701, past the limit, and the call
    // returns null instead of a row.
    game->bg_posX_gen_LineCar = 6101;
    EXPECT_EQ(game->InsLineCar(), nullptr);
}

TEST_F(CarDeliveryTest, TheFirstContactDecides) {
    // A traffic car first, then the finish line in the same moment: lost.
    game->OpenEndGamePopup(false);
    // The second call must change nothing: the loss stands although this one reports a win.
    game->OpenEndGamePopup(true);
    EXPECT_TRUE(game->gameover());
    EXPECT_FALSE(game->wingame());
    EXPECT_FALSE(game->isDrag);
}

TEST_F(CarDeliveryTest, DrivingIntoATrafficCarLosesThroughBoxTwoD) {
    RandomCar* row = ActiveRows().front();
    TrafficCar* traffic = nullptr;
    for (const eng::Ref<TrafficCar>& car : row->list_car)
        if (car->gameObject()->activeSelf()) traffic = car.get();
    ASSERT_TRUE(traffic);
    // Puts the player's car right on top of the traffic car instead of driving there; the contact
    // itself is left to the physics, which gets a few frames to report it.
    game->car->transform()->SetPosition(traffic->transform()->position());
    Frames(3);
    EXPECT_TRUE(game->gameover());
    EXPECT_FALSE(game->wingame());
}

TEST_F(CarDeliveryTest, ReachingTheFinishLineWinsAndTheCarDrivesOff) {
    eng::GameObject* finish = eng::GameObject::Find("FinishLine");
    ASSERT_TRUE(finish);
    game->car->transform()->SetPosition(finish->transform()->position());
    Frames(3);
    EXPECT_TRUE(game->gameover());
    EXPECT_TRUE(game->wingame());
    // Taken after the win, so whatever the car covered in the frames just before is not in the
    // distance measured; the tolerance of one world unit leaves room for that.
    const float x = game->car->transform()->position().x;
    Script("wait 2.1");
    EXPECT_NEAR(game->car->transform()->position().x - x, 2000 * kRoadUnit, 1.0f);
}

TEST_F(CarDeliveryTest, TheCarFollowsTheFingerFromWhereverTheTouchStartedWithinItsLimits) {
    // With its contact check off, the car can be dragged through traffic without ending the game.
    game->car->GetComponent<CarCheck>()->SetEnabled(false);
    // The finger goes far beyond the top of the screen, so the car stops at its limit and not at
    // the finger. The limits differ: 3.4 up and 3.3 down.
    Script("drag 640 360 640 2000 0.3\nframes 1");
    EXPECT_NEAR(game->car->transform()->position().y, 3.4f, 1e-4);
    Script("drag 640 360 640 -2000 0.3\nframes 1");
    EXPECT_NEAR(game->car->transform()->position().y, -3.3f, 1e-4);
    const float x = game->car->transform()->position().x;
    // The car moves by as much as the finger does and does not jump to it, so only the difference
    // in x is compared.
    Script("drag 100 360 228 360 0.3\nframes 1"); // 128 pixels = 1.78 world units at 720 pixels per 10 units
    EXPECT_NEAR(game->car->transform()->position().x - x, 128 * 10.0f / 720, 0.02f);
}

} // namespace
} // namespace game::testing
