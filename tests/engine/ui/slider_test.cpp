#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include "widget_fixture.h"

namespace eng {
namespace {

// A slider in the middle of the canvas: a track image, a fill inside a fill area and a 40-unit handle inside
// a slide area, both areas filling the slider. The canvas shows 1920 units on 1280 pixels (2/3 px a unit).
class SliderTest : public testing::WidgetTest {
protected:
    Slider* slider = nullptr;
    std::vector<float> changes;

    void Make(SliderDirection direction, Vec2 size) {
        GameObject* go = Box("Slider", {0, 0}, size);
        GameObject* fillArea = GameObject::CreateUI("Fill Area", go->transform());
        fillArea->rectTransform()->StretchToParent();
        GameObject* fill = Box("Fill", {}, {}, fillArea->transform());
        fill->GetComponent<Graphic>()->SetRaycastTarget(false);
        GameObject* slideArea = GameObject::CreateUI("Handle Slide Area", go->transform());
        slideArea->rectTransform()->StretchToParent();
        GameObject* handle = Box("Handle", {}, {40, 40}, slideArea->transform());
        slider = go->AddComponent<Slider>();
        slider->fillRect = fill->rectTransform();
        slider->handleRect = handle->rectTransform();
        slider->targetGraphic = handle->GetComponent<Graphic>();
        slider->SetDirection(direction);
        slider->SetRange(0, 100);
        slider->onValueChanged.Subscribe([this](float v) { changes.push_back(v); });
    }
    Rect FillRect() const { return slider->fillRect->WorldRect(); } // overlay world space = screen pixels
    Vec2 HandleCentre() const { return slider->handleRect->WorldRect().center(); }
};

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
    Make(SliderDirection::LeftToRight, {600, 40}); // the track spans pixels 440..840 at y 360
    struct Step {
        PointerAction action;
        float x;
        float value;
    };
    const Step steps[] = {
        {PointerAction::Down, 540, 25},                                   // a press on the track jumps there
        {PointerAction::Move, 740, 75}, {PointerAction::Move, 1000, 100}, // past the end: clamped
        {PointerAction::Move, 100, 0},                                    // the drag goes on outside the slider
        {PointerAction::Move, 640, 50}, {PointerAction::Up, 700, 50},     // the release itself does not move it
    };
    for (const auto& s : steps) {
        Input::InjectPointer(s.action, {s.x, 360});
        Frames(1);
        EXPECT_NEAR(slider->value(), s.value, 1e-3f) << "at x " << s.x;
        const float px = 440 + 400 * s.value / 100;
        EXPECT_NEAR(FillRect().xMax(), px, 1e-2f);
        EXPECT_NEAR(FillRect().xMin(), 440, 1e-2f);
        EXPECT_NEAR(HandleCentre().x, px, 1e-2f);
    }
    const std::vector<float> expected{25, 75, 100, 0, 50};
    ASSERT_EQ(changes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(changes[i], expected[i], 1e-3f);
    Move({900, 360}); // no longer pressed
    EXPECT_NEAR(slider->value(), 50, 1e-3f);
}

TEST_F(SliderTest, DirectionsMeasureFromTheirStart) {
    struct Case {
        SliderDirection direction;
        Vec2 size;
        Vec2 press; // pixels
        float value;
    };
    const Case cases[] = {
        {SliderDirection::LeftToRight, {600, 40}, {540, 360}, 25},
        {SliderDirection::RightToLeft, {600, 40}, {540, 360}, 75},
        {SliderDirection::BottomToTop, {40, 600}, {640, 260}, 25}, // the track spans pixels 160..560
        {SliderDirection::TopToBottom, {40, 600}, {640, 260}, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.direction));
        Make(c.direction, c.size);
        Tap(c.press);
        EXPECT_NEAR(slider->value(), c.value, 1e-3f);
        EXPECT_NEAR(c.size.x > c.size.y ? HandleCentre().x : HandleCentre().y,
                    c.size.x > c.size.y ? c.press.x : c.press.y, 1e-2f);
        DestroyImmediate(slider->gameObject());
    }
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItsOffset) {
    Make(SliderDirection::LeftToRight, {600, 40});
    slider->SetValue(50); // handle centre at pixel 640, 40 units = 26.7 px wide
    changes.clear();
    Down({650, 360});
    EXPECT_EQ(slider->value(), 50) << "grabbing does not move it";
    Move({700, 360}); // 50 px = 75 units past the press: 12.5 % of the track
    EXPECT_NEAR(slider->value(), 62.5f, 1e-3f);
    Up({700, 360});
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SliderTest, ValueIsClampedRoundedAndNotifiedOnlyOnChange) {
    Make(SliderDirection::LeftToRight, {600, 40});
    struct Case {
        float set;
        bool whole;
        float value;
    };
    const Case cases[] = {
        {-5, false, 0},  {250, false, 100}, {33.3f, false, 33.3f}, {4.5f, true, 4},
        {5.5f, true, 6}, {2.5f, true, 2},   {2.4f, true, 2},       {NAN, false, 0},
    };
    for (const auto& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.set;
    }
    EXPECT_EQ(changes, (std::vector<float>{100, 33.3f, 33, 4, 6, 2, 0}));

    changes.clear();
    slider->SetValue(0); // unchanged
    slider->SetValueWithoutNotify(80);
    EXPECT_EQ(slider->value(), 80);
    EXPECT_NEAR(HandleCentre().x, 440 + 320, 1e-2f) << "silent changes still move the handle";
    slider->SetRange(0, 50); // pulls the value in
    EXPECT_EQ(slider->value(), 50);
    slider->SetNormalizedValue(0.5f);
    EXPECT_EQ(slider->value(), 25);
    EXPECT_EQ(changes, (std::vector<float>{50, 25}));

    slider->SetInteractable(false);
    Tap({800, 360});
    EXPECT_EQ(slider->value(), 25);
}

} // namespace
} // namespace eng
