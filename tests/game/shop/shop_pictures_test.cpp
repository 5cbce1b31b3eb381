// Pictures of the shop for people to look at (artefacts/game/ShopPictures/...): a girl's and a boy's visit,
// walking in, asking, and walking around the furniture to a tapped point. Each picture must be written.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/shop/shop_fixture.h"

namespace game::testing {
namespace {

class ShopPictures : public ShopTest {
protected:
    void Shot(const std::string& name) {
        const std::string path = TestDir() + "/" + name + ".png";
        Script("screenshot " + path + "\nframes 1");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
};

TEST_F(ShopPictures, AGirlsAndABoysVisit) {
    struct Case {
        CharacterType kind;
        int look;
        const char* who;
        eng::Vec2 tap; ///< a point on the far side of the furniture
        bool guided;   ///< a first visit: the hand points at the bubble
    } cases[] = {{CharacterType::babyGirl, 1, "girl", {-1.0f, 2.0f}, true},
                 {CharacterType::babyBoy, 0, "boy", {2.0f, -1.25f}, false}};
    for (const Case& c : cases) {
        GameDataState::instance->IsOnTutorialMode = c.guided;
        EnterShop(c.kind, c.look, 5);
        Frames(12);
        Shot(std::string(c.who) + "_1_walk_in");
        Script("wait 1.5");
        Shot(std::string(c.who) + "_2_request");
        TapAt(c.tap);
        Script("wait 0.6");
        Shot(std::string(c.who) + "_3_walking");
        WaitUntilStanding(5);
        Shot(std::string(c.who) + "_4_there");
    }
}

TEST_F(ShopPictures, StartingOver) {
    EnterShop(CharacterType::babyBoy, 2, 8, true);
    Script("wait 0.8");
    Shot("1_disappointed");
    FramesUntil([&] { return child->currentAnim == Character::kWalkSad; }, 5);
    Script("wait 0.3");
    Shot("2_leaving");
    FramesUntil([&] { return child->currentAnim == Character::kWalkHappy; }, 6);
    Script("wait 0.2");
    Shot("3_the_next_comes_in");
    FramesUntil([&] { return BubbleShown(); }, 3);
    Shot("4_asks");
}

} // namespace
} // namespace game::testing
