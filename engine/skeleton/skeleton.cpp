/*
 * Turns the local pose of bones into world transforms and decides which attachment each slot
 * shows. UpdateWorldTransform makes one pass over bones_, with children reading the parent's m
 * fields; the skeleton's own scale and position stay out of those and are applied last, into a to
 * d, worldX and worldY. Skin changes, lookups by name and the setup pose all go through
 * Slot::SetAttachment, which decides whether the deform survives. A changed local value leaves the
 * world transform stale until UpdateWorldTransform runs again.
 */
#include "engine/skeleton/skeleton.h"

#include <cmath>

#include "engine/base/log.h"

namespace eng {

namespace {

constexpr float kDegenerate = 1e-5f;

// Column (a, c) is the x axis and (b, d) the y axis, each with its own angle in degrees so that
// shear can tilt them apart. Angles 90 and 180 with scales 2 and 3 give a = 0, c = 2, b = -3, d =
// 0.
inline void LocalMatrix(float rotationX, float rotationY, float scaleX, float scaleY, float& a, float& b, float& c,
                        float& d) {
    float rx = rotationX * Mathf::Deg2Rad, ry = rotationY * Mathf::Deg2Rad;
    a = std::cos(rx) * scaleX;
    c = std::sin(rx) * scaleX;
    b = std::cos(ry) * scaleY;
    d = std::sin(ry) * scaleY;
}

} // namespace

// ---- Bone ----

void Bone::SetToSetupPose() {
    const BoneData& s = *data_;
    x = s.x, y = s.y, rotation = s.rotation, scaleX = s.scaleX, scaleY = s.scaleY, shearX = s.shearX, shearY = s.shearY,
    inherit = s.inherit;
}

// Inverts the 2x2 part by its determinant. A bone scaled to nothing has no inverse, so the result
// is then (0, 0), which looks the same as a point on the bone's origin.
Vec2 Bone::WorldToLocal(Vec2 world) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float dx = world.x - worldX, dy = world.y - worldY;
    return {(dx * d - dy * b) / det, (dy * a - dx * c) / det};
}

float Bone::worldRotationX() const {
    return std::atan2(c, a) * Mathf::Rad2Deg;
}
// A length, so a mirrored axis still gives a positive scale: a = -2, c = 0 gives 2.
float Bone::worldScaleX() const {
    return std::sqrt(a * a + c * c);
}
float Bone::worldScaleY() const {
    return std::sqrt(b * b + d * d);
}

// ---- Slot ----

void Slot::SetAttachment(std::shared_ptr<const Attachment> attachment) {
    if (attachment == attachment_) return;
    auto timelineOf = [](const Attachment* a) -> const VertexAttachment* {
        // Regions and points are not VertexAttachments, so they must leave before the cast below.
        if (!a || a->type() == AttachmentType::Region || a->type() == AttachmentType::Point) return nullptr;
        return static_cast<const VertexAttachment*>(a)->timelineAttachment;
    };
    const VertexAttachment* before = timelineOf(attachment_.get());
    // Offsets only fit the vertices they were made for. A null `before` clears them even if the
    // new attachment is null too.
    if (!before || before != timelineOf(attachment.get())) deform.clear();
    attachment_ = std::move(attachment);
}

// ---- Skeleton ----

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Bones, slots and the draw order hold pointers into these vectors, so they must not
    // reallocate: reserve comes first. A parent also has to precede its children in the data, as
    // its address is taken here.
    bones_.reserve(data_->bones.size());
    for (const BoneData& b : data_->bones)
        bones_.emplace_back(b, b.parent >= 0 ? &bones_[size_t(b.parent)] : nullptr);
    slots_.reserve(data_->slots.size());
    for (const SlotData& s : data_->slots)
        slots_.emplace_back(s, bones_[size_t(s.bone)]);
    drawOrder_.reserve(slots_.size());
    for (Slot& s : slots_)
        drawOrder_.push_back(&s);
    // Needs drawOrder_ at full size, since the setup pose assigns its entries by index.
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[size_t(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[size_t(i)];
}

bool Skeleton::SetSkin(std::string_view name) {
    if (name.empty()) {
        // Slots keep what they show; only later lookups fall back to the default skin.
        SetSkin(nullptr);
        return true;
    }
    const Skin* skin = data_->FindSkin(name);
    if (!skin) {
        Log::Warning("Skeleton %s: no skin '%.*s'", data_->name.c_str(), int(name.size()), name.data());
        return false;
    }
    SetSkin(skin);
    return true;
}

void Skeleton::SetSkin(const Skin* skin) {
    if (skin == skin_) return;
    if (skin) {
        if (skin_) {
            // What the old skin showed is swapped for the new skin's attachment of the same name.
            for (size_t i = 0; i < slots_.size(); ++i) {
                const Attachment* shown = slots_[i].attachment().get();
                if (!shown) continue;
                const auto* own = skin_->Find(int(i), shown->name);
                // The name alone is not enough: the default skin may hold an attachment of the
                // same name, so the pointers are compared. A slot also stays as it is when the new
                // skin lacks the name.
                if (!own || own->get() != shown) continue;
                if (const auto* next = skin->Find(int(i), shown->name)) slots_[i].SetAttachment(*next);
            }
        } else {
            for (size_t i = 0; i < slots_.size(); ++i) {
                const std::string& setup = slots_[i].data().attachmentName;
                if (setup.empty()) continue;
                if (const auto* a = skin->Find(int(i), setup)) slots_[i].SetAttachment(*a);
            }
        }
    }
    skin_ = skin;
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slot, std::string_view attachmentName) const {
    if (slot < 0 || slot >= int(slots_.size())) return nullptr;
    if (skin_)
        if (const auto* a = skin_->Find(slot, attachmentName)) return *a;
    if (data_->defaultSkin)
        if (const auto* a = data_->defaultSkin->Find(slot, attachmentName)) return *a;
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    int slot = data_->FindSlot(slotName);
    if (slot < 0) {
        Log::Warning("Skeleton %s: no slot '%.*s'", data_->name.c_str(), int(slotName.size()), slotName.data());
        return false;
    }
    if (attachmentName.empty()) {
        slots_[size_t(slot)].SetAttachment(nullptr);
        return true;
    }
    auto attachment = GetAttachment(slot, attachmentName);
    if (!attachment) {
        Log::Warning("Skeleton %s: slot '%.*s' has no attachment '%.*s'", data_->name.c_str(), int(slotName.size()),
                     slotName.data(), int(attachmentName.size()), attachmentName.data());
        return false;
    }
    slots_[size_t(slot)].SetAttachment(std::move(attachment));
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_)
        b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        drawOrder_[i] = &s;
        s.color = s.data().color;
        s.darkColor = s.data().darkColor;
        const std::string& setup = s.data().attachmentName;
        s.SetAttachment(setup.empty() ? nullptr : GetAttachment(int(i), setup));
        // SetAttachment returns early when the slot already shows its setup attachment, so the
        // deform has to be cleared here as well.
        s.deform.clear();
    }
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& b : bones_)
        UpdateBone(b);
}

void Skeleton::UpdateBone(Bone& bone) {
    float la, lb, lc, ld;
    const Bone* parent = bone.parent_;
    if (!parent) {
        LocalMatrix(bone.rotation + bone.shearX, bone.rotation + 90 + bone.shearY, bone.scaleX, bone.scaleY, la, lb, lc,
                    ld);
        bone.ma_ = la, bone.mb_ = lb, bone.mc_ = lc, bone.md_ = ld;
        bone.mx_ = bone.x, bone.my_ = bone.y;
    } else {
        const float pa = parent->ma_, pb = parent->mb_, pc = parent->mc_, pd = parent->md_;
        // The position goes through the parent's full matrix in every inherit mode; the modes
        // below differ in the axes only.
        bone.mx_ = pa * bone.x + pb * bone.y + parent->mx_;
        bone.my_ = pc * bone.x + pd * bone.y + parent->my_;
        switch (bone.inherit) {
        case Inherit::Normal:
            LocalMatrix(bone.rotation + bone.shearX, bone.rotation + 90 + bone.shearY, bone.scaleX, bone.scaleY, la, lb,
                        lc, ld);
            bone.ma_ = pa * la + pb * lc, bone.mb_ = pa * lb + pb * ld;
            bone.mc_ = pc * la + pd * lc, bone.md_ = pc * lb + pd * ld;
            break;
        case Inherit::OnlyTranslation:
            LocalMatrix(bone.rotation + bone.shearX, bone.rotation + 90 + bone.shearY, bone.scaleX, bone.scaleY, la, lb,
                        lc, ld);
            bone.ma_ = la, bone.mb_ = lb, bone.mc_ = lc, bone.md_ = ld;
            break;
        case Inherit::NoRotationOrReflection: {
            // The parent's scale along its own axes, without its rotation, shear or reflection: R(t) D R(-t).
            float len = std::sqrt(pa * pa + pc * pc);
            float angle, sx, sy;
            if (len > kDegenerate) {
                angle = std::atan2(pc, pa);
                sx = len;
                // The determinant over the x axis length is the parent's extent across that axis,
                // which leaves shear out; fabs drops the reflection.
                sy = std::fabs(pa * pd - pb * pc) / len;
            } else {
                // With the x axis collapsed, the angle comes from the y axis, a quarter turn back.
                angle = std::atan2(pd, pb) - Mathf::PI / 2;
                sx = 0;
                sy = std::sqrt(pb * pb + pd * pd);
            }
            float cs = std::cos(angle), sn = std::sin(angle);
            // D R(-t) L = D L' with L' the local matrix turned back by the parent's angle.
            float t = angle * Mathf::Rad2Deg;
            // For a parent turned 90 with scales 2 and 3, an unrotated child gets ma_ = 3 and md_
            // = 2: it stays upright but is stretched along the parent's turned axes.
            LocalMatrix(bone.rotation + bone.shearX - t, bone.rotation + 90 + bone.shearY - t, bone.scaleX, bone.scaleY,
                        la, lb, lc, ld);
            la *= sx, lb *= sx, lc *= sy, ld *= sy;
            bone.ma_ = cs * la - sn * lc, bone.mb_ = cs * lb - sn * ld;
            bone.mc_ = sn * la + cs * lc, bone.md_ = sn * lb + cs * ld;
            break;
        }
        case Inherit::NoScale:
        case Inherit::NoScaleOrReflection: {
            // The bone's direction carried through the parent, at unit scale; the parent's reflection is kept
            // for NoScale only.
            float r = bone.rotation * Mathf::Deg2Rad;
            float zx = pa * std::cos(r) + pb * std::sin(r), zy = pc * std::cos(r) + pd * std::sin(r);
            float len = std::sqrt(zx * zx + zy * zy);
            if (len > kDegenerate) {
                zx /= len, zy /= len;
            } else {
                zx = 1, zy = 0;
            }
            // A negative determinant means the parent mirrors. With pa = 1, pd = -1 and rotation
            // 30 the x axis points to -30 degrees, and the y axis to -120 with the flip or 60
            // without.
            float flip = bone.inherit == Inherit::NoScale && pa * pd - pb * pc < 0 ? -1.0f : 1.0f;
            float za = zx, zc = zy, zb = -zy * flip, zd = zx * flip;
            // Rotation is already in the z axes, so only shear and scale go in here.
            LocalMatrix(bone.shearX, 90 + bone.shearY, bone.scaleX, bone.scaleY, la, lb, lc, ld);
            bone.ma_ = za * la + zb * lc, bone.mb_ = za * lb + zb * ld;
            bone.mc_ = zc * la + zd * lc, bone.md_ = zc * lb + zd * ld;
            break;
        }
        }
    }
    // scaleX multiplies the x row and scaleY the y row, so a flip mirrors the finished pose
    // without disturbing the inherit modes. With scaleX = -1, mx_ = 10 and x = 5, worldX is -5.
    bone.a = scaleX * bone.ma_, bone.b = scaleX * bone.mb_;
    bone.c = scaleY * bone.mc_, bone.d = scaleY * bone.md_;
    bone.worldX = scaleX * bone.mx_ + x;
    bone.worldY = scaleY * bone.my_ + y;
}

} // namespace eng
