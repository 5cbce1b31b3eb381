/*
 * Walks from an object towards the scene root, folding the enabled groups on the way into one
 * answer. All three queries share the walk, each passing a callback that says whether to go on.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/game_object.h"

namespace eng {

namespace {

/// Calls fn for each enabled group from `object` up, until one ignores its parents or fn returns false.
template <class Fn> void ForEachGroup(const GameObject& object, Fn&& fn) {
    for (const GameObject* go = &object; go; go = go->parent()) {
        bool stop = false;
        for (auto& c : go->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            if (!fn(*g)) return;
            // The walk stops only after this object's last component, so another group beside this
            // one still counts.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float a = 1.0f;
    ForEachGroup(object, [&](CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
    bool ok = true;
    // The assignment's value is the callback's result, so the first refusal ends the walk.
    ForEachGroup(object, [&](CanvasGroup& g) { return ok = g.interactable(); });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](CanvasGroup& g) { return ok = g.blocksRaycasts() && g.alpha() > 0.0f; });
    return ok;
}

} // namespace eng
