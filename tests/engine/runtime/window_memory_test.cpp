// The window opens as the player left it: size and fullscreen kept in the preferences, never for headless
// runs or runs that chose --size or --fullscreen.
#include <gtest/gtest.h>

#include "engine/platform/preference_store.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/window_memory.h"

namespace eng {
namespace {

class WindowMemoryTest : public testing::Test {
protected:
    void SetUp() override { Prefs::Open(":memory:"); }
    void TearDown() override { Prefs::Close(); }
};

TEST_F(WindowMemoryTest, RestoresWhatWasRememberedOnlyForAWindowTheCommandLineLeftAlone) {
    EngineOptions untouched;
    RestoreRememberedWindow(untouched); // nothing remembered yet: the defaults stay
    EXPECT_EQ(untouched.width, 1280);
    EXPECT_EQ(untouched.height, 720);
    EXPECT_FALSE(untouched.fullscreen);

    RememberWindowSize(1600, 900);
    RememberFullscreen(true);
    EngineOptions window;
    RestoreRememberedWindow(window);
    EXPECT_EQ(window.width, 1600);
    EXPECT_EQ(window.height, 900);
    EXPECT_TRUE(window.fullscreen);

    for (const char* flag : {"--size=800x600", "--fullscreen", "--headless"}) {
        CommandLineResult parsed = ParseCommandLine(std::vector<std::string>{flag});
        ASSERT_EQ(parsed.status, CommandLineStatus::Run) << flag;
        const EngineOptions before = parsed.options.engine;
        RestoreRememberedWindow(parsed.options.engine);
        EXPECT_EQ(parsed.options.engine.width, before.width) << flag;
        EXPECT_EQ(parsed.options.engine.height, before.height) << flag;
        EXPECT_EQ(parsed.options.engine.fullscreen, before.fullscreen) << flag;
    }
}

TEST_F(WindowMemoryTest, SizesOutOfBoundsAreNeitherKeptNorUsed) {
    RememberWindowSize(1024, 768);
    RememberWindowSize(100, 768); // a window squeezed to nothing
    RememberWindowSize(1024, 100000);
    EXPECT_EQ(Prefs::GetInt(kWindowWidthKey), 1024);
    EXPECT_EQ(Prefs::GetInt(kWindowHeightKey), 768);

    Prefs::SetInt(kWindowWidthKey, -5); // a damaged store
    EngineOptions window;
    RestoreRememberedWindow(window);
    EXPECT_EQ(window.width, 1280);
    EXPECT_EQ(window.height, 720);
}

} // namespace
} // namespace eng
