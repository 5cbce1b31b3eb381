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
    } cases[] = {{CharacterType::babyGirl, 1, "girl", {-1.0f, 2.0f}},
                 {CharacterType::babyBoy, 0, "boy", {6.5f, -0.4f}}};
    for (const Case& c : cases) {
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

} // namespace
} // namespace game::testing
