// The item-picture loader over the real asset system and the generated content: local items load without the
// loading indicator, remote ones with it, a cached entry answers at once, and a failed load (offline) shows
// the network error once and caches nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/asset_system.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "game/core/game_manager.h"
#include "game/items/item_asset_manager.h"
#include "tests/game/game_fixture.h"

namespace game {
namespace {

class ItemAssetManagerTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Log::SetSink([this](eng::LogLevel level, const std::string& line) {
            if (level == eng::LogLevel::Error && line.find(GameManager::kNetworkErrorText) != std::string::npos)
                ++networkErrors;
        });
        eng::SceneManager::Register("ItemAssetTest", [](eng::Scene&) {
            auto* services = eng::GameObject::Create("Services");
            auto* manager = services->AddComponent<GameManager>();
            manager->loadingPanel = eng::GameObject::Create("LoadingPanel", services->transform());
            manager->loadingPanel->SetActive(false);
            services->AddComponent<ItemAssetManager>();
        });
        LoadScene("ItemAssetTest");
        loader = ItemAssetManager::instance;
        ASSERT_NE(loader, nullptr);
    }
    void TearDown() override {
        eng::Log::SetSink(nullptr);
        GameTest::TearDown();
    }

    static std::shared_ptr<InventoryItemData> Entry(ResourceItemType type, int index) {
        auto e = std::make_shared<InventoryItemData>();
        e->ItemType = type;
        e->ItemIndex = index;
        return e;
    }
    /// Asks for the entry's sprite; true when the indicator showed during the call.
    bool Request(const std::shared_ptr<InventoryItemData>& entry, bool showLoading = true) {
        loader->LoadStackSprite(
            entry, [this](std::shared_ptr<eng::Sprite> s, std::shared_ptr<InventoryItemData>) { delivered.push_back(s); },
            showLoading);
        return GameManager::instance->loadingPanel->activeSelf();
    }
    /// Steps frames until every load has completed (a first download and check of a remote bundle takes a
    /// while under the sanitizers), at most 30 s of wall time.
    void WaitForLoads() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (eng::AssetSystem::PendingLoads() > 0 && std::chrono::steady_clock::now() < until) {
            engine->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Frames(2);
    }

    ItemAssetManager* loader = nullptr;
    std::vector<std::shared_ptr<eng::Sprite>> delivered;
    int networkErrors = 0;
};

TEST_F(ItemAssetManagerTest, ShippedItemsLoadQuietlyRemoteOnesShowTheIndicatorAndCacheByIdentity) {
    struct Case {
        int index;
        bool showLoading;
        bool indicator;
    } cases[] = {{0, true, false}, {2, true, false}, {3, true, true}, {4, false, false}};
    for (const Case& c : cases) {
        delivered.clear();
        auto entry = Entry(ResourceItemType::Pattern, c.index);
        EXPECT_EQ(Request(entry, c.showLoading), c.indicator) << "index " << c.index;
        EXPECT_TRUE(delivered.empty()) << "a first load always completes on a later frame";
        WaitForLoads();
        EXPECT_FALSE(GameManager::instance->loadingPanel->activeSelf());
        ASSERT_EQ(delivered.size(), 1u) << "index " << c.index;
        ASSERT_NE(delivered[0], nullptr);
        // The same entry again: at once, the same sprite, no indicator.
        EXPECT_FALSE(Request(entry));
        ASSERT_EQ(delivered.size(), 2u);
        EXPECT_EQ(delivered[1], delivered[0]);
        EXPECT_EQ(loader->stackSpriteDict.at(entry.get()), delivered[0]);
    }
    // A rebuilt list's entry with the same content is another entry: it loads again.
    const size_t before = loader->stackSpriteDict.size();
    Request(Entry(ResourceItemType::Pattern, 0));
    WaitForLoads();
    EXPECT_EQ(loader->stackSpriteDict.size(), before + 1);
    loader->ReleaseStackSprite(ResourceItemType::Pattern, 0);
    EXPECT_EQ(loader->stackSpriteDict.size(), before + 1);
    EXPECT_EQ(networkErrors, 0);
}

TEST_F(ItemAssetManagerTest, TwoRequestsInFlightShareTheFirstCachedSprite) {
    auto entry = Entry(ResourceItemType::Pattern, 5);
    Request(entry);
    Request(entry);
    WaitForLoads();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0], delivered[1]);
    EXPECT_EQ(loader->stackSpriteDict.size(), 1u);
}

class OfflineItemAssetManagerTest : public ItemAssetManagerTest {
protected:
    void Configure(eng::EngineOptions& options) override { options.offline = true; }
};

TEST_F(OfflineItemAssetManagerTest, AFailedLoadShowsTheErrorOnceAndCachesNothing) {
    auto remote = Entry(ResourceItemType::Pattern, 6);
    EXPECT_TRUE(Request(remote));
    WaitForLoads();
    EXPECT_EQ(networkErrors, 1);
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(loader->stackSpriteDict.empty());
    EXPECT_FALSE(GameManager::instance->loadingPanel->activeSelf()) << "the indicator is hidden after a failure";
    // Shipped items still load offline.
    auto local = Entry(ResourceItemType::Pattern, 1);
    Request(local);
    WaitForLoads();
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_EQ(loader->stackSpriteDict.size(), 1u);
    EXPECT_EQ(networkErrors, 1);
}

} // namespace
} // namespace game
