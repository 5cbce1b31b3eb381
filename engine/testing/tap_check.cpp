/*
 * Judges reachability from geometry and raycasts, without sending any input. Both checks ask the
 * current EventSystem what lies in front at a point and compare it with the object through the
 * transform hierarchy, so a related hit counts as the object itself. CheckTapPoint tests one given
 * point, while CheckWhollyReachable clips the object's rectangle by the masks around it and
 * samples five points inside. The failure text is written just on the paths that return false or
 * Faulty, so its content means nothing after other results.
 */
#include "engine/testing/tap_check.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/input/event_handlers.h"
#include "engine/input/event_system.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/testing/object_probe.h"
#include "engine/ui/rect_mask.h"

namespace eng {
namespace {

// Rectangles are rounded to thousandths of a pixel on the way; an edge exactly on the border is on screen.
constexpr float kEdgeTolerance = 0.5f;

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

std::string FormatRect(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.1f, %.1f, %.1f x %.1f]", double(r.x), double(r.y), double(r.width),
                  double(r.height));
    return buf;
}

// Relation runs up or down the hierarchy but not sideways: a label and its button are related, two
// cells of one list are not, though each is related to the list.
bool Related(const GameObject& a, const GameObject& b) {
    return &a == &b || a.transform()->IsChildOf(b.transform()) || b.transform()->IsChildOf(a.transform());
}

/// The nearest object from `hit` up its parents that takes taps (nullptr when none does).
const GameObject* TapTakerOf(const GameObject* hit) {
    // The walk starts at the hit itself, and a null hit ends it at once, so FrontHit's result can
    // be passed in unchecked.
    for (const Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (TakesTaps(*t->gameObject())) return t->gameObject();
    return nullptr;
}

bool OnScreen(Vec2 p, int w, int h) {
    return p.x >= 0 && p.y >= 0 && p.x <= float(w) && p.y <= float(h);
}

/// The front-most raycast hit at `point`, or nullptr when nothing is hit there.
const GameObject* FrontHit(Vec2 point) {
    EventSystem* events = EventSystem::current;
    // Without an event system every point reads as empty, which both checks treat as not covered.
    if (!events) return nullptr;
    std::vector<RaycastResult> hits;
    events->RaycastAll(point, hits);
    // Taking the first entry relies on RaycastAll sorting its hits front to back.
    return hits.empty() ? nullptr : hits.front().object;
}

} // namespace

bool TakesTaps(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& component : object.components()) {
        Component* c = component.get();
        // The enabled flag exists on Behaviour, so a component of another type is judged by its
        // handlers alone.
        if (auto* behaviour = dynamic_cast<Behaviour*>(c); behaviour && !behaviour->enabled()) continue;
        if (dynamic_cast<IPointerDownHandler*>(c) || dynamic_cast<IPointerClickHandler*>(c) ||
            dynamic_cast<IBeginDragHandler*>(c) || dynamic_cast<IDragHandler*>(c))
            return true;
    }
    return false;
}

std::vector<GameObject*> TapTakingObjects() {
    std::vector<GameObject*> found;
    std::vector<Scene*> scenes;
    SceneManager::AllScenes(scenes);
    for (Scene* scene : scenes)
        scene->ForEachObject([&](GameObject& go) {
            // The pointers are borrowed from the scenes; use them before a scene is unloaded or an
            // object destroyed.
            if (TakesTaps(go)) found.push_back(&go);
        });
    return found;
}

bool CheckTapPoint(const GameObject& object, Vec2 point, int screenWidth, int screenHeight, std::string& failure) {
    if (!OnScreen(point, screenWidth, screenHeight)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", double(point.x), double(point.y));
        failure = "expected " + Quote(object.name) + " on screen, got its centre at " + buf + " off the " +
                  std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + " screen";
        return false;
    }
    // This comes before the raycast because a disabled event system needs its own message; a
    // missing one passes here.
    if (EventSystem* events = EventSystem::current; events && !events->enabled()) {
        failure = "expected " + Quote(object.name) +
                  " to take a tap, got the pointer switched off (a scene change "
                  "under way)";
        return false;
    }
    const GameObject* front = FrontHit(point);
    // Past this line front is not null, which the message below depends on.
    if (!front || Related(*front, object)) return true;
    // Something of the object's own tap-taking parent (a cell's picture over its frame) is still the object.
    if (const GameObject* taker = TapTakerOf(front); taker && Related(*taker, object)) return true;
    failure = "expected " + Quote(object.name) + " in front, got it covered by " + Quote(front->name);
    return false;
}

Reach CheckWhollyReachable(const GameObject& object, int screenWidth, int screenHeight, std::string& failure) {
    std::optional<Rect> rect = ScreenRect(object, screenWidth, screenHeight);
    if (!rect) {
        failure = "expected " + Quote(object.name) + " on screen, got no camera or canvas showing it";
        return Reach::Faulty;
    }
    // What the masks it scrolls in let through (a list's cells beyond its viewport are not shown).
    for (const Transform* t = object.transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<RectMask>())
            if (std::optional<Rect> mask = ScreenRect(*t->gameObject(), screenWidth, screenHeight)) {
                const float x0 = std::max(rect->xMin(), mask->xMin()), y0 = std::max(rect->yMin(), mask->yMin());
                const float x1 = std::min(rect->xMax(), mask->xMax()), y1 = std::min(rect->yMax(), mask->yMax());
                // Touching edges count as no overlap. Leaving here also keeps a negative width or
                // height out of the Rect built next.
                if (x1 <= x0 || y1 <= y0) return Reach::PutAway;
                // The clipped rectangle goes on to the next mask outward, so the result is the
                // overlap of them all. A row from y = -40 to 60 in a mask from 0 to 300 becomes 0
                // to 60.
                rect = Rect(x0, y0, x1 - x0, y1 - y0);
            }
    const Rect& r = *rect;
    // Tested after clipping, so a row that hangs off the screen but is cut by its list is judged
    // by its visible part. On a 1280 wide screen a right edge at 1280.5 passes and 1280.6 fails.
    if (r.xMin() < -kEdgeTolerance || r.yMin() < -kEdgeTolerance || r.xMax() > screenWidth + kEdgeTolerance ||
        r.yMax() > screenHeight + kEdgeTolerance) {
        failure = "expected " + Quote(object.name) + " wholly on the " + std::to_string(screenWidth) + "x" +
                  std::to_string(screenHeight) + " screen, got " + FormatRect(r);
        return Reach::Faulty;
    }
    // For a 400 x 160 rectangle at (440, 280) these are the centre (640, 360) and the pairings of
    // x 540 or 740 with y 320 or 400.
    const Vec2 points[] = {r.center(),
                           {r.x + r.width * 0.25f, r.y + r.height * 0.25f},
                           {r.x + r.width * 0.75f, r.y + r.height * 0.25f},
                           {r.x + r.width * 0.25f, r.y + r.height * 0.75f},
                           {r.x + r.width * 0.75f, r.y + r.height * 0.75f}};
    const GameObject* cover = nullptr;
    int covered = 0;
    for (Vec2 p : points) {
        // Unlike in CheckTapPoint, a front graphic with no tap-taking object at or above it is no
        // cover here.
        const GameObject* taker = TapTakerOf(FrontHit(p));
        if (taker && !Related(*taker, object)) {
            cover = taker;
            ++covered;
        }
    }
    if (covered == 0) return Reach::Whole;
    // All five points covered means hidden on purpose; one to four fall through to Faulty, where
    // cover is set and names the last one found.
    if (covered == int(std::size(points))) return Reach::PutAway;
    failure = "expected " + Quote(object.name) + " uncovered, got " + Quote(cover->name) + " over part of it at " +
              FormatRect(r);
    return Reach::Faulty;
}

} // namespace eng
