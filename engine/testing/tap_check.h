#pragma once
// TapCheck: whether a player could tap an object now, as the automation driver and the screen-shape tests
// ask it. An object "takes taps" when an active, enabled component of it handles pointer downs, clicks or
// drags (buttons, list cells, draggable figures). It can be tapped when its screen rectangle lies on the
// screen and the front-most thing under the point (everything the EventSystem's raycasters report, the
// loading screen and popups included) is the object itself or part of it (a child, or a parent it sits in).
//
//     std::string why;
//     if (!eng::CheckTapPoint(*next, next->center, 1280, 720, why)) fail(why);
//     for (GameObject* go : eng::TapTakingObjects())                 // every tappable object now shown
//         if (!eng::CheckWhollyReachable(*go, 1280, 720, why)) fail(why);
//
// A world object that no raycaster reports (nothing at the point) counts as reachable when the point is on
// the screen: what it does with a tap is the game's affair (a floor read from Input).
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace eng {

class GameObject;

/// An active, enabled component of `object` handles pointer downs, clicks or drags.
bool TakesTaps(const GameObject& object);

/// Every active object of the loaded scenes that takes taps, in load order, depth first.
std::vector<GameObject*> TapTakingObjects();

/// Whether a tap at `point` (pixels from the bottom-left) would reach `object`: the event system takes
/// taps, the point is on the screen and nothing in front of the object is hit there. False with `failure` ("expected
/// ..., got ...") set.
bool CheckTapPoint(const GameObject& object, Vec2 point, int screenWidth, int screenHeight, std::string& failure);

/// What the screen-shape rule finds for one object that takes taps.
enum class Reach {
    /// Wholly on the screen, nothing else that takes taps in front of any part of it.
    Whole,
    /// Put away by design: wholly clipped by the list or panel it scrolls in (RectMask), or wholly behind
    /// another object that takes taps (a folded row behind its button).
    PutAway,
    /// Partly or wholly off the screen, or partly covered by another object that takes taps.
    Faulty,
};

/// The screen-shape rule: the object's rectangle, clipped by the masks it lies in, must be wholly on the
/// screen, and at its centre and four inner points no other tap-taking object may lie in front of it.
/// `failure` says why for Faulty.
Reach CheckWhollyReachable(const GameObject& object, int screenWidth, int screenHeight, std::string& failure);

} // namespace eng
