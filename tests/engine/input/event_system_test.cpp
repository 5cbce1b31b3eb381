/*
 * Feeds injected pointer and touch input to EventSystem and checks which handlers it calls and in
 * what order. The handler components write "Object.Event" into one shared list, and Take() returns
 * and empties it, so a comparison covers just the calls since the previous one. Hits come from
 * RectRaycaster, which tests plain rectangles instead of real graphics. Injected input is handled
 * when PlayerLoop::Step runs, so Down, MoveTo and Up each inject one event and step one frame.
 * Tests that loop over a table reset the scene and clear the rectangles after each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/scene_manager.h"

namespace eng {
namespace {

// Every handler call, as "Object.Event".
std::vector<std::string>& Calls() {
    // Shared by all tests of the process, which is why SetUp clears it.
    static std::vector<std::string> calls;
    return calls;
}
void Note(Component* c, const char* what) {
    Calls().push_back(c->gameObject()->name + "." + what);
}

struct Hover : Behaviour, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(PointerEventData&) override { Note(this, "Enter"); }
    void OnPointerExit(PointerEventData&) override { Note(this, "Exit"); }
};
struct Press : Behaviour, IPointerDownHandler, IPointerUpHandler {
    // Optional hook that lets a test act from inside the down handler, for instance by destroying
    // the pressed object.
    std::function<void(Press&)> onDown;
    void OnPointerDown(PointerEventData&) override {
        // Noted first: onDown may destroy this component, after which its gameObject can no longer
        // be read. For the same reason nothing follows the hook.
        Note(this, "Down");
        if (onDown) onDown(*this);
    }
    void OnPointerUp(PointerEventData&) override { Note(this, "Up"); }
};
struct Click : Behaviour, IPointerClickHandler {
    int lastClickCount = 0;
    void OnPointerClick(PointerEventData& e) override {
        Note(this, "Click");
        lastClickCount = e.clickCount;
    }
};
struct Drag : Behaviour, IInitializePotentialDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    bool noThreshold = false;
    // Sum of the deltas received, to compare with the distance the pointer really moved.
    Vec2 dragged{};
    void OnInitializePotentialDrag(PointerEventData& e) override {
        // Runs before the drag begins, which is the moment when a handler can still waive the
        // threshold.
        if (noThreshold) e.useDragThreshold = false;
    }
    void OnBeginDrag(PointerEventData&) override { Note(this, "BeginDrag"); }
    void OnDrag(PointerEventData& e) override {
        Note(this, "Drag");
        dragged += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Note(this, "EndDrag"); }
};

// Screen rectangles standing in for UI graphics: a later entry is drawn later, so it lies in front.
class RectRaycaster : public Raycaster {
public:
    struct Target {
        // A Ref rather than a pointer, so an entry whose object was destroyed reads null and is
        // skipped in Raycast.
        Ref<GameObject> object;
        Rect rect;
        int sortingOrder = 0;
    };
    std::vector<Target> targets;
    bool ui = true;
    int priority = 0;

    void Add(GameObject* go, Rect r, int sortingOrder = 0) { targets.push_back({go, r, sortingOrder}); }
    void Raycast(Vec2 p, std::vector<RaycastResult>& out) override {
        // Reports every rectangle under the point, in list order. Putting the hits front to back
        // is left to EventSystem, which gets the sorting order and depth for it.
        for (size_t i = 0; i < targets.size(); ++i) {
            GameObject* go = targets[i].object.get();
            if (!go || !go->activeInHierarchy() || !targets[i].rect.Contains(p)) continue;
            RaycastResult r;
            r.object = go;
            r.sortingOrder = targets[i].sortingOrder;
            // The position in the list serves as draw order, so of two entries with the same
            // sorting order the later one lies in front.
            r.depth = int(i);
            r.screenPosition = p;
            out.push_back(r);
        }
    }
    bool isUI() const override { return ui; }
    int sortPriority() const override { return priority; }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Input::Reset();
        Input::Install();
        EventSystem::Install();
        Calls().clear();
        raycaster.RegisterRaycaster();
    }
    void TearDown() override {
        // The raycaster is a member and dies with the fixture, so it has to leave the registry
        // first.
        raycaster.UnregisterRaycaster();
        EventSystem::Uninstall();
        PlayerLoop::RemoveSystem("input");
        SceneManager::Reset();
        Input::Reset();
    }

    static void Frame() { PlayerLoop::Step(1.0 / 60); }
    static void Down(Vec2 p) {
        Input::InjectPointer(PointerAction::Down, p);
        Frame();
    }
    static void MoveTo(Vec2 p) {
        Input::InjectPointer(PointerAction::Move, p);
        Frame();
    }
    static void Up(Vec2 p) {
        Input::InjectPointer(PointerAction::Up, p);
        Frame();
    }
    static void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
    /// The calls so far, then forgets them.
    static std::vector<std::string> Take() {
        // Swapping with an empty vector takes the calls and clears the shared list in one step.
        std::vector<std::string> out;
        out.swap(Calls());
        return out;
    }
    using Calls_ = std::vector<std::string>;

    /// An object covering `r` on screen with the given handler components.
    template <class... Handlers> GameObject* Make(const std::string& name, Rect r, GameObject* parent = nullptr) {
        // The order of the Make calls matters: each object is added to the raycaster after the
        // earlier ones and so covers them where they overlap. With no handler types given, the
        // object can be hit but handles nothing.
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        (go->AddComponent<Handlers>(), ...);
        raycaster.Add(go, r);
        return go;
    }

    RectRaycaster raycaster;
};

// Spans 100 to 200 in x and 100 to 150 in y, with kInButton at its centre.
const Rect kButtonRect{100, 100, 100, 50};
const Vec2 kInButton{150, 125};
const Vec2 kOutside{500, 500};

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedObjectAndNoDrag) {
    struct Case {
        const char* name;
        std::vector<Vec2> movesWhileHeld;
        Vec2 release;
        bool draggable; // the button also has a drag handler
        Calls_ expected;
    };
    const Vec2 inOther{150, 300};
    // Distance alone does not cost a click. Without a drag handler the pointer may leave and come
    // back, and the click still counts. With one, the 30 px move to (180, 125) begins a drag, and
    // the release then gives Up and EndDrag but no Click.
    const std::vector<Case> cases = {
        {"press and release on it", {}, kInButton, false, {"Button.Down", "Button.Up", "Button.Click"}},
        {"a small wobble is still a click",
         {{155, 128}, {150, 125}},
         kInButton,
         false,
         {"Button.Down", "Button.Up", "Button.Click"}},
        {"released outside", {}, kOutside, false, {"Button.Down", "Button.Up"}},
        {"released over another button", {}, inOther, false, {"Button.Down", "Button.Up"}},
        {"left and came back", {kOutside, kInButton}, kInButton, false, {"Button.Down", "Button.Up", "Button.Click"}},
        {"dragged then released on it",
         {{180, 125}, kInButton},
         kInButton,
         true,
         {"Button.Down", "Button.BeginDrag", "Button.Drag", "Button.Drag", "Button.Up", "Button.EndDrag"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* button = Make<Press, Click>("Button", kButtonRect);
        if (c.draggable) button->AddComponent<Drag>();
        Make<Press, Click>("Other", {100, 280, 100, 50});
        Down(kInButton);
        for (Vec2 p : c.movesWhileHeld)
            MoveTo(p);
        Up(c.release);
        EXPECT_EQ(Take(), c.expected);
        SceneManager::Reset();
        // Resetting the scene does not touch this list, so the old entries are dropped here.
        raycaster.targets.clear();
    }
}

TEST_F(EventSystemTest, EventsGoToTheNearestAncestorWithTheHandler) {
    struct Case {
        const char* name;
        std::function<void(GameObject* parent, GameObject* child)> setup;
        Calls_ expected;
    };
    // Press and click are looked up separately, each going up from the hit object. A click needs
    // both lookups to agree: if the child takes the press and the parent has the click handler,
    // neither gets a click. The release goes to whichever object took the press.
    const std::vector<Case> cases = {
        {"a bare child: the parent button takes it all",
         [](GameObject* p, GameObject*) {
             p->AddComponent<Press>();
             p->AddComponent<Click>();
         },
         {"Parent.Down", "Parent.Up", "Parent.Click"}},
        {"a parent with only a click handler still clicks",
         [](GameObject* p, GameObject*) { p->AddComponent<Click>(); },
         {"Parent.Click"}},
        {"the child's own down handler wins; the parent's click is then not this press's",
         [](GameObject* p, GameObject* c) {
             p->AddComponent<Click>();
             c->AddComponent<Press>();
         },
         {"Child.Down", "Child.Up"}},
        {"a disabled handler on the child passes the press to the parent",
         [](GameObject* p, GameObject* c) {
             p->AddComponent<Press>();
             c->AddComponent<Press>()->SetEnabled(false);
         },
         {"Parent.Down", "Parent.Up"}},
        {"nothing handles it", [](GameObject*, GameObject*) {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = Make<>("Parent", {0, 0, 400, 400});
        // Made after the parent, so it lies in front and is the object hit at kInButton.
        GameObject* child = Make<>("Child", kButtonRect, parent);
        c.setup(parent, child);
        Tap(kInButton);
        EXPECT_EQ(Take(), c.expected);
        SceneManager::Reset();
        raycaster.targets.clear();
    }
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdFromThePressPosition) {
    struct Case {
        const char* name;
        Vec2 offset;
        bool noThreshold;
        float threshold;
        bool begins;
    };
    // The distance must exceed the threshold, not just reach it. (6, 8) is exactly 10 px and does
    // nothing, while (6, 8.1) is about 10.08 px and begins the drag.
    const Case cases[] = {
        {"9 px", {9, 0}, false, 10, false},
        {"exactly 10 px (6, 8)", {6, 8}, false, 10, false},
        {"just past 10 px", {6, 8.1f}, false, 10, true},
        {"handler turns the threshold off", {1, 0}, true, 10, true},
        {"a larger threshold", {15, 0}, false, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Make<Drag>("Sticker", kButtonRect);
        go->GetComponent<Drag>()->noThreshold = c.noThreshold;
        // EventSystem::current stays in place when the scene is reset, so each case sets its own
        // threshold and the default is restored after the loop.
        EventSystem::current->pixelDragThreshold = c.threshold;
        Down(kInButton);
        MoveTo(kInButton + c.offset);
        // Read before the release, which ends the drag.
        EXPECT_EQ(EventSystem::current->pointerEventData().dragging, c.begins);
        Up(kInButton + c.offset);
        // The move that crosses the threshold gives both BeginDrag and the first Drag, so one move
        // is enough for the full sequence.
        EXPECT_EQ(Take(), (c.begins ? Calls_{"Sticker.BeginDrag", "Sticker.Drag", "Sticker.EndDrag"} : Calls_{}));
        SceneManager::Reset();
        raycaster.targets.clear();
    }
    EventSystem::current->pixelDragThreshold = 10;
}

TEST_F(EventSystemTest, DragFollowsThePointerAndAnAncestorListTakesItFromAButton) {
    // The button has no drag handler, so a drag that starts on it is looked up through its
    // ancestors and lands on the list.
    GameObject* list = Make<Drag>("List", {0, 0, 400, 400});
    Make<Press, Click>("Button", kButtonRect, list);
    Down(kInButton);
    EXPECT_EQ(Take(), Calls_{"Button.Down"});
    MoveTo(kInButton + Vec2(0, 30)); // the list starts scrolling: the button lets go
    // The button's Up comes between BeginDrag and Drag: the press is released once another object
    // has taken the gesture, before any movement is passed on.
    EXPECT_EQ(Take(), (Calls_{"List.BeginDrag", "Button.Up", "List.Drag"}));
    Frame(); // no movement, no drag call
    MoveTo(kInButton + Vec2(0, 45));
    EXPECT_EQ(Take(), Calls_{"List.Drag"});
    // 30 + 15 = 45. The first delta includes the pixels spent on reaching the threshold, so the
    // content does not lag behind the pointer.
    EXPECT_EQ(list->GetComponent<Drag>()->dragged, Vec2(0, 45));
    Up(kInButton);
    EXPECT_EQ(Take(), Calls_{"List.EndDrag"}); // no second up, no click
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredChain) {
    GameObject* panel = Make<Hover>("Panel", {0, 0, 400, 400});
    Make<Hover>("A", {0, 0, 100, 100}, panel);
    Make<Hover>("B", {200, 0, 100, 100}, panel);
    MoveTo({50, 50});
    // Enter and Exit both run from the innermost object outwards.
    EXPECT_EQ(Take(), (Calls_{"A.Enter", "Panel.Enter"}));
    MoveTo({60, 50});
    EXPECT_EQ(Take(), Calls_{});
    MoveTo({250, 50}); // sibling to sibling: the panel stays entered
    EXPECT_EQ(Take(), (Calls_{"A.Exit", "B.Enter"}));
    MoveTo({250, 300}); // onto the panel itself
    EXPECT_EQ(Take(), Calls_{"B.Exit"});
    MoveTo(kOutside);
    EXPECT_EQ(Take(), Calls_{"Panel.Exit"});
    MoveTo({50, 50});
    Take();
    // The pointer leaves the window. The empty position is not used as a hit point: the hovered
    // chain is simply exited.
    Input::InjectPointer(PointerAction::Leave, {});
    Frame();
    EXPECT_EQ(Take(), (Calls_{"A.Exit", "Panel.Exit"}));

    // A finger hovers only while it is down.
    Input::InjectTouch(PointerAction::Down, 1, {50, 50});
    Frame();
    EXPECT_EQ(Take(), (Calls_{"A.Enter", "Panel.Enter"}));
    Input::InjectTouch(PointerAction::Up, 1, {50, 50});
    Frame();
    EXPECT_EQ(Take(), (Calls_{"A.Exit", "Panel.Exit"}));
}

TEST_F(EventSystemTest, ObjectsGoneMidGestureGetNothingMore) {
    struct Case {
        const char* name;
        std::function<void(GameObject* button)> between; // between press and release
        std::function<void(Press&)> duringDown;          // inside the button's own OnPointerDown
        Calls_ expected;                                 // after the drag has begun
    };
    const std::vector<Case> cases = {
        {"destroyed", [](GameObject* b) { Destroy(b); }, nullptr, {}},
        {"destroyed at once", [](GameObject* b) { DestroyImmediate(b); }, nullptr, {}},
        {"deactivated", [](GameObject* b) { b->SetActive(false); }, nullptr, {}},
        {"its parent deactivated", [](GameObject* b) { b->parent()->SetActive(false); }, nullptr, {}},
        // Back under the pointer it is hovered again, but the press it lost stays lost.
        {"deactivated and back before the release",
         [](GameObject* b) {
             b->SetActive(false);
             // This frame lets EventSystem see the object inactive and drop its press and hover.
             // The object then counts as new under the pointer, hence the single Enter.
             Frame();
             b->SetActive(true);
         },
         nullptr,
         {"Button.Enter"}},
        {"destroys itself while pressed", nullptr, [](Press& p) { Destroy(p.gameObject()); }, {}},
        {"destroys itself at once while pressed", nullptr, [](Press& p) { DestroyImmediate(p.gameObject()); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Tiny and far from the button, so it serves as a parent without being hit.
        GameObject* root = Make<>("Root", {0, 0, 1, 1});
        GameObject* button = Make<Press, Click, Drag, Hover>("Button", kButtonRect, root);
        button->GetComponent<Press>()->onDown = c.duringDown;
        Down(kInButton);
        // 20 px is past the default threshold of 10.
        MoveTo(kInButton + Vec2(0, 20)); // the drag begins
        // Drops the calls made up to here, so the expected list holds just what follows the loss
        // of the object.
        Take();
        if (c.between) c.between(button);
        // Gives a deferred Destroy its end of frame before the pointer moves again. No Exit, Up or
        // EndDrag may reach an object that is gone.
        Frame();
        MoveTo(kInButton + Vec2(0, 22));
        Up(kInButton);
        EXPECT_EQ(Take(), c.expected);
        SceneManager::Reset();
        raycaster.targets.clear();
    }
}

TEST_F(EventSystemTest, FrontMostHitAcrossRaycastersAndPointerOverUI) {
    RectRaycaster world; // colliders in the world: behind every canvas, and not UI
    world.ui = false;
    world.priority = -1;
    world.RegisterRaycaster();
    GameObject* back = Make<Click>("Back", {0, 0, 400, 400});
    GameObject* front = GameObject::Create("Front");
    front->AddComponent<Click>();
    // Added before "Late" but with a higher sorting order, so order has to outweigh depth for it
    // to come first.
    raycaster.Add(front, {0, 0, 200, 200}, /*sortingOrder*/ 5);
    Make<Click>("Late", {0, 0, 200, 200}); // drawn later but on a lower sorting order
    GameObject* thing = GameObject::Create("Thing");
    thing->AddComponent<Click>();
    world.Add(thing, {0, 0, 800, 800});

    std::vector<RaycastResult> hits;
    EventSystem::current->RaycastAll({50, 50}, hits);
    // Raycaster priority decides first, then sorting order, then depth: Front (5), Late and Back
    // (both 0, Late added later), and last the world object with its priority of -1.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].object, front);
    EXPECT_EQ(hits[1].object->name, "Late");
    EXPECT_EQ(hits[2].object, back);
    EXPECT_EQ(hits[3].object, thing);

    Tap({50, 50});
    EXPECT_EQ(Take(), Calls_{"Front.Click"});
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    MoveTo({600, 600}); // only the world object is there
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    Tap({600, 600});
    EXPECT_EQ(Take(), Calls_{"Thing.Click"});
    // The raycaster is a local, so it must be unregistered before it goes out of scope.
    world.UnregisterRaycaster();
}

TEST_F(EventSystemTest, QuickSecondClickCountsAndDisablingCancelsTheGesture) {
    GameObject* button = Make<Press, Click, Drag, Hover>("Button", kButtonRect);
    Tap(kInButton);
    Tap(kInButton);
    // Two taps in successive frames count as a double click.
    EXPECT_EQ(button->GetComponent<Click>()->lastClickCount, 2);
    // 30 frames of 1/60 s make half a second, long enough for the next tap to count as a first
    // click again.
    for (int i = 0; i < 30; ++i)
        Frame();
    Tap(kInButton);
    EXPECT_EQ(button->GetComponent<Click>()->lastClickCount, 1);
    EXPECT_EQ(EventSystem::current->currentSelectedGameObject(), button);
    Take();

    Down(kInButton);
    MoveTo(kInButton + Vec2(30, 0));
    Take();
    EventSystem::current->SetEnabled(false);
    // Disabling ends the open gesture at once, within SetEnabled and without a frame. The object
    // gets its Up, EndDrag and Exit, but no Click.
    EXPECT_EQ(Take(), (Calls_{"Button.Up", "Button.EndDrag", "Button.Exit"}));
    // Input that arrives while the system is disabled is dropped and not replayed later.
    Up(kInButton);
    Tap(kInButton);
    EXPECT_EQ(Take(), Calls_{});
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    EventSystem::current->SetEnabled(true);
    Tap(kInButton);
    // Enter comes first because disabling also cleared the hover, although the pointer has not
    // moved.
    EXPECT_EQ(Take(), (Calls_{"Button.Enter", "Button.Down", "Button.Up", "Button.Click"}));
}

} // namespace
} // namespace eng
