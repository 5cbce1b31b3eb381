/*
 * Turns a transform plug into a field and an optional axis, then copies the value between the
 * scene object and the tween's float lanes. Both entry points look the plug up with Info and go
 * through Get or Set, which carry every field as a Vec3. No state is kept between calls.
 */
#include "engine/tween/tween_plugs.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"

namespace eng {
namespace {

enum class Field : uint8_t { Position, LocalPosition, Scale, Rotation, LocalRotation, Anchored, SizeDelta };

struct PlugInfo {
    Field field = Field::Position;
    int axis = -1; ///< the one component a single-axis plug drives, -1 for the whole value
};

// Punch plugs share a field with the plain tweens but not always the axis. Rotation and
// LocalRotation pick axis 2, so their angle travels in lane 0; PunchRotation takes the whole
// vector, so its angle stays in lane 2, where the punch vector's z is.
PlugInfo Info(TweenPlug plug) {
    switch (plug) {
    case TweenPlug::Position:
        return {Field::Position, -1};
    case TweenPlug::PositionX:
        return {Field::Position, 0};
    case TweenPlug::PositionY:
        return {Field::Position, 1};
    case TweenPlug::PositionZ:
        return {Field::Position, 2};
    case TweenPlug::PunchPosition:
    case TweenPlug::LocalPosition:
        return {Field::LocalPosition, -1};
    case TweenPlug::LocalPositionX:
        return {Field::LocalPosition, 0};
    case TweenPlug::LocalPositionY:
        return {Field::LocalPosition, 1};
    case TweenPlug::LocalPositionZ:
        return {Field::LocalPosition, 2};
    case TweenPlug::PunchScale:
    case TweenPlug::Scale:
        return {Field::Scale, -1};
    case TweenPlug::ScaleX:
        return {Field::Scale, 0};
    case TweenPlug::ScaleY:
        return {Field::Scale, 1};
    case TweenPlug::ScaleZ:
        return {Field::Scale, 2};
    case TweenPlug::Rotation:
        return {Field::Rotation, 2};
    case TweenPlug::LocalRotation:
        return {Field::LocalRotation, 2};
    case TweenPlug::PunchRotation:
        return {Field::LocalRotation, -1};
    case TweenPlug::AnchoredPosition:
        return {Field::Anchored, -1};
    case TweenPlug::AnchoredPositionX:
        return {Field::Anchored, 0};
    case TweenPlug::AnchoredPositionY:
        return {Field::Anchored, 1};
    case TweenPlug::SizeDelta:
        return {Field::SizeDelta, -1};
    // Neither names a transform field, so they leave with the default PlugInfo, a whole Position;
    // callers must not pass them to the functions below.
    case TweenPlug::Custom:
    case TweenPlug::Value:
        break;
    }
    return {};
}

// The plug says which of the two the object is; the cast happens only for matching fields.
Transform* AsTransform(Object* o) {
    return static_cast<Transform*>(o);
}
RectTransform* AsRect(Object* o) {
    return static_cast<RectTransform*>(o);
}

Vec3 Get(Field f, Object* o) {
    switch (f) {
    case Field::Position:
        return AsTransform(o)->position();
    case Field::LocalPosition:
        return AsTransform(o)->localPosition();
    case Field::Scale:
        return AsTransform(o)->localScale();
    case Field::Rotation:
        return {0, 0, AsTransform(o)->rotation()};
    case Field::LocalRotation:
        return {0, 0, AsTransform(o)->localRotation()};
    case Field::Anchored:
        return Vec3(AsRect(o)->anchoredPosition());
    case Field::SizeDelta:
        return Vec3(AsRect(o)->sizeDelta());
    }
    return {};
}

void Set(Field f, Object* o, Vec3 v) {
    switch (f) {
    case Field::Position:
        AsTransform(o)->SetPosition(v);
        return;
    case Field::LocalPosition:
        AsTransform(o)->SetLocalPosition(v);
        return;
    case Field::Scale:
        AsTransform(o)->SetLocalScale(v);
        return;
    case Field::Rotation:
        AsTransform(o)->SetRotation(v.z);
        return;
    case Field::LocalRotation:
        // The x and y lanes are dropped, so of a rotation punch {10, 20, 15} the 15 alone has an
        // effect.
        AsTransform(o)->SetLocalRotation(v.z);
        return;
    case Field::Anchored:
        AsRect(o)->SetAnchoredPosition(v.xy());
        return;
    case Field::SizeDelta:
        AsRect(o)->SetSizeDelta(v.xy());
        return;
    }
}

// Returns a reference so the write path can assign into the vector. Every axis other than 0 or 1
// gives z, so -1 must be ruled out first.
float& AxisOf(Vec3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

} // namespace

// PositionY on an object at (3, 5, 7) gives {5, 0, 0, 0}: the component moves to lane 0 whatever
// its axis.
void ReadTransformPlug(TweenPlug plug, Object* driven, float* out) {
    const PlugInfo info = Info(plug);
    Vec3 v = Get(info.field, driven);
    if (info.axis >= 0) {
        out[0] = AxisOf(v, info.axis);
        out[1] = out[2] = out[3] = 0;
    } else {
        out[0] = v.x, out[1] = v.y, out[2] = v.z, out[3] = 0;
    }
}

void WriteTransformPlug(TweenPlug plug, Object* driven, const float* value) {
    const PlugInfo info = Info(plug);
    if (info.axis < 0) return Set(info.field, driven, {value[0], value[1], value[2]});
    // Fetched anew at each write, so tweens on different axes of one object do not undo each
    // other: writing 9 through PositionX to (3, 5, 7) gives (9, 5, 7).
    Vec3 v = Get(info.field, driven);
    AxisOf(v, info.axis) = value[0];
    Set(info.field, driven, v);
}

} // namespace eng
