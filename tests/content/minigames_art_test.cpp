// The mini-games' art as their scenes load it: every picture the code names exists, and the world pictures
// have the sizes the layouts are built around (100 pixels per world unit).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/png_codec.h"
#include "engine/skeleton/atlas.h"
#include "game/character/design_outfits.h"
#include "game/minigames/matching_garments.h"
#include "tests/content/content_fixture.h"

namespace content_tests {
namespace {

// Decodes the mini-games' pictures and opens their atlases from the built-in content folder, so a
// missing or misnamed asset fails here and not in a scene. Two tests fill a table of extensionless
// paths with pixel sizes and pass it to ExpectPictures. The design test follows a chain of lookups
// instead: a dress index gives a holder JSON, the holder names its atlas, and the atlas must
// contain the dress's region. The path is a borrowed pointer, so the text behind it must outlive
// the table.
struct Expected {
    const char* path;
    int width;
    int height;
};

/// Every picture is there at its size.
template <typename List> void ExpectPictures(const List& pictures) {
    for (const Expected& e : pictures) {
        eng::Image image;
        std::string error;
        // ASSERT leaves this helper at the first picture that cannot be read, so later entries go
        // unchecked; a wrong size is only recorded and the loop goes on.
        ASSERT_TRUE(eng::LoadPng(Builtin(std::string(e.path) + ".png"), image, &error)) << e.path << ": " << error;
        EXPECT_EQ(image.width(), e.width) << e.path;
        EXPECT_EQ(image.height(), e.height) << e.path;
    }
}

TEST(MiniGamesArt, EveryPictureTheScenesNameIsThereAtItsSize) {
    // At 100 pixels per world unit the 1200 x 620 sky covers 12 by 6.2 units, so a changed size
    // here also means a changed layout.
    const Expected pictures[] = {
        {"Scenes/MiniGames/Card_SkeinCatching", 280, 340}, {"Scenes/MiniGames/Card_CarDelivery", 280, 340},
        {"Scenes/MiniGames/Card_Matching", 280, 340},      {"Scenes/MiniGames/Card_Design", 280, 340},
        {"Scenes/MiniGames/TitleWin", 900, 260},           {"Scenes/MiniGames/TitleLose", 900, 260},
        {"Scenes/SkeinCatching/Skein0", 100, 100},         {"Scenes/SkeinCatching/Skein5", 100, 100},
        {"Scenes/SkeinCatching/SkeinSpecial", 110, 110},   {"Scenes/SkeinCatching/SkeinHeart", 110, 110},
        {"Scenes/SkeinCatching/HeartIcon", 110, 110},      {"Scenes/SkeinCatching/Basket", 260, 180},
        {"Scenes/SkeinCatching/Marker", 60, 170},          {"Scenes/SkeinCatching/Sky", 1200, 620},
        {"Scenes/SkeinCatching/Floor", 1200, 140},         {"Scenes/CarDelivery/Road", 925, 600},
        {"Scenes/CarDelivery/FinishLine", 90, 920},        {"Scenes/CarDelivery/DeliveryCar", 240, 130},
        {"Scenes/CarDelivery/Car_do", 230, 125},           {"Scenes/CarDelivery/Car_tim", 230, 125},
        {"Scenes/CarDelivery/Car_vang", 230, 125},         {"Scenes/CarDelivery/Car_xanh", 230, 125},
        {"Scenes/CarDelivery/Car_xanhduong", 230, 125},
    };
    ExpectPictures(pictures);
}

TEST(MiniGamesArt, MatchingHasBothVariantsOfPieceAndOutlineForEveryGarment) {
    std::vector<Expected> pictures = {{"Scenes/Matching/Backdrop", 1920, 1440},
                                      {"Scenes/Matching/Board", 1500, 470},
                                      {"Scenes/Matching/Strip", 1560, 300},
                                      {"Scenes/Matching/Slot", 220, 260},
                                      {"Scenes/Matching/Clock", 280, 120}};
    // The strings are all built before any pointer to them is taken: a push_back that reallocates
    // can move short strings and leave earlier c_str() pointers dangling.
    std::vector<std::string> paths;
    // Four paths for each garment, since two kinds meet two variants: PieceA/, PieceB/, OutlineA/
    // and OutlineB/, each followed by the garment's name.
    for (const char* name : game::kMatchingGarmentNames)
        for (const char* kind : {"Piece", "Outline"})
            for (const char* variant : {"A/", "B/"})
                paths.push_back(std::string("Scenes/Matching/") + kind + variant + name);
    for (const std::string& path : paths) {
        // The variant is read back from the path. The fixed folders contain no "B/", so this holds
        // as long as no garment name does either.
        const bool b = path.find("B/") != std::string::npos;
        const int size = b ? game::kMatchingPieceSizeB : game::kMatchingPieceSizeA;
        pictures.push_back({path.c_str(), size, size});
    }
    ExpectPictures(pictures);
}

TEST(MiniGamesArt, TheDesignGameShipsItsDressesAndItsPieceAtlases) {
    // The nine dress templates the game uses are built-in copies (it plays offline), each a holder whose body
    // atlas has the dress's region.
    for (int dress : game::kDressIndexList) {
        const std::string holderPath = Builtin(game::DesignDressPath(dress) + ".json");
        std::ifstream in(holderPath);
        ASSERT_TRUE(in) << holderPath;
        // With exceptions turned off, malformed JSON gives a discarded value, which the is_object
        // check below reports along with the path.
        const nlohmann::json holder = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(holder.is_object()) << holderPath;
        const std::string folder = Builtin("Scenes/Design/Dresses/");
        eng::AtlasOptions options;
        // Only region names are looked up, so the loader is asked to leave the textures out.
        options.loadTextures = false;
        // The holder gives its atlas relative to the dresses folder, and the name is used as it
        // stands, with no extension added.
        auto atlas = eng::Atlas::Load(folder + holder["atlasMainAsset"].get<std::string>(), options);
        ASSERT_TRUE(atlas) << dress;
        // Regions count from one while dress indices count from zero: index 4 needs the region
        // "dress5".
        EXPECT_TRUE(atlas->FindRegion("dress" + std::to_string(dress + 1))) << dress;
    }
    eng::AtlasOptions options;
    options.loadTextures = false;
    for (int i = 0; i < game::kDesignChoices; ++i) {
        // Each choice pairs an atlas with the region it must hold; a sticker, a belt and a lace
        // are checked for every index below kDesignChoices.
        const std::pair<std::string, std::string> pieces[] = {
            {game::DesignStickerAtlas(i), game::DesignStickerRegion(i)},
            {game::DesignBeltAtlas(i), game::DesignBeltRegion(i)},
            {game::DesignLaceAtlas(i), game::DesignLaceRegion(i)}};
        for (const auto& [path, region] : pieces) {
            // Unlike the dress holders, these helpers return a path without its extension.
            auto atlas = eng::Atlas::Load(Builtin(path + ".atlas"), options);
            ASSERT_TRUE(atlas) << path;
            EXPECT_TRUE(atlas->FindRegion(region)) << path << " " << region;
        }
    }
    for (const char* name : {"Backdrop", "Stage", "ModelPanel", "ResultPanel", "Tab_Dress", "Tab_Color", "Tab_Sticker",
                             "Tab_Belt", "Tab_Lace", "Cell", "Clock", "Eye", "Check", "BarBack", "BarFill"}) {
        eng::Image image;
        // These pictures only have to decode; their sizes are not checked. EXPECT lets one run
        // report every one that fails.
        EXPECT_TRUE(eng::LoadPng(Builtin(std::string("Scenes/Design/") + name + ".png"), image)) << name;
    }
}

} // namespace
} // namespace content_tests
