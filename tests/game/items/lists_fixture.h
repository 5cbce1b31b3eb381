#pragma once
// The item-list tests' fixture: the real engine and generated content, the list-test scene, and a second
// scene ("ListsRecording") whose script is a SceneScriptWithItemList that records what reaches it: picks,
// calls of the scene's own loaders, frame indices. Both scenes make the services the lists need.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_system.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_image.h"
#include "game/character/atlas_region_loader.h"
#include "game/character/char_scripts.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/items/item_asset_manager.h"
#include "game/items/item_cell_view.h"
#include "game/items/item_list_panel.h"
#include "game/items/item_row_view.h"
#include "game/items/item_scroller.h"
#include "game/items/list_test_scene_script.h"
#include "game/items/resource_item_data.h"
#include "game/ui/popups/quill_ui_popup.h"
#include "game/ui/scene_widgets.h"
#include "tests/game/game_fixture.h"

namespace game::testing {

/// A scene script that keeps a record of what the list hands it.
class RecordingListScript : public SceneScriptWithItemList {
public:
    struct Pick {
        ResourceItemType type = ResourceItemType::None;
        int index = -2;
        int indexForCharacter = -2;
        std::string event;
        std::string defaultItem;
        std::shared_ptr<eng::Sprite> sprite;
        bool clothes = false;
    };
    struct LoaderCall {
        std::string loader; ///< "scene" or "frame"
        int index = -2;
        bool showLoading = false;
    };

    /// Kinds whose cache states the scene asks for when it starts.
    std::vector<ResourceItemType> cacheKinds;
    std::vector<Pick> picks;
    std::vector<LoaderCall> loaderCalls;
    std::vector<int> frameIndices;
    /// What the scene's own loader delivers (at once).
    std::shared_ptr<eng::Sprite> sceneSprite;

    void LoadCacheStateDict() override {
        for (ResourceItemType kind : cacheKinds)
            LoadCacheStateDictForResourceItemType(kind, false);
    }
    void LoadSingleSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                          bool IsShowLoading) override {
        loaderCalls.push_back({"scene", itemData->ItemIndex, IsShowLoading});
        if (scriptAction) scriptAction(sceneSprite, itemData);
    }
    // The gallery hands a picked frame to its own frame handler, not to the list.
    void LoadFrameSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction, bool IsShowLoading) override {
        loaderCalls.push_back({"frame", itemData->ItemIndex, IsShowLoading});
    }
    void SetCurrentFrameIndex(int frameIndex) override { frameIndices.push_back(frameIndex); }
    void ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                         std::shared_ptr<eng::Sprite> ItemSprite2) override {
        SceneScriptWithItemList::ClickButtonItem(item, ItemSprite, ItemSprite2);
        picks.push_back({item.ItemType, item.ItemIndex, item.ItemIndexForCharacter, item.ItemEventType,
                         DefaultItemString(item), ItemSprite, false});
    }
    void ClickButtonItemClothes(const InventoryItemData& item) override {
        SceneScriptWithItemList::ClickButtonItemClothes(item);
        picks.push_back({item.ItemType, item.ItemIndex, item.ItemIndexForCharacter, item.ItemEventType,
                         DefaultItemString(item), nullptr, true});
    }
    void CallLoadCacheStateDict() { LoadCacheStateDict(); }
};

/// A list entry as a cell hands it on: kind, catalogue index, position in the child's list, event name and
/// whether it ships with the game.
inline InventoryItemData Entry(ResourceItemType type, int index, int indexForCharacter, const std::string& event,
                               bool isDefault) {
    InventoryItemData item;
    item.ItemType = type;
    item.ItemIndex = index;
    item.ItemIndexForCharacter = indexForCharacter;
    item.ItemEventType = event;
    item.IsDefaultItem = isDefault;
    return item;
}

class ListsTest : public GameTest {
protected:
    /// Kinds the next ListsRecording scene asks cache states for; whether it also gets a child to dress.
    static inline std::vector<ResourceItemType> recordingCacheKinds;
    static inline bool recordingWithCharacter = false;

    void SetUp() override {
        GameTest::SetUp();
        eng::Log::SetSink([this](eng::LogLevel level, const std::string& line) {
            if (level == eng::LogLevel::Error && line.find(GameManager::kNetworkErrorText) != std::string::npos)
                ++networkErrors;
            if (level != eng::LogLevel::Info) logLines.push_back(line);
        });
        RegisterListTestScene();
        eng::SceneManager::Register("ListsRecording", BuildRecordingScene);
        recordingCacheKinds.clear();
        recordingWithCharacter = false;
    }
    void TearDown() override {
        eng::Log::SetSink(nullptr);
        GameTest::TearDown();
    }

    static void BuildRecordingScene(eng::Scene&) {
        EnsureListTestServices();
        if (recordingWithCharacter && !CharScripts::instance) {
            eng::Transform* root = eng::GameObject::Create("CharacterServices")->transform();
            eng::GameObject::Create("AtlasRegionLoader", root)->AddComponent<AtlasRegionLoader>();
            eng::GameObject::Create("CharScripts", root)->AddComponent<CharScripts>();
        }
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->AddComponent<eng::Camera>();
        eng::GameObject* canvas = widgets::CreateCanvas("Canvas");
        auto* script = eng::GameObject::Create("RecordingListScript")->AddComponent<RecordingListScript>();
        script->cacheKinds = recordingCacheKinds;
        script->textureNoneSprite = eng::Resources::LoadSprite("Items/None");
        script->sceneSprite = eng::Resources::LoadSprite("UI/BadgeChosen");
        BuildItemListPanel(canvas->transform(), script);
    }

    /// The list-test scene, started, with its cache passes done.
    ListTestSceneScript* OpenListTest() {
        LoadScene(ListTestSceneScript::kSceneName);
        eng::GameObject* go = eng::GameObject::Find("ListTestSceneScript");
        auto* script = go ? go->GetComponent<ListTestSceneScript>() : nullptr;
        EXPECT_NE(script, nullptr);
        if (script) WaitForCachePasses(*script);
        return script;
    }
    /// The recording scene, started (its cache passes still running).
    RecordingListScript* OpenRecording(std::vector<ResourceItemType> cacheKinds = {}, bool withCharacter = false) {
        recordingCacheKinds = std::move(cacheKinds);
        recordingWithCharacter = withCharacter;
        LoadScene("ListsRecording");
        eng::GameObject* go = eng::GameObject::Find("RecordingListScript");
        auto* script = go ? go->GetComponent<RecordingListScript>() : nullptr;
        EXPECT_NE(script, nullptr);
        return script;
    }

    void WaitForCachePasses(SceneScriptWithItemList& script) {
        for (int i = 0; i < 300 && script.runningCacheStatePasses() > 0; ++i)
            engine->Step();
        EXPECT_EQ(script.runningCacheStatePasses(), 0);
    }
    void WaitForLoads() {
        for (int i = 0; i < 600 && eng::AssetSystem::PendingLoads() > 0; ++i)
            engine->Step();
        Frames(2);
    }

    static eng::ScrollList& ListOf(SceneScriptWithItemList& script) { return *script.itemScroller->listMemberScroller; }
    /// The cell at (row, slot) of a live row; nullptr when the row is not alive.
    static ItemCellView* CellAt(SceneScriptWithItemList& script, int row, int slot) {
        eng::GameObject* view = ListOf(script).GetViewAtRow(row);
        ItemRowView* rowView = view ? view->GetComponent<ItemRowView>() : nullptr;
        if (!rowView || slot >= int(rowView->itemList.size())) return nullptr;
        return rowView->itemList[size_t(slot)].get();
    }
    /// The records of a kind in the current child's catalogue.
    static const std::vector<ResourceItemProperty>& Records(ResourceItemType kind) {
        static std::shared_ptr<ResourceItemData> keep;
        keep = ResourceItemData::ForCharacter(GameDataState::instance ? GameDataState::instance->characterType
                                                                      : CharacterType::babyGirl);
        return static_cast<const ResourceItemData&>(*keep).GetListItemByResourceItemType(kind);
    }

    int networkErrors = 0;
    std::vector<std::string> logLines;
};

} // namespace game::testing
