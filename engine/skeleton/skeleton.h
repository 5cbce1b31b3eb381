#pragma once
// engine/skeleton: 2D skeletal animation. Rigs come in the Spine 4.2 JSON export format with texture atlases
// in the libGDX/Spine text format, so rigs from the standard 2D skeletal animation editor load unchanged.
// Module index: atlas.h (pages and regions), skeleton_json.h (loading), skeleton_data.h (bones, slots,
// skins, events), attachment.h (region, mesh, linked mesh, clipping, bounding box, point; re-pointing),
// animation.h (timelines), animation_state.h (tracks, mixing, queueing, listeners), skeleton_clipping.h (CPU
// clipping), skeleton_mesh.h (vertices for the batcher), skeleton_animation.h (world component),
// skeleton_graphic.h (UI component).
//
// Skeleton: one posable instance of a SkeletonData. Bones hold a local pose (position, rotation, scale,
// shear) and a world transform made by UpdateWorldTransform; slots hold a colour, an attachment and a
// deform; the draw order lists the slots back to front.
//
//     auto data = eng::SkeletonJson::Load("girl.json", {atlas}, {}, &error);
//     eng::Skeleton skeleton(data);
//     skeleton.SetSkin("girl1");
//     skeleton.SetSlotsToSetupPose();
//     skeleton.SetAttachment("shirt", "clothes/shirt3");
//     skeleton.FindBone("L_day")->y = 12;
//     skeleton.UpdateWorldTransform();
//
// World transforms follow the file format's convention: a world point is (a x + b y + worldX, c x + d y +
// worldY) for a point (x, y) in the bone's space, in the skeleton's space (what SkeletonAnimation places with
// its object's Transform).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng {

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }

    const BoneData& data() const { return *data_; }
    Bone* parent() const { return parent_; }

    // ---- local pose (relative to the parent) ----
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    Inherit inherit = Inherit::Normal;

    // ---- world transform (made by Skeleton::UpdateWorldTransform) ----
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    // ---- applied pose: the local values the world transform was made from (constraints change them) ----
    float ax = 0, ay = 0, arotation = 0, ascaleX = 1, ascaleY = 1, ashearX = 0, ashearY = 0;

    void SetToSetupPose();
    Vec2 LocalToWorld(Vec2 local) const {
        return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
    }
    Vec2 WorldToLocal(Vec2 world) const;
    /// The world transform as an engine Affine2.
    Affine2 worldMatrix() const { return {a, c, b, d, worldX, worldY}; }
    /// Direction of the bone's x axis in world space, in degrees.
    float worldRotationX() const;
    float worldScaleX() const;
    float worldScaleY() const;

private:
    friend class Skeleton;
    const BoneData* data_;
    Bone* parent_;
    /// Placed in the update order (while it is being built).
    bool sorted_ = false;
    std::vector<Bone*> children_;
};

inline void RegionAttachment::ComputeWorldVertices(const Bone& bone, float* out, int offset, int stride) const {
    const float a = bone.a, b = bone.b, c = bone.c, d = bone.d, x = bone.worldX, y = bone.worldY;
    if (stride == 2) {
        // The common packed case, written out so the four corners are computed side by side: every offset
        // is read before anything is written (out might alias them), which lets the compiler use vectors.
        const float p0 = offsets[0], p1 = offsets[1], p2 = offsets[2], p3 = offsets[3];
        const float p4 = offsets[4], p5 = offsets[5], p6 = offsets[6], p7 = offsets[7];
        float* o = out + offset;
        o[0] = a * p0 + b * p1 + x, o[1] = c * p0 + d * p1 + y;
        o[2] = a * p2 + b * p3 + x, o[3] = c * p2 + d * p3 + y;
        o[4] = a * p4 + b * p5 + x, o[5] = c * p4 + d * p5 + y;
        o[6] = a * p6 + b * p7 + x, o[7] = c * p6 + d * p7 + y;
        return;
    }
    for (int i = 0, w = offset; i < 8; i += 2, w += stride) {
        out[w] = a * offsets[i] + b * offsets[i + 1] + x;
        out[w + 1] = c * offsets[i] + d * offsets[i + 1] + y;
    }
}

/// The live values of one constraint, set from its data by SetToSetupPose and keyed by animations.
struct IkConstraint {
    const IkConstraintData* data = nullptr;
    float mix = 1, softness = 0;
    int bendDirection = 1;
    bool compress = false, stretch = false;
};

struct TransformConstraint {
    const TransformConstraintData* data = nullptr;
    float mixRotate = 1, mixX = 1, mixY = 1, mixScaleX = 1, mixScaleY = 1, mixShearY = 1;
};

struct PathConstraint {
    const PathConstraintData* data = nullptr;
    float position = 0, spacing = 0, mixRotate = 1, mixX = 1, mixY = 1;
};

struct PhysicsConstraint {
    const PhysicsConstraintData* data = nullptr;
    float inertia = 1, strength = 100, damping = 1, massInverse = 1, wind = 0, gravity = 0, mix = 1;
    /// Simulation state: starts over on the next update when `reset` is set.
    bool reset = true;
    /// The pose's origin last update (u), where the origin and the tip were drawn (o, t).
    float ux = 0, uy = 0, ox = 0, oy = 0, tx = 0, ty = 0;
    float xOffset = 0, xVelocity = 0, yOffset = 0, yVelocity = 0;
    float rotateOffset = 0, rotateVelocity = 0, scaleOffset = 0, scaleVelocity = 0;
    /// Unsimulated seconds and the skeleton time of the last update.
    double remaining = 0, lastTime = 0;
};

/// How UpdateWorldTransform treats physics constraints: Update simulates the time since the last update,
/// Pose only applies the simulated offsets, Reset starts the simulation over, None skips them.
enum class Physics { None, Reset, Update, Pose };

class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) {}

    const SlotData& data() const { return *data_; }
    Bone& bone() const { return *bone_; }

    /// Tint of whatever the slot shows; it stays when the attachment changes.
    Color color = Color::White();
    Color darkColor = Color::Black();

    const std::shared_ptr<const Attachment>& attachment() const { return attachment_; }
    /// Shows `attachment` (nullptr: nothing). A different attachment drops the deform, unless both take their
    /// deform keys from the same attachment.
    void SetAttachment(std::shared_ptr<const Attachment> attachment);
    /// Vertex offsets of the current mesh attachment (empty: none).
    std::vector<float> deform;

private:
    const SlotData* data_;
    Bone* bone_;
    std::shared_ptr<const Attachment> attachment_;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataShared() const { return data_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    /// Slots back to front.
    std::vector<Slot*>& drawOrder() { return drawOrder_; }
    const std::vector<Slot*>& drawOrder() const { return drawOrder_; }

    /// nullptr when there is none of that name.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    int FindSlotIndex(std::string_view name) const { return data_->FindSlot(name); }

    /// The skin in use (nullptr: only the default skin).
    const Skin* skin() const { return skin_; }
    /// Changes the skin: slots showing an attachment of the old skin get the new skin's attachment of the
    /// same name; without an old skin, slots get the new skin's setup attachment. False (nothing changed) for
    /// an unknown name; "" removes the skin.
    bool SetSkin(std::string_view name);
    void SetSkin(const Skin* skin);

    /// The attachment of a name for a slot: the skin's, else the default skin's; nullptr when neither has it.
    std::shared_ptr<const Attachment> GetAttachment(int slot, std::string_view attachmentName) const;
    /// Shows the attachment of that name in the slot ("" empties it). False (nothing changed) for an unknown
    /// slot or attachment name, with one log line.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    /// Setup colours, setup attachments and the setup draw order.
    void SetSlotsToSetupPose();

    /// World transforms of every bone from the local poses, with the constraints applied in the skeleton
    /// data's order (each bone after what it depends on).
    void UpdateWorldTransform(Physics physics = Physics::Update);
    /// Advances the skeleton's clock that physics constraints simulate by.
    void Update(double delta) { time += delta; }
    /// Seconds the skeleton has run (physics).
    double time = 0;

    std::vector<IkConstraint>& ikConstraints() { return ik_; }
    std::vector<TransformConstraint>& transformConstraints() { return transforms_; }
    std::vector<PathConstraint>& pathConstraints() { return paths_; }
    std::vector<PhysicsConstraint>& physicsConstraints() { return physics_; }
    /// Constraint values back to the data's, the physics simulations started over.
    void SetConstraintsToSetupPose();
    /// Moves every physics-simulated bone by (x, y) without the simulation seeing the move (a teleport).
    void PhysicsTranslate(float x, float y);

    /// Placement and flip of the whole skeleton in its own space (scaleX -1 mirrors it).
    float x = 0, y = 0, scaleX = 1, scaleY = 1;
    /// Tint of every slot.
    Color color = Color::White();

private:
    /// One entry of the update order: a bone's world transform or a constraint.
    struct Step {
        enum class Kind : uint8_t { Bone, Ik, Transform, Path, Physics } kind = Kind::Bone;
        int index = 0;
    };

    /// World transform of one bone from the given local values (stored as its applied pose).
    void UpdateBone(Bone& bone, float x, float y, float rotation, float scaleX, float scaleY, float shearX,
                    float shearY);
    void UpdateBone(Bone& bone) {
        UpdateBone(bone, bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY, bone.shearX, bone.shearY);
    }
    /// The applied pose from the world transform (after a constraint changed it).
    void UpdateApplied(Bone& bone);
    /// The parent's world matrix as its children's rotation, scale and shear see it (inherit modes).
    void InheritedMatrix(const Bone& bone, float& pa, float& pb, float& pc, float& pd) const;

    // ---- update order (skeleton_constraints.cpp) ----
    void BuildUpdateOrder();
    bool ConstraintActive(const ConstraintData& data) const;
    void SortBone(Bone& bone);
    void SortReset(std::vector<Bone*>& bones);
    void SortAfter(const std::vector<int>& bones, Step step);
    void SortPathAttachment(const Attachment* attachment, Bone& slotBone);

    // ---- constraints (skeleton_constraints.cpp) ----
    void ApplyIk(IkConstraint& ik);
    void IkOneBone(Bone& bone, float targetX, float targetY, bool compress, bool stretch, bool uniform, float mix);
    void IkTwoBones(Bone& parent, Bone& child, float targetX, float targetY, int bend, bool stretch, bool uniform,
                    float softness, float mix);
    void ApplyTransform(TransformConstraint& t);
    void ApplyTransformWorld(TransformConstraint& t, Bone& bone, const Bone& target);
    void ApplyTransformLocal(TransformConstraint& t, Bone& bone, const Bone& target);
    void ApplyPath(PathConstraint& p);
    void ApplyPhysics(PhysicsConstraint& p, Physics physics);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Slot*> drawOrder_;
    const Skin* skin_ = nullptr;
    std::vector<IkConstraint> ik_;
    std::vector<TransformConstraint> transforms_;
    std::vector<PathConstraint> paths_;
    std::vector<PhysicsConstraint> physics_;
    std::vector<Step> order_;
    /// Scratch for path constraints (kept to stay free of allocations per frame).
    std::vector<float> pathWorld_, pathSpaces_, pathPositions_, pathLengths_, pathCurveLengths_, pathCurves_;
};

} // namespace eng
