// GraphicRaycaster through the EventSystem's sort: what the pointer hits on a canvas, front-most first.
#include "engine/ui/graphic_raycaster.h"

#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng {
namespace {

using testing::UiTest;

// Boxes are placed by their centre on a 1280 x 720 canvas, with the canvas centre at (0, 0).
// Raycasts are asked of the EventSystem directly, without any pointer events.
class GraphicRaycasterTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        canvas->UpdateRootLayout(1280, 720);
    }
    GameObject* Box(const std::string& name, Component* parent, Vec2 position, Vec2 size) {
        GameObject* go = MakeUI(name, parent, position, size);
        go->AddComponent<UIImage>();
        return go;
    }
    /// Names of the objects hit at a canvas point, front-most first.
    std::vector<std::string> HitsAt(Vec2 canvasPoint) {
        // The EventSystem works in screen positions, so the canvas point is converted first. The
        // order of the results is kept, because the tests check it.
        std::vector<RaycastResult> results;
        events.RaycastAll(canvas->CanvasToScreen(canvasPoint), results);
        std::vector<std::string> names;
        for (const RaycastResult& r : results)
            names.push_back(r.object->name);
        return names;
    }
    using Names = std::vector<std::string>;

    EventSystem events;
    Canvas* canvas = nullptr;
};

TEST_F(GraphicRaycasterTest, HitsComeFrontMostFirstAndSkipNonTargets) {
    // Siblings made later lie in front, so the stack from the back is Back, Middle, Front.
    Box("Back", canvas, {0, 0}, {400, 400});
    GameObject* middle = Box("Middle", canvas, {0, 0}, {300, 300});
    Box("Front", canvas, {50, 0}, {100, 100});
    // Middle spans x -150..150 and would be hit at both of the first two points. Switched off as a
    // target, it also lets the hit reach Back behind it.
    middle->GetComponent<UIImage>()->SetRaycastTarget(false);
    EXPECT_EQ(HitsAt({50, 0}), (Names{"Front", "Back"}));
    EXPECT_EQ(HitsAt({-100, 0}), (Names{"Back"}));
    EXPECT_EQ(HitsAt({300, 0}), Names{});
    // Inactive objects and disabled graphics are not hit; a fully transparent graphic is.
    middle->GetComponent<UIImage>()->SetRaycastTarget(true);
    // An image's own alpha does not affect hits, unlike the alpha of a CanvasGroup.
    middle->GetComponent<UIImage>()->SetAlpha(0);
    canvas->transform()->Find("Front")->gameObject()->SetActive(false);
    EXPECT_EQ(HitsAt({50, 0}), (Names{"Middle", "Back"}));
    middle->GetComponent<UIImage>()->SetEnabled(false);
    EXPECT_EQ(HitsAt({50, 0}), (Names{"Back"}));
}

TEST_F(GraphicRaycasterTest, RotatedAndScaledRectanglesAreHitWhereTheyAreDrawn) {
    GameObject* bar = Box("Bar", canvas, {0, 0}, {400, 40});
    bar->transform()->SetLocalRotation(90); // now 40 wide and 400 tall
    // After the turn the bar covers x -20..20 and y -200..200. Unrotated, it would give the
    // opposite answer at both points.
    EXPECT_EQ(HitsAt({0, 150}), (Names{"Bar"}));
    EXPECT_EQ(HitsAt({150, 0}), Names{});
    // The scale acts on the bar's local y, which now points along canvas x: 40 * 4 = 160, so x
    // -80..80 contains 70.
    bar->transform()->SetLocalScale({1, 4, 1}); // 160 wide
    EXPECT_EQ(HitsAt({70, 0}), (Names{"Bar"}));
}

TEST_F(GraphicRaycasterTest, MaskedOutPartsAreNotHit) {
    GameObject* viewport = MakeUI("Viewport", canvas, {0, 0}, {200, 200});
    viewport->AddComponent<RectMask>();
    Box("Row", viewport->transform(), {0, 100}, {200, 100}); // y 50..150: its lower half inside the viewport
    EXPECT_EQ(HitsAt({0, 80}), (Names{"Row"}));
    // y 130 is inside Row but above the viewport's top edge at 100. With the mask disabled below,
    // the same point hits.
    EXPECT_EQ(HitsAt({0, 130}), Names{});
    viewport->GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_EQ(HitsAt({0, 130}), (Names{"Row"}));
}

TEST_F(GraphicRaycasterTest, CanvasGroupsThatPassHitsThroughAreSkipped) {
    Box("Under", canvas, {0, 0}, {300, 300});
    GameObject* popup = Box("Popup", canvas, {0, 0}, {200, 200});
    auto* group = popup->AddComponent<CanvasGroup>();
    EXPECT_EQ(HitsAt({0, 0}), (Names{"Popup", "Under"}));
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt({0, 0}), (Names{"Under"}));
    // Blocking is switched back on so that only the alpha can explain the miss.
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0); // a faded-out popup takes no touches
    EXPECT_EQ(HitsAt({0, 0}), (Names{"Under"}));
}

TEST_F(GraphicRaycasterTest, SortingOrderDecidesAcrossCanvases) {
    Box("Low", canvas, {0, 0}, {200, 200});
    Canvas* high = MakeCanvas("High", 3);
    high->UpdateRootLayout(1280, 720);
    Box("High", high, {0, 0}, {200, 200});
    // A nested override canvas of the low canvas, at order 5, comes in front of both.
    GameObject* badge = Box("Badge", canvas, {0, 0}, {50, 50});
    auto* badgeCanvas = badge->AddComponent<Canvas>();
    badgeCanvas->SetOverrideSorting(true);
    badgeCanvas->sortingOrder = 5;
    EXPECT_EQ(HitsAt({0, 0}), (Names{"Badge", "High", "Low"}));
    // The order is changed with no new layout, and the next raycast must already use it.
    high->sortingOrder = -1;
    EXPECT_EQ(HitsAt({0, 0}), (Names{"Badge", "Low", "High"}));
    // x 80 is outside the badge (-25..25) but inside both large boxes.
    EXPECT_EQ(HitsAt({80, 0}), (Names{"Low", "High"}));
}

} // namespace
} // namespace eng
