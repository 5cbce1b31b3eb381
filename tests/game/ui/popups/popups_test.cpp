// The shell's popups as the player meets them: the sliding popup base, the confirm and error popups, the
// fixed texts and the parental gate, each built by its builder under a real canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/fake_platform_services.h"
#include "engine/render/font.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/text.h"
#include "game/ui/popups/confirm_popup_game_manager.h"
#include "game/ui/popups/error_popup_game_manager.h"
#include "game/ui/popups/localization_manager.h"
#include "game/ui/popups/parental_gate.h"
#include "game/ui/popups/popup_builders.h"
#include "game/ui/popups/quill_ui_popup.h"
#include "game/ui/touch_controller.h"
#include "tests/game/game_fixture.h"

namespace game {
namespace {

// Wait divides by this to turn seconds into frames, so it has to equal the step the test engine
// really takes.
constexpr float kStep = 1.0f / 60; // the headless frame

// Gives each popup test an empty canvas to build on and a fake platform that records opened links.
// The popups themselves are created by the tests.
class PopupsTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::SceneManager::Register("Popups", [](eng::Scene&) {
            eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
            canvas->AddComponent<eng::Canvas>();
            canvas->AddComponent<eng::CanvasScaler>();
            // Scripted taps find their button through this, so the popups' buttons need it on the
            // canvas.
            canvas->AddComponent<eng::GraphicRaycaster>();
        });
        LoadScene("Popups");
        canvas = eng::GameObject::Find("Canvas")->transform();
        fake = std::make_shared<eng::FakePlatformServices>();
        eng::PlatformServices::Set(fake);
    }
    void TearDown() override {
        eng::PlatformServices::Set(nullptr);
        GameTest::TearDown();
        eng::Font::ClearCache(); // glyph atlases belong to this test's GL context
    }
    /// Frames until at least `seconds` of frame time have passed.
    void Wait(float seconds) { Frames(int(std::ceil(seconds / kStep - 1e-3f))); }

    eng::Transform* canvas = nullptr;
    std::shared_ptr<eng::FakePlatformServices> fake;
};

// ---- Quill_UIPopup ----

class SlidingPopupTest : public PopupsTest {
protected:
    // Builds a bare popup by hand, with a panel below the screen, a grey background and a close
    // button, and counts the events it raises. The panel's place and the fields are set before the
    // first frame, because that is when the popup reads them.
    void SetUp() override {
        PopupsTest::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Popup", canvas);
        grey = eng::GameObject::CreateUI("Grey", root->transform());
        grey->SetActive(false);
        panel = eng::GameObject::CreateUI("Panel", root->transform());
        panel->transform()->SetLocalPosition({0, -1200, 0});
        eng::GameObject* close = eng::GameObject::CreateUI("Close", panel->transform());
        closeButton = close->AddComponent<eng::Button>();
        popup = root->AddComponent<Quill_UIPopup>();
        popup->popupTransform = panel->transform();
        popup->greyBackground = grey;
        popup->closeButton = closeButton;
        popup->OnHidePopup.Subscribe([this] { ++hidden; });
        popup->OnStartShowPopup.Subscribe([this] { ++shown; });
        popup->OnFinishMove.Subscribe([this] { ++arrived; });
        Frames(1); // Start: the hidden place is remembered, the close button bound
    }
    eng::GameObject* grey = nullptr;
    eng::GameObject* panel = nullptr;
    eng::Button* closeButton = nullptr;
    Quill_UIPopup* popup = nullptr;
    int hidden = 0, shown = 0, arrived = 0;
};

TEST_F(SlidingPopupTest, SlidesToItsPlaceAndJumpsBackWhenClosed) {
    EXPECT_FLOAT_EQ(popup->originalLocalPos.y, -1200);
    popup->DoMoveY(0, 0.5f);
    EXPECT_TRUE(grey->activeSelf());
    EXPECT_EQ(shown, 1);
    struct Sample {
        int frames;
        // The panel has 1200 to go in 30 frames. After 15 a quarter is left, so it should be near
        // -300, between -330 and -270; after 30, both bounds are 0 and it must have arrived.
        float minY, maxY;
    };
    // The default ease (out-quad) covers three quarters of the way by half time.
    for (Sample s : std::vector<Sample>{{15, -330, -270}, {15, 0, 0}}) {
        Frames(s.frames);
        EXPECT_GE(panel->transform()->localPosition().y, s.minY);
        EXPECT_LE(panel->transform()->localPosition().y, s.maxY);
    }
    EXPECT_EQ(arrived, 1);

    closeButton->Press();
    // No frame has run since the press, so closing has to be a jump and not a slide.
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, -1200);
    EXPECT_FALSE(grey->activeSelf());
    EXPECT_EQ(hidden, 1);
    // Only the panel moves away; the popup's root stays active, unlike in the shrinking kind.
    EXPECT_TRUE(popup->gameObject()->activeSelf());
}

TEST_F(SlidingPopupTest, HorizontalSlideEndsWhereAsked) {
    popup->DoMoveX(640, 0.3f);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 640);
    EXPECT_EQ(arrived, 1);
    popup->HidePopup();
    // The panel started at x 0, so hiding returns it there from 640 whichever axis it slid along.
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 0);
}

TEST_F(SlidingPopupTest, ScalingPopupShrinksAwayAndStaysHidden) {
    panel->transform()->SetLocalScale({0, 0, 1});
    // Chooses how the close button closes the popup: by shrinking the panel and switching the root
    // off, not by jumping back.
    popup->isScale = true;
    popup->ScaleOut(1, 0.25f);
    EXPECT_EQ(shown, 1);
    Wait(0.25f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1);
    EXPECT_EQ(arrived, 1);

    closeButton->Press();
    Wait(Quill_UIPopup::kCloseScaleTime);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0);
    EXPECT_EQ(hidden, 0) << "closing by shrinking does not report a hide";

    // Closing has switched the root off, so it is activated again before ScaleIn can be tried on
    // its own. The two ways of shrinking differ in whether they report a hide.
    popup->gameObject()->SetActive(true);
    popup->ScaleIn(0, 0.2f);
    Wait(0.2f);
    EXPECT_EQ(hidden, 1) << "ScaleIn reports it";
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// ---- confirm and error popups ----

TEST_F(PopupsTest, ConfirmPopupGrowsInWithTheSecondTextsWhenShownTwice) {
    ConfirmPopupGameManager* popup = BuildConfirmPopup(canvas);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    popup->SetError("First", "first text");
    // Long enough for the first grow-in to be under way but not finished, so the second call has
    // something to interrupt.
    Wait(0.1f);
    popup->SetError("", FixedText::kStartOver);
    EXPECT_FLOAT_EQ(popup->popupTransform->localScale().x, 0) << "the grow-in starts again";
    Wait(ConfirmPopupGameManager::kShowTime);
    EXPECT_FLOAT_EQ(popup->popupTransform->localScale().x, 1);
    EXPECT_EQ(popup->contentText->text(), "Are you sure to start over? All changes will be lost.");
    EXPECT_FALSE(popup->titleBar->activeSelf()) << "no title, no ribbon";
    // Asking twice must use the one popup again and not build a second.
    EXPECT_EQ(eng::FindObjectsOfType<ConfirmPopupGameManager>().size(), 1u);
}

TEST_F(PopupsTest, EachAnswerReachesItsOwnQuestionOnce) {
    ConfirmPopupGameManager* popup = BuildConfirmPopup(canvas);
    struct Case {
        const char* button;
        int confirms, declines;
    };
    for (Case c : {Case{"ConfirmButton", 1, 0}, Case{"DeclineButton", 0, 1}}) {
        int confirms = 0, declines = 0, hides = 0;
        eng::EventToken confirmToken = 0, declineToken = 0;
        // A caller subscribes before asking and unsubscribes in its handlers.
        auto unsubscribe = [&] {
            popup->OnConfirmAction.Unsubscribe(confirmToken);
            popup->OnDeclineAction.Unsubscribe(declineToken);
        };
        confirmToken = popup->OnConfirmAction.Subscribe([&] { unsubscribe(), ++confirms; });
        declineToken = popup->OnDeclineAction.Subscribe([&] { unsubscribe(), ++declines; });
        eng::EventToken hideToken = popup->OnHideConfirmPopup.Subscribe([&] { ++hides; });
        popup->SetError("Delete", "Delete this?");
        Wait(0.3f); // grown in: a corner button moves a long way while the panel grows
        Script(std::string("tap ") + c.button);
        EXPECT_FALSE(popup->gameObject()->activeSelf()) << c.button;
        EXPECT_EQ(confirms, c.confirms) << c.button;
        EXPECT_EQ(declines, c.declines) << c.button;
        // Checked before the second question, because closing that one is counted here as well.
        EXPECT_EQ(hides, 1) << c.button;

        // The next question does not reach the old handlers.
        popup->SetError("", "another question");
        Wait(0.3f);
        Script("tap ConfirmButton");
        EXPECT_EQ(confirms, c.confirms) << c.button;
        EXPECT_EQ(declines, c.declines) << c.button;
        // The handler refers to a counter that ends with this pass of the loop, so it must not
        // stay subscribed for the next one.
        popup->OnHideConfirmPopup.Unsubscribe(hideToken);
    }
}

// Goes through every way of closing the two popups, because any that forgot to release the touches
// would leave the workshop blocked.
TEST_F(PopupsTest, ConfirmPopupAndGatePauseWorkshopTouchesWhileShown) {
    eng::GameObject* tracker = eng::GameObject::Create("Touch");
    auto* touch = tracker->AddComponent<TouchController>();
    ConfirmPopupGameManager* popup = BuildConfirmPopup(canvas);
    ParentalGate* gate = BuildParentalGate(canvas);
    struct Case {
        const char* answer;
        bool gate;
    };
    for (Case c :
         {Case{"ConfirmButton", false}, Case{"DeclineButton", false}, Case{"GateClose", true}, Case{"GateOk", true}}) {
        if (c.gate)
            gate->Ask([] {});
        else
            popup->SetError("", "Sure?");
        // Checked with no frame in between: touches are blocked from the call itself, not from
        // when the popup has grown in.
        EXPECT_TRUE(touch->IsBlockedByOtherTouch) << c.answer;
        Wait(0.3f);
        Script(std::string("tap ") + c.answer);
        EXPECT_FALSE(touch->IsBlockedByOtherTouch) << c.answer;
    }
}

TEST_F(PopupsTest, ErrorPopupShowsTheNetworkErrorAndCloses) {
    ErrorPopupGameManager* popup = BuildErrorPopup(canvas);
    int shows = 0, hides = 0;
    popup->OnShowConfirmPopup.Subscribe([&] { ++shows; });
    popup->OnHideConfirmPopup.Subscribe([&] { ++hides; });
    popup->SetError(FixedText::kErrorTitle, FixedText::kNetworkError);
    EXPECT_EQ(shows, 1);
    Wait(0.125f);
    const float halfway = popup->popupTransform->localScale().x;
    EXPECT_GT(halfway, 0.5f);
    // Both waits round up to whole frames, so together they cannot fall short of the full show
    // time.
    Wait(ErrorPopupGameManager::kShowTime - 0.125f);
    EXPECT_FLOAT_EQ(popup->popupTransform->localScale().x, 1);
    Script("expect-text ErrorTitle Error\n"
           "expect-text ErrorContent Please check your network connection !!!\n"
           "tap ErrorCloseButton\n"
           "expect-active ErrorPopup false");
    EXPECT_EQ(hides, 1);
}

// Needs no engine or canvas, since the texts are fixed. It checks a few of them word for word, the
// number that exist, and what a missing key gives.
TEST(LocalizationManager, FixedTextsAndMissingKeys) {
    EXPECT_EQ(LocalizationManager::GetLocalizedText(LocalizationKeyEnum::Network_Error_Content),
              "No internet, please check your internet connection.");
    EXPECT_EQ(LocalizationManager::GetLocalizedText(LocalizationKeyEnum::Name_Character_Condition_Title),
              "Username must contains only letters, digits, space or underscore.");
    EXPECT_EQ(LocalizationManager::GetLocalizedText(LocalizationKeyEnum::Limit_Image_Social_Content),
              "Limit Image In Social!");
    int present = 0;
    for (int key = 0; key <= 40; ++key)
        present += LocalizationManager::Find(LocalizationKeyEnum(key)) ? 1 : 0;
    // Of the 41 values from 0 to 40, 29 have a text and 12 are gaps. Adding a text means raising
    // this count.
    EXPECT_EQ(present, 29);
    // Samples of the gaps, and -1 from outside the range: each gives an empty text and no failure.
    for (int unused : {5, 9, 24, 27, 38, -1})
        EXPECT_EQ(LocalizationManager::GetLocalizedText(LocalizationKeyEnum(unused)), "") << unused;
}

// ---- parental gate ----

class ParentalGateTest : public PopupsTest {
protected:
    // Builds the gate on the shared canvas. Building it must also make it the current instance,
    // which Guard relies on.
    void SetUp() override {
        PopupsTest::SetUp();
        gate = BuildParentalGate(canvas);
        ASSERT_EQ(ParentalGate::instance, gate);
    }
    /// Types `answer` on the number pad and presses OK, by taps as a grown-up would.
    void Answer(int answer) {
        std::string script;
        for (char digit : std::to_string(answer))
            script += std::string("tap GateDigit") + digit + "\n";
        Script(script + "tap GateOk");
    }
    ParentalGate* gate = nullptr;
};

// Tries the right product and its two neighbours. For 7 times 6, only 42 may open the link; 43 and
// 41 close the gate without running it.
TEST_F(ParentalGateTest, RightAnswerOpensTheLinkWrongAnswerDoesNot) {
    struct Case {
        const char* name;
        int offset; // from the right answer
        bool opens;
    };
    for (Case c : {Case{"right", 0, true}, Case{"one too many", 1, false}, Case{"one too few", -1, false}}) {
        // The fake keeps its list between cases, so the link opened by the right answer would
        // otherwise be counted against the wrong ones.
        fake->openedUrls.clear();
        // Guard shows the question and holds the action back until it is answered, so the list
        // must still be empty after the wait.
        ParentalGate::Guard([] { eng::PlatformServices::Current().OpenUrl("https://tailor.example/"); });
        Wait(0.3f);
        EXPECT_TRUE(gate->isOpen()) << c.name;
        EXPECT_TRUE(fake->openedUrls.empty()) << c.name << ": nothing opens before the answer";
        Answer(gate->firstFactor() * gate->secondFactor() + c.offset);
        EXPECT_FALSE(gate->isOpen()) << c.name << ": any answer closes the gate";
        EXPECT_EQ(fake->openedUrls.size(), c.opens ? 1u : 0u) << c.name;
    }
}

TEST_F(ParentalGateTest, QuestionIsInWordsAndNewEachTime) {
    EXPECT_EQ(ParentalGate::QuestionFor(7, 6), "What is seven times six?");
    std::string last;
    // Twelve questions in a row, each compared only with the one before it; an earlier question
    // may come back later.
    for (int i = 0; i < 12; ++i) {
        gate->Ask([] {});
        Wait(0.3f);
        const int a = gate->firstFactor(), b = gate->secondFactor();
        EXPECT_GE(a, ParentalGate::kMinFactor);
        EXPECT_LE(b, ParentalGate::kMaxFactor);
        EXPECT_EQ(gate->questionText->text(), ParentalGate::QuestionFor(a, b));
        // The factors must appear as words, so a single digit anywhere in the question fails this.
        EXPECT_EQ(gate->question().find_first_of("0123456789"), std::string::npos) << gate->question();
        EXPECT_NE(gate->question(), last) << "the same question twice running";
        last = gate->question();
        Script("tap GateClose");
    }
}

TEST_F(ParentalGateTest, NumberPadEditsTheAnswerAndClosingRunsNothing) {
    bool ran = false;
    gate->Ask([&] { ran = true; });
    Wait(0.3f);
    // After one deletion the answer is 4, so 1 and 2 make it 412 and the 3 is ignored. Three
    // deletions empty it, which shows as a question mark.
    Script("tap GateDigit4\ntap GateDigit2\nexpect-text GateAnswer 42\n"
           "tap GateDelete\nexpect-text GateAnswer 4\n"
           "tap GateDigit1\ntap GateDigit2\ntap GateDigit3\nexpect-text GateAnswer 412\n" // three digits at most
           "tap GateDelete\ntap GateDelete\ntap GateDelete\nexpect-text GateAnswer ?\n"
           "tap GateOk\nexpect-active ParentalGate false");
    EXPECT_FALSE(ran) << "an empty answer is a wrong one";

    gate->Ask([&] { ran = true; });
    Wait(0.3f);
    Script("tap GateClose");
    // Closing must also drop the held action. If it were kept, a late submit could still reach it.
    gate->Submit(); // after closing, nothing is pending
    EXPECT_FALSE(ran);
}

// With no gate to ask, Guard refuses and returns false. A scene built without one therefore blocks
// the action instead of letting it through unasked.
TEST_F(ParentalGateTest, WithoutAGateNothingLeavesTheGame) {
    // Destroys the gate at once and not at the end of the frame, so the instance is already empty
    // on the next line.
    eng::DestroyImmediate(gate->gameObject());
    EXPECT_FALSE(ParentalGate::instance);
    bool ran = false;
    EXPECT_FALSE(ParentalGate::Guard([&] { ran = true; }));
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace game
