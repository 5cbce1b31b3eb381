#pragma once
// Tween: the pooled record behind every running tween. The TweenManager owns these records; game code holds
// a TweenHandle (tween_handle.h) and builds tweens through Tweens (tweens.h). The record is split in two: the
// fields the per-frame update reads (Tween, compact, kept in blocks for cache-friendly iteration) and the
// rarely touched callbacks and accessors (TweenExtras).
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/ease.h"

namespace eng {

/// How a tween with several loops plays each cycle after the first.
enum class LoopType : uint8_t {
    Restart,     ///< every cycle runs from the start value to the end value
    Yoyo,        ///< odd cycles run backward, from the end value to the start value
    Incremental, ///< every cycle starts where the previous ended (the change accumulates)
};

/// What a tween reads and writes. Transform plugs drive the transform directly (no function call per frame).
enum class TweenPlug : uint8_t {
    Custom, ///< getter and setter functions (TweenExtras::access)
    Value,  ///< a fixed start value and a setter only
    Position,
    PositionX,
    PositionY,
    PositionZ,
    LocalPosition,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    Scale,
    ScaleX,
    ScaleY,
    ScaleZ,
    Rotation,
    LocalRotation,
    AnchoredPosition,
    AnchoredPositionX,
    AnchoredPositionY,
    SizeDelta,
    PunchPosition, ///< local position
    PunchRotation, ///< local rotation, z lane
    PunchScale,    ///< local scale
};

/// The type of the animated value; values are kept as four float lanes (x y z w / r g b a).
enum class TweenValueKind : uint8_t { Float, Int, Vec2, Vec3, Color };

/// A getter/setter pair of one value type.
template <class T> struct TweenAccess {
    std::function<T()> get;
    std::function<void(T)> set;
};

/// Callback bits of Tween::callbacks: set when the matching TweenExtras function is.
enum TweenCallbackBits : uint8_t {
    kTweenOnStart = 1,
    kTweenOnUpdate = 2,
    kTweenOnComplete = 4,
    kTweenOnKill = 8,
};

/// The hot part of a pooled tween.
struct Tween {
    uint32_t generation = 1; ///< bumped when the tween ends; handles of older generations read as dead
    bool alive = false;      ///< in use and not killed
    bool captured = false;   ///< start and end values are known (the first start happened)
    bool started = false;    ///< the delay of the current play is over
    bool paused = false;
    bool unscaled = false;   ///< advance by Time::unscaledDeltaTime
    bool relative = false;   ///< end is an offset from the start value
    bool fromSet = false;    ///< From() fixed start and end
    bool completing = false; ///< OnComplete is running or ran
    bool alphaOnly = false;  ///< a colour tween of the alpha lane only
    bool hasTarget = false;
    bool hasIntId = false;
    bool hasStringId = false;
    TweenPlug plug = TweenPlug::Custom;
    TweenValueKind kind = TweenValueKind::Float;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    uint8_t callbacks = 0;
    int loops = 1; ///< number of cycles, -1 endless
    int cycle = 0; ///< the cycle being played, from 0
    int vibrato = 10;
    int intId = 0;
    float duration = 0;
    float delay = 0;
    float delayElapsed = 0;
    float cycleTime = 0; ///< seconds into the current cycle
    float elasticity = 1;
    Ref<Object> driven; ///< the transform a transform plug writes to
    Ref<Object> target; ///< the object the tween belongs to, for kill-by-target and lifetime
    float start[4] = {0, 0, 0, 0};
    float end[4] = {0, 0, 0, 0}; ///< for punches: the punch vector
};

/// The cold part of a pooled tween.
struct TweenExtras {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    EaseFunction customEase;
    std::variant<std::monostate, TweenAccess<float>, TweenAccess<int>, TweenAccess<Vec2>, TweenAccess<Vec3>,
                 TweenAccess<Color>>
        access;
    std::string stringId;
};

} // namespace eng
