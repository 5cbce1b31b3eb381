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
    // The transform before the skeleton's own scale and position are applied (children inherit from it).
    float ma_ = 1, mb_ = 0, mc_ = 0, md_ = 1, mx_ = 0, my_ = 0;
};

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

    /// World transforms of every bone from the local poses (parents first).
    void UpdateWorldTransform();

    /// Placement and flip of the whole skeleton in its own space (scaleX -1 mirrors it).
    float x = 0, y = 0, scaleX = 1, scaleY = 1;
    /// Tint of every slot.
    Color color = Color::White();

private:
    void UpdateBone(Bone& bone);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Slot*> drawOrder_;
    const Skin* skin_ = nullptr;
};

} // namespace eng
