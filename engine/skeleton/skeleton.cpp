/*
 * Poses one skeleton built from shared SkeletonData. The constructor makes bones, slots and
 * constraint entries in data order, so an index into the data also serves here.
 * UpdateWorldTransform copies each bone's local pose to its applied values (ax, ay, arotation and
 * so on), then runs the bone and constraint steps of order_ in turn; a bone step builds its world
 * matrix from its parent's. UpdateApplied goes the other way, from a world matrix to applied
 * values. Skins decide which attachment a name stands for, with the default skin as fallback, and
 * a change of skin rebuilds the update order.
 */
#include "engine/skeleton/skeleton.h"

#include <cmath>

#include "engine/base/log.h"

namespace eng {

namespace {

constexpr float kDegenerate = 1e-5f;

/// The x axis turned by rotation + shearX, the y axis by rotation + 90 + shearY, scaled.
inline void LocalMatrix(float rotation, float shearX, float shearY, float scaleX, float scaleY, float& a, float& b,
                        float& c, float& d) {
    // (a, c) is the x axis and (b, d) the y axis: rotation 90 with scales 2 and 1 gives a 0, c 2,
    // b -1, d 0.
    const float rx = (rotation + shearX) * Mathf::Deg2Rad;
    const float cs = std::cos(rx), sn = std::sin(rx);
    a = cs * scaleX, c = sn * scaleX;
    if (shearX == shearY) { // the y axis is the x axis turned a quarter: no second sine and cosine
        b = -sn * scaleY, d = cs * scaleY;
        return;
    }
    const float ry = (rotation + 90 + shearY) * Mathf::Deg2Rad;
    b = std::cos(ry) * scaleY, d = std::sin(ry) * scaleY;
}

/// The unit frame a NoScale / NoScaleOrReflection bone turns in: the bone's direction carried through the
/// parent (qa..qd, without the skeleton's scale), with the parent's reflection kept for NoScale only.
void NoScaleFrame(Inherit inherit, float qa, float qb, float qc, float qd, float rotation, float& za, float& zb,
                  float& zc, float& zd) {
    float r = rotation * Mathf::Deg2Rad;
    float zx = qa * std::cos(r) + qb * std::sin(r), zy = qc * std::cos(r) + qd * std::sin(r);
    float len = std::sqrt(zx * zx + zy * zy);
    if (len > kDegenerate) {
        zx /= len, zy /= len;
    } else {
        zx = 1, zy = 0;
    }
    // A negative determinant means the parent mirrors, and turning the y axis over keeps that:
    // with zx 1 and zy 0, zd becomes -1 instead of 1.
    float flip = inherit == Inherit::NoScale && qa * qd - qb * qc < 0 ? -1.0f : 1.0f;
    za = zx, zc = zy, zb = -zy * flip, zd = zx * flip;
}

/// A local matrix read back as rotation, scale and shearY (shearX 0): column 1 = scaleX (cos r, sin r),
/// column 2 = scaleY (cos(r + 90 + shearY), sin(r + 90 + shearY)), scaleY negative for a reflection.
void DecomposeLocal(float la, float lb, float lc, float ld, float& rotation, float& sx, float& sy, float& shearY) {
    sx = std::sqrt(la * la + lc * lc);
    const float column2 = std::sqrt(lb * lb + ld * ld);
    if (sx > 1e-4f) {
        rotation = std::atan2(lc, la) * Mathf::Rad2Deg;
        const bool reflected = la * ld - lb * lc < 0;
        sy = reflected ? -column2 : column2;
        // A mirrored y column points against its axis, so half a turn brings the angle back and
        // the sign goes into sy. la 1, ld -1 and zeros elsewhere give sy -1, angle2 -90 + 180 = 90
        // and shear 0.
        float angle2 = std::atan2(ld, lb) * Mathf::Rad2Deg + (reflected ? 180.0f : 0.0f);
        float shear = angle2 - rotation - 90;
        // Wraps to the range from -180 up to but not including 180: 270 becomes -90.
        shearY = shear - 360.0f * std::floor(shear / 360.0f + 0.5f);
    } else {
        // The x axis has no direction left, so rotation is taken from the y axis, a quarter turn
        // back.
        sx = 0, sy = column2, shearY = 0;
        rotation = std::atan2(ld, lb) * Mathf::Rad2Deg - 90;
    }
}

} // namespace

// ---- Bone ----

void Bone::SetToSetupPose() {
    const BoneData& s = *data_;
    x = s.x, y = s.y, rotation = s.rotation, scaleX = s.scaleX, scaleY = s.scaleY, shearX = s.shearX, shearY = s.shearY,
    inherit = s.inherit;
}

Vec2 Bone::WorldToLocal(Vec2 world) const {
    float det = a * d - b * c;
    // A bone scaled flat has no inverse, so a default Vec2 comes back.
    if (std::fabs(det) < 1e-12f) return {};
    float dx = world.x - worldX, dy = world.y - worldY;
    return {(dx * d - dy * b) / det, (dy * a - dx * c) / det};
}

float Bone::worldRotationX() const {
    return std::atan2(c, a) * Mathf::Rad2Deg;
}
float Bone::worldScaleX() const {
    return std::sqrt(a * a + c * c);
}
float Bone::worldScaleY() const {
    return std::sqrt(b * b + d * d);
}

// ---- Slot ----

void Slot::SetAttachment(std::shared_ptr<const Attachment> attachment) {
    if (attachment == attachment_) return;
    // The cast holds because the types left (mesh, clipping, bounding box, path) derive from
    // VertexAttachment; a new type that does not has to be excluded here too.
    auto timelineOf = [](const Attachment* a) -> const VertexAttachment* {
        if (!a || a->type() == AttachmentType::Region || a->type() == AttachmentType::Point) return nullptr;
        return static_cast<const VertexAttachment*>(a)->timelineAttachment;
    };
    const VertexAttachment* before = timelineOf(attachment_.get());
    // Deform offsets fit the vertices of one timeline attachment, so they survive only a swap
    // between attachments that share it, such as a mesh and its re-pointed copy.
    if (!before || before != timelineOf(attachment.get())) deform.clear();
    attachment_ = std::move(attachment);
}

// ---- Skeleton ----

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Children, slots and drawOrder_ refer to elements in place, so bones_ and slots_ must not
    // grow past what is reserved here. A parent also has to come before its children in the data,
    // because its address is taken while the list is still being filled.
    bones_.reserve(data_->bones.size());
    for (const BoneData& b : data_->bones)
        bones_.emplace_back(b, b.parent >= 0 ? &bones_[size_t(b.parent)] : nullptr);
    slots_.reserve(data_->slots.size());
    for (const SlotData& s : data_->slots)
        slots_.emplace_back(s, bones_[size_t(s.bone)]);
    drawOrder_.reserve(slots_.size());
    for (Slot& s : slots_)
        drawOrder_.push_back(&s);
    for (Bone& b : bones_)
        if (b.parent_) b.parent_->children_.push_back(&b);
    for (const IkConstraintData& d : data_->ikConstraints)
        ik_.push_back({&d});
    for (const TransformConstraintData& d : data_->transformConstraints)
        transforms_.push_back({&d});
    for (const PathConstraintData& d : data_->pathConstraints)
        paths_.push_back({&d});
    for (const PhysicsConstraintData& d : data_->physicsConstraints)
        physics_.push_back({&d});
    // The update walks order_ and reads the pose, so both have to be in place before it runs.
    SetToSetupPose();
    BuildUpdateOrder();
    UpdateWorldTransform(Physics::Reset);
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[size_t(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[size_t(i)];
}

// An empty name takes the skin off and succeeds; an unknown one warns and keeps the current skin.
bool Skeleton::SetSkin(std::string_view name) {
    if (name.empty()) {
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

// Taking the skin off leaves the slots showing what they show; SetSlotsToSetupPose looks the names
// up again.
void Skeleton::SetSkin(const Skin* skin) {
    if (skin == skin_) return;
    if (skin) {
        if (skin_) {
            // What the old skin showed is swapped for the new skin's attachment of the same name.
            // (Found by the key it has in the old skin; its name may differ.)
            for (size_t i = 0; i < slots_.size(); ++i) {
                const Attachment* shown = slots_[i].attachment().get();
                if (!shown) continue;
                for (const auto& [key, own] : skin_->AttachmentsOf(int(i))) {
                    if (own.get() != shown) continue;
                    // Without a match in the new skin the slot keeps its attachment, and so does a
                    // slot showing something the old skin does not hold.
                    if (const auto* next = skin->Find(int(i), key)) slots_[i].SetAttachment(*next);
                    break;
                }
            }
        } else {
            for (size_t i = 0; i < slots_.size(); ++i) {
                const std::string& setup = slots_[i].data().attachmentName;
                if (setup.empty()) continue;
                if (const auto* a = skin->Find(int(i), setup)) slots_[i].SetAttachment(*a);
            }
        }
    }
    // Assigned after the loops, which still read the old skin.
    skin_ = skin;
    BuildUpdateOrder(); // constraints and bones that only some skins have
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slot, std::string_view attachmentName) const {
    if (slot < 0 || slot >= int(slots_.size())) return nullptr;
    if (skin_)
        if (const auto* a = skin_->Find(slot, attachmentName)) return *a;
    if (data_->defaultSkin)
        if (const auto* a = data_->defaultSkin->Find(slot, attachmentName)) return *a;
    return nullptr;
}

// A false result leaves the slot as it was; an empty attachment name clears it and counts as
// success.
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
    SetConstraintsToSetupPose();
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
        // The lookup goes through the current skin, then the default one; a setup name found in
        // neither empties the slot.
        s.SetAttachment(setup.empty() ? nullptr : GetAttachment(int(i), setup));
        // SetAttachment keeps the deform when the attachment stays the same, so it is cleared here
        // as well.
        s.deform.clear();
    }
}

void Skeleton::UpdateWorldTransform(Physics physics) {
    // Starting over from the local pose keeps what the last update left in the applied values from
    // building up frame after frame.
    for (Bone& b : bones_)
        b.ax = b.x, b.ay = b.y, b.arotation = b.rotation, b.ascaleX = b.scaleX, b.ascaleY = b.scaleY,
        b.ashearX = b.shearX, b.ashearY = b.shearY;
    // A bone step reads its parent's matrix, so order_ has to list the parent first.
    for (const Step& step : order_) {
        switch (step.kind) {
        case Step::Kind::Bone:
            UpdateBone(bones_[size_t(step.index)]);
            break;
        case Step::Kind::Ik:
            ApplyIk(ik_[size_t(step.index)]);
            break;
        case Step::Kind::Transform:
            ApplyTransform(transforms_[size_t(step.index)]);
            break;
        case Step::Kind::Path:
            ApplyPath(paths_[size_t(step.index)]);
            break;
        case Step::Kind::Physics:
            ApplyPhysics(physics_[size_t(step.index)], physics);
            break;
        }
    }
}

// The values given become the applied ones, and only this bone's matrix is rebuilt: the parent's
// must be current, and children keep theirs until they are updated themselves.
void Skeleton::UpdateBone(Bone& bone, float x, float y, float rotation, float sx, float sy, float shx, float shy) {
    bone.ax = x, bone.ay = y, bone.arotation = rotation, bone.ascaleX = sx, bone.ascaleY = sy, bone.ashearX = shx,
    bone.ashearY = shy;
    const Bone* parent = bone.parent_;
    float la, lb, lc, ld;
    if (!parent) {
        // The skeleton's own scale and position are the root's parent.
        LocalMatrix(rotation, shx, shy, sx, sy, la, lb, lc, ld);
        // Skeleton scale multiplies the rows, X for a and b, Y for c and d. The parameters x and y
        // hide the skeleton's own, hence this->x: skeleton scaleX 2, skeleton x 10 and bone x 3
        // give worldX 16.
        bone.a = scaleX * la, bone.b = scaleX * lb, bone.c = scaleY * lc, bone.d = scaleY * ld;
        bone.worldX = scaleX * x + this->x;
        bone.worldY = scaleY * y + this->y;
        return;
    }
    const float pa = parent->a, pb = parent->b, pc = parent->c, pd = parent->d;
    // Position goes through the parent's full matrix in every inherit mode; the modes differ in
    // the axes alone.
    bone.worldX = pa * x + pb * y + parent->worldX;
    bone.worldY = pc * x + pd * y + parent->worldY;
    if (bone.inherit == Inherit::Normal) {
        LocalMatrix(rotation, shx, shy, sx, sy, la, lb, lc, ld);
        bone.a = pa * la + pb * lc, bone.b = pa * lb + pb * ld;
        bone.c = pc * la + pd * lc, bone.d = pc * lb + pd * ld;
        return;
    }
    // The other modes drop part of the parent's transform: they work on the parent's matrix without the
    // skeleton's own scale (qa..qd) and put that scale back at the end.
    const float isx = scaleX != 0 ? 1 / scaleX : 0, isy = scaleY != 0 ? 1 / scaleY : 0;
    const float qa = pa * isx, qb = pb * isx, qc = pc * isy, qd = pd * isy;
    float ma = 1, mb = 0, mc = 0, md = 1;
    switch (bone.inherit) {
    case Inherit::Normal:
    case Inherit::OnlyTranslation:
        LocalMatrix(rotation, shx, shy, sx, sy, ma, mb, mc, md);
        break;
    case Inherit::NoRotationOrReflection: {
        // The parent's scale along its own axes, without its rotation, shear or reflection: R(t) D R(-t).
        float len = std::sqrt(qa * qa + qc * qc);
        float angle, dx, dy;
        if (len > kDegenerate) {
            angle = std::atan2(qc, qa);
            dx = len;
            // The determinant over the x axis length is the parent's extent across that axis,
            // without shear, and fabs drops the reflection. qa 0, qb -3, qc 2, qd 0 gives an angle
            // of 90 degrees, dx 2 and dy 6 / 2 = 3.
            dy = std::fabs(qa * qd - qb * qc) / len;
        } else {
            angle = std::atan2(qd, qb) - Mathf::PI / 2;
            dx = 0;
            dy = std::sqrt(qb * qb + qd * qd);
        }
        float cs = std::cos(angle), sn = std::sin(angle);
        // D R(-t) L = D L' with L' the local matrix turned back by the parent's angle.
        float t = angle * Mathf::Rad2Deg;
        // Carrying on with those numbers for a bone with rotation 0 and scale 1, the local matrix
        // at -90 is 0, 1, -1, 0 and the result is ma 3, md 2, mb and mc 0: the bone stays
        // unturned, and the parent's y scale acts along world x.
        LocalMatrix(rotation - t, shx, shy, sx, sy, la, lb, lc, ld);
        la *= dx, lb *= dx, lc *= dy, ld *= dy;
        ma = cs * la - sn * lc, mb = cs * lb - sn * ld;
        mc = sn * la + cs * lc, md = sn * lb + cs * ld;
        break;
    }
    case Inherit::NoScale:
    case Inherit::NoScaleOrReflection: {
        float za, zb, zc, zd;
        NoScaleFrame(bone.inherit, qa, qb, qc, qd, rotation, za, zb, zc, zd);
        // Rotation is 0 because NoScaleFrame has already turned the frame by it.
        LocalMatrix(0, shx, shy, sx, sy, la, lb, lc, ld);
        ma = za * la + zb * lc, mb = za * lb + zb * ld;
        mc = zc * la + zd * lc, md = zc * lb + zd * ld;
        break;
    }
    }
    bone.a = scaleX * ma, bone.b = scaleX * mb, bone.c = scaleY * mc, bone.d = scaleY * md;
}

void Skeleton::InheritedMatrix(const Bone& bone, float& ma, float& mb, float& mc, float& md) const {
    // W = M L(rotation, scale, shear): the matrix M each inherit mode puts before the local one.
    const Bone* parent = bone.parent_;
    // The root has the skeleton's scale in place of a parent, and OnlyTranslation takes nothing
    // from the parent's axes, so both share one matrix.
    if (!parent || bone.inherit == Inherit::OnlyTranslation) {
        ma = scaleX, mb = 0, mc = 0, md = scaleY;
        return;
    }
    const float pa = parent->a, pb = parent->b, pc = parent->c, pd = parent->d;
    if (bone.inherit == Inherit::Normal) {
        ma = pa, mb = pb, mc = pc, md = pd;
        return;
    }
    const float isx = scaleX != 0 ? 1 / scaleX : 0, isy = scaleY != 0 ? 1 / scaleY : 0;
    const float qa = pa * isx, qb = pb * isx, qc = pc * isy, qd = pd * isy;
    float ra, rb, rc, rd;
    if (bone.inherit == Inherit::NoRotationOrReflection) {
        float len = std::sqrt(qa * qa + qc * qc);
        float angle = len > kDegenerate ? std::atan2(qc, qa) : std::atan2(qd, qb) - Mathf::PI / 2;
        float dx = len > kDegenerate ? len : 0;
        float dy = len > kDegenerate ? std::fabs(qa * qd - qb * qc) / len : std::sqrt(qb * qb + qd * qd);
        float cs = std::cos(angle), sn = std::sin(angle);
        // R(t) D R(-t)
        ra = cs * cs * dx + sn * sn * dy, rb = cs * sn * (dx - dy);
        // The product is symmetric, so rc equals rb. An angle of 90 degrees with dx 2 and dy 3
        // gives ra 3, rb 0, rd 2.
        rc = rb, rd = sn * sn * dx + cs * cs * dy;
    } else {
        // Z R(-rotation): the unit frame carried through the parent, less the bone's own turn.
        float za, zb, zc, zd;
        NoScaleFrame(bone.inherit, qa, qb, qc, qd, bone.arotation, za, zb, zc, zd);
        float r = bone.arotation * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
        ra = za * cs + zb * sn, rb = -za * sn + zb * cs;
        rc = zc * cs + zd * sn, rd = -zc * sn + zd * cs;
    }
    ma = scaleX * ra, mb = scaleX * rb, mc = scaleY * rc, md = scaleY * rd;
}

// Fills the applied values from the bone's world matrix and leaves the local pose alone. The
// parent's matrix has to be current, since both position and axes are measured against it.
void Skeleton::UpdateApplied(Bone& bone) {
    const Bone* parent = bone.parent_;
    float dx, dy, pa, pb, pc, pd;
    if (!parent) {
        dx = bone.worldX - x, dy = bone.worldY - y;
        pa = scaleX, pb = 0, pc = 0, pd = scaleY;
    } else {
        dx = bone.worldX - parent->worldX, dy = bone.worldY - parent->worldY;
        pa = parent->a, pb = parent->b, pc = parent->c, pd = parent->d;
    }
    float det = pa * pd - pb * pc;
    float inv = std::fabs(det) > 1e-12f ? 1 / det : 0;
    // With pa 0, pb -1, pc 1, pd 0 (a parent turned by 90) and the bone 5 above it, dx 0 and dy 5
    // give ax 5, ay 0. A flat parent has no inverse and gives 0, 0.
    bone.ax = (dx * pd - dy * pb) * inv;
    bone.ay = (dy * pa - dx * pc) * inv;
    // L = M^-1 W, then L read back as rotation, scale and shear (shearX is always 0).
    float ma, mb, mc, md;
    InheritedMatrix(bone, ma, mb, mc, md);
    det = ma * md - mb * mc;
    inv = std::fabs(det) > 1e-12f ? 1 / det : 0;
    const float la = (md * bone.a - mb * bone.c) * inv, lb = (md * bone.b - mb * bone.d) * inv;
    const float lc = (ma * bone.c - mc * bone.a) * inv, ld = (ma * bone.d - mc * bone.b) * inv;
    // Four matrix numbers fix a rotation, two scales and one shear, so shearX folds into the
    // others: under Inherit::Normal, rotation 20 with shearX 10 and shearY 0 comes back as
    // rotation 30 and shearY -10.
    DecomposeLocal(la, lb, lc, ld, bone.arotation, bone.ascaleX, bone.ascaleY, bone.ashearY);
    bone.ashearX = 0;
}

} // namespace eng
