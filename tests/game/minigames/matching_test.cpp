// The matching game: its clock text, the drop rule and the strip's size as tables, then on its own scene the
// deal (no repeated piece, the swap draw), drops on the right and the wrong outline, and the win margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/game/minigames/mini_game_fixture.h"

namespace game::testing {
namespace {

TEST(MatchingRules, ClockTextDropRuleAndStripWidth) {
    // Seconds are cut, not rounded, so 20.98 still reads 0:20, and a clock that has run slightly
    // below zero reads 0:00. Minutes carry no leading zero.
    const std::pair<float, const char*> clock[] = {{20.98f, "0:20"}, {7.9f, "0:07"}, {60.0f, "1:00"},
                                                   {65.3f, "1:05"},  {0.4f, "0:00"}, {-0.3f, "0:00"}};
    for (auto [seconds, text] : clock)
        EXPECT_EQ(MatchingController::ClockText(seconds), text) << seconds;

    struct Drop {
        const char* outline;
        double planeDistance;
        bool accepted;
    };
    // Each outline has its own reach, and the pairs of distances close in on it: between 0.94 and
    // 0.96 for ao1Answer, between 1.33 and 1.35 for vay1Answer. A distance of 1.2 fits the latter
    // but is too far for vay2Answer.
    const Drop drops[] = {
        {"ao1Answer", 0.0, true}, // dead on the outline
        {"ao1Answer", 0.94, true},   {"ao1Answer", 0.96, false}, {"vay1Answer", 1.33, true},
        {"vay1Answer", 1.35, false}, {"vay2Answer", 1.2, false},
    };
    for (const Drop& d : drops)
        EXPECT_EQ(MatchingController::Accepts(d.outline, d.planeDistance), d.accepted)
            << d.outline << " " << d.planeDistance;

    // The strip takes 250 for each slot, held between 1250 and 2750: 6 slots give 1500, while 12
    // would give 3000 and are cut to 2750.
    const std::pair<int, float> widths[] = {{0, 1250}, {5, 1250}, {6, 1500}, {10, 2500}, {11, 2750}, {12, 2750}};
    for (auto [slots, width] : widths)
        EXPECT_EQ(MatchingController::StripWidth(slots), width) << slots;
}

class MatchingTest : public MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        LoadScene("Matching");
        game = Matching();
        ASSERT_TRUE(game);
    }
    // Slots keep their index after their piece is placed, so a loop over the indices stays valid
    // while pieces leave the strip.
    eng::GameObject* Piece(size_t slot) const { return game->PieceOf(*game->cloneItemPlay[slot]); }
    // Gives null when no outline has the name; the deal test checks that each dealt piece has one.
    eng::UIImage* Outline(const std::string& name) const {
        for (auto& ref : game->img_Answer)
            if (ref->gameObject()->name == name) return ref.get();
        return nullptr;
    }
    /// Picks the piece of `slot` up, drags it to `pixels` (screen) and lets go, as the touch handler does.
    void Drop(size_t slot, eng::Vec2 pixels) {
        // The order matters: MouseUp takes no argument and judges the piece last chosen at the
        // place it was last moved to.
        eng::GameObject* piece = Piece(slot);
        game->ChooseAnswer(*piece);
        game->MoveAnswer(*piece, pixels);
        game->MouseUp();
    }
    eng::Vec2 Centre(const eng::GameObject& go) const {
        const eng::Vec3 p = go.transform()->position();
        return {p.x, p.y};
    }
    // A piece and its outline are tied by name alone: the outline is called like the piece with
    // Answer added.
    void DropOnItsOutline(size_t slot) { Drop(slot, Centre(*Outline(Piece(slot)->name + "Answer")->gameObject())); }
    MatchingController* game = nullptr;
};

TEST_F(MatchingTest, TheClockShowsTwentySecondsFromTheFirstFrameAndZeroLosesWithOnePieceLeft) {
    // As seconds are cut, this text needs at least 20 whole seconds left after the first frame;
    // 19.99 would already read 0:19.
    EXPECT_EQ(game->timeCountDownText->text(), "0:20");
    // Stops one short of the end, because placing the last piece would finish the game. Writing
    // slot + 1 on the left avoids the unsigned wrap that size() - 1 has on an empty list.
    for (size_t slot = 0; slot + 1 < game->cloneItemPlay.size(); ++slot)
        DropOnItsOutline(slot);
    EXPECT_EQ(game->statusCount, int(game->cloneItemPlay.size()) - 1);
    while (!game->gameover())
        engine->Step();
    EXPECT_EQ(game->timeCountDownText->text(), "0:00");
    EXPECT_FALSE(game->wingame());
}

TEST_F(MatchingTest, ADealGivesEverySlotADifferentPieceNamedAfterItsPicture) {
    for (int deal = 0; deal < 20; ++deal) {
        // The first pass looks at the deal the scene made on loading, the later ones deal again in
        // the same scene.
        if (deal > 0) game->StartCreateSkein();
        std::set<std::string> names;
        for (size_t slot = 0; slot < game->cloneItemPlay.size(); ++slot) {
            eng::GameObject* piece = Piece(slot);
            EXPECT_EQ(piece->name, MatchingController::PictureName(*piece->GetComponent<eng::UIImage>()->sprite()));
            EXPECT_TRUE(Outline(piece->name + "Answer")) << piece->name;
            names.insert(piece->name);
        }
        // The set drops repeated names, so equal sizes mean that no piece came twice.
        EXPECT_EQ(names.size(), game->cloneItemPlay.size()) << "deal " << deal;
    }
}

TEST_F(MatchingTest, EachPairOfPlacesSwapsAboutFortyNineTimesInAHundred) {
    // A fixed seed makes the draws the same on every run, so the share cannot fail by chance now
    // and then.
    eng::Random::Seed(7);
    constexpr int kDeals = 1000;
    int swaps = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
        // Places are noted afresh before each deal, since a swap is judged against the order the
        // last deal left and not the scene's first one.
        std::vector<eng::Vec3> before;
        for (auto& place : game->rect_random_swap)
            before.push_back(place->localPosition());
        game->RandomRectSomeItem();
        // Neighbours form the pairs 0 and 1, 2 and 3, 4 and 5; a swap moves both, so looking at
        // the first of each is enough.
        for (size_t pair = 0; pair < 3; ++pair)
            swaps += game->rect_random_swap[pair * 2]->localPosition() != before[pair * 2];
    }
    const double share = double(swaps) / (3.0 * kDeals);
    // Out of 3000 draws this accepts 1350 to 1590 swaps, more than four standard deviations to
    // either side.
    EXPECT_NEAR(share, 0.49, 0.04);
}

TEST_F(MatchingTest, APieceOnItsOwnOutlineStaysAndOnAnotherSpringsBack) {
    eng::GameObject* first = Piece(0);
    const std::string other = Piece(1)->name + "Answer";
    Drop(0, Centre(*Outline(other)->gameObject()));
    // No frame runs between the drop and these checks, so the piece must be back under its slot,
    // at its centre, by the time MouseUp returns.
    EXPECT_EQ(first->transform()->parent(), game->cloneItemPlay[0]->transform());
    EXPECT_EQ(first->transform()->localPosition(), (eng::Vec3{0, 0, 0}));
    EXPECT_TRUE(game->cloneItemPlay[0]->activeSelf());
    EXPECT_EQ(game->statusCount, 0);
    // An outline turns fully white only when its own piece lands, so a red part below 1 shows that
    // it is still open.
    EXPECT_LT(Outline(other)->color().r, 1.0f);
    // Every piece takes touches again.
    for (size_t slot = 0; slot < game->cloneItemPlay.size(); ++slot)
        EXPECT_TRUE(Piece(slot)->GetComponent<eng::UIImage>()->raycastTarget()) << slot;

    const std::string own = first->name + "Answer";
    DropOnItsOutline(0);
    EXPECT_EQ(game->statusCount, 1);
    EXPECT_FALSE(game->cloneItemPlay[0]->activeSelf());
    EXPECT_EQ(Outline(own)->color(), (eng::Color{1, 1, 1, 1}));
    // One of ten slots is gone, so the strip shrinks to 9 * 250 = 2250.
    EXPECT_EQ(game->scrollRect->content->sizeDelta().x, MatchingController::StripWidth(9));
}

TEST_F(MatchingTest, TheLastPieceWinsWithMoreThanHalfASecondLeft) {
    // The two times lie on either side of the half second. With 0.4 left the game still ends on
    // the last piece, but as a loss.
    const std::pair<float, bool> cases[] = {{0.6f, true}, {0.4f, false}};
    for (auto [left, won] : cases) {
        ASSERT_TRUE(Matching());
        game = Matching();
        const size_t slots = game->cloneItemPlay.size();
        for (size_t slot = 0; slot + 1 < slots; ++slot)
            DropOnItsOutline(slot);
        // No frame may count down between setting the time and the last drop, or the margin tested
        // would not be the one in the table.
        game->isCounting = false; // the clock held at `left`
        game->timeCountDown = left;
        DropOnItsOutline(slots - 1);
        EXPECT_TRUE(game->gameover()) << left;
        EXPECT_EQ(game->wingame(), won) << left;
        LoadScene("Matching");
    }
}

} // namespace
} // namespace game::testing
