// The sewing and iron scenes' content as the build wrote it: the prepared bases read and can be sewn (3 to 6
// corners, no stretch along (1, -1)), the machine rig has a look for every needle, its animations and thread
// slots, the spray rig its two animations, and every picture the two scenes name is there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/character/character_prefabs.h"
#include "game/items/resource_item_data.h"
#include "game/workshop/sewing_base.h"
#include "game/workshop/sewing_layout.h"
#include "tests/game/game_fixture.h"

namespace game {
namespace {

// These tests read the built assets directly, without opening a scene, so a missing or unusable
// asset shows up here by name. The fixture adds nothing to GameTest beyond a suite name. Bases go
// through the same loader and reader functions for good and bad input, rigs are searched by skin,
// animation and slot name, and pictures are looked up as files.
class SewingContent : public testing::GameTest {};

TEST_F(SewingContent, EveryPreparedBaseCanBeSewn) {
    const std::vector<PreparedBase> bases = LoadSewingBases();
    // Without this lower bound an empty list would pass, since the loop would have nothing to
    // check.
    ASSERT_GE(bases.size(), 3u);
    for (const PreparedBase& b : bases) {
        EXPECT_GE(b.corners.size(), 3u) << b.name;
        EXPECT_LE(b.corners.size(), 6u) << b.name;
        // The corners form an open chain, so no stretch from the last back to the first is tested.
        // Writing k + 1 < size also avoids unsigned wrap-around on an empty list.
        for (size_t k = 0; k + 1 < b.corners.size(); ++k) {
            const eng::Vec2 v = b.corners[k + 1] - b.corners[k];
            // Scaling the limit by the length makes it independent of the cloth's size: (3, -3)
            // sums to 0 and fails, (3, 0) gives 3 against 0.003. Two equal corners fail too, as 0
            // is not greater than 0.
            EXPECT_GT(std::fabs(v.x + v.y), 1e-3f * v.Length()) << b.name << " stretch " << k << " runs along (1, -1)";
        }
        EXPECT_GT(b.seam.guidePoints.size(), b.corners.size()) << b.name;
        EXPECT_FALSE(b.seam.leftPoints.empty() || b.seam.rightPoints.empty()) << b.name;
        EXPECT_GT(b.dragSpeed, 0) << b.name;
        EXPECT_TRUE(eng::Resources::LoadSprite(b.clothPicture)) << b.clothPicture;
    }
    // Both inputs are valid JSON, so the refusal has to come from ReadSewingBase: first too few
    // corners, then a number where the cloth's name belongs.
    EXPECT_FALSE(ReadSewingBase(nlohmann::json::parse(R"({"cloth": "x", "clothSize": [1, 1], "corners": [[0, 0]],
                                                          "guidePoints": []})"),
                                "one corner"));
    EXPECT_FALSE(ReadSewingBase(nlohmann::json::parse(R"({"cloth": 3})"), "damaged"));
}

TEST_F(SewingContent, TheMachineHasALookForEveryNeedleAndItsAnimations) {
    auto machine = LoadChildRig("Scenes/Sewing/SewingMachine");
    ASSERT_TRUE(machine);
    const int needles = int(ResourceItemData::ForCharacter(CharacterType::babyGirl)->ListItem_Decorate_Needle.size());
    // Skins are named from 1 while needles are picked from index 0, so needle 5 wears skin "6". At
    // least six are required even if the item list is shorter.
    for (int i = 1; i <= std::max(6, needles); ++i)
        EXPECT_TRUE(machine->FindSkin(std::to_string(i))) << i;
    for (const char* a : {"loop", "idle2"})
        EXPECT_TRUE(machine->FindAnimation(a)) << a;
    // FindSlot gives an index and 0 is a valid one, hence the comparison instead of a plain truth
    // test.
    for (const char* s : {"chi1", "chi2"})
        EXPECT_GE(machine->FindSlot(s), 0) << s;
    auto spray = LoadChildRig("Scenes/Iron/Spray");
    ASSERT_TRUE(spray);
    for (const char* a : {"sit", "idle"})
        EXPECT_TRUE(spray->FindAnimation(a)) << a;
    EXPECT_GE(SewingLayout::Load().threadColors.size(), 12u);
}

TEST_F(SewingContent, EveryNamedPictureIsThere) {
    // Only the file's presence is tested, not whether it decodes; each missing name is reported
    // without stopping the loop.
    for (const char* name : {"Backdrop", "Table", "TabOn", "TabOff", "TabNeedle", "TabClew", "Bed", "BedShadow",
                             "GuideDot", "BorderDot", "Stitch", "Confetti_0", "Confetti_3"})
        EXPECT_TRUE(eng::Files::Exists(eng::Resources::Root() + "Scenes/Sewing/" + name + ".png")) << name;
    for (const char* name : {"Backdrop", "Garment", "Creases", "Steam", "Iron", "SprayButton", "IronButton", "Smoke",
                             "ProgressTrack", "ProgressFill", "FinishEffect"})
        EXPECT_TRUE(eng::Files::Exists(eng::Resources::Root() + "Scenes/Iron/" + name + ".png")) << name;
    for (const char* name : {"Backdrop", "CornerHandle", "EdgeHandle", "TrashBin", "Tab_Material", "Tab_Color",
                             "Tab_Texture", "Tab_Pattern"})
        EXPECT_TRUE(eng::Files::Exists(eng::Resources::Root() + "Scenes/Pattern/" + name + ".png")) << name;
}

} // namespace
} // namespace game
