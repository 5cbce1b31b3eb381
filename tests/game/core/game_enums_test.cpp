// The names and numbers the game's saved data and scene loads depend on: scene names and the item kinds.
#include <gtest/gtest.h>

#include "game/core/game_enums.h"
#include "game/core/item_kinds.h"

namespace game {
namespace {

// Checks that scene types give the expected scene names, that item kinds survive the trip to a
// name and back, and that garment kinds map to a body part. The functions are called directly, so
// no fixture is needed.
TEST(GameEnums, SceneNamesAndItemKindsRoundTrip) {
    EXPECT_EQ(SceneNameOf(SceneType::WARDROBE_SCENE), "WardRobeScene");
    EXPECT_EQ(SceneNameOf(SceneType::DRAW_N_CUT_SCENE), "DrawAndCutScene");
    EXPECT_EQ(NameSceneText(NameScene::ShopScene), "ShopScene");
    EXPECT_EQ(int(ToolEnum::Tool_Spray), 17);
    // Two kinds sharing one name would fail here, because a name can lead back to only one of
    // them.
    for (int i = 0; i < kResourceItemTypeCount; ++i) {
        auto type = ResourceItemType(i);
        EXPECT_EQ(ResourceItemTypeFromName(ResourceItemTypeName(type)), type);
    }
    EXPECT_FALSE(ResourceItemTypeFromName("Nope"));
}

TEST(GameEnums, GarmentFamiliesMapToBodyParts) {
    // Sample and default variants are included, and Pattern, which falls under Suit.
    struct Case {
        ResourceItemType type;
        ClothesPartType part;
    } cases[] = {
        {ResourceItemType::Boy_Shirt, ClothesPartType::Shirt},
        {ResourceItemType::Girl_Dress, ClothesPartType::Suit},
        {ResourceItemType::Girl_Skirt_Sample, ClothesPartType::Skirt},
        {ResourceItemType::Girl_Trouser_Default, ClothesPartType::Trouser},
        {ResourceItemType::Pattern, ClothesPartType::Suit},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClothesPartOf(c.type), c.part) << ResourceItemTypeName(c.type);
}

} // namespace
} // namespace game
