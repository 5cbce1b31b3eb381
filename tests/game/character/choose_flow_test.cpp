// The two choosing scenes played as a player plays them: from home through the choose-character scene, the
// tailor shop and the choose-model scene to the measuring scene, by taps only.
#include <gtest/gtest.h>

#include "game/character/atlas_region_loader.h"
#include "game/core/game_data_state.h"
#include "tests/game/character/choose_fixture.h"

namespace game::testing {
namespace {

using ChooseFlowTest = ChooseTest;

TEST_F(ChooseFlowTest, FromTheChooseCharacterSceneToTheMeasuringSceneByTaps) {
    Script(R"(wait-scene HomeScene 3
wait 0.3
tap Play
wait-scene ChooseCharScene 2
wait 0.4
expect-active ChooseCharHand true
tap SwapGirl
tap ChooseGirl
expect-active SwapGirl false
expect-interactable Back false
wait-scene ShopScene 3
wait-active RequestBubble 15
wait 0.3
tap RequestBubble
wait-scene ChooseModelScene 3
wait 0.4
expect-active ListHand true
expect-active GoToWardRobe false
expect-interactable Next false
tap Tab_Girl_Skirt
tap Girl_Skirt_2
wait 0.5
expect-active ListHand false
expect-interactable Next true
tap Next
wait-scene MeasureScene 2
expect-pref HasReachChooseCharScene 1
expect-pref HasReachChooseModelScene 1
expect-pref FinishStepTutorial 3)");
    EXPECT_EQ(GameDataState::instance->characterType, CharacterType::babyGirl);
    EXPECT_EQ(GameDataState::instance->SelectedCharacterIndex, 1);
    EXPECT_EQ(GameDataState::currentSelectedClothesItemType, ResourceItemType::Girl_Skirt);
    EXPECT_EQ(GameDataState::currentSelectedClothesItemIndex, 2);
    EXPECT_FALSE(GameDataState::instance->IsBackToModelScene);
    // The workshop works on the picked skirt's template.
    ASSERT_TRUE(AtlasRegionLoader::instance->isLoaded());
    ASSERT_TRUE(AtlasRegionLoader::instance->HolderOf(ResourceItemType::Girl_Skirt));
    EXPECT_EQ(AtlasRegionLoader::instance->HolderOf(ResourceItemType::Girl_Skirt),
              AtlasRegionLoader::instance->atlasHolder);
    EXPECT_TRUE(Model());
}

} // namespace
} // namespace game::testing
