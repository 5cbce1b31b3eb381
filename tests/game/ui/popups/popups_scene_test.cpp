// The popups-test scene played by script: every popup opens from its button and answers as it should. The
// screenshots it leaves (artefacts/game/PopupsSceneTest/...) are the pictures to look at after a layout
// change.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/fake_platform_services.h"
#include "engine/render/font.h"
#include "game/ui/popups/parental_gate.h"
#include "game/ui/popups/popup_builders.h"
#include "tests/game/game_fixture.h"

namespace game {
namespace {

// Plays the popups-test scene with scripted taps, taking a screenshot at each stage and reading
// results from status texts. The fake platform services go in before the scene loads and come out
// before the engine is torn down, so links are recorded and not opened.
class PopupsSceneTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        fake = std::make_shared<eng::FakePlatformServices>();
        eng::PlatformServices::Set(fake);
        // The scene's name has to be registered before it can be loaded.
        RegisterPopupsTestScene();
        LoadScene("popups-test");
    }
    void TearDown() override {
        eng::PlatformServices::Set(nullptr);
        GameTest::TearDown();
        eng::Font::ClearCache(); // glyph atlases belong to this test's GL context
    }
    // Returns one finished script line with its line break, so it can be joined between other
    // steps.
    std::string Shot(const std::string& name) { return "screenshot " + TestDir() + "/" + name + ".png\n"; }

    std::shared_ptr<eng::FakePlatformServices> fake;
};

TEST_F(PopupsSceneTest, EveryPopupOpensFromItsButton) {
    Script("wait 0.2\n" + Shot("folded") + "tap Setting\nwait 0.5\n" + Shot("settings_open") +
           "tap OpenConfirm\nwait 0.4\n" + Shot("confirm") +
           "expect-text ConfirmContent Are you sure to start over? All changes will be lost.\n"
           "tap DeclineButton\nexpect-text Status Declined\n"
           "tap OpenError\nwait 0.4\n" +
           Shot("error") +
           "expect-text ErrorTitle Error\ntap ErrorCloseButton\nexpect-active ErrorPopup false\n"
           "tap OpenGate\nwait 0.4\n" +
           Shot("gate"));
    // Read only after the script has opened the gate, since the answer depends on the factors of
    // the question now showing.
    ParentalGate* gate = ParentalGate::instance.get();
    ASSERT_NE(gate, nullptr);
    std::string typing;
    // Turns the product into taps digit by digit: 42 becomes GateDigit4 and then GateDigit2.
    for (char digit : std::to_string(gate->firstFactor() * gate->secondFactor()))
        typing += std::string("tap GateDigit") + digit + "\n";
    Script(typing + Shot("gate_typed") +
           "tap GateOk\nexpect-text Status Gate passed\n"
           "wait 1\ntap Info\nwait 0.5\n" +
           Shot("info") +
           "tap QuillWeb\nwait 0.4\ntap GateClose\ntap InfoClose\nwait 0.4\nexpect-active InfoShadow false");
    // The web link brought up the gate, which was closed without an answer, so no address may have
    // been opened.
    EXPECT_TRUE(fake->openedUrls.empty());
    for (const char* name : {"folded", "settings_open", "confirm", "error", "gate", "gate_typed", "info"})
        EXPECT_TRUE(std::filesystem::exists(TestDir() + "/" + name + ".png")) << name;
}

} // namespace
} // namespace game
