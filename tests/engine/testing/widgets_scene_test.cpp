// The widgets scene rendered by the real headless engine: every widget kind lands where the layout puts it,
// clipping and masking hold, the render-target capture shows, and a tap goes through. The frame is kept as
// an artefact (artefacts/widgets/widgets.png) for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/png_codec.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/script_runner.h"
#include "engine/testing/widgets_scene.h"

namespace eng {
namespace {
using namespace widgets;

constexpr int kWidth = 1280, kHeight = 720;

/// Canvas units (origin at the centre, 1920 wide) -> pixels from the bottom-left.
Vec2 Pixel(Vec2 canvas) {
    float scale = float(kWidth) / 1920.0f;
    return {kWidth * 0.5f + canvas.x * scale, kHeight * 0.5f + canvas.y * scale};
}

// Compares channel by channel and leaves alpha out. The tolerance is in 8-bit steps, so the
// default accepts about a tenth of the full range on each channel.
bool Near(Color32 got, Color want, int tolerance = 24) {
    Color32 w = Color32::From(want);
    return std::abs(got.r - w.r) <= tolerance && std::abs(got.g - w.g) <= tolerance &&
           std::abs(got.b - w.b) <= tolerance;
}

TEST(WidgetsScene, EveryWidgetDrawsWhereTheLayoutPutsIt) {
    const std::string dir = std::string(TAILOR_BINARY_DIR) + "/artefacts/widgets";
    // Clears what an earlier run left, so the screenshot loaded below can only come from this run.
    // It has to come before the engine starts, because the data directory lies inside this one.
    std::filesystem::remove_all(dir);
    EngineOptions options;
    options.headless = true;
    options.width = kWidth;
    options.height = kHeight;
    options.dataDir = dir + "/data";
    Engine engine(options);
    ASSERT_TRUE(engine.Init());
    // The scene is loaded by name, so it has to be registered first. The load is only requested
    // here; the script's wait-scene step is what waits for it.
    RegisterWidgetsScene();
    SceneManager::LoadSceneAsync(kWidgetsSceneName);
    // The screenshot comes before the tap, so the picture shows the scene untouched. The two
    // expect-text lines then check the labels, the first of them changed by the tap.
    ScriptResult r = RunScript(engine,
                               "wait-scene widgets 1\n"
                               "frames 3\n"
                               "screenshot " + dir + "/widgets.png\n"
                               "tap TapButton\n"
                               "expect-text Canvas/TapButton/Label \"Tapped 1\"\n"
                               "expect-text Canvas/NumberInput/Text 42\n",
                               {});
    // A failed step ends the test here, with the script line and its message, since the pixel
    // checks need the screenshot.
    ASSERT_EQ(r.exitCode, 0) << r.line << ": " << r.message;

    Image shot;
    ASSERT_TRUE(LoadPng(dir + "/widgets.png", shot));
    ASSERT_EQ(shot.width(), kWidth);
    auto at = [&](Vec2 canvas) {
        Vec2 p = Pixel(canvas);
        return shot.GetPixel32(int(p.x), int(p.y));
    };
    struct Case {
        const char* what;
        Vec2 canvas;
        Color expected;
    };
    const Color purple{0.25f, 0.20f, 0.45f, 1};
    // Samples that expect kSky prove that nothing is drawn there. They sit clear of the edge they
    // test: 40 canvas units past the clip is about 26 pixels, 20 below the list about 13.
    const Case cases[] = {
        {"plain image", {kPlainX, kTopRowY}, kPlainColor},
        {"filled half: left part drawn", {kFillX - 55, kTopRowY}, Color{0.36f, 0.74f, 0.42f, 1}},
        {"filled half: right part empty", {kFillX + 55, kTopRowY}, kSky},
        {"mask: outside the disc", {kMaskedX + 100, kTopRowY + 100}, kSky},
        {"render target: star at the centre", {kCaptureX, kTopRowY}, kCaptureStarColor},
        {"render target: its background in the corner", {kCaptureX - 100, kTopRowY - 100}, purple},
        {"rect mask clips the big image", {kClipPosition.x + kClipSize.x / 2 + 40, kClipPosition.y}, kSky},
        {"list rows end at the viewport", {kListPosition.x, kListPosition.y - kListSize.y / 2 - 20}, kSky},
    };
    for (const Case& c : cases) {
        Color32 got = at(c.canvas);
        EXPECT_TRUE(Near(got, c.expected)) << c.what << ": got " << int(got.r) << "," << int(got.g) << ","
                                           << int(got.b);
    }
    // A negative check: it shows that something other than sky is drawn at the centre, not which
    // stripe.
    Color32 maskedCentre = at({kMaskedX, kTopRowY});
    EXPECT_FALSE(Near(maskedCentre, kSky)) << "the masked stripes show inside the disc";
}

} // namespace
} // namespace eng
