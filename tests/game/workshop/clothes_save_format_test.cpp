// The canvas's arithmetic: the capture window and display scale, the icon size, the file names, and where
// each saved pixel's colour comes from.
#include <gtest/gtest.h>

#include "game/workshop/clothes_save_format.h"

namespace game {
namespace {

using F = ClothesSaveFormat;

TEST(ClothesSaveFormat, CaptureWindowFollowsTheScreensShape) {
    struct Case {
        int w, h;
        CaptureWindowSize window;
    };
    const Case cases[] = {
        {2048, 1536, {990, 990}}, // 4:3: the wide reference applies
        {2400, 1080, {990, 856}}, // 20:9: the full expression
        {1920, 1080, {990, 856}},
        {2560, 1080, {990, 856}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(F::SafeAreaSize(c.w, c.h), c.window) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(F::SafeScaleRatio({990, 856}, 840, 856), 1.0f);
    EXPECT_FLOAT_EQ(F::SafeScaleRatio({990, 990}, 412, 622), 990.0f / 622.0f);
}

TEST(ClothesSaveFormat, IconHasALongerSideOf136) {
    struct Case {
        int w, h, iw, ih;
    };
    const Case cases[] = {{600, 300, 136, 68}, {300, 600, 68, 136}, {500, 500, 136, 136}, {444, 612, 99, 136}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        F::IconSize(c.w, c.h, w, h);
        EXPECT_EQ(w, c.iw) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.ih) << c.w << "x" << c.h;
    }
}

TEST(ClothesSaveFormat, NamesShareOneTimeStampAndTheIconNamesItsPieces) {
    const int64_t T = 638400000000000000;
    EXPECT_EQ(F::FileName(3, "Body", T), "3_Body_638400000000000000.png");
    EXPECT_EQ(F::FilePath("/data/", "SaveClothes", "Girl_Dress", "3_Body_1.png"),
              "/data/SaveClothes/Girl_Dress/3_Body_1.png");
    const std::string icon = F::FileName(12, "Icon", T);
    EXPECT_EQ(F::PieceNameOfIcon(icon, "LeftHand"), F::FileName(12, "LeftHand", T));
    EXPECT_EQ(F::PieceNameOfIcon("12_Body_5.png", "LeftHand"), "");
}

/// A capture whose pixel (x, y) has red x and green y, so a sampled pixel tells where it came from.
eng::Image Ramp(int w, int h) {
    eng::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetPixel32(x, y, {uint8_t(x), uint8_t(y), 77, 255});
    return image;
}

/// A piece whose alpha is its column times 10 (a shape the saved piece must keep).
eng::Image Piece(int w, int h) {
    eng::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetPixel32(x, y, {1, 2, 3, uint8_t(10 * x + 5)});
    return image;
}

TEST(ClothesSaveFormat, SleeveIsSampledTurnedAtItsFlatOffsetAndKeepsItsAlpha) {
    const eng::Image capture = Ramp(21, 11); // middle pixel (10, 5)
    const eng::Image piece = Piece(3, 1);
    eng::Image out;
    // Turned a quarter: the piece's row runs up the capture's column 12 (10 + offset 2), rows 5..7.
    F::ExtractSleeve(capture, {21, 11}, piece, {2, 1}, 90, out);
    ASSERT_EQ(out.width(), 3);
    for (int i = 0; i < 3; ++i) {
        const eng::Color32 p = out.GetPixel32(i, 0);
        EXPECT_EQ(p.r, 12) << i;
        EXPECT_EQ(p.g, 5 + i) << i;
        EXPECT_EQ(p.a, piece.GetPixel32(i, 0).a) << i;
    }
    // Far outside the window: the window's edge pixel.
    F::ExtractSleeve(capture, {21, 11}, piece, {100, -100}, 0, out);
    EXPECT_EQ(out.GetPixel32(0, 0).r, 20);
    EXPECT_EQ(out.GetPixel32(0, 0).g, 0);
}

TEST(ClothesSaveFormat, BodyComesFromTheMiddleMovedByItsOffset) {
    const eng::Image capture = Ramp(21, 11);
    const eng::Image piece = Piece(5, 3);
    eng::Image out;
    F::ExtractBody(capture, {21, 11}, piece, 0, 0, out);
    // dx = nearest(8) = 8, dy = nearest(4) = 4.
    EXPECT_EQ(out.GetPixel32(0, 0).r, 8);
    EXPECT_EQ(out.GetPixel32(4, 2).g, 6);
    EXPECT_EQ(out.GetPixel32(4, 2).a, piece.GetPixel32(4, 2).a);
    F::ExtractBody(capture, {21, 11}, piece, 3, -1, out);
    EXPECT_EQ(out.GetPixel32(0, 0).r, 11);
    EXPECT_EQ(out.GetPixel32(0, 0).g, 3);
}

} // namespace
} // namespace game
