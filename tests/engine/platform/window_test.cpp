// The window: a headless window is a real GLES 3 context of the asked size on the offscreen driver, windows
// can be opened again after one closed, bad sizes are refused, and an icon must match its size.
#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/log.h"

namespace eng {
namespace {

Window::Options Headless(int w, int h) {
    Window::Options o;
    o.headless = true;
    o.width = w;
    o.height = h;
    return o;
}

TEST(WindowTest, HeadlessWindowHasAGles3ContextOfTheAskedSize) {
    auto window = Window::Create(Headless(320, 200));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->headless());
    EXPECT_EQ(window->videoDriver(), "offscreen");
    EXPECT_EQ(window->glVersion().rfind("OpenGL ES 3", 0), 0u) << window->glVersion();
    EXPECT_EQ(window->width(), 320);
    EXPECT_EQ(window->height(), 200);
    EXPECT_FLOAT_EQ(window->pointScale(), 1.0f);
    EXPECT_TRUE(window->MakeCurrent());
    window->Swap();
}

TEST(WindowTest, AWindowCanBeOpenedAgainAfterTheLastOneClosed) {
    for (int i = 0; i < 2; ++i) {
        auto window = Window::Create(Headless(64, 48));
        ASSERT_TRUE(window) << "attempt " << i;
        EXPECT_EQ(window->height(), 48);
    }
}

TEST(WindowTest, BadSizesAreRefused) {
    Log::SetEnabled(false);
    EXPECT_EQ(Window::Create(Headless(0, 100)), nullptr);
    EXPECT_EQ(Window::Create(Headless(100, -5)), nullptr);
    EXPECT_EQ(Window::Create(Headless(100000, 100)), nullptr);
    Log::SetEnabled(true);
}

TEST(WindowTest, AnIconTakesRgbaPixelsOfItsSizeOnly) {
    auto window = Window::Create(Headless(64, 48));
    ASSERT_TRUE(window);
    std::vector<uint8_t> pixels(16 * 8 * 4, 200);
    EXPECT_TRUE(window->SetIcon(16, 8, pixels.data(), pixels.size()));
    Log::SetEnabled(false);
    EXPECT_FALSE(window->SetIcon(16, 9, pixels.data(), pixels.size())); // fewer bytes than the size needs
    EXPECT_FALSE(window->SetIcon(0, 8, pixels.data(), 0));
    EXPECT_FALSE(window->SetIcon(4096, 8, pixels.data(), pixels.size()));
    Log::SetEnabled(true);
}

} // namespace
} // namespace eng
