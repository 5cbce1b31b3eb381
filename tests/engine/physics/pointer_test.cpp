// Pointer events on world objects with colliders, through Input, the EventSystem and a PhysicsRaycaster2D
// beside a camera (a real one, on the shared headless GL context, drawing into a 200 x 100 target: 10
// pixels a world unit, the origin at pixel (100, 50)).
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/engine/render/gl_test_context.h"

namespace eng {
namespace {

using Names = std::vector<std::string>;

/// Follows the pointer while dragged and logs "Name.Event".
struct Sticker : Behaviour, IPointerDownHandler, IDragHandler, IPointerUpHandler, IPointerClickHandler {
    Camera* camera = nullptr;
    Names* log = nullptr;
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnDrag(PointerEventData& e) override {
        Note("Drag");
        Vec3 world = camera->ScreenToWorldPoint({e.position.x, e.position.y, 0});
        transform()->SetPosition({world.x, world.y, transform()->position().z});
    }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void Note(const char* what) {
        if (log->empty() || log->back() != gameObject()->name + "." + what)
            log->push_back(gameObject()->name + "." + what);
    }
};

class PointerTest : public testing::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ASSERT_TRUE(testing::GlContext::Get().device) << "no headless GLES 3 context";
        Input::Reset();
        Input::Install();
        EventSystem::Install();
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->targetTexture = RenderTarget::Create(200, 100);
        camera->transform()->SetPosition({0, 0, -10});
        raycaster = camera->gameObject()->AddComponent<PhysicsRaycaster2D>();
    }
    void TearDown() override {
        EventSystem::Uninstall();
        PlayerLoop::RemoveSystem("input");
        Input::Reset();
        PhysicsTest::TearDown();
    }

    Sticker* MakeSticker(const std::string& name, Vec2 at, int sortingOrder = 0, bool withRenderer = true) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<CircleCollider2D>()->radius = 0.5f;
        if (withRenderer) go->AddComponent<SpriteRenderer>()->sortingOrder = sortingOrder;
        auto* s = go->AddComponent<Sticker>();
        s->camera = camera;
        s->log = &log;
        return s;
    }
    static void Pointer(PointerAction action, Vec2 pixels) {
        Input::InjectPointer(action, pixels);
        PlayerLoop::Step(1.0 / 60);
    }
    Names HitsAt(Vec2 pixels) {
        Names names;
        for (const RaycastHit2D& h : Physics2D::RaycastFromScreen(*camera, pixels))
            names.push_back(h.collider->gameObject()->name);
        return names;
    }

    Camera* camera = nullptr;
    PhysicsRaycaster2D* raycaster = nullptr;
};

TEST_F(PointerTest, WorldObjectIsPressedDraggedAndReleased) {
    Sticker* sticker = MakeSticker("Sticker", {2, 1}); // pixel (120, 60)
    Pointer(PointerAction::Down, {121, 61});
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    Pointer(PointerAction::Move, {140, 70});
    Pointer(PointerAction::Move, {160, 80});
    Pointer(PointerAction::Up, {160, 80});
    EXPECT_EQ(log, (Names{"Sticker.Down", "Sticker.Drag", "Sticker.Up"}));
    EXPECT_NEAR(sticker->transform()->position().x, 6.0f, 1e-3f);
    EXPECT_NEAR(sticker->transform()->position().y, 3.0f, 1e-3f);
    // Its collider came along: a tap where it is now clicks it, a tap where it was finds nothing.
    log.clear();
    Pointer(PointerAction::Down, {160, 80});
    Pointer(PointerAction::Up, {160, 80});
    Pointer(PointerAction::Down, {120, 60});
    Pointer(PointerAction::Up, {120, 60});
    EXPECT_EQ(log, (Names{"Sticker.Down", "Sticker.Up", "Sticker.Click"}));
}

TEST_F(PointerTest, FrontMostColliderTakesThePress) {
    // Overlapping at pixel (105, 50); "Top" is drawn with a higher sorting order though it comes first.
    MakeSticker("Top", {0.3f, 0}, 5);
    MakeSticker("Under", {0.7f, 0}, 0);
    MakeSticker("Bare", {0.5f, 0.2f}, 0, false); // no renderer: sorting layer 0, order 0, last in hierarchy
    EXPECT_EQ(HitsAt({105, 50}), (Names{"Top", "Bare", "Under"}));
    EXPECT_EQ(HitsAt({109, 50}), (Names{"Bare", "Under"}));
    EXPECT_EQ(HitsAt({100, 95}), Names{});
    EXPECT_EQ(HitsAt({-5, 50}), Names{}); // off the camera's view
    Pointer(PointerAction::Down, {105, 50});
    Pointer(PointerAction::Up, {105, 50});
    EXPECT_EQ(log, (Names{"Top.Down", "Top.Up", "Top.Click"}));

    // The raycaster's event mask and the camera's culling mask both filter by layer.
    log.clear();
    GameObject::Find("Top")->layer = 4;
    raycaster->eventMask = ~(1u << 4);
    Pointer(PointerAction::Down, {105, 50});
    Pointer(PointerAction::Up, {105, 50});
    camera->cullingMask = ~(1u << 0);
    Pointer(PointerAction::Down, {105, 50});
    Pointer(PointerAction::Up, {105, 50});
    EXPECT_EQ(log, (Names{"Bare.Down", "Bare.Up", "Bare.Click"}));
}

} // namespace
} // namespace eng
