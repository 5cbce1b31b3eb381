// The item catalogue and the outfit tables as generated into the build's content: list look-ups by kind,
// record fields, addresses and paths, per-child lists, and damaged catalogue files.
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "game/items/data_scale_civil.h"
#include "game/items/resource_item_data.h"
#include "tests/game/core/data_fixture.h"
#include "tests/game/game_fixture.h"

namespace game {
namespace {

using T = ResourceItemType;
// The catalogue files are generated during the build and not kept beside the sources, so these
// tests need the content step to have run. The macro holds the build folder, and wrapping it in
// std::string is what lets + join the rest.
const std::string kBuiltin = std::string(TAILOR_BINARY_DIR) + "/content/builtin";

// Runs the catalogue against the generated content without an engine. Tests that load sprites use
// CatalogueSpriteTest further down instead, since those need a GL context.
class CatalogueTest : public testing::DataTest {
protected:
    // The cache is dropped once the root points at the generated content, so a catalogue read
    // under another root by an earlier test is not handed out here. Every test therefore starts
    // with nothing loaded.
    void SetUp() override {
        DataTest::SetUp();
        eng::Resources::SetRoot(kBuiltin);
        ResourceItemData::ClearCache();
    }
    // Undoes SetUp in reverse, with the base fixture last. Without the cache being cleared,
    // catalogues loaded here could be seen by tests that use another root.
    void TearDown() override {
        ResourceItemData::ClearCache();
        eng::Resources::SetRoot("");
        DataTest::TearDown();
    }
};

TEST_F(CatalogueTest, ListSizesPerCatalogue) {
    struct Case {
        T type;
        size_t master, girl, boy;
    };
    // Columns are the master list, then the girl's, then the boy's. A garment kind belongs to one
    // child and is empty for the other: Girl_Dress has 18 in the master and for the girl, 0 for
    // the boy. The kinds both children share have the same size in all three. Adding content to
    // the game means changing the row here.
    const Case cases[] = {
        {T::Boy_Shirt, 12, 0, 12},
        {T::Boy_Trouser, 12, 0, 12},
        {T::Boy_Suit, 12, 0, 12},
        {T::Girl_Dress, 18, 18, 0},
        {T::Girl_Trouser, 24, 24, 0},
        {T::Girl_Shirt, 12, 12, 0},
        {T::Girl_Skirt, 12, 12, 0},
        {T::Pattern, 30, 30, 30},
        {T::ClothesColor, 24, 24, 24},
        {T::ClothesMaterial, 20, 20, 20},
        {T::ClothesTexture, 20, 20, 20},
        {T::DecorateItem_Vehicle, 15, 15, 15},
        {T::DecorateItem_Lace, 15, 15, 15},
        {T::Background, 12, 12, 12},
        {T::PhotoSticker, 24, 24, 24},
        {T::PoseAnim, 9, 9, 9},
        {T::ParticleEffect, 11, 11, 11},
        {T::Frame, 12, 12, 12},
        {T::GallerySticker, 24, 24, 24},
        {T::Needle, 8, 8, 8},
        {T::Clew, 12, 12, 12},
    };
    auto master = ResourceItemData::Master();
    auto girl = ResourceItemData::ForCharacter(CharacterType::babyGirl);
    auto boy = ResourceItemData::ForCharacter(CharacterType::babyBoy);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ResourceItemTypeName(c.type)));
        EXPECT_EQ(master->GetListItemByResourceItemType(c.type).size(), c.master);
        EXPECT_EQ(girl->GetListItemByResourceItemType(c.type).size(), c.girl);
        EXPECT_EQ(boy->GetListItemByResourceItemType(c.type).size(), c.boy);
    }
    // Reading the three catalogues must not log anything, so a record skipped in the generated
    // files shows up here even if the counts were adjusted to fit.
    EXPECT_EQ(LogCount(), 0u);
}

TEST_F(CatalogueTest, KindsWithoutAListGiveAnEmptyList) {
    auto master = ResourceItemData::Master();
    // None plus a sample and a default kind for each of the seven clothes types makes 15 kinds
    // that have no list of their own.
    std::vector<T> kinds = {T::None};
    for (int k = 0; k < 7; ++k) {
        kinds.push_back(GarmentSampleType(ClothesType(k)));
        kinds.push_back(GarmentDefaultType(ClothesType(k)));
    }
    for (T type : kinds) {
        SCOPED_TRACE(std::string(ResourceItemTypeName(type)));
        EXPECT_FALSE(ResourceItemData::HasList(type));
        // The call returns a reference that can be written to, even for a kind without a list. The
        // push_back below goes through that reference, and the next call must still give an empty
        // list.
        auto& list = master->GetListItemByResourceItemType(type);
        EXPECT_TRUE(list.empty());
        list.push_back({}); // a caller that fills it does not leave anything for the next one
        EXPECT_TRUE(master->GetListItemByResourceItemType(type).empty());
        EXPECT_EQ(master->GetItem(type, 0), nullptr);
        EXPECT_EQ(master->GetThumbnailPath(type, 0), "");
    }
    // A kind with a list hands out the list itself.
    auto& patterns = master->GetListItemByResourceItemType(T::Pattern);
    // Addresses are compared, not contents, to show that the caller gets the catalogue's own
    // member and no copy. Needle and Clew are checked too because their members carry an extra
    // Decorate_ in the name.
    EXPECT_EQ(&patterns, &master->ListItem_Pattern);
    EXPECT_EQ(&master->GetListItemByResourceItemType(T::Needle), &master->ListItem_Decorate_Needle);
    EXPECT_EQ(&master->GetListItemByResourceItemType(T::Clew), &master->ListItem_Decorate_Clew);
}

TEST_F(CatalogueTest, RecordsCarryTheirNameIndexKindAndShippingFlags) {
    for (auto catalogue : {ResourceItemData::Master(), ResourceItemData::ForCharacter(CharacterType::babyGirl),
                           ResourceItemData::ForCharacter(CharacterType::babyBoy)}) {
        // Going through the catalogue's own table of lists means a newly added list is checked
        // without touching this test.
        for (const auto& field : ResourceItemData::ListFields()) {
            const auto& list = catalogue->GetListItemByResourceItemType(field.type);
            for (size_t i = 0; i < list.size(); ++i) {
                const ResourceItemProperty& r = list[i];
                SCOPED_TRACE(r.itemName);
                EXPECT_EQ(r.itemType, field.type);
                // The name doubles as the item's address, built from the kind's prefix and the
                // index: Pattern with index 12 gives Pattern_12.
                EXPECT_EQ(r.itemName, ResourceItemData::GetItemAddress(field.type, r.itemIndex));
                EXPECT_EQ(r.itemIndex, int(i)); // nothing is removed or shared unevenly in the generated lists
                // Items 0 to 2 of each kind are default items and not on the cloud; from item 3 on
                // it is the other way round.
                EXPECT_EQ(r.IsDefaultItem, r.itemIndex < 3);
                EXPECT_EQ(r.IsOnCloud, r.itemIndex >= 3);
                EXPECT_EQ(r.EventName, "N");
                EXPECT_FALSE(r.isRemoved);
            }
        }
    }
}

TEST_F(CatalogueTest, AddressesPathsAndChildKinds) {
    struct Prefix {
        T type;
        const char* prefix;
    };
    for (const Prefix& p : {Prefix{T::Background, "Background_"}, Prefix{T::DecorateItem_Lace, "DecorateItem_Lace_"},
                            Prefix{T::Needle, "Needle_"}, Prefix{T::Girl_Skirt, "Girl_Skirt_"}})
        EXPECT_EQ(ResourceItemData::GetItemTypePrefixString(p.type), p.prefix);
    EXPECT_EQ(ResourceItemData::GetItemAddress(T::Pattern, 12), "Pattern_12");

    auto boy = ResourceItemData::ForCharacter(CharacterType::babyBoy);
    using CL = std::vector<CharacterType>;
    struct Case {
        T type;
        int position;
        const char* thumbnail;
        const char* picture;
        CL children;
    };
    // Positions count from 0, so 29 is the last of 30 patterns and 11 the last of 12 clews. A
    // position outside the list, or a kind the child lacks, gives empty paths and no children. The
    // children are compared in order, girl before boy.
    const Case cases[] = {
        {T::Boy_Shirt,
         0,
         "Items/Boy_Shirt/Thumbnail/Boy_Shirt_0",
         "Items/Boy_Shirt/Boy_Shirt_0",
         {CharacterType::babyBoy}},
        {T::Pattern,
         29,
         "Items/Pattern/Thumbnail/Pattern_29",
         "Items/Pattern/Pattern_29",
         {CharacterType::babyGirl, CharacterType::babyBoy}},
        {T::Clew,
         11,
         "Items/Clew/Thumbnail/Clew_11",
         "Items/Clew/Clew_11",
         {CharacterType::babyGirl, CharacterType::babyBoy}},
        {T::Pattern, 30, "", "", {}}, // past the end
        {T::Pattern, -1, "", "", {}},
        {T::Girl_Dress, 0, "", "", {}}, // the boy has no dresses
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ResourceItemTypeName(c.type)) + " " + std::to_string(c.position));
        EXPECT_EQ(boy->GetThumbnailPath(c.type, c.position), c.thumbnail);
        EXPECT_EQ(boy->GetItemPath(c.type, c.position), c.picture);
        EXPECT_EQ(boy->GetListCharacterForItem(c.type, c.position), c.children);
    }
    // Looks up the other way, from an item's index to its place in the list, with -1 when no
    // record has that index.
    EXPECT_EQ(boy->PositionOfItemIndex(T::Pattern, 12), 12);
    EXPECT_EQ(boy->PositionOfItemIndex(T::Pattern, 99), -1);
}

TEST_F(CatalogueTest, PositionsFollowTheListWhileIndicesStay) {
    // A per-child list where the girl lacks item 1 and item 2 is removed: records keep their indices, the
    // list position (ItemIndexForCharacter) is where the record stands.
    const auto json = nlohmann::json::parse(R"({
        "formatVersion": 1, "FilePathDictionary": {"Pattern": "Items/Pattern/"},
        "ListItem_Pattern": [
            {"itemName": "Pattern_0", "itemIndex": 0, "itemType": "Pattern", "CharacterList": ["babyGirl"]},
            {"itemName": "Pattern_2", "itemIndex": 2, "itemType": "Pattern", "isRemoved": true},
            {"itemName": "Pattern_3", "itemIndex": 3, "itemType": "Pattern", "IsOnCloud": false}]})");
    std::string error;
    auto data = ResourceItemData::FromJson(json, error);
    ASSERT_TRUE(data) << error;
    // The records stand in the order 0, 2, 3, so index 3 is found at position 2. The removed
    // record still takes up position 1; dropping it while loading would shift everything after it.
    EXPECT_EQ(data->PositionOfItemIndex(T::Pattern, 3), 2);
    EXPECT_TRUE(data->GetItem(T::Pattern, 1)->isRemoved);
    EXPECT_EQ(data->GetItem(T::Pattern, 2)->itemIndex, 3);
    EXPECT_FALSE(data->GetItem(T::Pattern, 2)->IsOnCloud);
    EXPECT_TRUE(data->GetItem(T::Pattern, 1)->IsOnCloud); // the record's defaults
    EXPECT_EQ(data->GetItem(T::Pattern, 1)->EventName, "N");
    // The path takes the folder from FilePathDictionary, adds Thumbnail/ and ends with the
    // record's name. Position 2 gives Pattern_3, since the name comes from the record and not from
    // the position.
    EXPECT_EQ(data->GetThumbnailPath(T::Pattern, 2), "Items/Pattern/Thumbnail/Pattern_3");
}

TEST_F(CatalogueTest, DamagedCatalogueGivesAnEmptyCatalogueAndOneClearError) {
    // Faults in the file's structure, which reject the whole catalogue: an array at the top,
    // another format version, no path dictionary, an unknown kind in the dictionary, and a list
    // that is an object. A fault inside a single record is handled differently, as the next test
    // shows.
    const char* damaged[] = {
        R"([])",
        R"({"formatVersion": 2, "FilePathDictionary": {}})",
        R"({"ListItem_Pattern": []})",
        R"({"FilePathDictionary": {"Hat": "Items/Hat/"}})",
        R"({"FilePathDictionary": {}, "ListItem_Pattern": {}})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(ResourceItemData::FromJson(nlohmann::json::parse(text), error));
        EXPECT_FALSE(error.empty());
    }

    // Through the resources, from a root holding a damaged file and one that is not JSON at all.
    const std::string root = dir + "/builtin";
    // An ofstream does not create missing folders, so the folder has to exist before the files are
    // written. Each stream below is a temporary, closed at the end of its statement, so the text
    // is on disk before the catalogue is read.
    std::filesystem::create_directories(root + "/Catalogue");
    std::ofstream(root + "/Catalogue/ResourceItemData.json") << R"({"FilePathDictionary": {}, "ListItem_Frame": 3})";
    std::ofstream(root + "/Catalogue/ResourceItemData_babyGirl.json") << "{\"ListItem";
    // The root moves without clearing the cache. That works because SetUp cleared it and only
    // FromJson has been used since; a catalogue fetched earlier in this test could be returned in
    // place of the damaged one.
    eng::Resources::SetRoot(root);
    ClearLog();
    auto master = ResourceItemData::Master();
    // Callers get a usable empty catalogue and not a null pointer, so the look-ups below can go
    // straight through it.
    EXPECT_TRUE(master->IsEmpty());
    EXPECT_EQ(LogLinesWith("ListItem_Frame"), 1u);
    EXPECT_TRUE(master->GetListItemByResourceItemType(T::Frame).empty());
    EXPECT_EQ(master->GetThumbnailSprite(T::Frame, 0), nullptr);
    EXPECT_TRUE(ResourceItemData::ForCharacter(CharacterType::babyGirl)->IsEmpty());
    EXPECT_TRUE(ResourceItemData::ForCharacter(CharacterType::babyBoy)->IsEmpty()); // missing file
}

TEST_F(CatalogueTest, ABadRecordIsSkippedWithALineNamingItAndTheRestLoad) {
    // Good records around every kind of bad one: each bad one costs only itself.
    const auto json = nlohmann::json::parse(R"({
        "formatVersion": 1, "FilePathDictionary": {"Pattern": "Items/Pattern/"},
        "ListItem_Pattern": [
            {"itemName": "Pattern_0", "itemIndex": 0, "itemType": "Pattern"},
            {"itemIndex": 1, "itemType": "Pattern"},
            {"itemName": "Pattern_2", "itemIndex": -1, "itemType": "Pattern"},
            {"itemName": "Frame_3", "itemIndex": 3, "itemType": "Frame"},
            {"itemName": "Pattern_4", "itemIndex": 4, "itemType": "Pattern", "IsOnCloud": 1},
            {"itemName": "Pattern_5", "itemIndex": 5, "itemType": "Pattern", "CharacterList": ["babyCat"]},
            {"itemName": "Pattern_6", "itemIndex": 6},
            "Pattern_7",
            {"itemName": "Pattern_8", "itemIndex": 8, "itemType": "Pattern"}],
        "ListItem_Frame": [{"itemName": "Frame_0", "itemIndex": 0, "itemType": "Frame"}]})");
    ClearLog();
    std::string error;
    auto data = ResourceItemData::FromJson(json, error);
    ASSERT_TRUE(data) << error;
    const auto& patterns = data->GetListItemByResourceItemType(T::Pattern);
    // Of the nine entries, the first and last are good. The seven between have, in order: no name,
    // a negative index, another list's kind, a number for a flag, an unknown child, no kind, and a
    // plain string for a record.
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[0].itemName, "Pattern_0");
    EXPECT_EQ(patterns[1].itemName, "Pattern_8");
    EXPECT_EQ(data->GetListItemByResourceItemType(T::Frame).size(), 1u);
    EXPECT_EQ(LogLinesWith("ListItem_Pattern record"), 7u);
    // A record with a name is reported by that name. Entries 1 and 7 have none, so their line
    // gives the place in the array, counted from 0.
    for (const char* named : {"record 1 ", "Pattern_2", "Frame_3", "Pattern_4", "Pattern_5", "Pattern_6", "record 7 "})
        EXPECT_EQ(LogLinesWith(named), 1u) << named;
}

TEST_F(CatalogueTest, OutfitTablesLoadAsKeyUnderscoreValue) {
    DataScaleCivil tables = DataScaleCivil::LoadFromResources();
    ASSERT_FALSE(tables.dataCivil.empty());
    ASSERT_FALSE(tables.dataScaleBone.empty());
    for (const std::string& entry : tables.dataCivil) {
        // The split is at the first underscore, so a key must not contain one. With no underscore,
        // find gives npos, adding 1 wraps to 0, and the whole entry is compared as the value.
        const std::string value = entry.substr(entry.find('_') + 1);
        EXPECT_TRUE(value == "True" || value == "False") << entry;
    }
    for (const std::string& entry : tables.dataScaleBone) {
        const std::string value = entry.substr(entry.find('_') + 1); // the key has commas of its own
        // Four commas mean five parts in the value.
        EXPECT_EQ(std::count(value.begin(), value.end(), ','), 4) << entry;
    }

    std::string error;
    // Both tables must be present, and their entries must be strings: the first text has a number
    // in dataCivil, the second lacks dataScaleBone.
    EXPECT_FALSE(DataScaleCivil::FromJson(nlohmann::json::parse(R"({"dataCivil": [1], "dataScaleBone": []})"), error));
    EXPECT_FALSE(DataScaleCivil::FromJson(nlohmann::json::parse(R"({"dataCivil": []})"), error));
    ClearLog();
    // A missing file gives empty tables and at least one log line.
    EXPECT_TRUE(DataScaleCivil::LoadFromResources("Catalogue/NoSuchTables").dataCivil.empty());
    EXPECT_GE(LogCount(), 1u);
}

// Sprites need the GL context: a real headless engine.
class CatalogueSpriteTest : public game::testing::GameTest {};

TEST_F(CatalogueSpriteTest, ThumbnailsLoadFromTheBuiltinResources) {
    // This fixture does not share CatalogueTest's SetUp and TearDown, so the test clears the cache
    // itself before and after.
    ResourceItemData::ClearCache();
    auto boy = ResourceItemData::ForCharacter(CharacterType::babyBoy);
    auto thumb = boy->GetThumbnailSprite(T::Boy_Shirt, 0);
    // An ASSERT, because the next line dereferences the sprite.
    ASSERT_NE(thumb, nullptr);
    EXPECT_GT(thumb->rect().width, 0);
    EXPECT_EQ(boy->GetThumbnailSprite(T::Boy_Shirt, 12), nullptr); // past the end
    EXPECT_EQ(boy->GetThumbnailSprite(T::Girl_Dress, 0), nullptr); // not the boy's
    ResourceItemData::ClearCache();
}

} // namespace
} // namespace game
