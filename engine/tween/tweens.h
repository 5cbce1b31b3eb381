#pragma once
// Tweens: timed animation of values, the way buttons, popups, scene transitions and mini-games move, scale,
// rotate, fade and punch things. A tween runs a value from a start to an end over a duration, after an
// optional delay, along an ease curve, once or in loops, with callbacks:
//
//     Tweens::LocalMoveY(panel, 220, 0.5f).OnComplete([this] { OnFinishMove.Invoke(); });
//     Tweens::Scale(popup, 0.0f, 0.25f).SetEase(Ease::OutBack).From();  // grows from 0 to its scale now
//     Tweens::PunchScale(button, {-0.2f, -0.2f, 0}, 0.2f, 4, 0.5f).SetDelay(0.05f);
//     Tweens::AnchorPosX(hand, -80, 1).SetLoops(-1, LoopType::Yoyo).SetId(1);
//     Tweens::Value(0.0f, 1.0f, 2.0f, [this](float v) { progress = v; }).SetTarget(this);
//     Tweens::KillById(1);
//
// Rules that hold for every tween:
// - Time: tweens advance once a frame in the player loop's Tweens phase by Time::deltaTime (scaled), or
//   Time::unscaledDeltaTime after SetUpdate(true), so they run while Time::timeScale is 0. The system is
//   registered on the first tween (or by Tweens::Install(), idempotent). A tween created during a frame's
//   Update is advanced by that same frame. A cycle or delay within 1e-5 s of its length counts as over, so
//   a 0.5 s tween at 60 frames a second ends on frame 30 although 30 float frame times add up to a hair less.
// - Start value: captured when the delay ends (the tween starts), not when it is created; a tween with no
//   delay captures it on its first update. SetRelative makes the end value an offset from that start.
//   From() is the exception: it reads the current value at once and jumps there.
// - Ease: Ease::OutQuad unless SetEase says otherwise. Punches ignore the ease (their curve is fixed).
// - Loops: SetLoops(count, type) plays count cycles in all, -1 endlessly. Restart replays start -> end,
//   Yoyo alternates start -> end and end -> start (backward cycles run the curve in reverse time),
//   Incremental adds the change every cycle (cycle k runs start + k*change -> start + (k+1)*change).
// - Completing (Complete(), Kill(true), Tweens::Kill(target, true), CompleteAll) sets the final value: the
//   end of the last cycle (Restart: end; Yoyo: end after an odd count of cycles, start after an even one;
//   Incremental: start + count*change). An endless tween completes at the end of the cycle it is in (so a
//   Yoyo in a backward cycle lands on its start). A punch always lands on its rest value. Then OnUpdate,
//   OnComplete and OnKill run. A tween that has not started yet captures its start value first.
// - Targets: transform tweens belong to their transform; others to the object given (FloatTo(target, ...),
//   SetTarget). When the target is destroyed, the tween dies on its next update without touching it and
//   without callbacks. Tweens::Kill(target) finds tweens by that object exactly (a GameObject is not its
//   Transform). A tween with no target runs until it ends or is killed: give callbacks that touch a
//   Behaviour that Behaviour as target.
// - Killing is safe anywhere, also from callbacks and from a tween's own OnComplete; a handle of an ended
//   tween reads as inactive and ignores calls. Kill(complete = false) leaves the value where it is and runs
//   OnKill only.
// - Values: float, int (interpolated as float and rounded half to even), Vec2, Vec3, Color (per channel).
//   Rotations are plain degree values (no shortest path): Rotate to 360 from 0 spins a full turn.
//
// Colour, alpha and fill amount of UI images and sprites: the modules that own those classes add one-line
// helpers on top of the generic forms here, e.g. in engine/ui:
//
//     inline TweenHandle FadeTo(Image* img, float alpha, float duration) {
//         return Tweens::AlphaTo(img, [img] { return img->color; }, [img](Color c) { img->SetColor(c); },
//                                alpha, duration);
//     }
//     inline TweenHandle FillTo(Image* img, float fill, float duration) {
//         return Tweens::FloatTo(img, [img] { return img->fillAmount; },
//                                [img](float f) { img->SetFillAmount(f); }, fill, duration);
//     }
//
// The object passed first is the target, so the tween dies with the image. Lambdas capturing up to two
// pointers fit in std::function's inline buffer and keep tween starts free of allocation.
//
// Punch curve (PunchPosition / PunchRotation / PunchScale): the value is rest + punch * Easing::Punch(t)
// where t is the time fraction. The duration is cut into `vibrato` lobes (at least 1); lobe k (from 0) is a
// half sine wave of amplitude (vibrato - k) / vibrato, so the swing falls linearly to zero. Even lobes go
// along the punch vector, odd lobes back against it, scaled by elasticity (0..1: 0 = the back-swing never
// passes the rest value, 1 = it swings as far back as forward). The first lobe peaks at exactly the punch
// vector; the tween ends exactly at rest. The rest value is captured when the punch starts, like any start.
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/base/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace eng {

class Object;
class Transform;
class RectTransform;

class Tweens {
public:
    /// Registers the tween system in the player loop (idempotent; the first tween does it as well).
    static void Install();

    // ---- generic ----

    /// Tweens whatever `get` reads and `set` writes, from its value at the start to `end`. The value type
    /// follows `get`'s return type: float, int, Vec2, Vec3 or Color. No target: see SetTarget.
    template <class Get, class Set>
    static TweenHandle To(Get get, Set set, std::decay_t<std::invoke_result_t<Get&>> end, float duration) {
        return To(nullptr, std::move(get), std::move(set), end, duration);
    }
    /// The same, belonging to `target` (killed with it, found by Kill(target)).
    template <class Get, class Set>
    static TweenHandle To(Object* target, Get get, Set set, std::decay_t<std::invoke_result_t<Get&>> end,
                          float duration) {
        using T = std::decay_t<std::invoke_result_t<Get&>>;
        if constexpr (std::is_same_v<T, float>)
            return FloatTo(target, std::move(get), std::move(set), end, duration);
        else if constexpr (std::is_same_v<T, int>)
            return IntTo(target, std::move(get), std::move(set), end, duration);
        else if constexpr (std::is_same_v<T, Vec2>)
            return Vec2To(target, std::move(get), std::move(set), end, duration);
        else if constexpr (std::is_same_v<T, Vec3>)
            return Vec3To(target, std::move(get), std::move(set), end, duration);
        else if constexpr (std::is_same_v<T, Color>)
            return ColorTo(target, std::move(get), std::move(set), end, duration);
        else
            static_assert(sizeof(T) == 0, "Tweens::To animates float, int, Vec2, Vec3 or Color values");
    }

    static TweenHandle FloatTo(Object* target, std::function<float()> get, std::function<void(float)> set, float end,
                               float duration);
    static TweenHandle IntTo(Object* target, std::function<int()> get, std::function<void(int)> set, int end,
                             float duration);
    static TweenHandle Vec2To(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                              float duration);
    static TweenHandle Vec3To(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                              float duration);
    static TweenHandle ColorTo(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                               float duration);
    /// A colour tween of the alpha channel only: r, g and b stay as they are at the start.
    static TweenHandle AlphaTo(Object* target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                               float duration);

    /// A value from `from` to `to`, handed to `onValue` every frame (nothing is read back).
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
    static TweenHandle Value(int from, int to, float duration, std::function<void(int)> onValue);

    // ---- Transform (position is world space, the others local; rotation in degrees about z) ----

    static TweenHandle Move(Transform* t, Vec3 end, float duration);
    static TweenHandle MoveX(Transform* t, float end, float duration);
    static TweenHandle MoveY(Transform* t, float end, float duration);
    static TweenHandle MoveZ(Transform* t, float end, float duration);
    static TweenHandle LocalMove(Transform* t, Vec3 end, float duration);
    static TweenHandle LocalMoveX(Transform* t, float end, float duration);
    static TweenHandle LocalMoveY(Transform* t, float end, float duration);
    static TweenHandle LocalMoveZ(Transform* t, float end, float duration);
    /// Local scale to (end, end, end).
    static TweenHandle Scale(Transform* t, float end, float duration);
    static TweenHandle Scale(Transform* t, Vec3 end, float duration);
    static TweenHandle ScaleX(Transform* t, float end, float duration);
    static TweenHandle ScaleY(Transform* t, float end, float duration);
    static TweenHandle ScaleZ(Transform* t, float end, float duration);
    /// World rotation; starts from Transform::rotation() (0..360).
    static TweenHandle Rotate(Transform* t, float endDegrees, float duration);
    static TweenHandle LocalRotate(Transform* t, float endDegrees, float duration);

    // ---- RectTransform ----

    static TweenHandle AnchorPos(RectTransform* t, Vec2 end, float duration);
    static TweenHandle AnchorPosX(RectTransform* t, float end, float duration);
    static TweenHandle AnchorPosY(RectTransform* t, float end, float duration);
    static TweenHandle SizeDelta(RectTransform* t, Vec2 end, float duration);

    // ---- punches (see the curve above); each ends exactly at its rest value ----

    /// Local position displaced by `punch`.
    static TweenHandle PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    /// Local rotation displaced by punch.z degrees.
    static TweenHandle PunchRotation(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    /// Local scale displaced by `punch`.
    static TweenHandle PunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

    // ---- control ----

    /// Ends every tween of `target` (see the rules above); returns how many.
    static int Kill(Object* target, bool complete = false);
    static int KillById(int id, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int CompleteAll() { return KillAll(true); }
    /// Whether `target` has a tween alive (playing, paused or delayed).
    static bool IsTweening(Object* target);
    /// Tweens alive.
    static size_t ActiveCount();
};

} // namespace eng
