// AnimationState. Index: AnimationStateData (mixes); TrackEntry; the pose mixer (Mixer::ApplyTrack: chooses
// attachments and draw order, then sums weighted bone, colour and deform values per track); the state
// (setting, queueing, clearing, the listener queue, Update advancing tracks and mixes, Apply).
#include "engine/skeleton/animation_state.h"

#include <cmath>

#include "engine/base/log.h"

namespace eng {

// ---- AnimationStateData ----

bool AnimationStateData::SetMix(std::string_view from, std::string_view to, float duration) {
    // Both names are looked up before anything is stored, so a misspelt name changes no mix. The
    // warning prints one name: `to` when `from` was found, otherwise `from`, even if both are
    // missing.
    const Animation* a = data_->FindAnimation(from);
    const Animation* b = data_->FindAnimation(to);
    if (!a || !b) {
        Log::Warning("AnimationStateData: no animation '%.*s'", int((a ? to : from).size()), (a ? to : from).data());
        return false;
    }
    SetMix(a, b, duration);
    return true;
}

// The key is the ordered pair, so the mix from walk to run is a different entry from run to walk.
// Setting a pair again replaces its duration.
void AnimationStateData::SetMix(const Animation* from, const Animation* to, float duration) {
    mixes_[{from, to}] = duration;
}

// Returns the pair's own duration if one was set, otherwise defaultMix, which is read at the time
// of the call. SetAnimation and AddAnimation come here when their mixDuration is negative.
float AnimationStateData::GetMix(const Animation* from, const Animation* to) const {
    auto it = mixes_.find({from, to});
    return it == mixes_.end() ? defaultMix : it->second;
}

// ---- TrackEntry ----

double TrackEntry::animationTime() const {
    // A length of zero returns early, since fmod by zero would give NaN. With a length of 2, a
    // trackTime of 5 gives 1 when looping and 2 when not; a looping entry at exactly 4 is back at
    // 0.
    const double d = animation_ ? animation_->duration : 0;
    if (d <= 0) return 0;
    if (loop) return std::fmod(trackTime, d);
    return std::min(trackTime, d);
}

// Puts all members back to their defaults, links and listener included, so the entry must already
// be unlinked from its track and its neighbours.
void TrackEntry::Reset() {
    // The scratch vectors keep their room, so reused entries allocate nothing.
    std::vector<float> turns = std::move(turns_);
    std::vector<CurveFrames::Cursor> cursors = std::move(cursors_);
    *this = TrackEntry();
    // The vectors are emptied, not just kept: Cursors and ApplyRotations refill them when the size
    // differs from the curve count, so leftovers could pass for those of another animation with as
    // many curves.
    turns.clear(), cursors.clear();
    turns_ = std::move(turns), cursors_ = std::move(cursors);
}

// One cursor per curve timeline, at the same index as in the animation's curves. They are rebuilt
// when the count differs, which is the case after a Reset for any animation that has curves.
std::vector<CurveFrames::Cursor>& TrackEntry::Cursors() {
    const size_t n = animation_ ? animation_->curves.size() : 0;
    if (cursors_.size() != n) cursors_.assign(n, CurveFrames::Cursor());
    return cursors_;
}

// ---- the pose mixer ----

namespace {

// The order is shared by kBoneFields and kSetupFields and by the flat index bone * kBoneChannels +
// channel, so a new channel has to go into both tables at the same position.
enum Channel { kRotate, kX, kY, kScaleX, kScaleY, kShearX, kShearY, kBoneChannels };

// The bone channels as members, in Channel order.
constexpr float Bone::*kBoneFields[kBoneChannels] = {&Bone::rotation, &Bone::x,      &Bone::y,     &Bone::scaleX,
                                                     &Bone::scaleY,   &Bone::shearX, &Bone::shearY};
constexpr float BoneData::*kSetupFields[kBoneChannels] = {&BoneData::rotation, &BoneData::x,      &BoneData::y,
                                                          &BoneData::scaleX,   &BoneData::scaleY, &BoneData::shearX,
                                                          &BoneData::shearY};

inline float& BoneField(Bone& b, int ch) {
    return b.*kBoneFields[ch];
}

// Reads the setup value that keys are relative to; BoneField is its counterpart for the live bone,
// and both take the same channel number.
inline float BoneSetup(const BoneData& d, int ch) {
    return d.*kSetupFields[ch];
}

/// Colour channels per slot: light r, g, b, a (0..3), then dark r, g, b (4..6).
constexpr int kColorChannels = 7;

// Returns a reference into the colours passed in, so the caller can write through it. Any number
// above 5 lands on dark blue; the valid range is 0 to 6.
float& ColorRef(Color& light, Color& dark, int ch) {
    switch (ch) {
    case 0:
        return light.r;
    case 1:
        return light.g;
    case 2:
        return light.b;
    case 3:
        return light.a;
    case 4:
        return dark.r;
    case 5:
        return dark.g;
    default:
        return dark.b;
    }
}
float ColorSetup(const SlotData& d, int ch) {
    // ColorRef wants mutable colours, so the setup ones are copied first. The result is returned
    // by value, so it does not refer to these locals.
    Color light = d.color, dark = d.darkColor;
    return ColorRef(light, dark, ch);
}
float ColorNow(Slot& s, int ch) {
    return ColorRef(s.color, s.darkColor, ch);
}

/// The live value a constraint property keys (mass is keyed as a mass and kept as its inverse).
float* ConstraintRef(Skeleton& s, ConstraintProperty p, int c) {
    // The range tests below rely on the enum's order: IK, transform, path, then physics. Each
    // array lists its fields in enum order, because the offset from the group's first property is
    // the array index.
    const int k = int(p);
    if (p <= ConstraintProperty::IkSoftness) {
        IkConstraint& ik = s.ikConstraints()[size_t(c)];
        return p == ConstraintProperty::IkMix ? &ik.mix : &ik.softness;
    }
    if (p <= ConstraintProperty::TransformShearY) {
        TransformConstraint& t = s.transformConstraints()[size_t(c)];
        float* f[] = {&t.mixRotate, &t.mixX, &t.mixY, &t.mixScaleX, &t.mixScaleY, &t.mixShearY};
        return f[k - int(ConstraintProperty::TransformRotate)];
    }
    if (p <= ConstraintProperty::PathMixY) {
        PathConstraint& t = s.pathConstraints()[size_t(c)];
        float* f[] = {&t.position, &t.spacing, &t.mixRotate, &t.mixX, &t.mixY};
        return f[k - int(ConstraintProperty::PathPosition)];
    }
    // The mass entry points at massInverse, so reads and writes have to go through ConstraintNow
    // and SetConstraint, which convert between the two.
    PhysicsConstraint& t = s.physicsConstraints()[size_t(c)];
    float* f[] = {&t.inertia, &t.strength, &t.damping, &t.massInverse, &t.wind, &t.gravity, &t.mix};
    return f[k - int(ConstraintProperty::PhysicsInertia)];
}

float ConstraintSetup(const SkeletonData& d, ConstraintProperty p, int c) {
    const int k = int(p);
    if (p <= ConstraintProperty::IkSoftness) {
        const IkConstraintData& ik = d.ikConstraints[size_t(c)];
        return p == ConstraintProperty::IkMix ? ik.mix : ik.softness;
    }
    if (p <= ConstraintProperty::TransformShearY) {
        const TransformConstraintData& t = d.transformConstraints[size_t(c)];
        const float f[] = {t.mixRotate, t.mixX, t.mixY, t.mixScaleX, t.mixScaleY, t.mixShearY};
        return f[k - int(ConstraintProperty::TransformRotate)];
    }
    if (p <= ConstraintProperty::PathMixY) {
        const PathConstraintData& t = d.pathConstraints[size_t(c)];
        const float f[] = {t.position, t.spacing, t.mixRotate, t.mixX, t.mixY};
        return f[k - int(ConstraintProperty::PathPosition)];
    }
    const PhysicsConstraintData& t = d.physicsConstraints[size_t(c)];
    // Mass is returned as a mass, the unit it is keyed in, so it can be subtracted from key
    // values: a massInverse of 0.5 gives 2.
    const float f[] = {t.inertia, t.strength, t.damping, 1 / t.massInverse, t.wind, t.gravity, t.mix};
    return f[k - int(ConstraintProperty::PhysicsInertia)];
}

float ConstraintNow(Skeleton& s, ConstraintProperty p, int c) {
    // Turns the stored inverse back into a mass, so sums on upper tracks use the same unit as the
    // keys. An inverse of 0 reads as 0 instead of being divided by.
    float v = *ConstraintRef(s, p, c);
    return p == ConstraintProperty::PhysicsMass ? (v != 0 ? 1 / v : 0) : v;
}
void SetConstraint(Skeleton& s, ConstraintProperty p, int c, float v) {
    // Masses of 1e-6 or less, negative ones included, are stored as an inverse of 1e6. That is
    // also the value 1 / v reaches at the limit, so there is no jump and no division by zero.
    if (p == ConstraintProperty::PhysicsMass) v = v > 1e-6f ? 1 / v : 1e6f;
    *ConstraintRef(s, p, c) = v;
}

/// The same turn in [-180, 180).
float Wrap180(float d) {
    // 270 gives floor(0.75 + 0.5) = 1 turn taken off, so -90. Exactly 180 becomes -180, while -180
    // stays as it is.
    return d - 360.0f * std::floor(d * (1.0f / 360.0f) + 0.5f);
}

/// The channels a timeline keys: bone channels or colour channels (r, g, b, a = 0..3, dark r, g, b = 4..6).
int ChannelsOf(TimelineKind kind, int out[kColorChannels]) {
    // Returns how many channels were written. They follow the order of the timeline's values, so
    // value i of a key belongs to channel out[i]. Whether the numbers mean bone or colour channels
    // depends on IsColor.
    switch (kind) {
    case TimelineKind::Rotate:
        out[0] = kRotate;
        return 1;
    case TimelineKind::Translate:
        out[0] = kX, out[1] = kY;
        return 2;
    case TimelineKind::TranslateX:
        out[0] = kX;
        return 1;
    case TimelineKind::TranslateY:
        out[0] = kY;
        return 1;
    case TimelineKind::Scale:
        out[0] = kScaleX, out[1] = kScaleY;
        return 2;
    case TimelineKind::ScaleX:
        out[0] = kScaleX;
        return 1;
    case TimelineKind::ScaleY:
        out[0] = kScaleY;
        return 1;
    case TimelineKind::Shear:
        out[0] = kShearX, out[1] = kShearY;
        return 2;
    case TimelineKind::ShearX:
        out[0] = kShearX;
        return 1;
    case TimelineKind::ShearY:
        out[0] = kShearY;
        return 1;
    case TimelineKind::Rgba:
        out[0] = 0, out[1] = 1, out[2] = 2, out[3] = 3;
        return 4;
    case TimelineKind::Rgb:
        out[0] = 0, out[1] = 1, out[2] = 2;
        return 3;
    case TimelineKind::Alpha:
        out[0] = 3;
        return 1;
    case TimelineKind::Rgba2:
        for (int i = 0; i < 7; ++i)
            out[i] = i;
        return 7;
    case TimelineKind::Rgb2:
        // The alpha channel (3) is left out, so the fourth value goes to dark red (4). Another
        // timeline may key the slot's alpha on its own.
        out[0] = 0, out[1] = 1, out[2] = 2, out[3] = 4, out[4] = 5, out[5] = 6;
        return 6;
    }
    // A kind outside the enum keys no channels, so the callers' loops do nothing for it.
    return 0;
}

bool IsColor(TimelineKind kind) {
    // Works because the colour kinds stand after the bone kinds in TimelineKind; a bone kind added
    // after Rgba would be taken for a colour.
    return kind >= TimelineKind::Rgba;
}

// Untouched: no entry of the track has dealt with it yet. Setup: it goes back to the setup pose.
// Key: a key decides, or, on upper tracks before any key is reached, it stays as it is.
enum class Choice : uint8_t { Untouched, Setup, Key };

} // namespace

/// Per-property sums of one track's entries, weighted by how far each is mixed in. Each property keyed by
/// any entry of the track ends as base + alpha x sum(weight x (value - base)), where base is the setup
/// value on track 0 and the value the lower tracks left on the others; an entry that does not key it pulls
/// it toward the base by its weight.
struct AnimationState::Mixer {
    // Sums are indexed by bone * kBoneChannels + channel. The touched flags keep an index from
    // entering boneList twice, and the list lets the write-back visit just what was keyed. Between
    // tracks the sums and flags are zero and the list is empty; the colour and constraint sums
    // follow the same rule.
    std::vector<float> boneAcc;
    std::vector<uint8_t> boneTouched;
    std::vector<int> boneList;
    std::vector<float> colorAcc;
    std::vector<uint8_t> colorTouched;
    std::vector<int> colorList;
    // One offset sum per slot. It is sized and zeroed when a track first touches the slot, because
    // its length depends on the mesh shown.
    std::vector<std::vector<float>> deformAcc;
    std::vector<uint8_t> deformTouched;
    std::vector<int> deformList;
    std::vector<Choice> attachChoice;
    // Points at strings in the animations or the slot data, which this does not own.
    std::vector<const std::string*> attachName;
    // 0: the key clears the slot; 1: attachName holds the name; 2: the track keys this slot but
    // has reached no usable key.
    std::vector<uint8_t> attachHasName;
    std::vector<int> attachList;
    // The current entry comes first, then the one it mixes from, and so on. weights and times run
    // parallel to it, and ApplyTrack rebuilds all three per track.
    std::vector<TrackEntry*> chain;
    std::vector<float> weights;
    /// Each chain entry's animation time (worked out once per apply).
    std::vector<double> times;
    /// Per slot: the key name and attachment the slot showed after the last apply, so an attachment key
    /// that names what the slot still shows is passed by without comparing names.
    std::vector<const std::string*> attachLastName;
    // Compared by address with what the slot shows, so an attachment set from elsewhere is noticed
    // and the key is applied again.
    std::vector<const Attachment*> attachLastShown;
    /// Constraint properties, flat: IK (2 each), transform (6), path (5), physics (7).
    std::vector<float> constraintAcc;
    std::vector<uint8_t> constraintTouched;
    std::vector<int> constraintList;
    size_t transformBase = 0, pathBase = 0, physicsBase = 0;

    // Lays the properties of the constraints end to end, group by group. With 3 IK and 2 transform
    // constraints, transformBase is 6 and pathBase 18, so TransformX of transform constraint 1 is
    // at 6 + 1 * 6 + 1 = 13.
    size_t ConstraintIndex(ConstraintProperty p, int c) const {
        const int k = int(p);
        if (p <= ConstraintProperty::IkSoftness) return size_t(c) * 2 + size_t(k);
        if (p <= ConstraintProperty::TransformShearY)
            return transformBase + size_t(c) * 6 + size_t(k - int(ConstraintProperty::TransformRotate));
        if (p <= ConstraintProperty::PathMixY)
            return pathBase + size_t(c) * 5 + size_t(k - int(ConstraintProperty::PathPosition));
        return physicsBase + size_t(c) * 7 + size_t(k - int(ConstraintProperty::PhysicsInertia));
    }
    /// The property and constraint of a flat index.
    void ConstraintOf(size_t i, ConstraintProperty& p, int& c) const {
        // The inverse of ConstraintIndex, with the same group sizes of 2, 6, 5 and 7. In the
        // example above, 13 - 6 = 7 gives constraint 7 / 6 = 1 and property 7 % 6 = 1, TransformX
        // again. The group sizes must change in both methods together.
        if (i < transformBase) {
            c = int(i / 2), p = ConstraintProperty(int(ConstraintProperty::IkMix) + int(i % 2));
        } else if (i < pathBase) {
            c = int((i - transformBase) / 6);
            p = ConstraintProperty(int(ConstraintProperty::TransformRotate) + int((i - transformBase) % 6));
        } else if (i < physicsBase) {
            c = int((i - pathBase) / 5),
            p = ConstraintProperty(int(ConstraintProperty::PathPosition) + int((i - pathBase) % 5));
        } else {
            c = int((i - physicsBase) / 7);
            p = ConstraintProperty(int(ConstraintProperty::PhysicsInertia) + int((i - physicsBase) % 7));
        }
    }

    // The rotation of each keyed bone while ApplyRotations lays the entries over each other. It
    // starts at the base value and is valid only for bones touched on this track.
    std::vector<float> rotationNow;
    void ApplyRotations(Skeleton& skeleton, bool fromSetup);
    /// Bone and colour keys of the whole chain, weighted (MixCurves), or of one entry alone (PoseCurves).
    void MixCurves(Skeleton& skeleton, bool fromSetup);
    void PoseCurves(Skeleton& skeleton, TrackEntry& entry);
    void AccumulateConstraints(Skeleton& skeleton, bool fromSetup);
    void ApplyIkFlags(Skeleton& skeleton, bool fromSetup);
    void ApplyPhysicsResets(Skeleton& skeleton);

    // Sizes the scratch to the skeleton before any track is applied. Matching sizes leave the
    // vectors alone, so applying to the same skeleton again does not allocate here.
    void Fit(const Skeleton& s) {
        size_t bones = s.bones().size() * kBoneChannels, slots = s.slots().size();
        if (boneAcc.size() != bones)
            boneAcc.assign(bones, 0), boneTouched.assign(bones, 0), rotationNow.assign(bones, 0);
        const size_t colors = slots * kColorChannels;
        if (colorAcc.size() != colors) colorAcc.assign(colors, 0), colorTouched.assign(colors, 0);
        const size_t ik = s.data().ikConstraints.size(), tr = s.data().transformConstraints.size();
        const size_t path = s.data().pathConstraints.size(), physics = s.data().physicsConstraints.size();
        // Each base is the end of the group before it, so these must be computed in this order and
        // before ConstraintIndex is used.
        transformBase = ik * 2, pathBase = transformBase + tr * 6, physicsBase = pathBase + path * 5;
        const size_t constraints = physicsBase + physics * 7;
        if (constraintAcc.size() != constraints)
            constraintAcc.assign(constraints, 0), constraintTouched.assign(constraints, 0);
        if (deformAcc.size() != slots) {
            deformAcc.resize(slots);
            deformTouched.assign(slots, 0);
            attachChoice.assign(slots, Choice::Untouched);
            attachName.assign(slots, nullptr);
            attachHasName.assign(slots, 0);
            attachLastName.assign(slots, nullptr);
            attachLastShown.assign(slots, nullptr);
        }
    }

    void ApplyTrack(Skeleton& skeleton, TrackEntry& current, bool fromSetup);
};

// Applies one track: works out the shares, picks attachments and draw order, mixes bones, colours
// and constraints, then mesh deforms. Attachments must come before deforms, since the attachment a
// slot now shows decides which deform keys count. Tracks go from low to high, as upper ones read
// what lower ones left.
void AnimationState::Mixer::ApplyTrack(Skeleton& skeleton, TrackEntry& current, bool fromSetup) {
    // The chain of entries, current first, with the share of the pose each contributes.
    chain.clear();
    weights.clear();
    times.clear();
    float remaining = 1;
    for (TrackEntry* e = &current; e; e = e->mixingFrom()) {
        // The deepest entry mixes from nothing and takes all that remains, so the shares add up to
        // 1. With mix weights of 0.25 for the current entry and 0.5 for the next, a chain of three
        // gets 0.25, 0.75 * 0.5 = 0.375 and the remaining 0.375.
        float w = e->mixingFrom() ? e->mixWeight() : 1.0f;
        chain.push_back(e);
        weights.push_back(remaining * w);
        times.push_back(e->animationTime());
        remaining *= 1 - w;
    }
    std::vector<Slot>& slots = skeleton.slots();

    // Attachments and draw order are chosen, not mixed: the deepest entry first, shallower ones override
    // where they may (the current one always; one mixing out while the mix is below its threshold).
    const std::vector<int>* order = nullptr;
    Choice orderChoice = Choice::Untouched;
    // Counts down from the deepest entry; the test runs before the decrement, so the unsigned
    // index stops cleanly after 0.
    for (size_t k = chain.size(); k-- > 0;) {
        TrackEntry& e = *chain[k];
        const Animation& anim = *e.animation();
        const TrackEntry* to = k > 0 ? chain[k - 1] : nullptr;
        // How far entry k has faded is the mix weight of the entry that replaces it, hence the
        // look at chain[k - 1]. The comparison is strict, so with a threshold of 0 even a mix at
        // weight 0 does not let the outgoing entry choose.
        bool attachOk = !to || to->mixWeight() < to->attachmentThreshold;
        bool orderOk = !to || to->mixWeight() < to->drawOrderThreshold;
        const double time = times[k];
        for (const AttachmentTimeline& tl : anim.attachments) {
            int s = tl.slot;
            if (attachChoice[size_t(s)] == Choice::Untouched) {
                attachList.push_back(s);
                // The slot is registered even if this entry may not choose. On track 0 it then
                // falls back to the setup attachment instead of keeping what an earlier apply left
                // there.
                attachChoice[size_t(s)] = fromSetup ? Choice::Setup : Choice::Key;
                attachName[size_t(s)] = nullptr; // Key with no name on upper tracks: keep (see below)
                attachHasName[size_t(s)] = 2;
            }
            if (!attachOk) continue;
            int frame = tl.FrameAt(time);
            if (frame < 0) {
                // On track 0 an entry whose first key is still ahead means the setup attachment,
                // and this overrides a deeper entry's key. On upper tracks the deeper choice
                // stands.
                if (fromSetup) attachChoice[size_t(s)] = Choice::Setup;
                continue;
            }
            attachChoice[size_t(s)] = Choice::Key;
            attachName[size_t(s)] = &tl.names[size_t(frame)];
            attachHasName[size_t(s)] = tl.hasName[size_t(frame)];
        }
        if (anim.hasDrawOrder()) {
            // Follows the same rules as the attachments, for the draw order as a whole: an entry
            // that may not choose still causes a return to the setup order on track 0.
            if (orderChoice == Choice::Untouched) orderChoice = fromSetup ? Choice::Setup : Choice::Key;
            if (orderOk) {
                int frame = anim.drawOrder.FrameAt(time);
                if (frame >= 0) {
                    orderChoice = Choice::Key;
                    order = &anim.drawOrder.orders[size_t(frame)];
                } else if (fromSetup) {
                    orderChoice = Choice::Setup;
                }
            }
        }
    }
    for (int s : attachList) {
        Slot& slot = slots[size_t(s)];
        Choice c = attachChoice[size_t(s)];
        // Cleared right away, so the next track starts with untouched slots even where the loop
        // moves on early.
        attachChoice[size_t(s)] = Choice::Untouched;
        const std::string* name = nullptr;
        if (c == Choice::Setup) {
            name = &slot.data().attachmentName;
        } else if (attachHasName[size_t(s)] == 2) {
            continue; // an upper track whose keys have not begun: leave the slot
        } else if (attachHasName[size_t(s)]) {
            name = attachName[size_t(s)];
        }
        if (!name || name->empty()) {
            // Reached for a key that clears the slot and for an empty setup name.
            slot.SetAttachment(nullptr);
        } else if (name == attachLastName[size_t(s)] && slot.attachment().get() == attachLastShown[size_t(s)]) {
            continue; // what the same key set last time and the slot still shows
        } else if (!slot.attachment() || slot.attachment()->name != *name) {
            slot.SetAttachment(skeleton.GetAttachment(s, *name));
        }
        // Also stored when the slot ended up empty. If GetAttachment gave nothing for a name, the
        // next apply finds the same name and the same empty slot, and does not search again.
        attachLastName[size_t(s)] = name, attachLastShown[size_t(s)] = slot.attachment().get();
    }
    attachList.clear();
    // Key without an order is an upper track whose draw order keys have not begun, or may not be
    // used at this point of the mix; the order left by the lower tracks then stays.
    if (orderChoice == Choice::Setup || (orderChoice == Choice::Key && order)) {
        std::vector<Slot*>& drawOrder = skeleton.drawOrder();
        // A key with an empty list also stands for the setup order, in which the slots are drawn
        // in index order.
        if (orderChoice == Choice::Setup || order->empty()) {
            for (size_t i = 0; i < slots.size(); ++i)
                drawOrder[i] = &slots[i];
        } else {
            // Bounded by both lists, so a shorter order changes only the first places.
            for (size_t i = 0; i < order->size() && i < drawOrder.size(); ++i)
                drawOrder[i] = &slots[size_t((*order)[i])];
        }
    }

    // The short path needs all three conditions: no second entry to weigh, a setup base rather
    // than lower tracks, and full alpha. With any of them missing, the values have to be summed
    // against a base.
    if (chain.size() == 1 && fromSetup && current.alpha >= 1)
        PoseCurves(skeleton, current);
    else
        MixCurves(skeleton, fromSetup);
    AccumulateConstraints(skeleton, fromSetup);
    ApplyIkFlags(skeleton, fromSetup);
    ApplyPhysicsResets(skeleton);

    // Deform keys apply to the attachment the slot shows now (or one taking its keys from the keyed one).
    for (size_t k = 0; k < chain.size(); ++k) {
        const TrackEntry& e = *chain[k];
        const float c = weights[k];
        const double time = times[k];
        for (const DeformTimeline& tl : e.animation()->deforms) {
            Slot& slot = slots[size_t(tl.slot)];
            const Attachment* shown = slot.attachment().get();
            // Regions and points must be sorted out before the cast below, which treats the rest
            // as vertex attachments.
            if (!shown || shown->type() == AttachmentType::Region || shown->type() == AttachmentType::Point) continue;
            if (static_cast<const VertexAttachment*>(shown)->timelineAttachment != tl.attachment) continue;
            const size_t len = size_t(tl.deformLength);
            std::vector<float>& acc = deformAcc[size_t(tl.slot)];
            // The slot is registered with zero offsets before the weight and key checks, so an
            // entry that adds nothing still pulls the mesh toward the base.
            if (!deformTouched[size_t(tl.slot)]) {
                deformTouched[size_t(tl.slot)] = 1;
                deformList.push_back(tl.slot);
                acc.assign(len, 0.0f);
            }
            // A timeline whose length differs from the one that touched the slot first is passed
            // by, as its offsets would not match the vertices being summed.
            if (c <= 0 || acc.size() != len) continue;
            float at;
            if (!tl.frames.Evaluate(time, &at)) continue;
            // The value is read as a key index plus a fraction: 2.25 means a quarter of the way
            // from key 2 to key 3. The clamp keeps a curve that overshoots within the existing
            // keys.
            int frame = std::clamp(int(at), 0, tl.frames.frameCount() - 1);
            float f = frame + 1 < tl.frames.frameCount() ? at - float(frame) : 0.0f;
            const float* a = tl.offsets.data() + size_t(frame) * len;
            // The next key is read only when there is a fraction to blend, so the last key does
            // not read past the offsets. A value below 0 also uses key 0 alone.
            const float* b = f > 0 ? a + len : a;
            // Upper tracks add to the offsets already in the slot, provided they have the same
            // length; otherwise the base is zero offsets, the undeformed mesh.
            const bool hasBase = !fromSetup && slot.deform.size() == len;
            for (size_t j = 0; j < len; ++j) {
                float value = a[j] + (b[j] - a[j]) * f;
                acc[j] += c * (value - (hasBase ? slot.deform[j] : 0.0f));
            }
        }
    }
    for (int s : deformList) {
        Slot& slot = slots[size_t(s)];
        std::vector<float>& acc = deformAcc[size_t(s)];
        const bool hasBase = !fromSetup && slot.deform.size() == acc.size();
        // On track 0, or when the length changed, the old offsets belong to another pose or mesh,
        // so they are replaced by zeros before the sum goes in.
        if (!hasBase) slot.deform.assign(acc.size(), 0.0f);
        for (size_t j = 0; j < acc.size(); ++j)
            slot.deform[j] = (hasBase ? slot.deform[j] : 0.0f) + current.alpha * acc[j];
        // Only the flag is reset here; the sum is zeroed again when the slot is next touched.
        deformTouched[size_t(s)] = 0;
    }
    deformList.clear();
}

// Sums the whole chain first and writes to the skeleton only at the end. On upper tracks the base
// is the live value, so writing earlier would make later entries measure from a half-mixed pose.
void AnimationState::Mixer::MixCurves(Skeleton& skeleton, bool fromSetup) {
    std::vector<Bone>& bones = skeleton.bones();
    std::vector<Slot>& slots = skeleton.slots();
    // Must come before the write-back below: it puts the rotations into boneAcc and boneList, and
    // they are written together with the other bone channels.
    ApplyRotations(skeleton, fromSetup);

    // Bone and colour keys.
    for (size_t k = 0; k < chain.size(); ++k) {
        TrackEntry& e = *chain[k];
        const float c = weights[k];
        const double time = times[k];
        const std::vector<CurveTimeline>& curves = e.animation()->curves;
        std::vector<CurveFrames::Cursor>& cursors = e.Cursors();
        for (size_t t = 0; t < curves.size(); ++t) {
            const CurveTimeline& tl = curves[t];
            int ch[kColorChannels];
            int n = ChannelsOf(tl.kind, ch);
            float v[kColorChannels];
            // An entry with no weight is not evaluated, but the properties it keys are still
            // registered below, so they are written from the base and not left at an old value.
            bool has = c > 0 && tl.frames.Evaluate(time, v, cursors[t]);
            if (IsColor(tl.kind)) {
                Slot& slot = slots[size_t(tl.target)];
                for (int i = 0; i < n; ++i) {
                    size_t p = size_t(tl.target) * kColorChannels + size_t(ch[i]);
                    if (!colorTouched[p]) colorTouched[p] = 1, colorList.push_back(int(p));
                    if (!has) continue;
                    float base = fromSetup ? ColorSetup(slot.data(), ch[i]) : ColorNow(slot, ch[i]);
                    // With a setup alpha of 1 and a key of 0.5 at weight 0.25, the sum is -0.125
                    // and the slot ends at 0.875. An entry that does not key it adds nothing,
                    // which amounts to holding the base for its share.
                    colorAcc[p] += c * (v[i] - base);
                }
                continue;
            }
            if (tl.kind == TimelineKind::Rotate) continue; // ApplyRotations
            Bone& bone = bones[size_t(tl.target)];
            for (int i = 0; i < n; ++i) {
                size_t p = size_t(tl.target) * kBoneChannels + size_t(ch[i]);
                if (!boneTouched[p]) boneTouched[p] = 1, boneList.push_back(int(p));
                if (!has) continue;
                float setup = BoneSetup(bone.data(), ch[i]);
                float base = fromSetup ? setup : BoneField(bone, ch[i]);
                bool factor = ch[i] == kScaleX || ch[i] == kScaleY;
                // Scale keys multiply the setup value and the others add to it: a setup scale of 2
                // keyed at 1.5 is 3, a setup x of 10 keyed at 5 is 15. The sum then takes the
                // difference from the base, so both kinds mix alike.
                float value = factor ? setup * v[i] : setup + v[i];
                boneAcc[p] += c * (value - base);
            }
        }
    }
    // The current entry's alpha scales the result of the whole chain; the alpha of entries mixing
    // out is not used.
    const float alpha = chain.front()->alpha;
    for (int p : boneList) {
        Bone& bone = bones[size_t(p / kBoneChannels)];
        // Undoes the flat index: 23 is bone 23 / 7 = 3, channel 23 % 7 = 2, which is kY. As an
        // index is listed once, the live base read next has not been written by this loop yet.
        int ch = p % kBoneChannels;
        float base = fromSetup ? BoneSetup(bone.data(), ch) : BoneField(bone, ch);
        BoneField(bone, ch) = base + alpha * boneAcc[size_t(p)];
        boneAcc[size_t(p)] = 0;
        boneTouched[size_t(p)] = 0;
    }
    boneList.clear();
    for (int p : colorList) {
        Slot& slot = slots[size_t(p / kColorChannels)];
        int ch = p % kColorChannels;
        float base = fromSetup ? ColorSetup(slot.data(), ch) : ColorNow(slot, ch);
        // Clamped because a bezier may overshoot and weighted sums on upper tracks can leave 0..1.
        ColorRef(slot.color, slot.darkColor, ch) = Mathf::Clamp01(base + alpha * colorAcc[size_t(p)]);
        colorAcc[size_t(p)] = 0;
        colorTouched[size_t(p)] = 0;
    }
    colorList.clear();
}

void AnimationState::Mixer::PoseCurves(Skeleton& skeleton, TrackEntry& entry) {
    // One entry alone on track 0 at full strength: what it keys is the pose (the setup value before a
    // timeline's first key), with nothing to sum.
    std::vector<Bone>& bones = skeleton.bones();
    std::vector<Slot>& slots = skeleton.slots();
    const double time = times[0]; // entry is the chain's only one
    const std::vector<CurveTimeline>& curves = entry.animation()->curves;
    std::vector<CurveFrames::Cursor>& cursors = entry.Cursors();
    for (size_t t = 0; t < curves.size(); ++t) {
        const CurveTimeline& tl = curves[t];
        if (IsColor(tl.kind)) {
            float v[kColorChannels];
            // Colour timelines can have up to seven values, so they use the array form; without a
            // key yet, the setup colour is written instead.
            const bool has = tl.frames.Evaluate(time, v, cursors[t]);
            Slot& slot = slots[size_t(tl.target)];
            int ch[kColorChannels];
            const int n = ChannelsOf(tl.kind, ch);
            for (int i = 0; i < n; ++i)
                ColorRef(slot.color, slot.darkColor, ch[i]) =
                    has ? Mathf::Clamp01(v[i]) : ColorSetup(slot.data(), ch[i]);
            continue;
        }
        // Bone values in registers: before the first key, the setup pose (0 added, factor 1).
        const bool factor =
            tl.kind == TimelineKind::Scale || tl.kind == TimelineKind::ScaleX || tl.kind == TimelineKind::ScaleY;
        float v0 = factor ? 1.0f : 0.0f, v1 = v0;
        // The result is ignored on purpose: before the first key v0 and v1 keep the neutral values
        // above, and the switch then writes the setup pose. A single-axis timeline has its value
        // in v0, for y as well.
        tl.frames.Evaluate(time, v0, v1, cursors[t]);
        Bone& bone = bones[size_t(tl.target)];
        const BoneData& d = bone.data();
        switch (tl.kind) {
        case TimelineKind::Rotate:
            bone.rotation = d.rotation + v0;
            break;
        case TimelineKind::Translate:
            bone.x = d.x + v0, bone.y = d.y + v1;
            break;
        case TimelineKind::TranslateX:
            bone.x = d.x + v0;
            break;
        case TimelineKind::TranslateY:
            bone.y = d.y + v0;
            break;
        case TimelineKind::Scale:
            bone.scaleX = d.scaleX * v0, bone.scaleY = d.scaleY * v1;
            break;
        case TimelineKind::ScaleX:
            bone.scaleX = d.scaleX * v0;
            break;
        case TimelineKind::ScaleY:
            bone.scaleY = d.scaleY * v0;
            break;
        case TimelineKind::Shear:
            bone.shearX = d.shearX + v0, bone.shearY = d.shearY + v1;
            break;
        case TimelineKind::ShearX:
            bone.shearX = d.shearX + v0;
            break;
        case TimelineKind::ShearY:
            bone.shearY = d.shearY + v0;
            break;
        // Colour kinds were handled above and do not get here.
        default:
            break;
        }
    }
}

void AnimationState::Mixer::ApplyRotations(Skeleton& skeleton, bool fromSetup) {
    // Rotations are laid one entry over the next, deepest first: each turns what is below it toward its own
    // value by its share, the short way at first and then on in that direction while the mix lasts (so a
    // mixed bone does not flip round when the short way changes side). An entry mixing out holds its value
    // fully where the entry replacing it keys the same bone (that one then turns away from it).
    std::vector<Bone>& bones = skeleton.bones();
    // The order matters, as each entry turns the rotation left in rotationNow by the deeper ones.
    for (size_t k = chain.size(); k-- > 0;) {
        TrackEntry& e = *chain[k];
        const Animation& anim = *e.animation();
        const TrackEntry* to = k > 0 ? chain[k - 1] : nullptr;
        const float mixIn = e.mixingFrom() ? e.mixWeight() : 1.0f;
        const double time = times[k];
        // One remembered turn per timeline. NAN means none yet, so the next partial mix takes the
        // short way.
        if (e.turns_.size() != anim.curves.size()) e.turns_.assign(anim.curves.size(), NAN);
        std::vector<CurveFrames::Cursor>& cursors = e.Cursors();
        for (size_t t = 0; t < anim.curves.size(); ++t) {
            const CurveTimeline& tl = anim.curves[t];
            if (tl.kind != TimelineKind::Rotate) continue;
            Bone& bone = bones[size_t(tl.target)];
            const size_t p = size_t(tl.target) * kBoneChannels + kRotate;
            const float setup = bone.data().rotation, base = fromSetup ? setup : bone.rotation;
            // The first entry to key the bone starts it at the base. Sharing boneTouched and
            // boneList with MixCurves is what gets the rotation written back there.
            if (!boneTouched[p]) boneTouched[p] = 1, boneList.push_back(int(p)), rotationNow[p] = base;
            // For an outgoing entry the share depends on the one replacing it. If that one does
            // not rotate the bone and has a mix weight of 0.25, this entry still turns it by 0.75,
            // fading back to what lies below.
            const float alpha = !to ? mixIn : to->animation()->RotatesBone(tl.target) ? 1.0f : 1 - to->mixWeight();
            float v = 0, unused = 0;
            // Before the timeline's first key the target is the base, so the entry turns the bone
            // back toward it.
            const float target = tl.frames.Evaluate(time, v, unused, cursors[t]) ? setup + v : base;
            float& memory = e.turns_[t];
            // At full share the value is taken as it is. The remembered turn is dropped, since no
            // direction has to be kept.
            if (alpha >= 1) {
                rotationNow[p] = target;
                memory = NAN;
                continue;
            }
            float turn = Wrap180(target - rotationNow[p]);
            // Adds whole turns until this turn is nearest to the last one. From 10 to 200 the
            // short way is -170. If the target then moves to 185, the short way would be 175, but
            // round((-170 - 175) / 360) = -1 makes it -185, so the bone goes on the same way.
            if (!std::isnan(memory)) turn += 360 * std::round((memory - turn) / 360);
            memory = turn;
            rotationNow[p] += alpha * turn;
        }
    }
    for (int p : boneList) {
        if (p % kBoneChannels != kRotate) continue;
        const Bone& bone = bones[size_t(p / kBoneChannels)];
        // Stored as the difference from the base, since MixCurves writes base + alpha * sum. From
        // a base of 30 to 90 this is 60, and an alpha of 0.5 gives 60 degrees.
        boneAcc[size_t(p)] = rotationNow[size_t(p)] - (fromSetup ? bone.data().rotation : bone.rotation);
    }
}

// Sums and writes back like MixCurves, for the constraints' values. Constraints must be summed
// over the whole chain before SetConstraint changes any, because upper tracks use the live values
// as their base.
void AnimationState::Mixer::AccumulateConstraints(Skeleton& skeleton, bool fromSetup) {
    const SkeletonData& data = skeleton.data();
    const size_t physicsCount = skeleton.physicsConstraints().size();
    for (size_t k = 0; k < chain.size(); ++k) {
        const TrackEntry& e = *chain[k];
        const float w = weights[k];
        const double time = times[k];
        for (const ConstraintTimeline& tl : e.animation()->constraints) {
            // Room for the values of one key; a constraint timeline may not have more than 8
            // channels.
            float v[8];
            const bool has = w > 0 && tl.frames.Evaluate(time, v);
            const int n = tl.frames.channels();
            // A physics timeline of no constraint in particular keys them all.
            const int from = tl.constraint >= 0 ? tl.constraint : 0;
            const int to = tl.constraint >= 0 ? tl.constraint + 1 : int(physicsCount);
            for (int c = from; c < to; ++c)
                for (int i = 0; i < n; ++i) {
                    // Value i of a key belongs to the i-th property after the timeline's first, so
                    // a transform timeline from TransformRotate with six values ends at
                    // TransformShearY.
                    const auto p = ConstraintProperty(int(tl.first) + i);
                    const size_t at = ConstraintIndex(p, c);
                    if (!constraintTouched[at]) constraintTouched[at] = 1, constraintList.push_back(int(at));
                    if (!has) continue;
                    const float base = fromSetup ? ConstraintSetup(data, p, c) : ConstraintNow(skeleton, p, c);
                    constraintAcc[at] += w * (v[i] - base);
                }
        }
    }
    const float alpha = chain.front()->alpha;
    for (int at : constraintList) {
        ConstraintProperty p;
        int c;
        ConstraintOf(size_t(at), p, c);
        const float base = fromSetup ? ConstraintSetup(data, p, c) : ConstraintNow(skeleton, p, c);
        // The sum is in the keyed unit and SetConstraint does the conversion. A mass with base 2
        // keyed at 4, at weight 1 and alpha 0.5, becomes 3 and is stored as an inverse of 1/3.
        SetConstraint(skeleton, p, c, base + alpha * constraintAcc[size_t(at)]);
        constraintAcc[size_t(at)] = 0;
        constraintTouched[size_t(at)] = 0;
    }
    constraintList.clear();
}

void AnimationState::Mixer::ApplyIkFlags(Skeleton& skeleton, bool fromSetup) {
    // Bend direction, compress and stretch are chosen, not mixed: the current entry's keys once it is mixed
    // in past half way, the entry it mixes from before that.
    const TrackEntry& current = *chain.front();
    // At exactly 0.5 the current entry already decides. Entries deeper than the second are not
    // asked.
    const size_t pick = chain.size() > 1 && current.mixWeight() < 0.5f ? 1 : 0;
    const TrackEntry& chosen = *chain[pick];
    const double time = times[pick];
    for (const ConstraintTimeline& tl : chosen.animation()->constraints) {
        // The flags belong to timelines that start at the IK mix; their bend, compress and stretch
        // lists are indexed by the same frame as the key times.
        if (tl.first != ConstraintProperty::IkMix || tl.bend.empty()) continue;
        IkConstraint& ik = skeleton.ikConstraints()[size_t(tl.constraint)];
        const int frame = tl.frames.FrameAt(time);
        if (frame < 0) {
            // Before the first key, track 0 returns to the setup flags and upper tracks leave what
            // is there.
            if (!fromSetup) continue;
            ik.bendDirection = ik.data->bendDirection, ik.compress = ik.data->compress, ik.stretch = ik.data->stretch;
            continue;
        }
        ik.bendDirection = tl.bend[size_t(frame)];
        ik.compress = tl.compress[size_t(frame)] != 0;
        ik.stretch = tl.stretch[size_t(frame)] != 0;
    }
}

void AnimationState::Mixer::ApplyPhysicsResets(Skeleton& skeleton) {
    // A reset key passed since the entry was last applied starts the simulations over.
    for (size_t k = 0; k < chain.size(); ++k) {
        TrackEntry* e = chain[k];
        const Animation& anim = *e->animation();
        const double now = times[k], last = e->lastAppliedTime_;
        // Stored even if the animation has no reset keys, so the next apply measures from this
        // one. A negative last time means there is no earlier apply to measure from, and no key
        // counts as passed.
        e->lastAppliedTime_ = now;
        if (anim.physicsResets.empty() || last < 0) continue;
        for (const PhysicsResetTimeline& tl : anim.physicsResets)
            for (float key : tl.times) {
                // The span excludes its start and includes its end, so a key fires once. A smaller
                // time now means the animation wrapped: from 0.9 to 0.1, keys at 0.95 and 0.05
                // count and one at 0.5 does not.
                const bool passed = now >= last ? (key > last && key <= now) : (key > last || key <= now);
                if (!passed) continue;
                for (size_t c = 0; c < skeleton.physicsConstraints().size(); ++c)
                    if (tl.constraint < 0 || tl.constraint == int(c)) skeleton.physicsConstraints()[c].reset = true;
            }
    }
}

// ---- AnimationState ----

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> data)
    : data_(std::move(data)), mixer_(std::make_unique<Mixer>()) {
    // It has no timelines and no length, so mixing to it lets the properties of the old entry
    // return to their base.
    emptyAnimation_.name = "<empty>";
    queue_.reserve(16);
}

// Defined here, where Mixer is a complete type, as the unique_ptr needs in order to delete it.
AnimationState::~AnimationState() = default;

// The upper limit matters because SetCurrent grows the track list up to the number it is given.
bool AnimationState::ValidTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Warning("AnimationState: track %d is outside 0..%d", track, kMaxTracks - 1);
    return false;
}

// Takes an entry from the free list before making a new one. The pool holds entries by pointer, so
// their addresses stay put while it grows. An entry pointer kept by a caller may stand for a new
// animation once the entry has been disposed of.
TrackEntry* AnimationState::NewEntry(int track, const Animation* animation, bool loop) {
    TrackEntry* e;
    if (!free_.empty()) {
        e = free_.back();
        free_.pop_back();
    } else {
        pool_.push_back(std::make_unique<TrackEntry>());
        e = pool_.back().get();
    }
    e->Reset();
    e->animation_ = animation;
    e->track_ = track;
    e->loop = loop;
    return e;
}

// Gives null for a track out of range or empty. The entry returned may still be waiting for its
// delay.
TrackEntry* AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < int(tracks_.size()) ? tracks_[size_t(track)] : nullptr;
}

void AnimationState::Start(TrackEntry* entry) {
    entry->started_ = true;
    // Marks that no step has been taken, so AdvanceEntry also fires events keyed at time 0.
    entry->lastTrackTime_ = -1;
    Queue(TrackEventType::Start, entry);
}

// Makes the entry current and lets the old one fade as its mixingFrom, even for a mix of zero
// length; UpdateMixingFrom removes it later. Interrupt is queued before Start, so listeners hear
// them in that order.
void AnimationState::SetCurrent(int track, TrackEntry* entry, bool interrupt) {
    if (int(tracks_.size()) <= track) tracks_.resize(size_t(track) + 1, nullptr);
    TrackEntry* old = tracks_[size_t(track)];
    tracks_[size_t(track)] = entry;
    if (old) {
        if (interrupt) Queue(TrackEventType::Interrupt, old);
        entry->mixingFrom_ = old;
        old->mixingTo_ = entry;
        // The old entry now plays the outgoing part, where its share is worked out differently, so
        // its remembered turns are forgotten.
        old->turns_.assign(old->turns_.size(), NAN);
        entry->mixTime = 0;
    }
    // With a delay left, the entry holds the track without starting; Update counts the delay down
    // and starts it.
    if (entry->delay <= 0) {
        entry->delay = 0;
        Start(entry);
    }
}

// Nothing is called here: listeners run in Drain. The event pointer leads into the animation's own
// list, which has to stay in place until then.
void AnimationState::Queue(TrackEventType type, TrackEntry* entry, const SkeletonEvent* event) {
    queue_.push_back({type, entry, event, false});
}

// Ends an entry and those it mixes from, the newest first. ended_ keeps an entry from being
// queued, and so disposed of, twice.
void AnimationState::EndChain(TrackEntry* entry) {
    for (TrackEntry* e = entry; e;) {
        TrackEntry* from = e->mixingFrom_;
        if (!e->ended_) {
            e->ended_ = true;
            // The last field has Drain recycle the entry after its End listeners ran, so they can
            // still read it.
            queue_.push_back({TrackEventType::End, e, nullptr, true});
        }
        e = from;
    }
}

void AnimationState::DisposeQueue(TrackEntry* entry) {
    // Queued entries never started: they go without listeners.
    while (entry) {
        // Read before Dispose, which resets the link.
        TrackEntry* next = entry->next_;
        Dispose(entry);
        entry = next;
    }
}

// The entry can be handed out again by the next NewEntry, so no track, queue or mix may still
// point at it.
void AnimationState::Dispose(TrackEntry* entry) {
    entry->Reset();
    free_.push_back(entry);
}

// Delivers the queued events in order. A listener may call SetAnimation and the like: their own
// Drain returns at once, and what they queued is delivered by this loop, which reads the queue's
// size anew each time round.
void AnimationState::Drain() {
    if (draining_) return;
    draining_ = true;
    for (size_t i = 0; i < queue_.size(); ++i) {
        Queued q = queue_[i]; // a listener may queue more (and move the vector)
        TrackEntry& e = *q.entry;
        // The entry's own listener hears an event before the state-wide ones.
        if (e.listener) e.listener(e, q.type, q.event);
        switch (q.type) {
        case TrackEventType::Start:
            OnStart.Invoke(e);
            break;
        case TrackEventType::Interrupt:
            OnInterrupt.Invoke(e);
            break;
        case TrackEventType::End:
            OnEnd.Invoke(e);
            break;
        case TrackEventType::Complete:
            OnComplete.Invoke(e);
            break;
        case TrackEventType::Event:
            OnEvent.Invoke(e, *q.event);
            break;
        }
        // Comes after both kinds of listener, as it wipes the entry.
        if (q.dispose) Dispose(&e);
    }
    queue_.clear();
    draining_ = false;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop, float mixDuration) {
    const Animation* a = data_->skeletonData().FindAnimation(name);
    if (!a) {
        Log::Warning("AnimationState: no animation '%.*s'", int(name.size()), name.data());
        return nullptr;
    }
    return SetAnimation(track, a, loop, mixDuration);
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation* animation, bool loop, float mixDuration) {
    if (!animation || !ValidTrack(track)) return nullptr;
    TrackEntry* current = GetCurrent(track);
    if (current) {
        // Setting an animation discards whatever was queued behind the current one.
        DisposeQueue(current->next_);
        current->next_ = nullptr;
        if (!current->started_) { // still waiting for its delay: replaced without mixing or listeners
            tracks_[size_t(track)] = nullptr;
            Dispose(current);
            current = nullptr;
        }
    }
    TrackEntry* entry = NewEntry(track, animation, loop);
    // A negative mixDuration asks for the pair's mix from the data. Without an entry to mix from,
    // including one just dropped while waiting, it is 0.
    entry->mixDuration = mixDuration >= 0 ? mixDuration : current ? data_->GetMix(current->animation_, animation) : 0;
    SetCurrent(track, entry, true);
    Drain();
    return entry;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay, float mixDuration) {
    const Animation* a = data_->skeletonData().FindAnimation(name);
    if (!a) {
        Log::Warning("AnimationState: no animation '%.*s'", int(name.size()), name.data());
        return nullptr;
    }
    return AddAnimation(track, a, loop, delay, mixDuration);
}

TrackEntry* AnimationState::AddAnimation(int track, const Animation* animation, bool loop, float delay,
                                         float mixDuration) {
    if (!animation || !ValidTrack(track)) return nullptr;
    TrackEntry* last = GetCurrent(track);
    // New entries go to the end of the queue, so the mix and the start time below refer to the
    // last queued entry, not to the one playing now.
    while (last && last->next_)
        last = last->next_;
    TrackEntry* entry = NewEntry(track, animation, loop);
    entry->mixDuration = mixDuration >= 0 ? mixDuration : last ? data_->GetMix(last->animation_, animation) : 0;
    if (!last) {
        // On an empty track the entry becomes current at once and waits there; its delay counts
        // from now, as there is no other entry to measure it by.
        entry->delay = std::max(0.0f, delay);
        SetCurrent(track, entry, true);
        Drain();
        return entry;
    }
    // A positive delay is a time on the previous entry's track. Zero or less counts from the end
    // of that entry's present pass, less the mix: for a loop of length 2 at track time 5, a delay
    // of 0 and a mix of 0.5, the pass ends at 2 * (1 + 2) = 6 and the start is 5.5.
    double start = delay;
    if (delay <= 0) {
        const double d = last->animation_->duration;
        if (d > 0)
            start += last->loop ? d * (1 + std::floor(last->trackTime / d)) : std::max(d, last->trackTime);
        else
            start += last->trackTime;
        start -= entry->mixDuration;
    }
    entry->delay = std::max(0.0, start);
    last->next_ = entry;
    return entry;
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    // The mix is raised to at least 0, as a negative one would make SetAnimation look up a mix
    // time.
    TrackEntry* e = SetAnimation(track, &emptyAnimation_, false, std::max(0.0f, mixDuration));
    // Makes Update clear the track once the mix has run its length and the old entries are gone.
    if (e) e->trackEnd = e->mixDuration, e->empty_ = true;
    return e;
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    // A delay of 0 starts the fade mixDuration before the previous entry's pass ends, so both
    // finish together if it plays at normal speed.
    TrackEntry* e = AddAnimation(track, &emptyAnimation_, false, delay, std::max(0.0f, mixDuration));
    if (e) e->trackEnd = e->mixDuration, e->empty_ = true;
    return e;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i]) SetEmptyAnimation(int(i), mixDuration);
}

// Stops the track at once, without a mix. No skeleton is touched here, so the last applied pose
// stays until something else changes it.
void AnimationState::ClearTrack(int track) {
    TrackEntry* current = GetCurrent(track);
    if (!current) return;
    DisposeQueue(current->next_);
    current->next_ = nullptr;
    // The track is emptied before the listeners run, so one that sets a new animation here does
    // not mix from the entry being ended.
    tracks_[size_t(track)] = nullptr;
    EndChain(current);
    Drain();
}

void AnimationState::ClearTracks() {
    // If a listener called this, draining was already on; restoring it makes the Drain below
    // return and leaves the events to the loop that is running.
    bool was = draining_;
    draining_ = true; // one drain for all tracks
    for (size_t i = 0; i < tracks_.size(); ++i)
        ClearTrack(int(i));
    draining_ = was;
    Drain();
}

// Moves an entry's track time and queues the events and completions it passed. Entries mixing out
// are moved by UpdateMixingFrom instead and fire neither.
void AnimationState::AdvanceEntry(TrackEntry& e, double entryDelta, bool fireEvents) {
    // The first step starts from -1 and not 0, so a key at time 0 lies after the start of the
    // span.
    const double prev = e.lastTrackTime_ < 0 ? -1.0 : e.trackTime;
    e.trackTime += entryDelta;
    const double now = e.trackTime;
    e.lastTrackTime_ = now;
    // A step that stands still or runs backward fires nothing, except the first, which passes time
    // 0 even with a delta of 0.
    if (!fireEvents || now <= prev) return;
    const Animation& anim = *e.animation_;
    const double d = anim.duration;
    const std::vector<SkeletonEvent>& events = anim.events.events;
    if (e.loop && d > 0) {
        // Each pass over the animation, at most a few per step (a huge step does not fire thousands).
        double first = std::floor(std::max(prev, 0.0) / d), last = std::floor(now / d);
        // Keeps the last five passes at most: a length of 1 going from 0.5 to 100.5 covers passes
        // 96 to 100 and skips the earlier ones.
        if (last - first > 4) first = last - 4;
        for (double k = first; k <= last; ++k) {
            const double offset = k * d;
            for (const SkeletonEvent& ev : events) {
                const double t = offset + ev.time;
                // The span excludes prev and includes now, so steps that follow each other do not
                // fire a key twice. With a length of 2, going from 1.5 to 4.5, an event at 0.25
                // fires at 2.25 and 4.25, and Complete comes at 2 and 4.
                if (t > prev && t <= now) Queue(TrackEventType::Event, &e, &ev);
            }
            const double end = offset + d;
            if (end > prev && end <= now) Queue(TrackEventType::Complete, &e);
        }
        return;
    }
    for (const SkeletonEvent& ev : events)
        if (ev.time > prev && ev.time <= now) Queue(TrackEventType::Event, &e, &ev);
    // Fires on the step that reaches the end. An animation of no length, looping or not, completes
    // on its first step, as prev is -1 there.
    if (prev < d && now >= d) Queue(TrackEventType::Complete, &e);
}

void AnimationState::UpdateMixingFrom(TrackEntry& to, double delta) {
    TrackEntry* from = to.mixingFrom_;
    if (!from) return;
    // The old entries go once a pose with the mix complete has been applied (the step after it completed),
    // so the last pose shows the new entry alone.
    if (to.mixTime >= to.mixDuration) {
        // Ends the whole chain below, so an older mix that is still running goes with it.
        EndChain(from);
        to.mixingFrom_ = nullptr;
        return;
    }
    // The mix runs on the state's time, while the fading animation moves at its own timeScale;
    // slowing an animation does not lengthen its mix.
    to.mixTime += delta;
    from->trackTime += delta * from->timeScale; // the old animation keeps moving while it fades
    // The old entry may itself still be mixing from an older one, so that mix is advanced as well.
    UpdateMixingFrom(*from, delta);
}

void AnimationState::Update(double delta) {
    delta *= timeScale;
    // Negative, infinite and NaN steps count as 0, so track times are not spoiled. The tracks are
    // still gone through, so a pending handover can happen.
    if (delta < 0 || !std::isfinite(delta)) delta = 0;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* current = tracks_[i];
        if (!current) continue;
        double d = delta;
        if (!current->started_) {
            // With a delay of 0.3 and a step of 0.5 the delay falls to -0.2, so the entry starts
            // in this step and has 0.2 of it left to play.
            current->delay -= d;
            if (current->delay > 0) continue;
            d = -current->delay;
            current->delay = 0;
            Start(current);
        }
        TrackEntry* next = current->next_;
        const double currentDelta = d * current->timeScale;
        // The queued entry's delay is a time on the current entry's track, so it is compared with
        // the scaled time.
        if (next && current->trackTime + currentDelta >= next->delay) {
            // The queued entry takes over where the current one reaches its delay; what is left of the step
            // is the new entry's.
            const double handover = std::max(0.0, next->delay - current->trackTime);
            // Turns the handover back into unscaled time: at track time 1.75, with a delay of 2, a
            // timeScale of 2 and a step of 0.5, the 0.25 to go takes 0.125 and leaves 0.375 to the
            // new entry. A timeScale of 0 cannot be divided by, so nothing counts as used.
            const double used = current->timeScale > 0 ? handover / current->timeScale : 0.0;
            // The old entry gets the full step, as it goes on playing while it fades. It must be
            // moved before SetCurrent, since afterwards it would no longer fire events.
            AdvanceEntry(*current, currentDelta, true);
            UpdateMixingFrom(*current, d);
            const double rest = std::max(0.0, d - used);
            current->next_ = nullptr;
            // The delay has served its purpose; cleared, it lets SetCurrent start the entry at
            // once.
            next->delay = 0;
            SetCurrent(int(i), next, true);
            AdvanceEntry(*next, rest * next->timeScale, true);
            // Set after SetCurrent, which puts mixTime to 0, so the mix too begins at the handover
            // and not at the end of the step.
            next->mixTime = rest;
            continue;
        }
        AdvanceEntry(*current, currentDelta, true);
        UpdateMixingFrom(*current, d);
        // A track past its trackEnd is kept while an entry is queued or a mix is running, so a
        // fade is not cut off.
        if (!current->next_ && !current->mixingFrom_ && current->trackTime >= current->trackEnd) {
            tracks_[i] = nullptr;
            EndChain(current);
        }
    }
    // Listeners run once all tracks have moved, so a change they make does not disturb the loop
    // above.
    Drain();
}

// Poses the skeleton from the tracks' present times; Update has to move them first. Returns false,
// leaving the skeleton as it was, if no track has a started entry.
bool AnimationState::Apply(Skeleton& skeleton) {
    mixer_->Fit(skeleton);
    bool applied = false;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* current = tracks_[i];
        if (!current || !current->started_) continue;
        // Only track 0 starts from the setup pose. If it is empty, the upper tracks build on
        // whatever values the skeleton already holds.
        mixer_->ApplyTrack(skeleton, *current, i == 0);
        applied = true;
    }
    return applied;
}

} // namespace eng
