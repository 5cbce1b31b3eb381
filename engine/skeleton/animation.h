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
};

/// Key times with one to four values each and the curve from each key to the next.
class CurveFrames {
public:
    /// Points sampled along each bezier (uniform in time), enough that the straight pieces between them stay
    /// within a fraction of a percent of the curve.
    static constexpr int kBezierSamples = 16;

    explicit CurveFrames(int channels = 1) : channels_(channels) {}

    int channels() const { return channels_; }
    int frameCount() const { return int(times_.size()); }
    float time(int frame) const { return times_[size_t(frame)]; }
    float lastTime() const { return times_.empty() ? 0.0f : times_.back(); }

    /// Appends a key (times must not decrease).
    void AddFrame(float time, const float* values);
    /// The curve from the last added key to the next one. Bezier control points are (time, value) pairs per
    /// channel: cx1, cy1, cx2, cy2 for channel 0, then channel 1, ... with the next key's time and values
    /// given so the curve can be sampled.
    void SetStepped() { curves_.back() = CurveKind::Stepped; }
    void SetBezier(const float* controls, float nextTime, const float* nextValues);

    /// The frame in effect at `time` (the last key at or before it), or -1 before the first key.
    int FrameAt(float time) const;
    /// The values at `time` into out[channels]; false (out unchanged) before the first key.
    bool Evaluate(float time, float* out) const;

private:
    int channels_ = 1;
    std::vector<float> times_;
    std::vector<float> values_;
    std::vector<CurveKind> curves_;
    /// Per frame: where its samples start in samples_ (for bezier frames).
    std::vector<uint32_t> sampleStart_;
    std::vector<float> samples_;
};

/// A bone or slot property keyed over time.
struct CurveTimeline {
    TimelineKind kind = TimelineKind::Rotate;
    /// The bone (bone kinds) or slot (colour kinds) it keys.
    int target = 0;
    CurveFrames frames;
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
    int FrameAt(float time) const;
};

struct DrawOrderTimeline {
    std::vector<float> times;
    /// Per key, slot indices in draw order; empty for the setup order.
    std::vector<std::vector<int>> orders;
    int FrameAt(float time) const;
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
    /// Empty times: no draw order keys.
    DrawOrderTimeline drawOrder;
    EventTimeline events;

    bool hasDrawOrder() const { return !drawOrder.times.empty(); }
};

} // namespace eng
