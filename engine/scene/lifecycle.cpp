/*
 * Keeps the process-wide lists of behaviours to start and update and of things to destroy, and
 * works out from each behaviour's flags which callbacks are due. Refresh is the central step:
 * activation, enabling and teardown go through it, and it puts a behaviour on the lists or takes
 * it off. The Run methods then walk those lists, and FlushDestroys empties the destroy queues.
 * Callbacks can re-enter this code, so the list walks go by index and removed entries become null.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace eng {
namespace {
// updates and lateUpdates hold raw pointers, and a behaviour's slot is its index there, so outside
// Compact an entry must be nulled, not erased. The Ref queues can outlive what they point to and
// are checked when read.
struct Lists {
    std::vector<Behaviour*> updates;
    std::vector<Behaviour*> lateUpdates;
    bool updatesHoles = false;
    bool lateHoles = false;
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
};
Lists& L() {
    static Lists lists;
    return lists;
}
} // namespace


void Lifecycle::Refresh(Behaviour& b) {
    GameObject* go = b.gameObject();
    if (!go || b.destroyed_) return;
    if (go->scene() && go->scene()->isBuilding()) return;
    if (go->activeInHierarchy() && !b.awoken_) {
        // Set before the call, so a Refresh triggered from inside Awake cannot run Awake twice.
        b.awoken_ = true;
        b.Awake();
        if (b.destroyed_) return;
    }
    const bool want = go->activeInHierarchy() && b.enabled_ && b.awoken_;
    auto& l = L();
    if (want && !b.enabledState_) {
        b.enabledState_ = true;
        // Re-enabling gives a script another try in both lists, even if an earlier default Update
        // had taken it out.
        b.updateUnused_ = b.lateUpdateUnused_ = false;
        if (b.updateSlot_ < 0) {
            b.updateSlot_ = int(l.updates.size());
            l.updates.push_back(&b);
        }
        if (b.lateUpdateSlot_ < 0) {
            b.lateUpdateSlot_ = int(l.lateUpdates.size());
            l.lateUpdates.push_back(&b);
        }
        if (!b.started_ && !b.queuedForStart_) {
            b.queuedForStart_ = true;
            l.startQueue.emplace_back(&b);
        }
        b.OnEnable();
    } else if (!want && b.enabledState_) {
        b.enabledState_ = false;
        if (b.updateSlot_ >= 0) {
            // RunUpdates may be in the middle of this list, so the entry becomes a hole and the
            // other slots stay right until Compact.
            l.updates[size_t(b.updateSlot_)] = nullptr;
            b.updateSlot_ = -1;
            l.updatesHoles = true;
        }
        if (b.lateUpdateSlot_ >= 0) {
            l.lateUpdates[size_t(b.lateUpdateSlot_)] = nullptr;
            b.lateUpdateSlot_ = -1;
            l.lateHoles = true;
        }
        // Deactivating the object (not just disabling the script) stops the script's routines.
        if (!go->activeInHierarchy()) RoutineRunner::Main().StopAll(&b);
        b.OnDisable();
    }
}

void Lifecycle::RefreshTree(GameObject& go) {
    Ref<GameObject> self(&go);
    for (size_t i = 0; i < go.components().size(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(go.components()[i].get())) Refresh(*b);
        if (!self) return;
    }
    for (size_t i = 0; i < go.children().size(); ++i) RefreshTree(*go.children()[i]);
}

void Lifecycle::Teardown(Behaviour& b) {
    if (b.destroyed_) return;
    if (b.enabledState_) {
        b.enabled_ = false; // Refresh now sees "not wanted" and runs OnDisable
        Refresh(b);
    }
    b.destroyed_ = true;
    RoutineRunner::Main().StopAll(&b);
    if (b.awoken_) b.OnDestroy();
    RoutineRunner::Main().StopAll(&b);
}

void Lifecycle::TeardownTree(GameObject& go) {
    for (size_t i = 0; i < go.components().size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(go.components()[i].get())) Teardown(*b);
    for (size_t i = 0; i < go.children().size(); ++i) TeardownTree(*go.children()[i]);
}

// The size is read again on each turn, so a behaviour enabled by another's Start is started in the
// same pass. One disabled before its turn is dropped with queuedForStart_ cleared, and the next
// enabling queues it again.
void Lifecycle::RunStarts() {
    auto& q = L().startQueue;
    for (size_t i = 0; i < q.size(); ++i) {
        Behaviour* b = q[i].get();
        if (!b) continue;
        b->queuedForStart_ = false;
        if (b->enabledState_ && !b->started_ && !b->destroyed_) {
            b->started_ = true;
            b->Start();
        }
    }
    q.clear();
}

namespace {
// Closes the holes and renumbers: [A, null, C] becomes [A, C] and C's slot goes from 2 to 1.
void Compact(std::vector<Behaviour*>& list, int Behaviour::*slot, bool& holes) {
    if (!holes) return;
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->*slot = int(i);
    holes = false;
}
} // namespace

void Lifecycle::RunUpdates() {
    auto& l = L();
    // Fixed up front: behaviours enabled during this pass are appended past count and get their
    // next Update in a later pass.
    const size_t count = l.updates.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = l.updates[i];
        if (!b || !b->started_) continue;
        b->Update();
        // If Update disabled and re-enabled the script, it now sits in a new slot at the end,
        // which must not be reset here.
        if (b->updateUnused_ && l.updates[i] == b) {
            l.updates[i] = nullptr;
            b->updateSlot_ = -1;
            l.updatesHoles = true;
        }
    }
    Compact(l.updates, &Behaviour::updateSlot_, l.updatesHoles);
}

void Lifecycle::RunLateUpdates() {
    auto& l = L();
    const size_t count = l.lateUpdates.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = l.lateUpdates[i];
        if (!b || !b->started_) continue;
        b->LateUpdate();
        if (b->lateUpdateUnused_ && l.lateUpdates[i] == b) {
            l.lateUpdates[i] = nullptr;
            b->lateUpdateSlot_ = -1;
            l.lateHoles = true;
        }
    }
    Compact(l.lateUpdates, &Behaviour::lateUpdateSlot_, l.lateHoles);
}

// Holes stay in the list until the next Compact, so they are left out of the count.
size_t Lifecycle::UpdateCount() {
    auto& u = L().updates;
    return size_t(std::count_if(u.begin(), u.end(), [](Behaviour* b) { return b != nullptr; }));
}

void Lifecycle::QueueDestroy(GameObject* go) {
    if (!go || go->destroyPending_) return;
    go->destroyPending_ = true;
    L().destroyObjects.emplace_back(go);
}

void Lifecycle::QueueDestroy(Component* c) {
    if (!c) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::Warning("a Transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    L().destroyComponents.emplace_back(c);
}

void Lifecycle::FlushDestroys() {
    auto& l = L();
    // Repeats until both queues are empty, since an OnDestroy may queue more; swapping a queue out
    // keeps those additions off the vector being walked.
    while (!l.destroyObjects.empty() || !l.destroyComponents.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(l.destroyComponents);
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c)) Teardown(*b);
            if (GameObject* go = c->gameObject(); go && ref) {
                auto& list = go->components_;
                auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
                if (it != list.end()) list.erase(it);
            }
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(l.destroyObjects);
        for (auto& ref : objects)
            if (GameObject* go = ref.get()) DestroyImmediate(go);
    }
}

void Lifecycle::Reset() {
    auto& l = L();
    l.updates.clear();
    l.lateUpdates.clear();
    l.startQueue.clear();
    l.destroyObjects.clear();
    l.destroyComponents.clear();
    l.updatesHoles = l.lateHoles = false;
}

} // namespace eng
