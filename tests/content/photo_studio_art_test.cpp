// The photo studio's art as the studio uses it: every picture it loads is there at its size, and the
// preview frame's window lets the photo show through while the frame round it is solid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/png_codec.h"
#include "tests/content/content_fixture.h"

namespace content_tests {
namespace {

// Decodes the photo studio's pictures and checks their sizes, then samples the preview frame's
// alpha. StudioPictures builds the table of paths and sizes, and both tests read their files
// through Load. Paths are owned strings because many are put together in loops.
struct Sized {
    std::string path;
    int width, height;
};

std::vector<Sized> StudioPictures() {
    std::vector<Sized> all = {
        {"Scenes/Photo/Backdrop", 1920, 1080},     {"Scenes/Photo/Stage", 1000, 260},
        {"Scenes/Photo/Shadow", 400, 100},         {"Scenes/Photo/Bar", 1900, 250},
        {"Scenes/Photo/BarToggle", 120, 80},       {"Scenes/Photo/BarArrow", 56, 40},
        {"Scenes/Photo/CellBackground", 308, 212}, {"Scenes/Photo/CellBackgroundChosen", 308, 212},
        {"Scenes/Photo/ToolBar", 220, 540},        {"Scenes/Photo/Capture", 200, 200},
        {"Scenes/Photo/Accept", 170, 170},         {"Scenes/Photo/Cancel", 170, 170},
        {"Scenes/Photo/PreviewFrame", 1040, 800},  {"Scenes/Photo/Flash", 16, 16},
    };
    for (const char* tool : {"ScaleUp", "ScaleDown", "RotateLeft", "RotateRight", "Layer", "Delete"})
        all.push_back({std::string("Scenes/Photo/Tool_") + tool, 120, 120});
    // Four kinds, two children and two states make 16 tabs, such as "Tab_Background_Girl_Active".
    for (const char* kind : {"Background", "PhotoSticker", "PoseAnim", "ParticleEffect"})
        for (const char* child : {"_Girl", "_Boy"})
            for (const char* state : {"_Active", "_Inactive"})
                all.push_back({std::string("Scenes/Photo/Tab_") + kind + child + state, 120, 120});
    return all;
}

eng::Image Load(const std::string& path) {
    eng::Image image;
    std::string error;
    // EXPECT, because ASSERT cannot be used in a function that returns a value. After a failure
    // the caller still gets an image, so it must check the size before relying on the pixels.
    EXPECT_TRUE(eng::LoadPng(Builtin(path + ".png"), image, &error)) << path << ": " << error;
    return image;
}

TEST(PhotoStudioArt, EveryPictureTheStudioLoadsIsThereAtItsSize) {
    for (const Sized& s : StudioPictures()) {
        SCOPED_TRACE(s.path);
        const eng::Image image = Load(s.path);
        EXPECT_EQ(image.width(), s.width);
        EXPECT_EQ(image.height(), s.height);
    }
}

// The window is centred: (1040 - 920) / 2 and (800 - 680) / 2 both leave a 60-pixel border, so it
// spans columns 60 to 979. The clear samples are near the middle and two pixels inside three of
// its corners.
TEST(PhotoStudioArt, ThePreviewFramesWindowIsClearAndItsBorderSolid) {
    const eng::Image frame = Load("Scenes/Photo/PreviewFrame");
    // Stops before any pixel is read if the load failed or the width changed, as the sample points
    // are fixed for this width.
    ASSERT_EQ(frame.width(), 1040);
    // The 920 x 680 window in the middle (rows from the bottom: 60 .. 739).
    for (auto [x, y] : {std::pair{520, 400}, std::pair{62, 62}, std::pair{977, 737}, std::pair{62, 737}})
        EXPECT_EQ(frame.GetPixel32(x, y).a, 0) << x << ", " << y;
    // One point on each side, about halfway through the 60-pixel border: 30 on the near sides, 980
    // + 30 = 1010 on the right and 740 + 30 = 770 at the top.
    for (auto [x, y] : {std::pair{30, 400}, std::pair{520, 30}, std::pair{1010, 400}, std::pair{520, 770}})
        EXPECT_EQ(frame.GetPixel32(x, y).a, 255) << x << ", " << y;
}

} // namespace
} // namespace content_tests
