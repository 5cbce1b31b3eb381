// The settings row folding out and in (positions at given times), its buttons (music, effects, info,
// share) and the info panel's links, with the real button hub, sound controller and parental gate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/platform/fake_platform_services.h"
#include "engine/platform/preference_store.h"
#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_image.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/ui/popups/info_button_script.h"
#include "game/ui/popups/link_settings.h"
#include "game/ui/popups/parental_gate.h"
#include "game/ui/popups/popup_builders.h"
#include "game/ui/popups/setting_button.h"
#include "game/ui/popups/share_button_script.h"
#include "game/ui/sound_button_script.h"
#include "tests/game/game_fixture.h"

namespace game {
namespace {

// Builds a small settings scene around the real hub, sound controller, info panel, settings panel
// and gate, then drives it by scripted taps or direct hub calls. Results are read from rect
// positions, sprites, audio mutes and the requests recorded by the fake platform services.
// Movement is checked by counting frames of 1/60 s, so a wait must outlast the slowest slide
// before a button is tapped at its open place. Taps on the same flow button need more than a
// second between them, which is what PastDebounce provides.
constexpr float kStep = 1.0f / 60;
constexpr float kFolded = -373;

class SettingsPanelTest : public testing::GameTest {
protected:
    // The canvas comes from the registered scene, so LoadScene has to run before it is looked up.
    // The info panel is built before the settings panel because the latter takes it as an
    // argument. The closing frame lets start-up code run before a test reads anything.
    void SetUp() override {
        GameTest::SetUp();
        eng::SceneManager::Register("Settings", [](eng::Scene&) {
            eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
            canvas->AddComponent<eng::Canvas>();
            canvas->AddComponent<eng::CanvasScaler>();
            canvas->AddComponent<eng::GraphicRaycaster>();
        });
        LoadScene("Settings");
        // The test keeps its own reference to the object it installs, so it can read the opened
        // links and shares that the game code sends through PlatformServices.
        fake = std::make_shared<eng::FakePlatformServices>();
        eng::PlatformServices::Set(fake);
        hub = eng::GameObject::Create("Hub")->AddComponent<QuillButtonFlowController>();
        sounds = CreateSoundController(eng::GameObject::Create("Sounds"));
        eng::Transform* canvas = eng::GameObject::Find("Canvas")->transform();
        info = BuildInfoPanel(canvas);
        panel = BuildSettingsPanel(canvas, info);
        gate = BuildParentalGate(canvas);
        Frames(1);
    }
    void TearDown() override {
        eng::PlatformServices::Set(nullptr);
        GameTest::TearDown();
        eng::Font::ClearCache(); // glyph atlases belong to this test's GL context
    }
    /// Past the flow buttons' one-second debounce (real time advances by the frame step headless).
    void PastDebounce() { Frames(62); }
    static float X(eng::RectTransform* r) { return r->anchoredPosition().x; }
    // Taps the digits from left to right and then OK: 42 becomes GateDigit4, GateDigit2, GateOk.
    // Each digit line ends in a newline, so the OK line can be appended directly.
    void AnswerGate(int answer) {
        std::string script;
        for (char digit : std::to_string(answer))
            script += std::string("tap GateDigit") + digit + "\n";
        Script(script + "tap GateOk");
    }
    // Each call makes a new sprite, so comparing pointers is enough to tell an "on" picture from
    // an "off" one.
    static std::shared_ptr<eng::Sprite> Swatch() {
        return eng::Sprite::Create(eng::Texture::FromImage(eng::Image(4, 4)), {0.5f, 0.5f});
    }

    struct Slide {
        const char* name;
        eng::RectTransform* rect;
        float openX, openTime, closedTime;
    };
    // Reads the rects from `panel`, so it works only after SetUp. Neighbouring buttons rest 160
    // apart when open, and each one further right takes 0.075 s longer, which makes info the
    // slowest at 0.315 s.
    std::vector<Slide> Slides() {
        return {
            {"effects", panel.effects->rectTransform(), -210, 0.09f, 0.09f},
            {"music", panel.music->rectTransform(), -50, 0.165f, 0.165f},
            {"share", panel.share->rectTransform(), 110, 0.24f, 0.24f},
            {"info", panel.info->rectTransform(), 270, 0.315f, 0.315f},
        };
    }

    std::shared_ptr<eng::FakePlatformServices> fake;
    QuillButtonFlowController* hub = nullptr;
    SoundController* sounds = nullptr;
    InfoPanel info;
    SettingsPanel panel;
    ParentalGate* gate = nullptr;
};

/// Follows every button frame by frame after `fold` and checks each against its out-quad slide from `from`
/// to `to` over its own time, ending exactly there.
TEST_F(SettingsPanelTest, FoldsOutAndInAlongEachButtonsSlide) {
    for (const Slide& s : Slides())
        EXPECT_FLOAT_EQ(X(s.rect), kFolded) << s.name;
    eng::RectTransform* bar = panel.background->selfRectTransform.get();
    EXPECT_EQ(bar->sizeDelta(), (eng::Vec2{0, 150}));

    struct Phase {
        const char* name;
        bool open;
    };
    for (Phase phase : {Phase{"open", true}, Phase{"close", false}}) {
        if (phase.open) {
            // Called on the hub rather than by a tap, because a tap runs a frame of its own and
            // would shift the frame count used below.
            hub->OpenSetting();
            EXPECT_EQ(bar->sizeDelta(), (eng::Vec2{730, 150})) << "the bar opens at once";
        } else {
            hub->CloseSetting();
        }
        // 24 frames are 0.4 s, longer than the slowest slide, so the last frames also check that
        // every button stays at its end. Effects, for example, is past its 0.09 s from frame 6 on.
        for (int frame = 1; frame <= 24; ++frame) {
            Frames(1);
            const float t = frame * kStep;
            for (const Slide& s : Slides()) {
                const float from = phase.open ? kFolded : s.openX, to = phase.open ? s.openX : kFolded;
                const float time = phase.open ? s.openTime : s.closedTime;
                // Effects opening at frame 3: t = 0.05, t / time = 0.556, out-quad gives about
                // 0.802, so x is -373 + 163 * 0.802, about -242.
                const float expected = from + (to - from) * eng::Easing::Evaluate(eng::Ease::OutQuad, t / time);
                EXPECT_NEAR(X(s.rect), expected, 0.01f) << phase.name << " " << s.name << " frame " << frame;
            }
            // Only closing is followed here, since the bar reaches its full width of 730 without a
            // slide when it opens.
            if (!phase.open) {
                const float width = 730 * (1 - eng::Easing::Evaluate(eng::Ease::OutQuad, t / SettingBG::kCloseTime));
                EXPECT_NEAR(bar->sizeDelta().x, width, 0.01f) << "bar, frame " << frame;
            }
        }
    }
    EXPECT_EQ(bar->sizeDelta(), (eng::Vec2{0, 150}));
}

TEST_F(SettingsPanelTest, SettingButtonTogglesAndAShareFoldsEverythingAtOnce) {
    Script("tap Setting");
    EXPECT_TRUE(panel.settingButton->isSettingOn);
    Script("tap Setting"); // a second tap within a second is the same press
    EXPECT_TRUE(panel.settingButton->isSettingOn);
    PastDebounce();
    Script("tap Setting");
    EXPECT_FALSE(panel.settingButton->isSettingOn);

    PastDebounce();
    Script("tap Setting\nwait 0.5");
    EXPECT_FLOAT_EQ(X(panel.info->rectTransform()), 270);
    // No frame runs between this call and the checks, so the buttons and the bar must jump to
    // their folded state instead of sliding there.
    hub->ShareSetting();
    EXPECT_FALSE(panel.settingButton->isSettingOn);
    for (const Slide& s : Slides())
        EXPECT_FLOAT_EQ(X(s.rect), kFolded) << s.name;
    EXPECT_EQ(panel.background->selfRectTransform->sizeDelta(), (eng::Vec2{0, 150}));
    // Half a second outlasts every slide, so a tween left running by the share would have moved a
    // button by now.
    Frames(30);
    for (const Slide& s : Slides())
        EXPECT_FLOAT_EQ(X(s.rect), kFolded) << s.name << " stays folded";
    PastDebounce();
    Script("tap Setting");
    EXPECT_TRUE(panel.settingButton->isSettingOn) << "after a share the next press opens";
}

TEST_F(SettingsPanelTest, MusicAndEffectButtonsSwitchTheSoundAndTheirPicture) {
    // Points at the panel's own sprite slots and the controller's live flags, so the pictures can
    // be filled in after the panel is built and each tap's effect is read afresh.
    struct Case {
        const char* button;
        FlowMenuButton* script;
        std::shared_ptr<eng::Sprite>* on;
        std::shared_ptr<eng::Sprite>* off;
        const bool* setting;
        eng::AudioSource* source;
    };
    const std::vector<Case> cases = {
        {"Music", panel.music, &panel.music->onButton, &panel.music->offButton, &sounds->isTurnOnBGMusic,
         sounds->musicAudioSource.get()},
        {"Sound", panel.effects, &panel.effects->onButton, &panel.effects->offButton, &sounds->isTurnOnEffect,
         sounds->effectAudioSource.get()},
    };
    // 0.4 s covers the slowest slide of 0.315 s, so the buttons are at their open places when they
    // are tapped.
    Script("tap Setting\nwait 0.4");
    for (const Case& c : cases) {
        *c.on = Swatch();
        *c.off = Swatch();
        auto* image = c.script->gameObject()->GetComponent<eng::UIImage>();
        // Sound starts switched on, so the first tap turns it off and the second turns it on
        // again.
        for (bool expectOn : {false, true}) {
            PastDebounce();
            Script(std::string("tap ") + c.button);
            EXPECT_EQ(*c.setting, expectOn) << c.button;
            EXPECT_EQ(c.source->mute(), !expectOn) << c.button;
            EXPECT_EQ(image->sprite(), expectOn ? *c.on : *c.off) << c.button;
        }
    }
    EXPECT_FALSE(eng::Prefs::HasKey("MUSIC")) << "the switch lasts for the run only";
}

TEST_F(SettingsPanelTest, ButtonsShowTheCurrentSettingWhenTheSceneStarts) {
    // Music goes off before the second panel exists, so its button can only learn this by reading
    // the controller. Effects stay on, which shows that each button reads its own setting.
    sounds->SetMusicOff();
    eng::Transform* canvas = eng::GameObject::Find("Canvas")->transform();
    SettingsPanel second = BuildSettingsPanel(canvas, info);
    // The pictures are set after building but before the first frame, in time for the buttons to
    // choose one as they start.
    second.music->onButton = Swatch();
    second.music->offButton = Swatch();
    second.effects->onButton = Swatch();
    second.effects->offButton = Swatch();
    Frames(1);
    EXPECT_EQ(second.music->selfImage->sprite(), second.music->offButton);
    EXPECT_EQ(second.effects->selfImage->sprite(), second.effects->onButton);
}

TEST_F(SettingsPanelTest, InfoButtonSlidesTheInfoPanelUpAndTheHomeSceneSlidesItAway) {
    EXPECT_FALSE(info.protectShadow->activeSelf());
    EXPECT_FLOAT_EQ(info.infoTable->anchoredPosition().y, -1500);
    Script("tap Setting\nwait 0.4\ntap Info");
    EXPECT_TRUE(info.protectShadow->activeSelf());
    Frames(int(InfoButtonScript::kShowTime / kStep)); // the tap's own frame already moved it once
    EXPECT_FLOAT_EQ(info.infoTable->anchoredPosition().y, 0);
    info.HideInfoPopup();
    EXPECT_FALSE(info.protectShadow->activeSelf());
    // The shadow goes at once, but the table slides back and must be at -1500 after 18 frames, or
    // 0.3 s.
    Frames(18);
    EXPECT_FLOAT_EQ(info.infoTable->anchoredPosition().y, -1500);
}

TEST_F(SettingsPanelTest, LinksOpenTheInstallationsPagesOnlyAfterTheGate) {
    // Only the social link gets a stored address; the web and store links are expected to fall
    // back on their defaults.
    eng::Prefs::SetString(LinkSettings::kSocialKey, "https://social.example/our-page");
    Script("tap Setting\nwait 0.4\ntap Info\nwait 0.5\nexpect-active Ios false");
    struct Case {
        const char* button;
        std::string url;
    };
    const std::vector<Case> cases = {
        {"QuillWeb", LinkSettings::kWebDefault},
        {"QuillFB", "https://social.example/our-page"},
        {"Android", LinkSettings::kStoreAndroidDefault},
    };
    for (const Case& c : cases) {
        for (bool right : {false, true}) {
            fake->openedUrls.clear();
            Script(std::string("tap ") + c.button + "\nwait 0.3");
            // A hard stop, because the factors used for the answer below mean something only while
            // the gate shows a question.
            ASSERT_TRUE(gate->isOpen()) << c.button;
            EXPECT_TRUE(fake->openedUrls.empty()) << c.button;
            // With factors 6 and 7 the wrong round enters 52 and must open nothing; the right
            // round enters 42 and must open exactly this one link.
            AnswerGate(gate->firstFactor() * gate->secondFactor() + (right ? 0 : 10));
            EXPECT_EQ(fake->openedUrls, right ? std::vector<std::string>{c.url} : std::vector<std::string>{})
                << c.button;
        }
    }
}

TEST_F(SettingsPanelTest, ShareFoldsTheRowAndSharesTheGameOnlyAfterTheGate) {
    // The wrong answer comes first and `shared` is never cleared, so its size must be 0 after the
    // first round and 1 after the second.
    for (bool right : {false, true}) {
        PastDebounce();
        Script("tap Setting\nwait 0.4\ntap Share\nwait 0.3");
        // The row is already folded while the gate still waits for an answer, so folding does not
        // depend on getting it right.
        EXPECT_FALSE(panel.settingButton->isSettingOn) << "the row folds in at once";
        EXPECT_FLOAT_EQ(X(panel.share->rectTransform()), kFolded);
        ASSERT_TRUE(gate->isOpen());
        EXPECT_TRUE(fake->shared.empty());
        AnswerGate(gate->firstFactor() * gate->secondFactor() + (right ? 0 : 1));
        ASSERT_EQ(fake->shared.size(), right ? 1u : 0u);
    }
    EXPECT_EQ(fake->shared[0].subject, LinkSettings::kShareSubject);
    EXPECT_EQ(fake->shared[0].text, LinkSettings::ShareText(LinkSettings::StoreUrlForThisPlatform()));
    EXPECT_NE(fake->shared[0].text.find(LinkSettings::kStoreAndroidDefault), std::string::npos);
}

} // namespace
} // namespace game
