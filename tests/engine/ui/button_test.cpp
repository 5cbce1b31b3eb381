/*
 * Drives one button with simulated pointer input and checks the clicks it reports, its selection
 * state and its tint. Input is injected at canvas points turned into screen pixels, and frames are
 * then run so that the button can react. The click handler adds to a counter in the fixture, which
 * starts at 0 for each test but carries on between the steps inside one.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "widget_fixture.h"

namespace eng {
namespace {

// A 200 x 100 button in the middle of the canvas.
class ButtonTest : public testing::WidgetTest {
protected:
    Button* button = nullptr;
    int clicks = 0;
    void SetUp() override {
        WidgetTest::SetUp();
        button = Box("Button", {0, 0}, {200, 100})->AddComponent<Button>();
        button->onClick.Subscribe([this] { ++clicks; });
    }
};

TEST_F(ButtonTest, ClickFiresOncePerTapThroughTheEventSystem) {
    struct Step {
        PointerAction action;
        Vec2 at; // canvas units
    };
    struct Case {
        const char* name;
        bool interactable;
        std::vector<Step> steps;
        int clicks;
    };
    // Measured from the button's centre, so its edges are at x = ±100 and y = ±50: `edge` is 5
    // units inside both, `out` is 200 units past the right side.
    const Vec2 in{10, 5}, edge{95, -45}, out{300, 0};
    using A = PointerAction;
    // A click needs both the press and the release on the button; sliding off and back in between
    // does not lose it.
    const Case cases[] = {
        {"tap", true, {{A::Down, in}, {A::Up, in}}, 1},
        {"tap near the edge", true, {{A::Down, edge}, {A::Up, edge}}, 1},
        {"two taps", true, {{A::Down, in}, {A::Up, in}, {A::Down, in}, {A::Up, in}}, 2},
        {"held for frames", true, {{A::Down, in}, {A::Move, in}, {A::Move, in}, {A::Up, in}}, 1},
        {"released outside", true, {{A::Down, in}, {A::Move, out}, {A::Up, out}}, 0},
        {"out and back in", true, {{A::Down, in}, {A::Move, out}, {A::Move, in}, {A::Up, in}}, 1},
        {"pressed outside", true, {{A::Down, out}, {A::Move, in}, {A::Up, in}}, 0},
        {"cancelled", true, {{A::Down, in}, {A::Cancel, in}}, 0},
        {"not interactable", false, {{A::Down, in}, {A::Up, in}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one button and counter, so both are set again for each case.
        clicks = 0;
        button->SetInteractable(c.interactable);
        for (const auto& s : c.steps) {
            Input::InjectPointer(s.action, Screen(s.at));
            Frames(1);
        }
        // One more frame before counting, so a late or repeated click would show up.
        Frames(1);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, StateTintFollowsPressAndInteractable) {
    button->colors.fadeDuration = 0; // at once
    Graphic* image = button->GetComponent<Graphic>();
    image->SetColor(Color::Red());
    EXPECT_EQ(image->stateTint(), button->colors.normalColor);

    Down(Screen({0, 0}));
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(image->stateTint(), button->colors.pressedColor);
    Move(Screen({300, 0})); // slid off while held
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
    Up(Screen({300, 0}));

    std::vector<bool> changes;
    button->onInteractableChanged.Subscribe([&](bool on) { changes.push_back(on); });
    button->SetInteractable(false);
    // The repeated call must not notify: three calls in all, but only `{false, true}` is recorded.
    button->SetInteractable(false);
    EXPECT_EQ(image->stateTint(), button->colors.disabledColor);
    EXPECT_EQ(image->color(), Color::Red()) << "the designer's colour is kept";
    button->SetInteractable(true);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    // A CanvasGroup above that refuses input disables the button too.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 0);
    button->Press();
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    // No frame runs after the group is enabled again, so Press must see the change at once.
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintFadesOverTheFadeDuration) {
    Graphic* image = button->GetComponent<Graphic>();
    button->colors.fadeDuration = 0.1f;
    button->SetInteractable(false);
    // 0.05 s of the 0.1 s fade gives the 0.5 used in the Lerp.
    Frames(3); // 0.05 s: half way
    const Color half = Color::Lerp(button->colors.normalColor, button->colors.disabledColor, 0.5f);
    EXPECT_NEAR(image->stateTint().a, half.a, 0.02f);
    // Seven frames make about 0.117 s, past the end of the fade, so the tint must equal the target
    // exactly.
    Frames(4);
    EXPECT_EQ(image->stateTint(), button->colors.disabledColor);
}

} // namespace
} // namespace eng
