#pragma once
// Lifecycle: the engine-side driver of Behaviour calls (Awake/OnEnable/Start/Update/LateUpdate/OnDisable/
// OnDestroy) and of deferred destruction. Game code never calls it; the scene layer and player loop do.
#include <cstddef>
#include <vector>

namespace eng {

class Behaviour;
class Component;
class GameObject;

class Lifecycle {
public:
    /// Brings a behaviour's state in line with its object's activity and its enabled flag.
    static void Refresh(Behaviour& b);
    /// Refresh for every behaviour of an object and its descendants (after activation changes).
    static void RefreshTree(GameObject& go);
    /// A behaviour is going away: OnDisable if needed, OnDestroy if awoken, routines stopped.
    static void Teardown(Behaviour& b);
    static void TeardownTree(GameObject& go);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();

    static void QueueDestroy(GameObject* go);
    static void QueueDestroy(Component* c);
    /// Destroys everything queued (also what OnDestroy handlers queue meanwhile).
    static void FlushDestroys();
    static void Reset();

    static size_t UpdateCount();
};

} // namespace eng
