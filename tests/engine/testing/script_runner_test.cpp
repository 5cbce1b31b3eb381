// The script runner end to end, in-process: a real headless engine (offscreen SDL, Mesa GL, SQLite prefs in
// a test data folder) showing the built-in TestScene, driven only through scripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_system.h"
#include "engine/input/event_system.h"
#include "engine/platform/files.h"
#include "engine/platform/preference_store.h"
#include "engine/render/png_codec.h"
#include "engine/runtime/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/object_probe.h"
#include "engine/testing/script_runner.h"
#include "engine/testing/test_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace eng {
namespace {

// Each test starts its own headless engine with the test scene requested, hands script text to
// RunScript and checks the exit code, failing line, message and frame count it returns. Many also
// look past the result, at preferences, written files or scene objects, to see that the script
// really acted. Preferences, scenes, assets and the event system are reached through static calls,
// so the engine must be initialised before a test touches them. The scene load is only requested
// in SetUp, so a test that handles scene objects itself first runs a script to let it finish.
constexpr int kWidth = 320;
// The pixel values below depend on this size: a 10-unit-high view gives 180 / 10 = 18 pixels per
// world unit, and a 1920-unit-wide canvas gives 320 / 1920 = 1/6 pixel per canvas unit.
constexpr int kHeight = 180;

// Holds one engine and one folder per test. Scripts run one after another in the same test share
// the engine, so the second starts from the scene as the first left it.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is part of the path, so tests of this fixture don't share preferences or
        // pictures.
        dir = std::string(TAILOR_BINARY_DIR) + "/tmp/script_runner_test/" + info->name();
        // Must come before the engine opens its data folder: preferences or pictures left by an
        // earlier run would upset the play counts and the expect-file checks.
        std::filesystem::remove_all(dir);
        EngineOptions options;
        options.headless = true;
        options.width = kWidth;
        options.height = kHeight;
        options.dataDir = dir + "/data";
        engine = std::make_unique<Engine>(options);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on an engine
        // that did not start.
        ASSERT_TRUE(engine->Init());
        RegisterTestScene();
        SceneManager::LoadSceneAsync(kTestSceneName);
    }
    void TearDown() override { engine.reset(); }

    // Parses and runs `text` on the fixture's engine. Relative screenshot and dump names end up
    // under dir + "/shots".
    ScriptResult Run(const std::string& text) {
        ScriptRunnerOptions options;
        options.shotsDir = dir + "/shots";
        return RunScript(*engine, text, options);
    }

    std::string dir;
    std::unique_ptr<Engine> engine;
};

TEST_F(ScriptRunnerTest, TapOnPlayButtonChangesTheStatusAndSavesThePreference) {
    // The last line can't hold, so a good exit code also proves that quit ends the script. The
    // note after the path tap is allowed there, but would become part of the text on an
    // expect-text line.
    ScriptResult r = Run("wait-scene TestScene 1\n"
                         "expect-scene TestScene\n"
                         "expect-text Status Ready\n"
                         "expect-text WorldLabel Square\n"
                         "expect-active Panel false\n"
                         "expect-interactable PlayButton true\n"
                         "expect-interactable LockedButton false\n"
                         "tap PlayButton\n"
                         "expect-text Status Played 1\n"
                         "expect-active Panel true\n"
                         "expect-pref TestScene.Plays 1\n"
                         "tap TestScene:/Canvas/PlayButton   # the same button by its path\n"
                         "expect-text Canvas/Status Played 2\n"
                         "expect-pref TestScene.Plays 2\n"
                         "expect-file prefs.sqlite\n"
                         "key Escape\n"
                         "expect-text Status Back\n"
                         "quit\n"
                         "expect-text Status never checked\n");
    EXPECT_EQ(r.exitCode, kExitOk) << r.message;
    // Read directly as well, so the count doesn't rest on expect-pref alone.
    EXPECT_EQ(Prefs::GetInt(kTestScenePlaysKey), 2);
    // A tap (or key) is down, a frame, up, a frame: the first frame plus two per tap and key.
    EXPECT_EQ(r.frames, 7);
}

TEST_F(ScriptRunnerTest, TapSameTextTapsTheObjectShowingTheSourcesText) {
    // Canvas must exist before the label can be put under it, hence a first script that only
    // waits.
    ASSERT_EQ(Run("wait-scene TestScene 1\n").exitCode, kExitOk);
    // A label that shows what one of the buttons shows, as a display shows the right answer.
    auto* hint = GameObject::CreateUI("Hint", FindScriptObject("Canvas")->transform());
    auto* hintText = hint->AddComponent<Text>();
    hintText->SetText("Play");
    hintText->SetRaycastTarget(false); // a display, not in the way of the tap
    // *Button matches LockedButton as well as PlayButton, so the name alone doesn't decide; the
    // text "Play" does, and "Played 1" shows which one was tapped.
    ScriptResult r = Run("tap-same-text *Button Hint\nexpect-text Status Played 1\n");
    EXPECT_EQ(r.exitCode, kExitOk) << r.message;
    // The same buttons still match by name, but none shows this text, so the command has to fail
    // instead of tapping one of them.
    hint->GetComponent<Text>()->SetText("Nothing shows this");
    r = Run("tap-same-text *Button Hint\n");
    EXPECT_EQ(r.exitCode, kExitFailed);
    EXPECT_NE(r.message.find("showing"), std::string::npos) << r.message;
}

TEST_F(ScriptRunnerTest, FirstFailedExpectationGivesCodeOneWithItsLine) {
    struct Case {
        const char* script;
        int line;
        const char* messagePart;
    };
    const Case cases[] = {
        {"tap PlayButton\nexpect-text Status Played 2\nquit", 2,
         "expected text 'Played 2' on 'Status', got 'Played 1'"},
        {"expect-active Panel true", 1, "expected 'Panel' active true, got false"},
        {"tap Nowhere", 1, "expected an object 'Nowhere', got none"},
        {"tap Panel", 1, "expected 'Panel' active, got inactive"},
        {"\n\nexpect-pref TestScene.Plays 1", 3, "got no value"},
        {"tap PlayButton\nexpect-pref TestScene.Plays 2", 2, "got '1'"},
        {"expect-scene HomeScene", 1, "expected scene 'HomeScene', got loaded: TestScene"},
        {"expect-interactable Status true", 1, "got no button on it"},
        {"expect-interactable LockedButton true", 1, "got false"},
        {"expect-text PlayButton Play", 1, "got no text on it"},
        {"expect-file **/*.png", 1, "expected a file matching '**/*.png'"},
        {"wait-active Panel 0.2", 1, "expected 'Panel' active within 0.2 s, got inactive"},
    };
    for (const Case& c : cases) {
        // Plays are saved as a preference, so a tap in one case would otherwise raise the count in
        // the next: "got no value" and "got '1'" both need an empty store.
        Prefs::DeleteAll();
        // Loads the scene anew so that an earlier case's status text and opened Panel don't carry
        // over. The load is taken up once the next script steps frames.
        SceneManager::LoadSceneAsync(kTestSceneName);
        ScriptResult r = Run(c.script);
        EXPECT_EQ(r.exitCode, kExitFailed) << c.script;
        EXPECT_EQ(r.line, c.line) << c.script;
        EXPECT_EQ(r.message.rfind(std::to_string(c.line) + ": ", 0), 0u) << r.message;
        EXPECT_NE(r.message.find(c.messagePart), std::string::npos) << c.script << "\n -> " << r.message;
    }
}

TEST_F(ScriptRunnerTest, ExpectPrefComparesAsTheTypeTheKeyHolds) {
    Prefs::SetInt("Count", 3);
    Prefs::SetFloat("Volume", 0.5f);
    Prefs::SetString("Name", "Two words");
    Prefs::SetString("Digits", "007");
    struct Case {
        const char* key;
        const char* expected;
        bool holds;
        const char* actual;
    };
    // The stored type decides the comparison. An int refuses "3.0", a float takes ".5" for 0.5,
    // and a string must match exactly, so "007" is not "7". A missing key holds for nothing, not
    // even for the empty text it reports as its actual value.
    const Case cases[] = {
        {"Count", "3", true, "3"},
        {"Count", "3.0", false, "3"},
        {"Count", "4", false, "3"},
        {"Volume", "0.5", true, "0.5"},
        {"Volume", ".5", true, "0.5"},
        {"Volume", "0.25", false, "0.5"},
        {"Name", "Two words", true, "Two words"},
        {"Name", "two words", false, "Two words"},
        {"Digits", "7", false, "007"},
        {"Missing", "", false, ""},
    };
    for (const Case& c : cases) {
        std::string actual;
        EXPECT_EQ(PrefHolds(c.key, c.expected, actual), c.holds) << c.key << " = " << c.expected;
        EXPECT_EQ(actual, c.actual) << c.key;
    }
    ScriptResult r = Run("expect-pref Name Two words\nexpect-pref Volume 0.5\nexpect-pref Count 2\n");
    EXPECT_EQ(r.line, 3) << r.message;
    EXPECT_NE(r.message.find("expected preference 'Count' = '2', got '3'"), std::string::npos) << r.message;
}

TEST_F(ScriptRunnerTest, WaitSceneTimesOutAfterItsSecondsOfFrameTime) {
    // The two frames ahead of the wait show that its timeout counts from the command and not from
    // the start of the run. The time is frame time, so the count doesn't depend on how fast the
    // machine is.
    ScriptResult r = Run("frames 2\nwait-scene HomeScene 0.5\nquit\n");
    EXPECT_EQ(r.exitCode, kExitFailed);
    EXPECT_EQ(r.line, 2);
    EXPECT_NE(r.message.find("expected scene 'HomeScene' within 0.5 s"), std::string::npos) << r.message;
    // 1 first frame + 2 + 30 frames of 1/60 s.
    EXPECT_EQ(r.frames, 33);
}

TEST_F(ScriptRunnerTest, BadScriptRunsNothingAndGivesCodeTwo) {
    // The first line is valid and would save a play count if it ran. Zero frames and the absent
    // key show that the whole script is parsed before anything is carried out.
    ScriptResult r = Run("tap PlayButton\nwait soon\n");
    EXPECT_EQ(r.exitCode, kExitBadInput);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.frames, 0);
    EXPECT_FALSE(Prefs::HasKey(kTestScenePlaysKey));
}

TEST_F(ScriptRunnerTest, ScreenshotIsAReadablePngOfTheScreenWithTheSceneInIt) {
    // SetUp has cleared the test's folder, so the shot also needs its directories made, including
    // the "sub" given in the name.
    ScriptResult r = Run("screenshot sub/shot.png\n");
    ASSERT_EQ(r.exitCode, kExitOk) << r.message;
    Image shot;
    std::string error;
    ASSERT_TRUE(LoadPng(dir + "/shots/sub/shot.png", shot, &error)) << error;
    EXPECT_EQ(shot.width(), kWidth);
    EXPECT_EQ(shot.height(), kHeight);
    // The orange world square sits at (-3, 0): a 10-unit-high view of a 320 x 180 screen puts it at pixel
    // x = (-3 / 17.78 + 0.5) * 320 = 106, y = 90, the right way up (rows from the bottom).
    const Color32 square = shot.GetPixel32(106, 90);
    // Orange is tested as much red and little blue, with wide limits, so small differences in
    // rendering don't matter.
    EXPECT_GT(square.r, 200) << int(square.r) << " " << int(square.g) << " " << int(square.b);
    EXPECT_LT(square.b, 100);
    // A corner away from the square has to differ, or a screen filled with one orange would pass.
    const Color32 corner = shot.GetPixel32(2, 2);
    EXPECT_NE(corner, square);
    // The canvas is drawn too: the green PlayButton spans x 127..193 at the centre row.
    const Color32 button = shot.GetPixel32(135, 90);
    EXPECT_GT(button.g, 150) << int(button.r) << " " << int(button.g) << " " << int(button.b);
    EXPECT_LT(button.r, 150);
}

TEST_F(ScriptRunnerTest, SceneShotsAreNumberedInLoadOrder) {
    ScriptRunnerOptions options;
    options.shotsDir = dir + "/shots";
    options.sceneShots = true;
    SceneManager::LoadSceneAsync(kTestSceneName);
    // Calls RunScript itself because Run leaves sceneShots at its default. The script takes no
    // screenshot, so the picture found below comes from that option.
    ScriptResult r = RunScript(*engine, "frames 1\n", options);
    ASSERT_EQ(r.exitCode, kExitOk) << r.message;
    Image shot;
    EXPECT_TRUE(LoadPng(dir + "/shots/001_TestScene.png", shot));
    EXPECT_EQ(shot.width(), kWidth);
}

TEST_F(ScriptRunnerTest, DumpListsObjectsWithScreenRectangles) {
    ScriptResult r = Run("dump tree.json\n");
    ASSERT_EQ(r.exitCode, kExitOk) << r.message;
    auto text = Files::ReadAllText(dir + "/shots/tree.json");
    ASSERT_TRUE(text);
    // The last argument turns exceptions off: malformed JSON gives a discarded value, which the
    // next line reports as a test failure.
    nlohmann::json dump = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_FALSE(dump.is_discarded());
    EXPECT_EQ(dump["screen"]["width"], kWidth);
    EXPECT_EQ(dump["activeScene"], kTestSceneName);

    // These point into `dump`, so it must stay alive and unchanged while they are used. One left
    // null means that the object was not listed.
    const nlohmann::json* play = nullptr;
    const nlohmann::json* panel = nullptr;
    const nlohmann::json* sprite = nullptr;
    const nlohmann::json* worldLabel = nullptr;
    for (const auto& o : dump["objects"]) {
        if (o["name"] == "WorldLabel") worldLabel = &o;
        if (o["name"] == "PlayButton") play = &o;
        if (o["name"] == "Panel") panel = &o;
        if (o["name"] == "TestSprite") sprite = &o;
    }
    ASSERT_TRUE(play && panel && sprite && worldLabel);
    EXPECT_EQ((*play)["path"], "Canvas/PlayButton");
    EXPECT_EQ((*play)["scene"], kTestSceneName);
    EXPECT_EQ((*play)["interactable"], true);
    const auto components = (*play)["components"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(components.begin(), components.end(), "Button"), components.end());
    // 400 x 160 canvas units at the centre of a 1920-unit-wide canvas on 320 pixels: 66.7 x 26.7 pixels.
    const auto rect = (*play)["screenRect"].get<std::vector<float>>();
    ASSERT_EQ(rect.size(), 4u);
    // A rectangle is x, y, width, height, so the centre is x + width / 2: 160 across and 90 down
    // on this screen.
    EXPECT_NEAR(rect[0] + rect[2] / 2, kWidth / 2.0f, 0.5f);
    EXPECT_NEAR(rect[1] + rect[3] / 2, kHeight / 2.0f, 0.5f);
    EXPECT_NEAR(rect[2], 400.0f * kWidth / 1920, 0.5f);
    // Height is scaled by the width ratio too, as the canvas has one scale for both axes: 160 / 6
    // = 26.7.
    EXPECT_NEAR(rect[3], 160.0f * kWidth / 1920, 0.5f);
    // Inactive objects are listed as well, so a dump shows what is hidden and not just what is
    // drawn.
    EXPECT_EQ((*panel)["activeSelf"], false);
    EXPECT_EQ((*sprite)["sprite"], "TestSquare");
    // The sprite has no such keys at all, so a reader must test for them before use.
    EXPECT_FALSE(sprite->contains("text"));
    EXPECT_FALSE(sprite->contains("interactable"));
    // World objects are placed by the main camera: the 2 x 2 square at (-3, 0) is 36 pixels a side on a
    // 10-unit-high view 180 pixels tall, centred at x = 106.
    const auto square = (*sprite)["screenRect"].get<std::vector<float>>();
    ASSERT_EQ(square.size(), 4u);
    // 160 - 3 * 18 = 106, and below, 2 * 18 = 36.
    EXPECT_NEAR(square[0] + square[2] / 2, 106.0f, 0.5f);
    EXPECT_NEAR(square[2], 36.0f, 0.01f);
    EXPECT_EQ((*worldLabel)["text"], "Square");
    EXPECT_GT((*worldLabel)["screenRect"][2].get<float>(), 0.0f);
}

TEST_F(ScriptRunnerTest, DragToMovesTheHandleOntoTheTarget) {
    ScriptResult r = Run("drag-to DragHandle PlayButton 0.25\nexpect-text Status Dropped\n");
    ASSERT_EQ(r.exitCode, kExitOk) << r.message;
    // Measured after the script has ended, so this also shows that the handle stays where it was
    // dropped.
    auto handle = ScreenRect(*FindScriptObject("DragHandle"), kWidth, kHeight);
    auto target = ScreenRect(*FindScriptObject("PlayButton"), kWidth, kHeight);
    ASSERT_TRUE(handle && target);
    EXPECT_NEAR(handle->center().x, target->center().x, 1.0f);
    EXPECT_NEAR(handle->center().y, target->center().y, 1.0f);
    // First frame, down, 15 moves over 0.25 s, up.
    EXPECT_EQ(r.frames, 1 + 1 + 15 + 1);
}

TEST_F(ScriptRunnerTest, DragFollowHoldsTheDragOnTheLowestMatchEveryFrame) {
    // The handle is dragged onto the lower of the two play-scene objects whose names match, then let go.
    ScriptResult r = Run("drag-follow DragHandle Play* 0.25\nexpect-text Status Dropped\n");
    ASSERT_EQ(r.exitCode, kExitOk) << r.message;
    auto handle = ScreenRect(*FindScriptObject("DragHandle"), kWidth, kHeight);
    auto target = ScreenRect(*FindScriptObject("PlayButton"), kWidth, kHeight);
    ASSERT_TRUE(handle && target);
    EXPECT_NEAR(handle->center().x, target->center().x, 1.0f);
    EXPECT_NEAR(handle->center().y, target->center().y, 1.0f);
    // With nothing matching, the pointer stays where the drag began.
    r = Run("drag-follow DragHandle NothingHere* 0.1\n");
    // Only the exit code is checked: a pattern without a match is no failure here, whereas tap
    // fails on a name it can't find.
    EXPECT_EQ(r.exitCode, kExitOk) << r.message;
}

} // namespace
} // namespace eng

namespace eng {
namespace {

/// A button on the test scene's canvas, `size` canvas units at `position` from the centre.
Button* AddButton(const std::string& name, Vec2 position, Vec2 size) {
    // Looks Canvas up by name, so the test scene must have finished loading before this is called.
    GameObject* go = GameObject::CreateUI(name, GameObject::Find("Canvas")->transform());
    go->rectTransform()->SetAnchoredPosition(position);
    go->rectTransform()->SetSizeDelta(size);
    go->AddComponent<UIImage>();
    return go->AddComponent<Button>();
}

TEST_F(ScriptRunnerTest, TapFailsOnAnObjectOffScreenCoveredOrWhileTheGameTakesNoTaps) {
    ASSERT_EQ(Run("wait-scene TestScene 1\n").exitCode, kExitOk);
    int clicks = 0;
    // With the canvas centre at 0 the right edge is at 960, so Away at 3000 is far outside. Under
    // is on screen, at about x = 160 - 700 / 6 = 43.
    for (Button* b : {AddButton("Away", {3000, 0}, {100, 100}), AddButton("Under", {-700, -100}, {100, 100})})
        b->onClick.Subscribe([&] { ++clicks; });
    // Cover spans x from -850 to -550 and so hides all of Under, which spans -750 to -650, but
    // stays clear of PlayButton at -200 to 200, which is tapped at the end.
    AddButton("Cover", {-700, -100}, {300, 300}); // drawn later: in front of Under
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"tap Away\n", "expected 'Away' on screen, got its centre at"},
        {"tap Under\n", "expected 'Under' in front, got it covered by 'Cover'"},
        {"drag-to Under PlayButton 0.1\n", "covered by 'Cover'"},
    };
    for (const Case& c : cases) {
        ScriptResult r = Run(c.script);
        EXPECT_EQ(r.exitCode, kExitFailed) << c.script;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
    // A refused tap or drag must not press anyway: neither button has seen a click.
    EXPECT_EQ(clicks, 0);
    // The event system switched off (a scene change under way): no tap reaches anything, and tap says so.
    EventSystem::current->SetEnabled(false);
    ScriptResult off = Run("tap PlayButton\n");
    EXPECT_EQ(off.exitCode, kExitFailed);
    EXPECT_NE(off.message.find("pointer switched off"), std::string::npos) << off.message;
    EventSystem::current->SetEnabled(true);
    // The same tap works once the event system is on again, and the count of 1 shows that the
    // refused tap did not reach the button.
    EXPECT_EQ(Run("tap PlayButton\nexpect-text Status Played 1\n").exitCode, kExitOk);
}

TEST_F(ScriptRunnerTest, WaitLoadsStepsUntilNoLoadIsPending) {
    ASSERT_EQ(Run("wait-scene TestScene 1\n").exitCode, kExitOk);
    // A timeout of 0 leaves no time to wait, so this passes only if pending loads are checked
    // before the time is.
    EXPECT_EQ(Run("wait-loads 0\n").exitCode, kExitOk) << "nothing pending: no frame needed";
    auto load = AssetSystem::LoadAsync("NoSuchAddress");
    // The load must still be open here, or the wait below would pass without having waited for
    // anything.
    EXPECT_GT(AssetSystem::PendingOperations(), 0u);
    ScriptResult r = Run("wait-loads 1\n");
    EXPECT_EQ(r.exitCode, kExitOk) << r.message;
    // wait-loads asks only that loads have ended; whether this one found an asset is not checked.
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(AssetSystem::PendingOperations(), 0u);
}

} // namespace
} // namespace eng
