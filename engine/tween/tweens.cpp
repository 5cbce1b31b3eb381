/*
 * Packs typed end values into four float lanes and asks the TweenManager for a tween of the
 * matching plug and value kind. Getter and setter tweens pass through Generic, callback-only ones
 * through ValueOnly, and transform ones through OnTransform, which reject missing arguments with a
 * log line and an empty handle. Settings that Create does not take, such as accessors, punch shape
 * or the alpha flag, are written into the new record before the handle is returned. Control calls
 * are forwarded to the manager, which holds the tweens.
 */
#include "engine/tween/tweens.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"

namespace eng {
namespace {

// T is deduced from both the getter and the setter, so the two must agree on the value type. The
// caller picks the kind separately and it has to match T, since the lanes are untyped floats.
template <class T>
TweenHandle Generic(const char* what, Object* target, TweenValueKind kind, std::function<T()>&& get,
                    std::function<void(T)>&& set, const float* end, float duration) {
    // Tested before Create, so a rejected call leaves no half-built tween in the pool.
    if (!get || !set) {
        Log::Error("Tweens::%s: a getter and a setter are needed", what);
        return {};
    }
    TweenHandle h = TweenManager::Create(TweenPlug::Custom, kind, nullptr, end, duration);
    // The handle was created on the line above, so the lookup is used without a null test. The
    // accessors must be in place before the first update, because a Custom tween has no driven
    // object to read or write.
    TweenManager::FindExtras(h)->access = TweenAccess<T>{std::move(get), std::move(set)};
    // Create received no driven object, so the owner is attached here; a null target leaves the
    // tween without one.
    return h.SetTarget(target);
}

// Start and end are both known up front, so the tween needs a setter but no getter. Both travel as
// floats, also when T is int.
template <class T>
TweenHandle ValueOnly(TweenValueKind kind, float from, float to, float duration, std::function<void(T)>&& onValue) {
    if (!onValue) {
        Log::Error("Tweens::Value: a callback is needed");
        return {};
    }
    const float end[4] = {to, 0, 0, 0};
    TweenHandle h = TweenManager::Create(TweenPlug::Value, kind, nullptr, end, duration);
    // With a null getter there is nothing to capture a start from, so it is stored here; a range
    // of 2 to 8 gives start[0] = 2 and end[0] = 8.
    TweenManager::Find(h)->start[0] = from;
    TweenManager::FindExtras(h)->access = TweenAccess<T>{nullptr, std::move(onValue)};
    return h;
}

// The name in `what` serves the error message alone. A null transform stops here, before it could
// become the driven object that the plug code dereferences.
TweenHandle OnTransform(const char* what, Transform* t, TweenPlug plug, TweenValueKind kind, const float* end,
                        float duration) {
    if (!t) {
        Log::Error("Tweens::%s: no transform", what);
        return {};
    }
    return TweenManager::Create(plug, kind, t, end, duration);
}

// The end goes in lane 0 whichever axis the plug drives, matching ReadTransformPlug: MoveY to 5
// packs {5, 0, 0, 0}, not {0, 5, 0, 0}.
TweenHandle Float(const char* what, Transform* t, TweenPlug plug, float end, float duration) {
    const float l[4] = {end, 0, 0, 0};
    return OnTransform(what, t, plug, TweenValueKind::Float, l, duration);
}
TweenHandle Vector(const char* what, Transform* t, TweenPlug plug, Vec3 end, float duration) {
    const float l[4] = {end.x, end.y, end.z, 0};
    return OnTransform(what, t, plug, TweenValueKind::Vec3, l, duration);
}
TweenHandle Vector2(const char* what, RectTransform* t, TweenPlug plug, Vec2 end, float duration) {
    const float l[4] = {end.x, end.y, 0, 0};
    return OnTransform(what, t, plug, TweenValueKind::Vec2, l, duration);
}

// The end lanes hold the displacement, not a destination. Out-of-range shape values are corrected
// silently: vibrato 0 becomes 1, and elasticity 1.5 becomes 1.
TweenHandle Punch(const char* what, Transform* t, TweenPlug plug, Vec3 punch, float duration, int vibrato,
                  float elasticity) {
    TweenHandle h = Vector(what, t, plug, punch, duration);
    // A null transform yields an empty handle, so the record is looked up conditionally.
    if (Tween* tw = TweenManager::Find(h)) {
        tw->vibrato = vibrato < 1 ? 1 : vibrato;
        tw->elasticity = Mathf::Clamp01(elasticity);
    }
    return h;
}

} // namespace

void Tweens::Install() {
    TweenManager::Install();
}

TweenHandle Tweens::FloatTo(Object* target, std::function<float()> get, std::function<void(float)> set, float end,
                            float duration) {
    const float l[4] = {end, 0, 0, 0};
    return Generic("FloatTo", target, TweenValueKind::Float, std::move(get), std::move(set), l, duration);
}
TweenHandle Tweens::IntTo(Object* target, std::function<int()> get, std::function<void(int)> set, int end,
                          float duration) {
    // Float holds integers exactly up to 16777216; an end of 16777217 would be rounded to
    // 16777216.
    const float l[4] = {float(end), 0, 0, 0};
    return Generic("IntTo", target, TweenValueKind::Int, std::move(get), std::move(set), l, duration);
}
TweenHandle Tweens::Vec2To(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                           float duration) {
    const float l[4] = {end.x, end.y, 0, 0};
    return Generic("Vec2To", target, TweenValueKind::Vec2, std::move(get), std::move(set), l, duration);
}
TweenHandle Tweens::Vec3To(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                           float duration) {
    const float l[4] = {end.x, end.y, end.z, 0};
    return Generic("Vec3To", target, TweenValueKind::Vec3, std::move(get), std::move(set), l, duration);
}
TweenHandle Tweens::ColorTo(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                            float duration) {
    const float l[4] = {end.r, end.g, end.b, end.a};
    return Generic("ColorTo", target, TweenValueKind::Color, std::move(get), std::move(set), l, duration);
}
TweenHandle Tweens::AlphaTo(Object* target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                            float duration) {
    // The zeros are placeholders, not a fade to black: the alphaOnly flag set below marks lane 3
    // as the one that counts.
    const float l[4] = {0, 0, 0, alpha};
    TweenHandle h = Generic("AlphaTo", target, TweenValueKind::Color, std::move(get), std::move(set), l, duration);
    // Generic returns an empty handle when an accessor is missing, hence the test.
    if (Tween* t = TweenManager::Find(h)) t->alphaOnly = true;
    return h;
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return ValueOnly<float>(TweenValueKind::Float, from, to, duration, std::move(onValue));
}
TweenHandle Tweens::Value(int from, int to, float duration, std::function<void(int)> onValue) {
    return ValueOnly<int>(TweenValueKind::Int, float(from), float(to), duration, std::move(onValue));
}

// Writes the whole position on every step, so a MoveX running on the same transform would compete
// with it. MoveX and MoveY can run together, since each replaces just its own component.
TweenHandle Tweens::Move(Transform* t, Vec3 end, float duration) {
    return Vector("Move", t, TweenPlug::Position, end, duration);
}
TweenHandle Tweens::MoveX(Transform* t, float end, float duration) {
    return Float("MoveX", t, TweenPlug::PositionX, end, duration);
}
TweenHandle Tweens::MoveY(Transform* t, float end, float duration) {
    return Float("MoveY", t, TweenPlug::PositionY, end, duration);
}
TweenHandle Tweens::MoveZ(Transform* t, float end, float duration) {
    return Float("MoveZ", t, TweenPlug::PositionZ, end, duration);
}
TweenHandle Tweens::LocalMove(Transform* t, Vec3 end, float duration) {
    return Vector("LocalMove", t, TweenPlug::LocalPosition, end, duration);
}
TweenHandle Tweens::LocalMoveX(Transform* t, float end, float duration) {
    return Float("LocalMoveX", t, TweenPlug::LocalPositionX, end, duration);
}
TweenHandle Tweens::LocalMoveY(Transform* t, float end, float duration) {
    return Float("LocalMoveY", t, TweenPlug::LocalPositionY, end, duration);
}
TweenHandle Tweens::LocalMoveZ(Transform* t, float end, float duration) {
    return Float("LocalMoveZ", t, TweenPlug::LocalPositionZ, end, duration);
}
// Scales z as well: an end of 2 means (2, 2, 2). Use the Vec3 overload to keep z at another value.
TweenHandle Tweens::Scale(Transform* t, float end, float duration) {
    return Vector("Scale", t, TweenPlug::Scale, {end, end, end}, duration);
}
TweenHandle Tweens::Scale(Transform* t, Vec3 end, float duration) {
    return Vector("Scale", t, TweenPlug::Scale, end, duration);
}
TweenHandle Tweens::ScaleX(Transform* t, float end, float duration) {
    return Float("ScaleX", t, TweenPlug::ScaleX, end, duration);
}
TweenHandle Tweens::ScaleY(Transform* t, float end, float duration) {
    return Float("ScaleY", t, TweenPlug::ScaleY, end, duration);
}
TweenHandle Tweens::ScaleZ(Transform* t, float end, float duration) {
    return Float("ScaleZ", t, TweenPlug::ScaleZ, end, duration);
}
// The angle is interpolated as a plain number, so going from 350 to 10 turns back through 340
// degrees rather than forward through 20.
TweenHandle Tweens::Rotate(Transform* t, float endDegrees, float duration) {
    return Float("Rotate", t, TweenPlug::Rotation, endDegrees, duration);
}
TweenHandle Tweens::LocalRotate(Transform* t, float endDegrees, float duration) {
    return Float("LocalRotate", t, TweenPlug::LocalRotation, endDegrees, duration);
}

TweenHandle Tweens::AnchorPos(RectTransform* t, Vec2 end, float duration) {
    return Vector2("AnchorPos", t, TweenPlug::AnchoredPosition, end, duration);
}
// The single-axis forms go through Float as a plain Transform; the plug is what makes the plug
// code cast back to RectTransform, so an anchored plug must be given a real one.
TweenHandle Tweens::AnchorPosX(RectTransform* t, float end, float duration) {
    return Float("AnchorPosX", t, TweenPlug::AnchoredPositionX, end, duration);
}
TweenHandle Tweens::AnchorPosY(RectTransform* t, float end, float duration) {
    return Float("AnchorPosY", t, TweenPlug::AnchoredPositionY, end, duration);
}
TweenHandle Tweens::SizeDelta(RectTransform* t, Vec2 end, float duration) {
    return Vector2("SizeDelta", t, TweenPlug::SizeDelta, end, duration);
}

TweenHandle Tweens::PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch("PunchPosition", t, TweenPlug::PunchPosition, punch, duration, vibrato, elasticity);
}
// The punch goes in as a whole vector so that its z lands in lane 2, the lane the rotation setter
// reads.
TweenHandle Tweens::PunchRotation(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch("PunchRotation", t, TweenPlug::PunchRotation, punch, duration, vibrato, elasticity);
}
// The punch is added to the rest scale: {-0.2, -0.2, 0} on a scale of (1, 1, 1) peaks at (0.8,
// 0.8, 1).
TweenHandle Tweens::PunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch("PunchScale", t, TweenPlug::PunchScale, punch, duration, vibrato, elasticity);
}

// From here on nothing is kept or checked locally; the arguments and the returned counts pass
// straight through.
int Tweens::Kill(Object* target, bool complete) {
    return TweenManager::KillByTarget(target, complete);
}
int Tweens::KillById(int id, bool complete) {
    return TweenManager::KillById(id, complete);
}
int Tweens::KillById(std::string_view id, bool complete) {
    return TweenManager::KillById(id, complete);
}
int Tweens::KillAll(bool complete) {
    return TweenManager::KillAll(complete);
}
bool Tweens::IsTweening(Object* target) {
    return TweenManager::IsTweening(target);
}
size_t Tweens::ActiveCount() {
    return TweenManager::ActiveCount();
}

} // namespace eng
