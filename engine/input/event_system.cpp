/*
 * Turns one frame of pointer input into handler calls on scene objects. Process drives everything:
 * it raycasts, updates the hover chain, then runs Press, Release or Drag on the shared gesture
 * state in data_, which every handler receives. Each call goes through Execute, which picks the
 * eligible components. Handlers may destroy objects, end the gesture or disable the system in the
 * middle of a call, so targets are held as Ref and state is read again after handlers have run.
 * Install connects this to the player loop and to scene loads, and Uninstall takes both away.
 */
#include "engine/input/event_system.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/scene_manager.h"

namespace eng {
namespace {

// The comparison is strict, so presses exactly this far apart start a new count.
constexpr float kDoubleClickSeconds = 0.3f;

// Stays empty when Install finds another EventSystem already current, so Uninstall then leaves
// that one alone.
std::unique_ptr<EventSystem>& EngineInstance() {
    static std::unique_ptr<EventSystem> instance;
    return instance;
}

/// The installed subscription to scene loads.
EventToken& SceneLoadToken() {
    static EventToken token = 0;
    return token;
}

/// Alive, active and not about to be destroyed (with none of its parents about to be).
bool Usable(GameObject* go) {
    // activeInHierarchy covers deactivated parents, but a pending destroy is marked per object, so
    // the parents are walked for it.
    if (!go || !go->activeInHierarchy()) return false;
    for (GameObject* g = go; g; g = g->parent())
        if (g->isDestroyPending()) return false;
    return true;
}

// A Behaviour has its own enabled state; any other component counts as soon as its object is
// active.
bool Eligible(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
    return c->gameObject() && c->gameObject()->activeInHierarchy();
}

template <class I> bool HasHandler(GameObject* go) {
    for (auto& c : go->components())
        if (dynamic_cast<I*>(c.get()) && Eligible(c.get())) return true;
    return false;
}

/// The nearest object from `go` up its parents with an eligible handler of I.
template <class I> GameObject* FindHandler(GameObject* go) {
    if (!Usable(go)) return nullptr;
    for (GameObject* g = go; g; g = g->parent())
        if (HasHandler<I>(g)) return g;
    return nullptr;
}

} // namespace

EventSystem::EventSystem() {
    if (!current) current = this;
}

// No other instance takes over: current stays null until another EventSystem is constructed or the
// field is set.
EventSystem::~EventSystem() {
    if (current == this) current = nullptr;
}

void EventSystem::Install() {
    if (!current) EngineInstance() = std::make_unique<EventSystem>();
    PlayerLoop::AddSystem(
        LoopPhase::EarlyUpdate, "eventsystem",
        [] {
            // Reads current anew each frame, so the instance may be replaced or gone while the
            // loop system stays.
            if (current) current->Process();
        },
        10);
    // A press that began in one scene never activates anything in the next: a load ends it as a cancel.
    SceneManager::sceneLoaded.Unsubscribe(SceneLoadToken());
    // The old token was unsubscribed just before, so calling Install again does not cancel twice
    // per load.
    SceneLoadToken() = SceneManager::sceneLoaded.Subscribe([](Scene&, LoadSceneMode) {
        if (current) current->CancelGesture();
    });
}

void EventSystem::Uninstall() {
    SceneManager::sceneLoaded.Unsubscribe(SceneLoadToken());
    SceneLoadToken() = 0;
    PlayerLoop::RemoveSystem("eventsystem");
    EngineInstance().reset();
}

bool EventSystem::IsPointerOverUI() {
    return current && current->enabled_ && current->overUI_;
}

void EventSystem::CancelGesture() {
    EndGesture();
}

void EventSystem::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // The gesture ends while enabled_ is still true, because UpdateHover returns early when it is
    // false and would leave hovered_ filled.
    if (!enabled) {
        EndGesture();
        overUI_ = false;
    }
    enabled_ = enabled;
}

GameObject* EventSystem::currentSelectedGameObject() const {
    return selected_.get();
}
void EventSystem::SetSelectedGameObject(GameObject* object) {
    selected_ = object;
}

void EventSystem::RaycastAll(Vec2 screenPixels, std::vector<RaycastResult>& out) const {
    out.clear();
    const auto& raycasters = Raycaster::Registered();
    for (size_t i = 0; i < raycasters.size(); ++i) { // by index: a raycaster may unregister another
        Raycaster* rc = raycasters[i];
        // Marks where this raycaster's hits begin, so that only those are stamped with it.
        const size_t first = out.size();
        rc->Raycast(screenPixels, out);
        for (size_t j = first; j < out.size(); ++j)
            out[j].raycaster = rc;
    }
    std::erase_if(out, [](const RaycastResult& r) { return !r.isValid(); });
    // Numbered after the invalid hits are gone and before sorting: std::sort does not keep the
    // order of equal elements, so index serves as the last tie-break.
    for (size_t i = 0; i < out.size(); ++i)
        out[i].index = int(i);
    std::sort(out.begin(), out.end(), RaycastResult::FrontFirst);
}

void EventSystem::Process() {
    if (!enabled_) return;
    PointerEventData& d = data_;
    const bool present = Input::pointerPresent();
    d.pointerId = Input::pointerId();
    d.position = Input::pointerPosition();
    d.delta = Input::pointerDelta();
    DropGoneTargets();

    // Held as Ref because the hover handlers run before Press and Release and may destroy the hit.
    Ref<GameObject> hit;
    overUI_ = false;
    results_.clear();
    d.pointerCurrentRaycast = {};
    if (present) {
        RaycastAll(d.position, results_);
        if (!results_.empty()) {
            d.pointerCurrentRaycast = results_.front();
            hit = results_.front().object;
        }
        // Looks at all hits, not just the front one, so UI behind a world object still counts.
        overUI_ = std::any_of(results_.begin(), results_.end(),
                              [](const RaycastResult& r) { return r.raycaster && r.raycaster->isUI(); });
    }

    // A handler may disable the EventSystem; it then stops at once.
    UpdateHover(hit.get());
    if (enabled_ && Input::GetPointerDown()) Press(hit.get());
    if (!enabled_) return;
    if (Input::GetPointerUp()) {
        Release(hit.get(), Input::pointerCanceled());
        if (Input::pointerIsTouch() || Input::pointerCanceled()) UpdateHover(nullptr); // nothing hovers now
    } else if (Input::GetPointer()) {
        Drag();
    }
}

// Drops targets without sending them anything. Press and drag are checked separately, so a list
// keeps its drag when the button pressed inside it is deactivated.
void EventSystem::DropGoneTargets() {
    PointerEventData& d = data_;
    if (d.pointerPress && !Usable(d.pointerPress.get())) {
        d.lastPress.Reset();
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
        d.eligibleForClick = false;
    }
    if (d.pointerDrag && !Usable(d.pointerDrag.get())) {
        d.pointerDrag.Reset();
        d.dragging = false;
    }
    std::erase_if(hovered_, [](const Ref<GameObject>& r) { return !Usable(r.get()); });
    // Without this reset, an object that is reactivated under the pointer would match pointerEnter
    // in UpdateHover and never be entered again.
    if (d.pointerEnter && !Usable(d.pointerEnter.get())) d.pointerEnter.Reset();
}

// Compares the old and new parent chains. Moving from button A to button B in the same panel sends
// exit to A and enter to B, while the panel, being in both chains, gets neither.
void EventSystem::UpdateHover(GameObject* target) {
    PointerEventData& d = data_;
    if (target && d.pointerEnter == target) return;
    if (!target && hovered_.empty()) {
        d.pointerEnter.Reset();
        return;
    }
    chain_.clear();
    for (GameObject* g = target; g; g = g->parent())
        chain_.push_back(g);
    auto inChain = [this](GameObject* go) { return std::find(chain_.begin(), chain_.end(), go) != chain_.end(); };
    auto wasHovered = [this](GameObject* go) {
        return std::any_of(hovered_.begin(), hovered_.end(), [go](const Ref<GameObject>& r) { return r == go; });
    };
    Ref<GameObject> targetRef(target);

    // Leave the objects that are not in the new chain, the deepest first.
    for (size_t i = 0; i < hovered_.size(); ++i) {
        // Indexed with the size read on each pass, since an exit handler that ends the gesture
        // empties hovered_ during the loop.
        GameObject* go = hovered_[i].get();
        if (go && !inChain(go)) Execute<IPointerExitHandler>(go, &IPointerExitHandler::OnPointerExit);
    }
    if (!enabled_) return;
    // A handler may have destroyed objects of the new chain: build it again from the live target.
    chain_.clear();
    for (GameObject* g = targetRef.get(); g; g = g->parent())
        chain_.push_back(g);
    d.pointerEnter = targetRef;
    // Collected before hovered_ is overwritten, as wasHovered reads it; the enter calls come last,
    // so handlers already find the new hover state.
    std::vector<Ref<GameObject>> entering; // rare (the hovered object changed): may allocate
    for (GameObject* go : chain_)
        if (!wasHovered(go)) entering.emplace_back(go);
    hovered_.clear();
    for (GameObject* go : chain_)
        hovered_.emplace_back(go);
    for (auto& ref : entering)
        if (GameObject* go = ref.get()) Execute<IPointerEnterHandler>(go, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::Press(GameObject* hitObject) {
    PointerEventData& d = data_;
    Ref<GameObject> hit(hitObject);
    d.eligibleForClick = true;
    // Makes the Drag call later in this same frame return at once.
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;

    Ref<GameObject> pressed = ExecuteHierarchy<IPointerDownHandler>(hit.get(), &IPointerDownHandler::OnPointerDown);
    // Nobody took the press, so the nearest click handler becomes the pressed object and can still
    // be clicked.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit.get());
    const float now = Time::unscaledTime;
    // Each press restarts the interval: presses of one object at 5.0, 5.2 and 5.4 s count 1, 2, 3.
    // OnPointerDown has already run by now and saw the previous count.
    if (pressed && d.lastPress == pressed && now - d.clickTime < kDoubleClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    // A press that finds no handler clears the selection.
    selected_ = pressed;

    d.pointerDrag = FindHandler<IDragHandler>(hit.get());
    if (d.pointerDrag)
        Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(),
                                                 &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Sends up, then click, then end drag, and clears the gesture only afterwards, so these handlers
// can still read it.
void EventSystem::Release(GameObject* hitObject, bool canceled) {
    PointerEventData& d = data_;
    Ref<GameObject> hit(hitObject);
    Ref<GameObject> pressed = d.pointerPress;
    Execute<IPointerUpHandler>(pressed.get(), &IPointerUpHandler::OnPointerUp);
    // Both ends resolve to the nearest click handler, so pressing a button's icon and releasing on
    // its label is a click. The check on pressed keeps two null results from matching.
    if (!canceled && d.eligibleForClick && pressed && FindHandler<IPointerClickHandler>(hit.get()) == pressed.get())
        Execute<IPointerClickHandler>(pressed.get(), &IPointerClickHandler::OnPointerClick);
    if (d.dragging && d.pointerDrag) Execute<IEndDragHandler>(d.pointerDrag.get(), &IEndDragHandler::OnEndDrag);

    if (pressed) d.lastPress = pressed;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
    d.eligibleForClick = false;
    d.dragging = false;
}

void EventSystem::Drag() {
    PointerEventData& d = data_;
    if (!d.pointerDrag || d.delta.SqrLength() == 0.0f) return;
    if (!d.dragging) {
        const float threshold = pixelDragThreshold;
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
        // does not start a drag; (7, 8) gives 113 and does.
        const bool far = (d.position - d.pressPosition).SqrLength() > threshold * threshold;
        if (d.useDragThreshold && !far) return;
        Execute<IBeginDragHandler>(d.pointerDrag.get(), &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
        d.eligibleForClick = false;
        // The press object lets go when someone else (a scrolling list around a button) takes the drag.
        if (d.pointerPress && d.pointerPress != d.pointerDrag) {
            Ref<GameObject> pressed = d.pointerPress;
            // Stored here because Release will find pointerPress empty and leave lastPress as it
            // is.
            d.lastPress = pressed;
            d.pointerPress.Reset();
            d.rawPointerPress.Reset();
            Execute<IPointerUpHandler>(pressed.get(), &IPointerUpHandler::OnPointerUp);
        }
    }
    // Also reached in the frame the drag begins; pointerDrag is tested again because the handlers
    // above may have ended the gesture.
    if (d.dragging && d.pointerDrag) Execute<IDragHandler>(d.pointerDrag.get(), &IDragHandler::OnDrag);
}

void EventSystem::EndGesture() {
    PointerEventData& d = data_;
    // Targets are copied and the state cleared before any handler runs, so a nested call finds no
    // press or drag to end a second time.
    Ref<GameObject> pressed = d.pointerPress;
    Ref<GameObject> dragged = d.dragging ? d.pointerDrag : Ref<GameObject>();
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
    d.eligibleForClick = false;
    d.dragging = false;
    Execute<IPointerUpHandler>(pressed.get(), &IPointerUpHandler::OnPointerUp);
    Execute<IEndDragHandler>(dragged.get(), &IEndDragHandler::OnEndDrag);
    UpdateHover(nullptr);
}

// Collects the handlers first, then calls them, so a handler may add or remove components. Returns
// true once one was collected, even if it is skipped later.
template <class I> bool EventSystem::Execute(GameObject* object, Method<I> method) {
    if (!Usable(object)) return false;
    if (callLists_.size() <= callDepth_) callLists_.resize(callDepth_ + 1);
    auto& list = callLists_[callDepth_];
    list.clear();
    for (auto& c : object->components())
        if (dynamic_cast<I*>(c.get()) && Eligible(c.get())) list.emplace_back(c.get());
    if (list.empty()) return false;
    ++callDepth_;
    // Goes through callLists_ on each pass instead of using list: a nested Execute may resize the
    // outer vector and leave that reference dangling.
    for (size_t i = 0; i < callLists_[callDepth_ - 1].size(); ++i) {
        // An earlier handler may have disabled, destroyed or deactivated this one.
        Component* c = callLists_[callDepth_ - 1][i].get();
        if (!c || !Eligible(c) || !Usable(c->gameObject())) continue;
        (dynamic_cast<I*>(c)->*method)(data_);
    }
    --callDepth_;
    return true;
}

template <class I> GameObject* EventSystem::ExecuteHierarchy(GameObject* object, Method<I> method) {
    GameObject* target = FindHandler<I>(object);
    // The handler may destroy its own object; the result is then nullptr, not a dangling pointer.
    Ref<GameObject> ref(target);
    if (target) Execute<I>(target, method);
    return ref.get();
}

} // namespace eng
