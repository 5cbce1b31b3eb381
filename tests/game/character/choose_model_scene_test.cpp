// The choose-model scene as the player meets it: the next button waiting for each garment to load (also a
// remote one, and offline), the tabs per garment kind, the kind chosen before, the wardrobe shortcut, the
// guided first visit and where the child stands.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle.h"
#include "engine/assets/sha256.h"
#include "engine/platform/files.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui_image.h"
#include "game/character/atlas_region_loader.h"
#include "game/character/choose_model_scene_script.h"
#include "game/character/item_group_button.h"
#include "game/core/game_data_state.h"
#include "game/core/preference_keys.h"
#include "game/items/item_cell_view.h"
#include "game/items/resource_item_data.h"
#include "tests/game/character/choose_fixture.h"

namespace game::testing {
namespace {

using RT = ResourceItemType;

class ChooseModelSceneTest : public ChooseTest {
protected:
    static ChooseModelSceneScript* Scene() { return ChooseModelSceneScript::instance; }
    static eng::Button* Next() { return Scene()->nextButton.get(); }
    void WaitForCacheStates() {
        for (int i = 0; i < 600 && Scene()->runningCacheStatePasses() > 0; ++i)
            Frames(1);
        ASSERT_EQ(Scene()->runningCacheStatePasses(), 0);
    }
    /// What the child wears in a slot ("" for nothing).
    static std::string Wears(const std::string& slot) {
        eng::Skeleton* skeleton = AtlasRegionLoader::instance->skeleton();
        eng::Slot* s = skeleton ? skeleton->FindSlot(slot) : nullptr;
        return s && s->attachment() ? s->attachment()->name : "";
    }
    static bool Picked(RT kind, int index) {
        return GameDataState::currentSelectedClothesItemType == kind &&
               GameDataState::currentSelectedClothesItemIndex == index;
    }
    /// Presses a garment cell and steps until its Model change has finished; checks the next button is
    /// unusable on every frame until then. Returns whether the download indicator showed meanwhile.
    bool PressAndWaitForTheChange(const std::string& cell, RT kind, int index) {
        eng::Button* button = ButtonNamed(cell);
        EXPECT_TRUE(button) << cell;
        if (!button) return false;
        button->Press();
        bool indicator = false;
        // A download is checked and decoded on workers: wait in wall time (a busy machine), at most 20 s.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int i = 0; !Picked(kind, index) && std::chrono::steady_clock::now() < until; ++i) {
            EXPECT_FALSE(Next()->interactable()) << "frame " << i;
            indicator = indicator || GameManager::instance->loadingPanel->activeSelf();
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(Picked(kind, index)) << cell;
        return indicator;
    }
};

TEST_F(ChooseModelSceneTest, NextWaitsForEveryModelChangeAlsoWhileARemoteGarmentDownloads) {
    OpenChooseModel(CharacterType::babyGirl);
    WaitForCacheStates();
    Script("tap Tab_Girl_Dress");
    EXPECT_FALSE(Next()->interactable());
    struct Case {
        const char* cell;
        int index;
        bool remote;
    };
    // Dresses 0-2 ship with the game; the others download first (with the loading indicator).
    for (const Case c :
         {Case{"Girl_Dress_1", 1, false}, Case{"Girl_Dress_5", 5, true}, Case{"Girl_Dress_0", 0, false}}) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(PressAndWaitForTheChange(c.cell, RT::Girl_Dress, c.index), c.remote);
        EXPECT_TRUE(Next()->interactable());
        EXPECT_EQ(Wears("dress"), "clothes/dress" + std::to_string(c.index + 1));
        ASSERT_TRUE(AtlasRegionLoader::instance->atlasHolder);
    }
}

TEST_F(ChooseModelSceneTest, QuickPressesOnSeveralGarmentsDressTheLastOneAndNextWaitsForIt) {
    OpenChooseModel(CharacterType::babyGirl);
    WaitForCacheStates();
    Script("tap Tab_Girl_Dress");
    // Three presses on consecutive frames, the slow download first or last: whichever load ends first, the
    // child ends in the garment pressed last and next stays unusable until that one is on.
    struct Case {
        std::vector<const char*> cells;
        int last;
    } cases[] = {{{"Girl_Dress_1", "Girl_Dress_2", "Girl_Dress_4"}, 4},
                 {{"Girl_Dress_3", "Girl_Dress_0", "Girl_Dress_2"}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells.back());
        for (const char* cell : c.cells) {
            ASSERT_TRUE(ButtonNamed(cell)) << cell;
            ButtonNamed(cell)->Press();
            Frames(1);
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Next()->interactable() && std::chrono::steady_clock::now() < until) {
            EXPECT_NE(Wears("dress"), "clothes/dress" + std::to_string(c.last + 1)) << "next is late";
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(Next()->interactable());
        EXPECT_EQ(Wears("dress"), "clothes/dress" + std::to_string(c.last + 1));
        EXPECT_TRUE(Picked(RT::Girl_Dress, c.last));
        // The earlier presses' loads end later still and change nothing.
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(Wears("dress"), "clothes/dress" + std::to_string(c.last + 1));
        EXPECT_TRUE(Picked(RT::Girl_Dress, c.last));
        EXPECT_TRUE(Next()->interactable());
    }
}

class OfflineChooseModelSceneTest : public ChooseModelSceneTest {
protected:
    void Configure(eng::EngineOptions& options) override { options.offline = true; }
};

TEST_F(OfflineChooseModelSceneTest, ARemoteGarmentShowsTheNetworkErrorAndNextStaysUnusable) {
    OpenChooseModel(CharacterType::babyGirl);
    WaitForCacheStates();
    Script("tap Tab_Girl_Dress");
    const std::string before = Wears("dress");
    ButtonNamed("Girl_Dress_5")->Press();
    Script("wait 0.5\n"
           "expect-active ErrorCloseButton true\n"
           "expect-text ErrorContent Please check your network connection !!!\n"
           "expect-interactable Next false");
    EXPECT_EQ(Wears("dress"), before);
    EXPECT_EQ(GameDataState::currentSelectedClothesItemIndex, -1);
    // A garment that ships with the game still goes on offline.
    Script("tap ErrorCloseButton\nwait 0.3");
    EXPECT_FALSE(PressAndWaitForTheChange("Girl_Dress_2", RT::Girl_Dress, 2));
    EXPECT_TRUE(Next()->interactable());
}

/// The build's content with one remote garment broken inside: Girl_Dress_5's bundle keeps its entries but
/// every picture in it is cut short, and the manifest lists the new file's size and hash, so the download
/// passes its checks and only building the garment fails.
class BrokenGarmentChooseModelSceneTest : public ChooseModelSceneTest {
protected:
    void Configure(eng::EngineOptions& options) override {
        namespace fs = std::filesystem;
        const std::string real = std::string(TAILOR_BINARY_DIR) + "/content";
        const std::string root = TestDir() + "/content";
        fs::create_directories(root + "/remote");
        fs::create_directory_symlink(real + "/builtin", root + "/builtin");
        fs::create_directory_symlink(real + "/bundles", root + "/bundles");
        auto manifestText = eng::Files::ReadAllText(real + "/manifest.json");
        ASSERT_TRUE(manifestText);
        nlohmann::json manifest = nlohmann::json::parse(*manifestText);
        const std::string bundleName = manifest["assets"]["Girl_Dress_5"]["bundle"];
        nlohmann::json& info = manifest["bundles"][bundleName];
        const std::string file = info["file"];
        for (const auto& entry : fs::directory_iterator(real + "/remote"))
            if (entry.path().filename() != file)
                fs::create_symlink(entry.path(), root + "/remote/" + entry.path().filename().string());
        auto bytes = eng::Files::ReadAllBytes(real + "/remote/" + file);
        ASSERT_TRUE(bytes);
        auto bundle = eng::Bundle::Parse(std::move(*bytes), bundleName);
        ASSERT_TRUE(bundle);
        std::vector<eng::Bundle::Source> entries;
        int pictures = 0;
        for (const auto& [address, asset] : manifest["assets"].items()) {
            if (asset["bundle"] != bundleName) continue;
            const std::string name = asset["entry"];
            const auto span = bundle->Find(name);
            std::vector<uint8_t> data(span.begin(), span.end());
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) {
                data.resize(std::min<size_t>(data.size(), 60)); // the header and no pixels
                ++pictures;
            }
            entries.push_back({name, std::move(data)});
        }
        ASSERT_GT(pictures, 0);
        const std::vector<uint8_t> broken = eng::Bundle::Write(entries);
        ASSERT_TRUE(eng::Files::WriteAllBytes(root + "/remote/" + file, broken));
        info["size"] = broken.size();
        info["sha256"] = eng::Sha256::HexOf(broken);
        ASSERT_TRUE(eng::Files::WriteAllText(root + "/manifest.json", manifest.dump()));
        options.contentRoot = root;
    }
    static ItemCellView* Cell(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go ? go->GetComponent<ItemCellView>() : nullptr;
    }
};

// A garment whose bundle arrives whole but cannot be built shows the error popup, gives the tick back to the
// garment still on, leaves next as it was, and the scene goes on working.
TEST_F(BrokenGarmentChooseModelSceneTest, AGarmentThatCannotBeBuiltShowsThePopupAndUnticks) {
    OpenChooseModel(CharacterType::babyGirl);
    WaitForCacheStates();
    Script("tap Tab_Girl_Dress");
    PressAndWaitForTheChange("Girl_Dress_1", RT::Girl_Dress, 1);
    ASSERT_TRUE(Next()->interactable());
    const std::string before = Wears("dress");

    ButtonNamed("Girl_Dress_5")->Press();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Active("ErrorCloseButton") && std::chrono::steady_clock::now() < until) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Script("expect-active ErrorCloseButton true\n"
           "expect-text ErrorContent Please check your network connection !!!\n"
           "expect-interactable Next true");
    EXPECT_EQ(Wears("dress"), before);
    EXPECT_TRUE(Picked(RT::Girl_Dress, 1));
    ASSERT_TRUE(Cell("Girl_Dress_5") && Cell("Girl_Dress_1"));
    EXPECT_FALSE(Cell("Girl_Dress_5")->itemData->IsCurrentChosen);
    EXPECT_FALSE(Cell("Girl_Dress_5")->chosenBadge->activeSelf());
    EXPECT_TRUE(Cell("Girl_Dress_1")->itemData->IsCurrentChosen) << "the tick is back on the garment worn";
    EXPECT_FALSE(GameManager::instance->loadingPanel->activeSelf());

    // Still usable: the popup closes and another garment goes on.
    Script("tap ErrorCloseButton\nwait 0.3");
    PressAndWaitForTheChange("Girl_Dress_2", RT::Girl_Dress, 2);
    EXPECT_TRUE(Next()->interactable());
    EXPECT_EQ(Wears("dress"), "clothes/dress3");
}

TEST_F(ChooseModelSceneTest, EachTabListsItsKindAndOnlyTheChildsTabsShow) {
    struct Case {
        CharacterType child;
        std::vector<RT> kinds; // in tab order
    };
    const Case cases[] = {
        {CharacterType::babyGirl, {RT::Girl_Dress, RT::Girl_Shirt, RT::Girl_Skirt, RT::Girl_Trouser}},
        {CharacterType::babyBoy, {RT::Boy_Shirt, RT::Boy_Suit, RT::Boy_Trouser}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(CharacterTypeName(c.child)));
        OpenChooseModel(c.child);
        const auto& tabs = Scene()->groupButtons;
        ASSERT_EQ(tabs.size(), 4u);
        for (size_t t = c.kinds.size(); t < tabs.size(); ++t)
            EXPECT_FALSE(tabs[t]->gameObject()->activeSelf());
        // Tap them in reverse order, so each tap changes the kind.
        for (int g = int(c.kinds.size()) - 1; g >= 0; --g) {
            const RT kind = c.kinds[size_t(g)];
            const std::string name(ResourceItemTypeName(kind));
            SCOPED_TRACE(name);
            Script("tap Tab_" + name);
            EXPECT_EQ(Scene()->pickedGroup(), g);
            EXPECT_EQ(Scene()->lastListItemType, kind);
            const auto catalogue = ResourceItemData::ForCharacter(c.child);
            EXPECT_EQ(Scene()->itemDataList.size(), catalogue->GetListItemByResourceItemType(kind).size());
            EXPECT_TRUE(Active(name + "_0"));
            for (size_t t = 0; t < c.kinds.size(); ++t) {
                ItemGroupButton* tab = tabs[t].get();
                const bool chosen = int(t) == g;
                EXPECT_EQ(tab->selfImage->sprite(), chosen ? tab->activeSprite : tab->deactiveSprite) << t;
                EXPECT_EQ(tab->iconImage->sprite(),
                          (chosen ? tab->activeIconSpriteDict : tab->deactiveIconSpriteDict)[c.child])
                    << t;
                EXPECT_EQ(tab->gameObject()->rectTransform()->anchoredPosition(), tab->positionList[size_t(g)]) << t;
            }
        }
    }
}

TEST_F(ChooseModelSceneTest, TheKindChosenBeforeOpensWithItsGarmentMarked) {
    struct Case {
        CharacterType child;
        RT chosenKind;
        int chosenIndex;
        RT opens;
        int marked; // list position of the marked entry, -1 for none
    };
    const Case cases[] = {
        {CharacterType::babyGirl, RT::Girl_Skirt, 4, RT::Girl_Skirt, 4},
        {CharacterType::babyBoy, RT::Boy_Trouser, 2, RT::Boy_Trouser, 2},
        // The shop drew a kind of the other child: the first tab opens rather than an empty book.
        {CharacterType::babyGirl, RT::Boy_Shirt, 1, RT::Girl_Dress, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ResourceItemTypeName(c.chosenKind)));
        GameDataState::SelectGarment(c.chosenKind, c.chosenIndex);
        OpenChooseModel(c.child);
        EXPECT_EQ(Scene()->lastListItemType, c.opens);
        int marked = -1;
        for (size_t i = 0; i < Scene()->itemDataList.size(); ++i)
            if (Scene()->itemDataList[i]->IsCurrentChosen) marked = int(i);
        EXPECT_EQ(marked, c.marked);
        // The child starts in its default clothes whatever was chosen before.
        EXPECT_EQ(Wears("shirt2"), "shirt0");
    }
}

TEST_F(ChooseModelSceneTest, WardrobeShortcutOnceTheWardrobeWasReached) {
    struct Case {
        std::optional<int> hasReachWardRobe;
        bool shortcut;
    };
    for (const Case c : {Case{std::nullopt, false}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(::testing::PrintToString(c.hasReachWardRobe));
        eng::Prefs::DeleteAll();
        if (c.hasReachWardRobe) SetPref(GameDataState::HasReachWardRobeScene, *c.hasReachWardRobe);
        GameDataState::lastSaveClothesName = "Girl_Dress_3_1234";
        OpenChooseModel(CharacterType::babyGirl);
        EXPECT_EQ(Active("GoToWardRobe"), c.shortcut);
        EXPECT_EQ(GameDataState::lastSaveClothesName, c.shortcut ? "" : "Girl_Dress_3_1234");
        if (c.shortcut) {
            GameDataState::instance->IsBackToModelScene = false;
            Script("tap GoToWardRobe\nwait-scene WardRobeScene 2");
            EXPECT_TRUE(GameDataState::instance->IsBackToModelScene);
        }
        Open(NameScene::HomeScene);
    }
}

TEST_F(ChooseModelSceneTest, GuidedFirstVisitAndLaterVisits) {
    struct Case {
        std::optional<int> hasReach, finishStep;
        bool guided;
        std::optional<int> atStart, afterAPick;
    };
    const Case cases[] = {
        // First visit: the hand over the list until the first press, whose report and hint end leave 3.
        {std::nullopt, 2, true, 2, 3},
        {1, std::nullopt, false, 4, 4},
        {1, 3, false, 4, 4},
        {1, 6, false, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.hasReach) + " / " + ::testing::PrintToString(c.finishStep));
        eng::Prefs::DeleteAll();
        if (c.hasReach) SetPref(GameDataState::HasReachChooseModelScene, *c.hasReach);
        if (c.finishStep) SetPref(GameDataState::FinishStepTutorial, *c.finishStep);
        OpenChooseModel(CharacterType::babyBoy);
        EXPECT_EQ(GameDataState::instance->IsOnTutorialMode, c.guided);
        EXPECT_EQ(Active("ListHand"), c.guided);
        EXPECT_EQ(eng::Prefs::GetInt(GameDataState::HasReachChooseModelScene, -1), 1);
        EXPECT_EQ(Pref::GetFinishStepTutorial(-1), c.atStart.value_or(-1));
        EXPECT_FALSE(Next()->interactable()); // on every visit until a garment has loaded

        Script("tap Tab_Boy_Shirt");
        PressAndWaitForTheChange("Boy_Shirt_0", RT::Boy_Shirt, 0);
        EXPECT_FALSE(Active("ListHand"));
        EXPECT_EQ(Pref::GetFinishStepTutorial(-1), c.afterAPick.value_or(-1));
        Open(NameScene::HomeScene);
    }
}

TEST_F(ChooseModelSceneTest, TheChildStandsInTheMiddleOfTheRoomLeftOfTheBook) {
    struct Case {
        float w, h, book, scale, x;
    };
    const Case cases[] = {
        {1920, 1080, 640, 1, -2.96296f}, // (1920 x 10 / 1080) x (640 / 1920 - 0.5)
        {1280, 720, 640, 0.95f, -2.81482f},
        {1024, 768, 640, 0.95f, -2.81482f}, // 4:3 shows the 16:9 view's width: the same place
        {2560, 1080, 640, 1, -2.96296f},    // 21:9: the wider view and the wider canvas keep it too
        {1920, 1080, 0, 1, 0},              // no book: the middle of the screen
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ChooseModelSceneScript::ModelX(c.w, c.h, c.book, c.scale), c.x, 1e-4f) << c.w << "x" << c.h;

    OpenChooseModel(CharacterType::babyGirl, 2);
    eng::Transform* model = Model()->transform();
    const float x = ChooseModelSceneScript::ModelX(1280, 720, 640, 0.95f);
    EXPECT_NEAR(model->localPosition().x, x, 1e-4f);
    EXPECT_NEAR(model->localPosition().y, -4.03f, 1e-5f);
    EXPECT_EQ(model->localScale().x, 0.56f);
    EXPECT_EQ(model->localScale().y, 0.56f);
    EXPECT_TRUE(Model()->activeInHierarchy());
    const eng::Vec3 shadow = Scene()->shadowOfCharacter->position();
    EXPECT_NEAR(shadow.x, x, 1e-4f);
    EXPECT_NEAR(shadow.y, -4.13f, 1e-5f);
}

} // namespace
} // namespace game::testing
