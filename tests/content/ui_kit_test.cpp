// The UI kit and the first scenes' art in the build's content (builtin/UI, builtin/Scenes): every picture the
// game loads is there at its size; the nine-sliced pieces stretch without distortion (everything that is not a
// straight run of edge sits inside the borders); icons are round faces with a white symbol and nothing
// around them; the pieces with a job (iris, hand, white squares, backdrops, cards) do it; and a second run of
// the families writes the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/core/palette.h"
#include "content/families/child_rigs.h"
#include "engine/platform/files.h"
#include "engine/render/png_codec.h"
#include "tests/content/content_fixture.h"

namespace content_tests {
namespace {

const std::vector<std::string> kIcons = {
    "Play",     "Next",    "Back",     "Home",       "StartOver",     "Settings",   "MusicOn",
    "MusicOff", "SoundOn", "SoundOff", "Info",       "Share",         "Gallery",    "MiniGames",
    "Accept",   "Delete",  "Undo",     "RotateLeft", "RotateRight",   "ZoomIn",     "ZoomOut",
    "Flip",     "Layer",   "ScaleUp",  "ScaleDown",  "ScrollForward", "ScrollBack", "Close",
    "Link",     "Web",     "Store",    "Social",     "GalleryLocked", "BackToShop"};

const std::vector<std::string> kGarmentKinds = {"Boy_Shirt",  "Boy_Trouser", "Boy_Suit",    "Girl_Dress",
                                                "Girl_Shirt", "Girl_Skirt",  "Girl_Trouser"};

struct Sized {
    std::string path;
    int width, height;
};

std::vector<Sized> AllPictures() {
    std::vector<Sized> all = {
        {"UI/Panel", 256, 256},
        {"UI/PanelHeader", 256, 96},
        {"UI/SettingsBar", 160, 256},
        {"UI/SettingsBarWide", 256, 160},
        {"UI/ButtonWide", 256, 112},
        {"UI/ButtonWideCancel", 256, 112},
        {"UI/CellSelected", 200, 200},
        {"UI/CellUnselected", 200, 200},
        {"UI/TabActive", 200, 120},
        {"UI/TabInactive", 200, 120},
        {"UI/Shadow", 16, 16},
        {"UI/LoadingBlack", 16, 16},
        {"UI/LoadingSpinner", 256, 256},
        {"UI/LoadingIndicator", 128, 128},
        {"UI/IrisCover", 1024, 1024},
        {"UI/HandPointer", 200, 200},
        {"UI/BadgeChosen", 96, 96},
        {"Scenes/Loading/Backdrop", 1920, 1080},
        {"Scenes/Home/Backdrop", 1920, 1080},
        {"Scenes/Home/Title", 1200, 400},
        {"Scenes/ChooseChar/Backdrop", 1920, 1080},
        {"Scenes/ChooseChar/Stage", 1600, 300},
        {"Scenes/ChooseChar/Swap", 200, 200},
        {"Scenes/ChooseModel/Backdrop", 1920, 1080},
        {"Scenes/ChooseModel/Book", 640, 1040},
        {"Scenes/ChooseModel/WardrobeButton", 200, 200},
        {"Scenes/ChooseModel/CharShadow", 400, 100},
        {"Scenes/WardRobe/Backdrop", 1920, 1080},
        {"Scenes/WardRobe/Cell", 172, 172},
        {"Scenes/WardRobe/CellChosen", 172, 172},
        {"Scenes/WardRobe/Bin", 200, 200},
        {"Scenes/WardRobe/ConfirmPanel", 760, 620},
        {"Scenes/WardRobe/CivilOn", 170, 170},
        {"Scenes/WardRobe/CivilOff", 170, 170},
        {"Scenes/WardRobe/Placeholder", 150, 150},
        {"Scenes/WardRobe/FitButton", 150, 150},
        {"Scenes/WardRobe/FitPanel", 470, 700},
        {"Scenes/WardRobe/FitShirt", 100, 100},
        {"Scenes/WardRobe/FitLeftLeg", 100, 100},
        {"Scenes/WardRobe/FitRightLeg", 100, 100},
        {"Scenes/WardRobe/SliderTrack", 190, 40},
        {"Scenes/WardRobe/SliderFill", 190, 40},
        {"Scenes/WardRobe/SliderHandle", 48, 66},
        {"Scenes/WardRobe/Field", 110, 64},
        {"Scenes/WardRobe/Stop", 120, 120},
    };
    for (const std::string& icon : kIcons)
        all.push_back({"UI/Icons/" + icon, 160, 160});
    for (const char* child : {"Girl", "Boy"})
        for (int i = 0; i < 3; ++i)
            all.push_back({std::string("Scenes/ChooseChar/Card_") + child + "_" + std::to_string(i), 400, 520});
    for (const std::string& kind : kGarmentKinds)
        for (const char* state : {"_Active", "_Inactive"})
            all.push_back({"Scenes/ChooseModel/Tab_" + kind + state, 120, 120});
    return all;
}

eng::Image Load(const std::string& path) {
    eng::Image image;
    std::string error;
    EXPECT_TRUE(eng::LoadPng(Builtin(path + ".png"), image, &error)) << path << ": " << error;
    return image;
}

/// A pixel counted from the top-left, as the picture is drawn (Image rows run from the bottom).
eng::Color32 At(const eng::Image& image, int x, int yFromTop) {
    return image.GetPixel32(x, image.height() - 1 - yFromTop);
}

bool Near(eng::Color32 a, eng::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

TEST(UiKit, EveryPictureTheGameLoadsIsThereAtItsSize) {
    for (const Sized& s : AllPictures()) {
        SCOPED_TRACE(s.path);
        const eng::Image image = Load(s.path);
        EXPECT_EQ(image.width(), s.width);
        EXPECT_EQ(image.height(), s.height);
        EXPECT_EQ(image.format(), eng::PixelFormat::RGBA32);
    }
}

// A nine-sliced piece stretches its edge strips along their length and its centre both ways: every row of
// the middle band between the top and bottom borders must be the same pixels, and so must every column
// between the left and right borders; otherwise a corner, a gloss or a gradient would smear when stretched.
TEST(UiKit, NineSlicedPiecesHoldEverythingButStraightEdgesInTheirBorders) {
    struct Case {
        const char* path;
        int left, top, right, bottom;
    };
    const Case cases[] = {{"UI/Panel", 64, 64, 64, 64},     {"UI/PanelHeader", 40, 0, 40, 0},
                          {"UI/SettingsBar", 0, 64, 0, 64}, {"UI/SettingsBarWide", 64, 0, 64, 0},
                          {"UI/ButtonWide", 56, 0, 56, 0},  {"UI/ButtonWideCancel", 56, 0, 56, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const eng::Image image = Load(c.path);
        ASSERT_FALSE(image.empty());
        const int w = image.width(), h = image.height();
        int bad = 0;
        if (c.top || c.bottom)
            for (int y = c.top + 1; y < h - c.bottom; ++y)
                for (int x = 0; x < w; ++x)
                    bad += !Near(At(image, x, y), At(image, x, c.top), 2);
        if (c.left || c.right)
            for (int x = c.left + 1; x < w - c.right; ++x)
                for (int y = 0; y < h; ++y)
                    bad += !Near(At(image, x, y), At(image, c.left, y), 2);
        EXPECT_EQ(bad, 0) << "pixels that change along a stretched strip";
        // The piece is solid where it stretches (a panel or a pill, not an outline with a hole).
        EXPECT_EQ(At(image, w / 2, h / 2).a, 255);
        // Its corners are drawn inside the borders, so the borders are not empty.
        int ink = 0;
        for (int y = 0; y < std::max(c.top, 24); ++y)
            for (int x = 0; x < std::max(c.left, 24); ++x)
                ink += At(image, x, y).a > 128;
        EXPECT_GT(ink, 0);
    }
}

TEST(UiKit, IconsAreRoundFacesWithAWhiteSymbolAndNothingAroundThem) {
    std::set<std::vector<uint8_t>> seen;
    for (const std::string& name : kIcons) {
        SCOPED_TRACE(name);
        const eng::Image icon = Load("UI/Icons/" + name);
        ASSERT_EQ(icon.width(), 160);
        // Transparent outside the face and its shadow: the border frame and beyond a circle round the face.
        int outside = 0, white = 0, face = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x) {
                const eng::Color32 p = At(icon, x, y);
                const double d = std::hypot(x + 0.5 - 80, y + 0.5 - 78);
                const bool frame = x < 2 || y < 2 || x >= 158 || y >= 158;
                if ((frame || d > 82) && p.a != 0) ++outside;
                if (d < 50 && p.a == 255) (p.r > 235 && p.g > 235 && p.b > 235 ? white : face) += 1;
            }
        EXPECT_EQ(outside, 0) << "pixels outside the face";
        EXPECT_EQ(At(icon, 80, 75).a, 255);
        EXPECT_GT(white, 700) << "a bold white symbol";
        EXPECT_GT(face, 2000) << "the coloured face around it";
        EXPECT_TRUE(seen.insert(icon.bytes()).second) << "the same picture as another icon";
    }
    // The switched-off buttons are the on buttons greyed, not the same picture.
    EXPECT_NE(Load("UI/Icons/MusicOn").bytes(), Load("UI/Icons/MusicOff").bytes());
}

TEST(UiKit, PiecesWithAJobDoIt) {
    // The dimmers are plain white squares, so a tint gives exactly its colour.
    for (const char* path : {"UI/Shadow", "UI/LoadingBlack"}) {
        const eng::Image image = Load(path);
        for (const eng::Color32& p : image.GetPixels32())
            ASSERT_TRUE(p.r == 255 && p.g == 255 && p.b == 255 && p.a == 255) << path;
    }
    // The iris: opaque dark all round, see-through in the middle, so scaling it closes and opens a hole.
    const eng::Image iris = Load("UI/IrisCover");
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1023, 0}, std::pair{0, 1023}, std::pair{1023, 1023},
                        std::pair{512, 20}, std::pair{20, 512}}) {
        const eng::Color32 p = At(iris, x, y);
        EXPECT_EQ(p.a, 255) << x << "," << y;
        EXPECT_LT(p.r + p.g + p.b, 3 * 80) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{512, 512}, std::pair{512, 100}, std::pair{100, 512}, std::pair{800, 800}})
        EXPECT_EQ(At(iris, x, y).a, 0) << x << "," << y;
    // The hand points at its top-left corner: ink right at that corner, none in the opposite top corner,
    // and the fingertip's outline is not cut by the edges.
    const eng::Image hand = Load("UI/HandPointer");
    int tip = 0, away = 0, edge = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const int a = At(hand, x, y).a;
            if (x < 28 && y < 28 && a > 200) ++tip;
            if (x > 150 && y < 50 && a > 0) ++away;
            if ((x == 0 || y == 0) && a > 0) ++edge;
        }
    EXPECT_GT(tip, 40);
    EXPECT_EQ(away, 0);
    EXPECT_EQ(edge, 0);
    // Backdrops cover the whole screen.
    for (const char* path : {"Scenes/Loading/Backdrop", "Scenes/Home/Backdrop", "Scenes/ChooseChar/Backdrop",
                             "Scenes/ChooseModel/Backdrop"}) {
        const eng::Image image = Load(path);
        int holes = 0;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                holes += image.GetPixel32(x, y).a != 255;
        EXPECT_EQ(holes, 0) << path;
    }
    // Pictures that sit on a scene have clear corners.
    for (const char* path : {"Scenes/Home/Title", "Scenes/ChooseChar/Stage", "UI/BadgeChosen", "UI/LoadingSpinner",
                             "Scenes/ChooseChar/Swap", "Scenes/ChooseModel/WardrobeButton"}) {
        const eng::Image image = Load(path);
        const int w = image.width() - 1, h = image.height() - 1;
        EXPECT_EQ(At(image, 0, 0).a + At(image, w, 0).a + At(image, 0, h).a + At(image, w, h).a, 0) << path;
    }
}

// Each card shows its look: the look's skin tone and hair colour are on it, in the middle where the child
// stands, and no two cards are the same picture.
TEST(UiKit, PortraitCardsShowTheirChildsLook) {
    std::set<std::vector<uint8_t>> seen;
    for (bool girl : {true, false}) {
        const auto& looks = content::child_rigs::Looks(girl);
        for (size_t i = 0; i < looks.size(); ++i) {
            const std::string path =
                std::string("Scenes/ChooseChar/Card_") + (girl ? "Girl_" : "Boy_") + std::to_string(i);
            SCOPED_TRACE(path);
            const eng::Image card = Load(path);
            ASSERT_EQ(card.width(), 400);
            const eng::Color32 skin = eng::Color32::From(looks[i].skinTone);
            const eng::Color32 hair = eng::Color32::From(looks[i].hair);
            int skinPixels = 0, hairPixels = 0;
            for (int y = 40; y < 480; ++y)
                for (int x = 80; x < 320; ++x) {
                    const eng::Color32 p = At(card, x, y);
                    skinPixels += Near(p, skin, 6);
                    hairPixels += Near(p, hair, 10);
                }
            EXPECT_GT(skinPixels, 800);
            EXPECT_GT(hairPixels, 300);
            EXPECT_EQ(At(card, 0, 0).a, 0);
            EXPECT_EQ(At(card, 200, 260).a, 255);
            EXPECT_TRUE(seen.insert(card.bytes()).second);
        }
    }
}

#ifdef TAILOR_CONTENT_EXE
// The build's content was made by one run of the generator; a second run of the UI families into a fresh
// folder writes the same bytes.
TEST(UiKit, ASecondRunWritesTheSameBytes) {
    namespace fs = std::filesystem;
    const fs::path out = fs::path(TAILOR_BINARY_DIR) / "artefacts" / "content" / "ui_determinism";
    fs::remove_all(out);
    for (const char* family : {"ui_icons", "ui_kit", "ui_scenes"}) {
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 \"") + TAILOR_CONTENT_EXE + "\" --out \"" +
                                    out.string() + "\" --only " + family + " > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out / "builtin")) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = fs::relative(entry.path(), out / "builtin").generic_string();
        const auto fresh = eng::Files::ReadAllBytes(entry.path().string());
        const auto built = eng::Files::ReadAllBytes(Builtin(rel));
        ASSERT_TRUE(fresh && built) << rel;
        EXPECT_TRUE(*fresh == *built) << rel << " differs between runs";
        ++compared;
    }
    EXPECT_GE(compared, int(AllPictures().size()));
}
#endif

} // namespace
} // namespace content_tests
