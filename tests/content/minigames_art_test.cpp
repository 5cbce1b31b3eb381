// The mini-games' art as their scenes load it: every picture the code names exists, and the world pictures
// have the sizes the layouts are built around (100 pixels per world unit).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/png_codec.h"
#include "game/minigames/matching_garments.h"
#include "tests/content/content_fixture.h"

namespace content_tests {
namespace {

struct Expected {
    const char* path;
    int width;
    int height;
};

TEST(MiniGamesArt, EveryPictureTheScenesNameIsThereAtItsSize) {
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
    for (const Expected& e : pictures) {
        eng::Image image;
        std::string error;
        ASSERT_TRUE(eng::LoadPng(Builtin(std::string(e.path) + ".png"), image, &error)) << e.path << ": " << error;
        EXPECT_EQ(image.width(), e.width) << e.path;
        EXPECT_EQ(image.height(), e.height) << e.path;
    }
}

TEST(MiniGamesArt, MatchingHasBothVariantsOfPieceAndOutlineForEveryGarment) {
    std::vector<Expected> pictures = {{"Scenes/Matching/Backdrop", 1920, 1440},
                                      {"Scenes/Matching/Board", 1500, 470},
                                      {"Scenes/Matching/Strip", 1560, 300},
                                      {"Scenes/Matching/Slot", 220, 260},
                                      {"Scenes/Matching/Clock", 280, 120}};
    std::vector<std::string> paths;
    for (const char* name : game::kMatchingGarmentNames)
        for (const char* kind : {"Piece", "Outline"})
            for (const char* variant : {"A/", "B/"})
                paths.push_back(std::string("Scenes/Matching/") + kind + variant + name);
    for (const std::string& path : paths) {
        const bool b = path.find("B/") != std::string::npos;
        const int size = b ? game::kMatchingPieceSizeB : game::kMatchingPieceSizeA;
        pictures.push_back({path.c_str(), size, size});
    }
    for (const Expected& e : pictures) {
        eng::Image image;
        std::string error;
        ASSERT_TRUE(eng::LoadPng(Builtin(std::string(e.path) + ".png"), image, &error)) << e.path << ": " << error;
        EXPECT_EQ(image.width(), e.width) << e.path;
        EXPECT_EQ(image.height(), e.height) << e.path;
    }
}

} // namespace
} // namespace content_tests
