#pragma once
// SkeletonData: the shared, read-only description of a rig as loaded from a skeleton file (skeleton_json.h):
// bones with their setup pose and how they inherit their parent's transform, slots (draw order, colours,
// blend mode, setup attachment), skins (attachments per slot and name), events and animations. Any number of
// Skeleton instances (skeleton.h) are made from one SkeletonData, which must outlive them (they hold it by
// shared_ptr).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/attachment.h"

namespace eng {

class Animation;

namespace skeleton_detail {
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class T> using NameMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;
} // namespace skeleton_detail

/// How a bone takes its parent's world transform.
enum class Inherit { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

/// A slot's blend mode. Multiply and screen have no GL blend of their own here and draw as normal.
enum class SlotBlend { Normal, Additive, Multiply, Screen };

struct BoneData {
    int index = 0;
    std::string name;
    /// -1 for the root.
    int parent = -1;
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    Inherit inherit = Inherit::Normal;
    /// Only active when the skin lists it (kept; every bone is updated).
    bool skinRequired = false;
};

struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;
    Color color = Color::White();
    /// The second colour of two-colour tinting ("dark"); hasDarkColor says whether the file set one.
    Color darkColor = Color::Black();
    bool hasDarkColor = false;
    /// The setup pose's attachment ("" for none).
    std::string attachmentName;
    SlotBlend blend = SlotBlend::Normal;
};

struct SkeletonEventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath;
    float volume = 1, balance = 0;
};

/// What every constraint has: its name, its place in the update order (lowest first) and whether it is only
/// on while a skin lists it.
struct ConstraintData {
    std::string name;
    int order = 0;
    bool skinRequired = false;
};

/// Turns one bone, or a chain of two, so the last bone's tip reaches the target bone.
struct IkConstraintData : ConstraintData {
    /// One or two bones, parent first.
    std::vector<int> bones;
    int target = 0;
    /// 1 bends the chain one way (counter-clockwise in the parent's space), -1 the other.
    int bendDirection = 1;
    /// One bone: shorten it when the target is nearer than its length (compress) or lengthen it to reach
    /// (stretch; for two bones the parent is lengthened). uniform scales both axes.
    bool compress = false, stretch = false, uniform = false;
    float mix = 1;
    /// Distance before full reach over which a two-bone chain eases straight (skeleton units).
    float softness = 0;
};

/// Moves the bones' rotation, position, scale and shear toward the target bone's (plus offsets), in world
/// space or in the bones' local space, absolutely or added to the bones' own values (relative).
struct TransformConstraintData : ConstraintData {
    std::vector<int> bones;
    int target = 0;
    float offsetRotation = 0, offsetX = 0, offsetY = 0, offsetScaleX = 0, offsetScaleY = 0, offsetShearY = 0;
    float mixRotate = 1, mixX = 1, mixY = 1, mixScaleX = 1, mixScaleY = 1, mixShearY = 1;
    bool local = false, relative = false;
};

enum class PathPositionMode { Fixed, Percent };
enum class PathSpacingMode { Length, Fixed, Percent, Proportional };
enum class PathRotateMode { Tangent, Chain, ChainScale };

/// Places a chain of bones along the path attachment shown in the target slot.
struct PathConstraintData : ConstraintData {
    std::vector<int> bones;
    int targetSlot = 0;
    PathPositionMode positionMode = PathPositionMode::Percent;
    PathSpacingMode spacingMode = PathSpacingMode::Length;
    PathRotateMode rotateMode = PathRotateMode::Tangent;
    float offsetRotation = 0, position = 0, spacing = 0;
    float mixRotate = 1, mixX = 1, mixY = 1;
};

/// Lets a bone's position, rotation, scale and shear lag behind and spring back as the bone moves, with
/// wind and gravity, simulated in fixed steps.
struct PhysicsConstraintData : ConstraintData {
    int bone = 0;
    /// How much each property takes part (0 = not simulated).
    float x = 0, y = 0, rotate = 0, scaleX = 0, shearX = 0;
    /// Most a step's movement counts (skeleton units per second).
    float limit = 5000;
    /// Seconds per simulation step.
    double step = 1.0 / 60.0;
    float inertia = 1, strength = 100, damping = 1, massInverse = 1, wind = 0, gravity = 0, mix = 1;
};

/// Attachments by slot and name. The skeleton looks a name up in its skin first, then in the default skin.
class Skin {
public:
    explicit Skin(std::string skinName, int slotCount) : name(std::move(skinName)), slots_(size_t(slotCount)) {}

    void SetAttachment(int slot, const std::string& attachmentName, std::shared_ptr<Attachment> attachment);
    /// nullptr when the skin has no such attachment.
    const std::shared_ptr<Attachment>* Find(int slot, std::string_view attachmentName) const;
    /// Every (name, attachment) of one slot.
    const skeleton_detail::NameMap<std::shared_ptr<Attachment>>& AttachmentsOf(int slot) const {
        return slots_[size_t(slot)];
    }
    int slotCount() const { return int(slots_.size()); }

    std::string name;
    /// Bones and constraints that are only on while this skin is (see skinRequired).
    std::vector<int> bones;
    std::vector<std::string> constraints;

private:
    std::vector<skeleton_detail::NameMap<std::shared_ptr<Attachment>>> slots_;
};

class SkeletonData {
public:
    SkeletonData();
    ~SkeletonData();
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    std::string name;
    std::string hash, version;
    float x = 0, y = 0, width = 0, height = 0, fps = 30;
    /// The scale the file was loaded at (lengths and positions are multiplied by it).
    float scale = 1;

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::unique_ptr<Skin>> skins;
    Skin* defaultSkin = nullptr;
    std::vector<SkeletonEventData> events;
    std::vector<std::unique_ptr<Animation>> animations;
    std::vector<IkConstraintData> ikConstraints;
    std::vector<TransformConstraintData> transformConstraints;
    std::vector<PathConstraintData> pathConstraints;
    std::vector<PhysicsConstraintData> physicsConstraints;
    /// The atlases its attachments were cut from (kept alive with the data).
    std::vector<std::shared_ptr<const Atlas>> atlases;

    /// -1 / nullptr when there is none of that name.
    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
    const SkeletonEventData* FindEvent(std::string_view eventName) const;
    /// Index into its kind's list, or -1.
    int FindIk(std::string_view constraintName) const;
    int FindTransform(std::string_view constraintName) const;
    int FindPath(std::string_view constraintName) const;
    int FindPhysics(std::string_view constraintName) const;
    /// The animation's duration in seconds, or 0 when there is none of that name.
    float AnimationDuration(std::string_view animationName) const;

    /// Builds the name look-ups (the loader calls it once everything is in place).
    void Index();

private:
    skeleton_detail::NameMap<int> boneIndex_, slotIndex_, skinIndex_, animationIndex_, eventIndex_;
    skeleton_detail::NameMap<int> ikIndex_, transformIndex_, pathIndex_, physicsIndex_;
};

} // namespace eng
