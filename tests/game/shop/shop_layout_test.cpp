// The shop's layout file: the generated one reads with both interiors, doors, bands and the grid; damaged
// or hostile files are refused with a reason, never half read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/shop/shop_layout.h"
#include "game/shop/shop_obstacles.h"

namespace game {
namespace {

// The file lies in the build tree, so the content has to be generated before these tests run.
const std::string kLayout = std::string(TAILOR_BINARY_DIR) + "/content/builtin/Scenes/Shop/layout.json";

TEST(ShopLayout, TheGeneratedLayoutDescribesBothInteriors) {
    std::string error;
    std::optional<ShopLayout> layout = ShopLayout::FromFile(kLayout, &error);
    ASSERT_TRUE(layout) << error;
    for (CharacterType kind : {CharacterType::babyGirl, CharacterType::babyBoy}) {
        const ShopInterior& room = layout->Interior(kind);
        EXPECT_GE(room.pieces.size(), 10u);
        ASSERT_EQ(room.keepers.size(), 2u);
        EXPECT_EQ(room.keepers[0].name, "Tailor");
        // Keepers are read by position, so their order in the file matters as well as their names.
        EXPECT_EQ(room.keepers[1].name, "Cashier");
        for (const ShopKeeperPlacement& k : room.keepers)
            EXPECT_FALSE(k.tapAnimations.empty()) << k.name;
        // A piece refers to its art by name, so each placement must resolve to an entry in the
        // layout's art.
        for (const ShopPiecePlacement& p : room.pieces)
            EXPECT_TRUE(layout->Art(p.piece)) << p.piece;
        EXPECT_FALSE(ShopObstacles(*layout, kind).polygons().empty());
    }
    EXPECT_EQ(layout->bubble.icons.size(), 7u);
    EXPECT_GT(layout->grid.nodeRadius, 0);
}

TEST(ShopLayout, DamagedFilesAreRefusedWithAReason) {
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    } cases[] = {
        {"not JSON", "{\"grid\": ", "not JSON"},
        {"a word for a number", R"({"grid": {"nodeRadius": "big"}})", "grid.nodeRadius"},
        {"a hostile grid", R"({"grid": {"gridWorldSize": [1e5, 10], "nodeRadius": 0.01}})", "grid"},
        {"no cells", R"({"grid": {"nodeRadius": 0}})", "grid"},
        {"a two-corner outline", R"({"pieces": {"Box": {"colliders": [[[0, 0], [1, 1]]]}}})", "Box"},
        {"bands out of order", R"({"interiors": {"boy": {"sortingBands": {"upper": -3, "lower": 1}}}})", "bands"},
        {"four orders", R"({"interiors": {"girl": {"sortingBands": {"orders": [1, 2, 3, 4]}}}})", "orders"},
        {"deep nesting", std::string(200, '[') + std::string(200, ']'), "deep"},
        {"a list for an object", R"({"door": [1, 2]})", "door"},
    };
    const std::string dir = std::string(TAILOR_BINARY_DIR) + "/artefacts/game/ShopLayout";
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir + "/damaged.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // FromFile opens it. Opening it also truncates the file, so nothing of the previous case
        // remains.
        std::ofstream(path, std::ios::binary) << c.text;
        // Declared afresh for each case, so a reason left by an earlier one cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(ShopLayout::FromFile(path, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    // The directory exists but nothing here writes this name, so the failure comes from reading
    // the file and not from parsing it.
    EXPECT_FALSE(ShopLayout::FromFile(dir + "/missing.json", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// Defaults apply field by field, not object by object: the JSON gives only door.inside, and
// door.outside in the same object must keep its built-in value.
TEST(ShopLayout, WhatALayoutLeavesOutKeepsTheShopsOwnValues) {
    std::optional<ShopLayout> layout = ShopLayout::FromJson(nlohmann::json::parse(R"({"door": {"inside": [-7, -1]}})"));
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->door.inside, (eng::Vec2{-7, -1}));
    EXPECT_EQ(layout->door.outside, (eng::Vec2{-12, -1.29f}));
    // The boy's and girl's rooms have different built-in sorting orders, so both are checked; one
    // shared default would fail one of them.
    EXPECT_EQ(layout->boy.sortingBands.orders, (std::array<int, 5>{1, 2, 4, 7, 11}));
    EXPECT_EQ(layout->girl.sortingBands.orders, (std::array<int, 5>{0, 3, 4, 10, 12}));
    EXPECT_FLOAT_EQ(layout->camera.maxSize, 7);
}

} // namespace
} // namespace game
