#pragma once
// AnimationState: plays animations on a skeleton on numbered tracks. Each track has a current entry and a
// queue; higher tracks are applied over lower ones (track 0 poses from the setup pose, higher tracks blend
// over what the tracks below left). Setting an animation on a busy track mixes (crossfades) from the old one
// over the mix duration (AnimationStateData's default, a per-pair mix, or the entry's mixDuration set after
// the call). Queued entries start after a delay, counted from the start of the entry before them.
//
//     auto stateData = std::make_shared<eng::AnimationStateData>(data);
//     stateData->defaultMix = 0.25f;
//     eng::AnimationState state(stateData);
//     state.SetAnimation(0, "Show_Up", false);
//     state.AddAnimation(1, "Idle", true, data->AnimationDuration("Show_Up"));  // starts when Show_Up ends
//     state.OnComplete.Subscribe([](eng::TrackEntry& e) { ... });               // also after every loop
//     state.Update(dt);              // advances time, fires listeners
//     state.Apply(skeleton);         // poses the skeleton's bones and slots
//     skeleton.UpdateWorldTransform();
//
// Listeners: start (an entry begins playing, after its delay), interrupt (another entry replaced it on its
// track; it still mixes out), end (it will never be applied again), complete (it reached the end of its
// animation; for looping entries at the end of every loop) and event (an event key was passed). They run
// after the state changed, so a listener may set or queue animations. A TrackEntry pointer stays valid until
// that entry's end listeners have run. Only properties some animation keys are changed, so values the game
// sets itself (a bone's scale, a slot's colour) stay unless an animation keys them.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton.h"

namespace eng {

/// Mix durations between animations of one SkeletonData.
class AnimationStateData {
public:
    explicit AnimationStateData(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    const SkeletonData& skeletonData() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& skeletonDataShared() const { return data_; }

    /// Seconds of mixing between two animations without a mix of their own.
    float defaultMix = 0;
    /// False (and one log line) for an unknown name.
    bool SetMix(std::string_view from, std::string_view to, float duration);
    void SetMix(const Animation* from, const Animation* to, float duration);
    float GetMix(const Animation* from, const Animation* to) const;

private:
    struct PairHash {
        size_t operator()(const std::pair<const Animation*, const Animation*>& p) const {
            return std::hash<const void*>{}(p.first) * 31u ^ std::hash<const void*>{}(p.second);
        }
    };
    std::shared_ptr<const SkeletonData> data_;
    std::unordered_map<std::pair<const Animation*, const Animation*>, float, PairHash> mixes_;
};

enum class TrackEventType { Start, Interrupt, End, Complete, Event };

class AnimationState;

/// One animation on a track: its time, loop flag, mixing and queue links.
class TrackEntry {
public:
    const Animation* animation() const { return animation_; }
    int trackIndex() const { return track_; }
    /// The entry it mixes from (nullptr when none), and the entry queued after it.
    TrackEntry* mixingFrom() const { return mixingFrom_; }
    TrackEntry* next() const { return next_; }

    bool loop = false;
    /// Seconds before it starts: for a queued entry counted from the start of the entry before it, in that
    /// entry's track time; for an entry on an empty track from now.
    double delay = 0;
    /// Seconds it has played (scaled by timeScale). Track and mix times are kept in double precision, as the
    /// format's runtimes keep them, while key times are single precision (animation.h).
    double trackTime = 0;
    /// Its track clears once trackTime passes this (empty animations end after their mix).
    double trackEnd = std::numeric_limits<double>::infinity();
    float timeScale = 1;
    /// How much of its pose is applied over what is below it (1 = all).
    float alpha = 1;
    /// Seconds it takes to mix in from the entry before it, and how far that mix has come.
    double mixDuration = 0;
    double mixTime = 0;
    /// While mixing out, the replaced entry's attachment keys, draw order keys and events still apply as long
    /// as the mix is below these fractions (0: never).
    float attachmentThreshold = 0, drawOrderThreshold = 0, eventThreshold = 0;

    /// Its own listener, called before the state's (cleared when the entry ends).
    std::function<void(TrackEntry&, TrackEventType, const SkeletonEvent*)> listener;

    /// Time within the animation (wrapped for loops, held at the end otherwise).
    double animationTime() const;
    /// How far the mix from mixingFrom has come (0..1; 1 when not mixing).
    float mixWeight() const {
        return mixingFrom_ && mixDuration > 0 ? float(std::min(1.0, mixTime / mixDuration)) : 1.0f;
    }
    /// Playing (its delay has passed).
    bool started() const { return started_; }

private:
    friend class AnimationState;
    void Reset();
    /// cursors_, sized to the animation's curve timelines.
    std::vector<CurveFrames::Cursor>& Cursors();

    const Animation* animation_ = nullptr;
    int track_ = 0;
    TrackEntry* mixingFrom_ = nullptr;
    TrackEntry* mixingTo_ = nullptr;
    TrackEntry* next_ = nullptr;
    double lastTrackTime_ = -1;
    /// Animation time at the last Apply (-1 before the first), for keys that act when passed.
    double lastAppliedTime_ = -1;
    /// Per curve timeline while it mixes: the turn last applied (kept so a mixed rotation goes on turning the
    /// way it started when the short way changes side); NaN when none.
    std::vector<float> turns_;
    /// Per curve timeline: the pieces found last (a head start for the next evaluation).
    std::vector<CurveFrames::Cursor> cursors_;
    bool started_ = false;
    bool ended_ = false;
    bool empty_ = false;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<AnimationStateData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    AnimationStateData& data() { return *data_; }

    /// Most tracks a state uses (indices 0 .. kMaxTracks - 1).
    static constexpr int kMaxTracks = 256;

    /// Plays the animation now on the track, mixing from what played there; queued entries are dropped.
    /// nullptr (and one log line) for an unknown name or a bad track.
    /// mixDuration < 0 takes the mix from AnimationStateData (it can also be set on the entry afterwards).
    TrackEntry* SetAnimation(int track, std::string_view animationName, bool loop, float mixDuration = -1);
    TrackEntry* SetAnimation(int track, const Animation* animation, bool loop, float mixDuration = -1);
    /// Queues the animation after the track's last entry, starting `delay` seconds after that entry starts.
    /// A delay <= 0 counts from when the last entry ends (its duration, or the next loop's end), less the mix
    /// duration, plus `delay`. On an empty track it starts after `delay` seconds.
    TrackEntry* AddAnimation(int track, std::string_view animationName, bool loop, float delay, float mixDuration = -1);
    TrackEntry* AddAnimation(int track, const Animation* animation, bool loop, float delay, float mixDuration = -1);
    /// Mixes the track out to nothing (track 0: to the setup pose) over mixDuration, then clears it.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    void SetEmptyAnimations(float mixDuration);
    /// Stops the track at once (the pose stays as it is).
    void ClearTrack(int track);
    void ClearTracks();

    /// The track's current entry, or nullptr.
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return int(tracks_.size()); }

    /// Advances every track by delta x timeScale seconds and fires the listeners.
    void Update(double delta);
    /// Poses the skeleton (bones' local values, slot colours, attachments, deforms, draw order). False when
    /// no track has an entry.
    bool Apply(Skeleton& skeleton);

    /// Multiplies every track's time (0 pauses).
    float timeScale = 1;

    Event<TrackEntry&> OnStart, OnInterrupt, OnEnd, OnComplete;
    Event<TrackEntry&, const SkeletonEvent&> OnEvent;

private:
    struct Queued {
        TrackEventType type = TrackEventType::Start;
        TrackEntry* entry = nullptr;
        const SkeletonEvent* event = nullptr;
        bool dispose = false;
    };
    struct Mixer;

    bool ValidTrack(int track) const;
    TrackEntry* NewEntry(int track, const Animation* animation, bool loop);
    void SetCurrent(int track, TrackEntry* entry, bool interrupt);
    void EndChain(TrackEntry* entry);
    void DisposeQueue(TrackEntry* entry);
    void Dispose(TrackEntry* entry);
    void Start(TrackEntry* entry);
    void AdvanceEntry(TrackEntry& entry, double entryDelta, bool fireEvents);
    void UpdateMixingFrom(TrackEntry& to, double delta);
    void Queue(TrackEventType type, TrackEntry* entry, const SkeletonEvent* event = nullptr);
    void Drain();

    std::shared_ptr<AnimationStateData> data_;
    Animation emptyAnimation_;
    std::vector<TrackEntry*> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> pool_;
    std::vector<TrackEntry*> free_;
    std::vector<Queued> queue_;
    bool draining_ = false;
    std::unique_ptr<Mixer> mixer_;
};

} // namespace eng
