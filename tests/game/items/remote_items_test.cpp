// Remote items of the list-test scene against a real HTTP server (Python's http.server serving the build's
// remote bundles): a tapped remote pattern downloads, reaches the scene and is on the device afterwards; and
// the same list offline, where a remote item is refused with the network error; and a server that fails (a
// stalled download, a connection closed without an answer), tried again on the next press.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/platform/reachability.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/assets/http_server.h"
#include "tests/game/items/lists_fixture.h"

namespace game::testing {
namespace {

using T = ResourceItemType;

/// An emptied server log file below the build's artefacts.
std::string FreshServerLog(const std::string& name) {
    const std::string folder = std::string(TAILOR_BINARY_DIR) + "/artefacts/game/lists";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder + "/" + name);
    return folder + "/" + name;
}

class RemoteItemsTest : public ListsTest {
protected:
    void SetUp() override {
        serverLog = FreshServerLog("http_server.log");
        ASSERT_TRUE(server.Start(std::string(TAILOR_BINARY_DIR) + "/content/remote", serverLog));
        ListsTest::SetUp();
    }
    void Configure(eng::EngineOptions& options) override { options.contentUrl = server.url(); }

    eng::testing::HttpServer server;
    std::string serverLog;
};

TEST_F(RemoteItemsTest, ATappedRemotePatternDownloadsReachesTheSceneAndIsOnTheDeviceAfterwards) {
    ListTestSceneScript* script = OpenListTest();
    ASSERT_TRUE(script);
    ASSERT_EQ(script->lastListItemType, T::Pattern);
    const auto& records = Records(T::Pattern);
    ASSERT_TRUE(records[5].IsOnCloud);
    ASSERT_EQ(script->itemDataList[5]->CachedState, CacheStateEnum::NotCache);
    ASSERT_EQ(script->itemDataList[1]->CachedState, CacheStateEnum::HasCache);
    EXPECT_EQ(server.Log().find("Pattern_5"), std::string::npos) << "sizes come from the manifest, not the server";

    Script("wait 0.6\n"
           "tap Pattern_5\n");
    for (int i = 0; i < 600 && script->pickedName->text() != "Pattern_5"; ++i)
        engine->Step();
    Script("expect-text PickedName Pattern_5\n"
           "expect-text PickedUses Used once\n"
           "expect-active LoadingIndicator false\n");
    EXPECT_NE(server.Log().find("item_Pattern_5.tbun"), std::string::npos) << server.Log();
    EXPECT_NE(script->preview->sprite(), script->emptyPreview);
    EXPECT_NE(script->preview->sprite(), nullptr);
    const Quill_UIPopup& popup = *script->accessoriesPopup;
    EXPECT_EQ(popup.popupTransform->localPosition().y, popup.originalLocalPos.y) << "a pick hides the panel";

    // The kind's states were found out again: the downloaded item is on the device, the others still remote.
    WaitForCachePasses(*script);
    EXPECT_EQ(script->CacheStateOf(T::Pattern, 5), CacheStateEnum::HasCache);
    EXPECT_EQ(script->itemDataList[5]->CachedState, CacheStateEnum::HasCache);
    EXPECT_EQ(script->itemDataList[6]->CachedState, CacheStateEnum::NotCache);
    EXPECT_EQ(networkErrors, 0);

    // Picked again from the reopened list: it now takes the scene's loader, with no new download.
    const std::string before = server.Log();
    Script("tap OpenList\n"
           "wait 0.6\n"
           "tap Pattern_5\n");
    for (int i = 0; i < 120 && script->pickedUses->text() != "Used 2 times"; ++i)
        engine->Step();
    Script("expect-text PickedUses Used 2 times\n");
    EXPECT_EQ(server.Log(), before);
}

/// The build's remote bundles behind a server that fails each one's first download on purpose
/// (tests/engine/assets/failing_server.py): the first stalls after its headers, the second gets its
/// connection closed without an answer. Downloads give up after 1 s without a byte.
class FailingServerListTest : public ListsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.StartFailing(std::string(TAILOR_BINARY_DIR) + "/content/remote", "stall,close",
                                        FreshServerLog("failing_server.log")));
        ListsTest::SetUp();
    }
    void Configure(eng::EngineOptions& options) override {
        options.contentUrl = server.url();
        options.downloadStallSeconds = 1;
    }
    /// Presses the cell of `name` and steps (in wall time: downloads run on workers) until `done`, ~20 s.
    bool PressUntil(const std::string& name, const std::function<bool()>& done) {
        eng::GameObject* go = eng::GameObject::Find(name);
        ItemCellView* cell = go ? go->GetComponent<ItemCellView>() : nullptr;
        EXPECT_TRUE(cell) << name;
        if (!cell) return false;
        cell->OnClickItem();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    size_t LinesWith(const std::string& text) const {
        return size_t(std::count_if(logLines.begin(), logLines.end(),
                                    [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    eng::testing::HttpServer server;
};

// A failed server is not a missing network: the press shows the error, the game still counts as online and
// the log says which failure it was; the next press downloads the item.
TEST_F(FailingServerListTest, AStalledOrClosedDownloadIsTriedAgainOnTheNextPress) {
    ListTestSceneScript* script = OpenListTest();
    ASSERT_TRUE(script);
    Script("wait 0.6");
    struct Case {
        const char* item;
        const char* served;
        const char* logged;
    };
    for (const Case c : {Case{"Pattern_5", "stall /item_Pattern_5.tbun", "the transfer stalled"},
                         Case{"Pattern_6", "close /item_Pattern_6.tbun", "closed the connection without an answer"}}) {
        SCOPED_TRACE(c.item);
        const int errorsBefore = networkErrors;
        EXPECT_TRUE(PressUntil(c.item, [&] { return networkErrors > errorsBefore; }));
        EXPECT_NE(server.Log().find(c.served), std::string::npos) << server.Log();
        EXPECT_EQ(LinesWith(c.logged), 1u);
        EXPECT_TRUE(eng::Reachability::IsInternetAvailable()) << "the server failed, the network is there";
        Script("expect-active ErrorPopup true\n"
               "expect-active LoadingIndicator false");

        EXPECT_TRUE(PressUntil(c.item, [&] { return script->pickedName->text() == c.item; }));
        EXPECT_EQ(networkErrors, errorsBefore + 1);
        WaitForCachePasses(*script);
        EXPECT_EQ(script->CacheStateOf(T::Pattern, std::stoi(std::string(c.item).substr(8))), CacheStateEnum::HasCache);
        // The error popup of the failed press is still open in front of the list's button.
        Script("tap ErrorOkButton\nwait 0.6\ntap OpenList\nwait 0.6");
    }
    EXPECT_EQ(LinesWith("(network)"), 0u);
}

class OfflineListTest : public ListsTest {
protected:
    void Configure(eng::EngineOptions& options) override { options.offline = true; }
};

TEST_F(OfflineListTest, ARemoteItemIsRefusedWithTheNetworkErrorAndShippedOnesStillWork) {
    ListTestSceneScript* script = OpenListTest();
    ASSERT_TRUE(script);
    ASSERT_EQ(script->itemDataList[5]->CachedState, CacheStateEnum::NotCache);
    Script("wait 0.6\n"
           "tap Pattern_5\n");
    EXPECT_EQ(networkErrors, 1);
    EXPECT_EQ(SoundController::instance->typeSoundEffect, TypeSound::button);
    EXPECT_EQ(script->lastInteractItemIndexDict[T::Pattern], 5) << "the pick is still remembered";
    EXPECT_FALSE(script->itemDataList[5]->IsCurrentChosen);
    Frames(10);
    Script("expect-text PickedName \"Pick an item\"\n"
           "expect-active ErrorPopup true\n");
    EXPECT_EQ(script->CacheStateOf(T::Pattern, 5), CacheStateEnum::NotCache);

    // A pattern shipped with the game still comes through the scene's loader.
    script->ClickButtonMenuItem(T::Pattern);
    Frames(40);
    ItemCellView* cell = CellAt(*script, 0, 1);
    ASSERT_TRUE(cell);
    cell->OnClickItem();
    WaitForLoads();
    Script("expect-text PickedName Pattern_1\n");
    EXPECT_EQ(networkErrors, 1);
}

} // namespace
} // namespace game::testing
