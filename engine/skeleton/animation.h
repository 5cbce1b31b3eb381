#pragma once
// Animation: named keys over time for a rig, as timelines. Bone timelines key rotation, translation, scale
// and shear (relative to the setup pose: degrees added, units added, factors multiplied); slot timelines key
// the colour (rgba, rgb, alpha), the attachment and a mesh's deform (vertex offsets); the draw order and
// events have a timeline each. A key's curve to the next key is linear, stepped or a cubic bezier. Animations
// are data: AnimationState (animation_state.h) applies them to skeletons, mixing and layering them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace eng {

enum class CurveKind : uint8_t { Linear, Stepped, Bezier };

enum class TimelineKind : uint8_t {
    Rotate,
    Translate,
    TranslateX,
    TranslateY,
    Scale,
    ScaleX,
    ScaleY,
    Shear,
    ShearX,
    ShearY,
    Rgba,
    Rgb,
    Alpha,
    /// Two-colour tinting: light rgba and dark rgb, or light rgb and dark rgb.
    Rgba2,
    Rgb2,
};

/// A constraint value a timeline keys. Timelines of several values key consecutive properties from their
/// first one (IK: mix, softness; transform: the six mixes; path mix: rotate, x, y).
enum class ConstraintProperty : uint8_t {
    IkMix,
    IkSoftness,
    TransformRotate,
    TransformX,
    TransformY,
    TransformScaleX,
    TransformScaleY,
    TransformShearY,
    PathPosition,
    PathSpacing,
    PathMixRotate,
    PathMixX,
    PathMixY,
    PhysicsInertia,
    PhysicsStrength,
    PhysicsDamping,
    PhysicsMass,
    PhysicsWind,
    PhysicsGravity,
    PhysicsMix,
};

/// Key times with one to four values each and the curve from each key to the next. Times are single
/// precision, as the format's runtimes keep them, and are compared against (double) animation times, so a
/// key written as 0.6 (stored as 0.6000000238) is not reached at 0.6.
///
/// A bezier curve is not evaluated exactly, but the way every runtime of the format evaluates it, so that
/// motion matches the editor: each channel's cubic is sampled at nine inner points (parameter 0.1 .. 0.9,
/// by forward differencing), and a time between keys is interpolated linearly between the samples around it
/// (the key's own value before the first sample, the next key's value after the last).
class CurveFrames {
public:
    /// Inner points sampled along each bezier.
    static constexpr int kBezierSamples = 9;
    /// The straight pieces between the keys and the samples, and the floats each channel keeps of them.
    static constexpr int kPieces = kBezierSamples + 1;
    static constexpr int kPieceFloats = kPieces * 4;

    explicit CurveFrames(int channels = 1) : channels_(channels) {}

    int channels() const { return channels_; }
    int frameCount() const { return int(times_.size()); }
    float time(int frame) const { return times_[size_t(frame)]; }
    float lastTime() const { return times_.empty() ? 0.0f : times_.back(); }
    /// The values of one key (channels() floats).
    const float* values(int frame) const { return values_.data() + size_t(frame) * size_t(channels_); }

    /// Appends a key (times must not decrease).
    void AddFrame(float time, const float* values);
    /// The curve from the last added key to the next one. Bezier control points are (time, value) pairs per
    /// channel: cx1, cy1, cx2, cy2 for channel 0, then channel 1, ... with the next key's time and values
    /// given so the curve can be sampled.
    void SetStepped() { curves_.back() = CurveKind::Stepped; }
    void SetBezier(const float* controls, float nextTime, const float* nextValues);

    /// The frame in effect at `time` (the last key at or before it), or -1 before the first key.
    int FrameAt(double time) const;
    /// The values at `time` into out[channels]; false (out unchanged) before the first key.
    bool Evaluate(double time, float* out) const;
    /// The same, starting the key search at `hint` (the frame found last time, updated): time mostly moves
    /// forward a little, so the frame is usually the same or the next.
    bool Evaluate(double time, float* out, int& hint) const;

    /// What a timeline evaluated last time: the straight piece (of a bezier's samples, or between two keys)
    /// that held that time for each of up to two channels, and the span of time all of them hold. Time
    /// mostly moves a little per frame, so the next evaluation is usually one multiply and add per channel.
    struct Cursor {
        double start = 0, end = -1; // holds while start <= time < end (empty at first)
        float t0[2] = {0, 0}, v0[2] = {0, 0}, slope[2] = {0, 0};
        int frame = 0;
        bool has = false; // false: before the first key
    };
    /// The values at `time` into out[channels], through `cursor` (kept per timeline between calls); false
    /// (out unchanged) before the first key. Gives what Evaluate gives.
    bool Evaluate(double time, float* out, Cursor& cursor) const {
        if (channels_ > 2) return Evaluate(time, out, cursor.frame);
        float second = 0;
        if (!Evaluate(time, out[0], second, cursor)) return false;
        if (channels_ > 1) out[1] = second;
        return true;
    }
    /// The same for a timeline of one or two channels, into `first` and `second` (left as they are where
    /// the timeline has no such channel or no key yet).
    bool Evaluate(double time, float& first, float& second, Cursor& cursor) const {
        if (!(time >= cursor.start && time < cursor.end)) Seek(time, cursor);
        if (!cursor.has) return false;
        first = float(double(cursor.v0[0]) + double(cursor.slope[0]) * (time - double(cursor.t0[0])));
        if (channels_ > 1)
            second = float(double(cursor.v0[1]) + double(cursor.slope[1]) * (time - double(cursor.t0[1])));
        return true;
    }

private:
    double BezierValue(int frame, int channel, double time) const;
    bool EvaluateFrame(int frame, double time, float* out) const;
    int FrameNear(double time, int& hint) const;
    /// Points `cursor` (channels() <= 2) at the pieces holding `time`.
    void Seek(double time, Cursor& cursor) const;

    int channels_ = 1;
    std::vector<float> times_;
    std::vector<float> values_;
    std::vector<CurveKind> curves_;
    /// Per frame: where its samples start in samples_ (for bezier frames); per channel the kPieces pieces
    /// between the key, the samples and the next key: start times, end times, start values, slopes.
    std::vector<uint32_t> sampleStart_;
    std::vector<float> samples_;
    /// Every key holds the same values and no curve leaves them (over half the timelines of a typical rig):
    /// evaluating is copying the first key's values.
    bool constant_ = true;
};

/// A bone or slot property keyed over time.
struct CurveTimeline {
    TimelineKind kind = TimelineKind::Rotate;
    /// The bone (bone kinds) or slot (colour kinds) it keys.
    int target = 0;
    CurveFrames frames;
};

/// Values of one constraint keyed over time (mixes are set absolutely, blended by the track's weight).
struct ConstraintTimeline {
    ConstraintProperty first = ConstraintProperty::IkMix;
    /// Index into its kind's list in the skeleton data; -1 (physics only): every physics constraint.
    int constraint = 0;
    CurveFrames frames;
    /// IK keys only: bend direction (1 / -1), compress and stretch per key.
    std::vector<int8_t> bend;
    std::vector<uint8_t> compress, stretch;
};

/// Keys at which physics constraints start their simulation over.
struct PhysicsResetTimeline {
    /// -1: every physics constraint.
    int constraint = -1;
    std::vector<float> times;
};

/// Vertex offsets of one mesh (or clipping / bounding box) attachment in one slot.
struct DeformTimeline {
    int slot = 0;
    const VertexAttachment* attachment = nullptr;
    /// One channel: how far (0..1) from one key's offsets to the next.
    CurveFrames frames{1};
    /// deformLength floats per key.
    std::vector<float> offsets;
    int deformLength = 0;
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    /// The attachment name per key; hasName false for a key that clears the slot.
    std::vector<std::string> names;
    std::vector<uint8_t> hasName;
    int FrameAt(double time) const;
};

struct DrawOrderTimeline {
    std::vector<float> times;
    /// Per key, slot indices in draw order; empty for the setup order.
    std::vector<std::vector<int>> orders;
    int FrameAt(double time) const;
};

/// An event fired by an animation, with the values of its key (the event's defaults where the key gave none).
struct SkeletonEvent {
    const SkeletonEventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float volume = 1, balance = 0;
};

struct EventTimeline {
    std::vector<SkeletonEvent> events; // by time
};

class Animation {
public:
    std::string name;
    float duration = 0;
    std::vector<CurveTimeline> curves;
    std::vector<DeformTimeline> deforms;
    std::vector<AttachmentTimeline> attachments;
    std::vector<ConstraintTimeline> constraints;
    std::vector<PhysicsResetTimeline> physicsResets;
    /// Empty times: no draw order keys.
    DrawOrderTimeline drawOrder;
    EventTimeline events;

    bool hasDrawOrder() const { return !drawOrder.times.empty(); }
    /// Whether it keys the rotation of a bone (the loader fills rotatedBones).
    bool RotatesBone(int bone) const { return bone < int(rotatedBones.size()) && rotatedBones[size_t(bone)]; }
    std::vector<uint8_t> rotatedBones;
};

} // namespace eng
