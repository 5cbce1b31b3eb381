// Skeleton constraints. Index: the update order (BuildUpdateOrder: bones before the constraints that read
// them, a constrained bone's children after the constraint); IK (one bone, two bones); transform
// constraints (world and local, absolute and relative); path constraints (the curve, spacing, positions,
// rotation); physics constraints (fixed-step springs).
#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton.h"

namespace eng {

namespace {

constexpr float kEpsilon = 1e-5f;

float Wrap180(float degrees) {
    return degrees - 360.0f * std::floor(degrees / 360.0f + 0.5f);
}

float WrapPi(float radians) {
    return radians - 2 * Mathf::PI * std::floor(radians / (2 * Mathf::PI) + 0.5f);
}

/// Turns a bone's world matrix by `radians`.
void RotateWorld(Bone& bone, float radians) {
    const float cs = std::cos(radians), sn = std::sin(radians);
    const float a = bone.a, b = bone.b, c = bone.c, d = bone.d;
    bone.a = cs * a - sn * c, bone.b = cs * b - sn * d;
    bone.c = sn * a + cs * c, bone.d = sn * b + cs * d;
}

float Determinant(const Bone& bone) {
    return bone.a * bone.d - bone.b * bone.c;
}

} // namespace

// ---- update order ----

bool Skeleton::ConstraintActive(const ConstraintData& data) const {
    if (!data.skinRequired) return true;
    if (!skin_) return false;
    return std::find(skin_->constraints.begin(), skin_->constraints.end(), data.name) != skin_->constraints.end();
}

void Skeleton::SortBone(Bone& bone) {
    if (bone.sorted_) return;
    if (bone.parent_) SortBone(*bone.parent_);
    bone.sorted_ = true;
    order_.push_back({Step::Kind::Bone, bone.data().index});
}

void Skeleton::SortReset(std::vector<Bone*>& bones) {
    // Bones placed before a constraint changed their parent are placed again after it.
    for (Bone* b : bones) {
        if (b->sorted_) SortReset(b->children_);
        b->sorted_ = false;
    }
}

void Skeleton::SortAfter(const std::vector<int>& bones, Step step) {
    for (int b : bones)
        SortBone(bones_[size_t(b)]);
    order_.push_back(step);
    for (int b : bones)
        SortReset(bones_[size_t(b)].children_);
    for (int b : bones)
        bones_[size_t(b)].sorted_ = true;
}

void Skeleton::SortPathAttachment(const Attachment* attachment, Bone& slotBone) {
    if (!attachment || attachment->type() != AttachmentType::Path) return;
    const auto& path = static_cast<const VertexAttachment&>(*attachment);
    if (!path.vertexData || !path.vertexData->weighted()) {
        SortBone(slotBone);
        return;
    }
    const std::vector<int>& weights = path.vertexData->bones;
    for (size_t i = 0; i < weights.size();) {
        int n = weights[i++];
        for (int k = 0; k < n; ++k, ++i)
            SortBone(bones_[size_t(weights[i])]);
    }
}

void Skeleton::BuildUpdateOrder() {
    order_.clear();
    for (Bone& b : bones_)
        b.sorted_ = false;
    // Constraints by their order, whatever their kind.
    struct Entry {
        int order;
        Step step;
    };
    std::vector<Entry> constraints;
    for (size_t i = 0; i < ik_.size(); ++i)
        constraints.push_back({ik_[i].data->order, {Step::Kind::Ik, int(i)}});
    for (size_t i = 0; i < transforms_.size(); ++i)
        constraints.push_back({transforms_[i].data->order, {Step::Kind::Transform, int(i)}});
    for (size_t i = 0; i < paths_.size(); ++i)
        constraints.push_back({paths_[i].data->order, {Step::Kind::Path, int(i)}});
    for (size_t i = 0; i < physics_.size(); ++i)
        constraints.push_back({physics_[i].data->order, {Step::Kind::Physics, int(i)}});
    std::stable_sort(constraints.begin(), constraints.end(),
                     [](const Entry& l, const Entry& r) { return l.order < r.order; });
    for (const Entry& e : constraints) {
        switch (e.step.kind) {
        case Step::Kind::Ik: {
            const IkConstraintData& d = *ik_[size_t(e.step.index)].data;
            if (!ConstraintActive(d)) break;
            SortBone(bones_[size_t(d.target)]);
            Bone& parent = bones_[size_t(d.bones.front())];
            SortBone(parent);
            if (d.bones.size() > 1) SortBone(bones_[size_t(d.bones.back())]);
            order_.push_back(e.step);
            SortReset(parent.children_);
            bones_[size_t(d.bones.back())].sorted_ = true;
            break;
        }
        case Step::Kind::Transform: {
            const TransformConstraintData& d = *transforms_[size_t(e.step.index)].data;
            if (!ConstraintActive(d)) break;
            SortBone(bones_[size_t(d.target)]);
            if (d.local)
                for (int b : d.bones)
                    if (Bone* parent = bones_[size_t(b)].parent_) SortBone(*parent);
            SortAfter(d.bones, e.step);
            break;
        }
        case Step::Kind::Path: {
            const PathConstraintData& d = *paths_[size_t(e.step.index)].data;
            if (!ConstraintActive(d)) break;
            const Slot& slot = slots_[size_t(d.targetSlot)];
            // Every path the slot may show: the skins' and the one it shows now.
            for (const Skin* s : {skin_, static_cast<const Skin*>(data_->defaultSkin)})
                if (s)
                    for (const auto& [key, attachment] : s->AttachmentsOf(d.targetSlot))
                        SortPathAttachment(attachment.get(), slot.bone());
            SortPathAttachment(slot.attachment().get(), slot.bone());
            SortAfter(d.bones, e.step);
            break;
        }
        case Step::Kind::Physics: {
            const PhysicsConstraintData& d = *physics_[size_t(e.step.index)].data;
            if (!ConstraintActive(d)) break;
            SortAfter({d.bone}, e.step);
            break;
        }
        case Step::Kind::Bone:
            break;
        }
    }
    for (Bone& b : bones_)
        SortBone(b);
}

void Skeleton::SetConstraintsToSetupPose() {
    for (IkConstraint& c : ik_) {
        const IkConstraintData& d = *c.data;
        c.mix = d.mix, c.softness = d.softness, c.bendDirection = d.bendDirection, c.compress = d.compress,
        c.stretch = d.stretch;
    }
    for (TransformConstraint& c : transforms_) {
        const TransformConstraintData& d = *c.data;
        c.mixRotate = d.mixRotate, c.mixX = d.mixX, c.mixY = d.mixY, c.mixScaleX = d.mixScaleX,
        c.mixScaleY = d.mixScaleY, c.mixShearY = d.mixShearY;
    }
    for (PathConstraint& c : paths_) {
        const PathConstraintData& d = *c.data;
        c.position = d.position, c.spacing = d.spacing, c.mixRotate = d.mixRotate, c.mixX = d.mixX, c.mixY = d.mixY;
    }
    for (PhysicsConstraint& c : physics_) {
        const PhysicsConstraintData& d = *c.data;
        const PhysicsConstraint fresh;
        c = fresh;
        c.data = &d;
        c.inertia = d.inertia, c.strength = d.strength, c.damping = d.damping, c.massInverse = d.massInverse,
        c.wind = d.wind, c.gravity = d.gravity, c.mix = d.mix;
        c.lastTime = time;
    }
}

// ---- IK ----

void Skeleton::ApplyIk(IkConstraint& ik) {
    if (ik.mix <= 0) return;
    const IkConstraintData& d = *ik.data;
    const Bone& target = bones_[size_t(d.target)];
    if (d.bones.size() == 1) {
        IkOneBone(bones_[size_t(d.bones[0])], target.worldX, target.worldY, ik.compress, ik.stretch, d.uniform, ik.mix);
    } else {
        IkTwoBones(bones_[size_t(d.bones[0])], bones_[size_t(d.bones[1])], target.worldX, target.worldY,
                   ik.bendDirection, ik.stretch, d.uniform, ik.softness, ik.mix);
    }
}

void Skeleton::IkOneBone(Bone& bone, float targetX, float targetY, bool compress, bool stretch, bool uniform,
                         float mix) {
    // The target in the space the bone's local rotation lives in (what it inherits), from its own origin.
    float ma, mb, mc, md;
    InheritedMatrix(bone, ma, mb, mc, md);
    const float gx = targetX - bone.worldX, gy = targetY - bone.worldY;
    const float det = ma * md - mb * mc;
    float tx = 0, ty = 0;
    if (std::fabs(det) > 1e-12f) tx = (gx * md - gy * mb) / det, ty = (gy * ma - gx * mc) / det;
    float delta = std::atan2(ty, tx) * Mathf::Rad2Deg - bone.ashearX - bone.arotation;
    if (bone.ascaleX < 0) delta += 180;
    delta = Wrap180(delta);
    float sx = bone.ascaleX, sy = bone.ascaleY;
    if (compress || stretch) {
        const float length = bone.data().length * sx;
        if (length > 1e-4f) {
            const float dist = std::sqrt(tx * tx + ty * ty);
            if ((compress && dist < length) || (stretch && dist > length)) {
                const float s = (dist / length - 1) * mix + 1;
                sx *= s;
                if (uniform) sy *= s;
            }
        }
    }
    UpdateBone(bone, bone.ax, bone.ay, bone.arotation + delta * mix, sx, sy, bone.ashearX, bone.ashearY);
}

void Skeleton::IkTwoBones(Bone& parent, Bone& child, float targetX, float targetY, int bend, bool stretch, bool uniform,
                          float softness, float mix) {
    // Solved in world space by the law of cosines: the parent turns so the child's origin lands where the
    // triangle (parent origin, child origin, target) puts it, the child turns to point at the target.
    const float px = parent.worldX, py = parent.worldY;
    const float cx = child.worldX, cy = child.worldY;
    const float l1 = std::hypot(cx - px, cy - py);
    const float l2 = child.data().length * std::hypot(child.a, child.c);
    float dx = targetX - px, dy = targetY - py;
    float dist = std::hypot(dx, dy);
    if (l1 < kEpsilon || dist < kEpsilon) {
        IkOneBone(parent, targetX, targetY, false, stretch, uniform, mix);
        return;
    }
    // Bend directions are in the parent's local space: a reflected frame bends the other way in the world.
    const float frameDet = parent.parent_ ? Determinant(*parent.parent_) : scaleX * scaleY;
    const float bendWorld = float(bend) * (frameDet < 0 ? -1.0f : 1.0f);
    const float reach = l1 + l2;
    if (softness > 0) {
        // Within `softness` of full reach the chain eases straight: the target distance eases from
        // reach - softness to reach as the target goes from there to reach + softness.
        const float sd = dist - reach + softness;
        if (sd > 0) {
            const float p = std::min(1.0f, sd / (softness * 2)) - 1;
            const float eased = reach - softness * p * p;
            dx *= eased / dist, dy *= eased / dist;
            dist = eased;
        }
    }
    float stretchBy = 1;
    if (stretch && dist > reach && reach > kEpsilon) stretchBy = (dist / reach - 1) * mix + 1;
    float cosBend = (dist * dist - l1 * l1 - l2 * l2) / (2 * l1 * std::max(l2, kEpsilon));
    cosBend = std::clamp(cosBend, -1.0f, 1.0f);
    const float a2 = std::acos(cosBend) * bendWorld;
    const float a1 = std::atan2(dy, dx) - std::atan2(l2 * std::sin(a2), l1 + l2 * std::cos(a2));
    // World turns, read back as local ones (a reflected frame turns the other way).
    const float toChild = std::atan2(cy - py, cx - px);
    const float childAngle = std::atan2(child.c, child.a);
    const float turn1 = WrapPi(a1 - toChild) * Mathf::Rad2Deg * (frameDet < 0 ? -1.0f : 1.0f);
    const float turn2 = WrapPi(a2 - (childAngle - toChild)) * Mathf::Rad2Deg * (Determinant(parent) < 0 ? -1.0f : 1.0f);
    UpdateBone(parent, parent.ax, parent.ay, parent.arotation + turn1 * mix, parent.ascaleX * stretchBy,
               uniform ? parent.ascaleY * stretchBy : parent.ascaleY, parent.ashearX, parent.ashearY);
    UpdateBone(child, child.ax, child.ay, child.arotation + turn2 * mix, child.ascaleX, child.ascaleY, child.ashearX,
               child.ashearY);
}

// ---- transform constraints ----

void Skeleton::ApplyTransform(TransformConstraint& t) {
    if (t.mixRotate == 0 && t.mixX == 0 && t.mixY == 0 && t.mixScaleX == 0 && t.mixScaleY == 0 && t.mixShearY == 0)
        return;
    const TransformConstraintData& d = *t.data;
    const Bone& target = bones_[size_t(d.target)];
    for (int b : d.bones) {
        Bone& bone = bones_[size_t(b)];
        if (d.local)
            ApplyTransformLocal(t, bone, target);
        else
            ApplyTransformWorld(t, bone, target);
    }
}

void Skeleton::ApplyTransformWorld(TransformConstraint& t, Bone& bone, const Bone& target) {
    const TransformConstraintData& d = *t.data;
    const float ta = target.a, tb = target.b, tc = target.c, td = target.d;
    // Angle offsets turn the other way when the target is reflected.
    const float toRadians = ta * td - tb * tc > 0 ? Mathf::Deg2Rad : -Mathf::Deg2Rad;
    const float offsetRotation = d.offsetRotation * toRadians, offsetShearY = d.offsetShearY * toRadians;
    if (t.mixRotate != 0) {
        float r = std::atan2(tc, ta) + offsetRotation;
        if (!d.relative) r -= std::atan2(bone.c, bone.a);
        RotateWorld(bone, WrapPi(r) * t.mixRotate);
    }
    if (t.mixX != 0 || t.mixY != 0) {
        const float wx = ta * d.offsetX + tb * d.offsetY + target.worldX;
        const float wy = tc * d.offsetX + td * d.offsetY + target.worldY;
        if (d.relative) {
            bone.worldX += wx * t.mixX, bone.worldY += wy * t.mixY;
        } else {
            bone.worldX += (wx - bone.worldX) * t.mixX, bone.worldY += (wy - bone.worldY) * t.mixY;
        }
    }
    // Each axis's length toward the target's (plus offset), or scaled by it (relative).
    auto scaleAxis = [&](float& x, float& y, float targetLength, float offset, float mix) {
        if (mix == 0) return;
        const float s = std::hypot(x, y);
        float f = 1;
        if (d.relative)
            f = (targetLength - 1 + offset) * mix + 1;
        else if (s > kEpsilon)
            f = (s + (targetLength - s + offset) * mix) / s;
        x *= f, y *= f;
    };
    scaleAxis(bone.a, bone.c, std::hypot(ta, tc), d.offsetScaleX, t.mixScaleX);
    scaleAxis(bone.b, bone.d, std::hypot(tb, td), d.offsetScaleY, t.mixScaleY);
    if (t.mixShearY > 0) {
        // The angle between the two axes, toward the target's.
        const float by = std::atan2(bone.d, bone.b);
        const float targetShear = std::atan2(td, tb) - std::atan2(tc, ta);
        float r;
        if (d.relative)
            r = by + (WrapPi(targetShear - Mathf::PI / 2) + offsetShearY) * t.mixShearY;
        else
            r = by + (WrapPi(targetShear - (by - std::atan2(bone.c, bone.a))) + offsetShearY) * t.mixShearY;
        const float s = std::hypot(bone.b, bone.d);
        bone.b = std::cos(r) * s, bone.d = std::sin(r) * s;
    }
    UpdateApplied(bone);
}

void Skeleton::ApplyTransformLocal(TransformConstraint& t, Bone& bone, const Bone& target) {
    const TransformConstraintData& d = *t.data;
    float rotation = bone.arotation, x = bone.ax, y = bone.ay;
    float sx = bone.ascaleX, sy = bone.ascaleY, shearY = bone.ashearY;
    if (d.relative) {
        rotation += (target.arotation + d.offsetRotation) * t.mixRotate;
        x += (target.ax + d.offsetX) * t.mixX;
        y += (target.ay + d.offsetY) * t.mixY;
        sx *= (target.ascaleX - 1 + d.offsetScaleX) * t.mixScaleX + 1;
        sy *= (target.ascaleY - 1 + d.offsetScaleY) * t.mixScaleY + 1;
        shearY += (target.ashearY + d.offsetShearY) * t.mixShearY;
    } else {
        if (t.mixRotate != 0) rotation += Wrap180(target.arotation - rotation + d.offsetRotation) * t.mixRotate;
        x += (target.ax - x + d.offsetX) * t.mixX;
        y += (target.ay - y + d.offsetY) * t.mixY;
        if (t.mixScaleX != 0) sx += (target.ascaleX - sx + d.offsetScaleX) * t.mixScaleX;
        if (t.mixScaleY != 0) sy += (target.ascaleY - sy + d.offsetScaleY) * t.mixScaleY;
        if (t.mixShearY != 0) shearY += Wrap180(target.ashearY - shearY + d.offsetShearY) * t.mixShearY;
    }
    UpdateBone(bone, x, y, rotation, sx, sy, bone.ashearX, shearY);
}

// ---- path constraints ----

namespace {

/// Point and tangent angle at parameter u of the cubic (x1, y1) .. (x2, y2) with handles (cx1, cy1), (cx2, cy2).
void CubicPoint(const float* p, float u, float& x, float& y, float& angle) {
    const float v = 1 - u;
    const float b0 = v * v * v, b1 = 3 * v * v * u, b2 = 3 * v * u * u, b3 = u * u * u;
    x = b0 * p[0] + b1 * p[2] + b2 * p[4] + b3 * p[6];
    y = b0 * p[1] + b1 * p[3] + b2 * p[5] + b3 * p[7];
    // Derivative; at an end where the handle sits on the point, the chord toward the next handle.
    float dx = 3 * (v * v * (p[2] - p[0]) + 2 * v * u * (p[4] - p[2]) + u * u * (p[6] - p[4]));
    float dy = 3 * (v * v * (p[3] - p[1]) + 2 * v * u * (p[5] - p[3]) + u * u * (p[7] - p[5]));
    if (std::fabs(dx) < 1e-6f && std::fabs(dy) < 1e-6f) dx = p[6] - p[0], dy = p[7] - p[1];
    angle = std::atan2(dy, dx);
}

/// Length of a cubic by `n` straight pieces between evenly spaced parameters; with `pieces`, their running
/// sums are written there (pieces[n]).
float CubicLength(const float* p, int n, float* pieces = nullptr) {
    float total = 0, lx = p[0], ly = p[1];
    for (int i = 1; i <= n; ++i) {
        float x, y, angle;
        CubicPoint(p, float(i) / float(n), x, y, angle);
        total += std::hypot(x - lx, y - ly);
        if (pieces) pieces[i - 1] = total;
        lx = x, ly = y;
    }
    return total;
}

} // namespace

void Skeleton::ApplyPath(PathConstraint& pc) {
    const PathConstraintData& d = *pc.data;
    if (pc.mixRotate == 0 && pc.mixX == 0 && pc.mixY == 0) return;
    const Slot& slot = slots_[size_t(d.targetSlot)];
    const Attachment* shown = slot.attachment().get();
    if (!shown || shown->type() != AttachmentType::Path) return;
    const auto& path = static_cast<const PathAttachment&>(*shown);
    const int worldLength = path.worldVerticesLength();
    if (worldLength < 6 || d.bones.empty()) return;
    const size_t boneCount = d.bones.size();
    const bool chainScale = d.rotateMode == PathRotateMode::ChainScale;

    // The curves as control points in world space: point, handle out, handle in, next point per curve.
    pathWorld_.resize(size_t(worldLength) + 2);
    path.ComputeWorldVertices(*this, slot, 0, worldLength, pathWorld_.data());
    const int points = worldLength / 6;
    const int curveCount = path.closed ? points : points - 1;
    if (curveCount < 1) return;
    pathCurves_.resize(size_t(curveCount) * 8);
    for (int i = 0; i < curveCount; ++i) {
        float* c = pathCurves_.data() + size_t(i) * 8;
        const int at = i * 6 + 2; // the point of vertex triple i
        for (int k = 0; k < 6; ++k)
            c[k] = pathWorld_[size_t((at + k) % worldLength)];
        c[6] = pathWorld_[size_t((at + 6) % worldLength)];
        c[7] = pathWorld_[size_t((at + 7) % worldLength)];
    }
    // At constant speed a distance along the path picks its curve by the curves' lengths measured in four
    // straight pieces each (their running sums in pathCurveLengths_), and its place on that curve by ten
    // pieces (running sums within the curve in pathLengths_), the distance into the curve stretched from the
    // first measure to the second. Otherwise the file's curve lengths pick the curve.
    pathLengths_.resize(size_t(curveCount) * 10);
    pathCurveLengths_.resize(size_t(curveCount));
    float total = 0;
    for (int i = 0; i < curveCount; ++i) {
        const float* curve = pathCurves_.data() + size_t(i) * 8;
        CubicLength(curve, 10, pathLengths_.data() + size_t(i) * 10);
        total += CubicLength(curve, 4);
        pathCurveLengths_[size_t(i)] = total;
    }
    const std::vector<float>& curveEnds = path.constantSpeed ? pathCurveLengths_ : path.lengths;
    if (!path.constantSpeed) {
        if (int(path.lengths.size()) < curveCount) return;
        total = path.lengths[size_t(curveCount) - 1];
    }
    if (total <= kEpsilon) return;

    // Spacing between bones (distances along the path).
    pathSpaces_.assign(boneCount + 1, 0.0f);
    float spacing = pc.spacing;
    for (size_t i = 0; i < boneCount; ++i) {
        const Bone& bone = bones_[size_t(d.bones[i])];
        const float len = bone.data().length * std::hypot(bone.a, bone.c);
        switch (d.spacingMode) {
        case PathSpacingMode::Length:
            pathSpaces_[i + 1] = bone.data().length < kEpsilon ? 0.0f : spacing + len;
            break;
        case PathSpacingMode::Fixed:
            pathSpaces_[i + 1] = spacing;
            break;
        case PathSpacingMode::Percent:
            pathSpaces_[i + 1] = spacing * total;
            break;
        case PathSpacingMode::Proportional:
            pathSpaces_[i + 1] = len;
            break;
        }
    }
    if (d.spacingMode == PathSpacingMode::Proportional) {
        // `spacing` of the path is shared out between the gaps by the bones' lengths: the gaps between the
        // bones (tangent), or after each bone to the point it turns toward (chain modes).
        const size_t gaps = d.rotateMode == PathRotateMode::Tangent ? boneCount - 1 : boneCount;
        float sum = 0;
        for (size_t i = 0; i < gaps; ++i)
            sum += pathSpaces_[i + 1];
        const float share = sum > kEpsilon ? spacing * total / sum : 0.0f;
        for (size_t i = 1; i <= boneCount; ++i)
            pathSpaces_[i] *= share;
    }
    float position = pc.position;
    if (d.positionMode == PathPositionMode::Percent) position *= total;

    // Positions (x, y, tangent angle) along the path: one per bone and the chain's end.
    pathPositions_.resize((boneCount + 1) * 3);
    float at = position;
    for (size_t i = 0; i <= boneCount; ++i) {
        at += pathSpaces_[i];
        float p = at;
        if (path.closed) {
            p = std::fmod(p, total);
            if (p < 0) p += total;
        }
        float* out = pathPositions_.data() + i * 3;
        // Past the ends the path goes on straight along its end tangent.
        int curve = 0;
        float u = 0;
        if (p <= 0) {
            curve = 0, u = 0;
        } else if (p >= total) {
            curve = curveCount - 1, u = 1;
        } else {
            float before = 0;
            while (curve < curveCount - 1 && p > curveEnds[size_t(curve)])
                before = curveEnds[size_t(curve++)];
            const float curveLength = curveEnds[size_t(curve)] - before;
            u = curveLength > 0 ? (p - before) / curveLength : 0.0f;
            if (path.constantSpeed) {
                const float* pieces = pathLengths_.data() + size_t(curve) * 10;
                const float q = u * pieces[9];
                const int piece = std::min(int(std::upper_bound(pieces, pieces + 10, q) - pieces), 9);
                const float pieceStart = piece == 0 ? 0.0f : pieces[piece - 1];
                const float pieceLength = pieces[piece] - pieceStart;
                u = (float(piece) + (pieceLength > 0 ? (q - pieceStart) / pieceLength : 0.0f)) / 10;
            }
        }
        float x, y, angle;
        CubicPoint(pathCurves_.data() + size_t(curve) * 8, u, x, y, angle);
        if (p < 0 || p > total) {
            const float over = p < 0 ? p : p - total;
            x += std::cos(angle) * over, y += std::sin(angle) * over;
        }
        out[0] = x, out[1] = y, out[2] = angle;
    }

    // Bones to their positions, turned along the path (tangent) or toward the next position (chain). In chain
    // mode (without a rotation offset) the chain stays joined: each bone starts where the bone before it ends
    // once turned, as far as mixRotate goes.
    const Bone& slotBone = slot.bone();
    const float offset = d.offsetRotation * (Determinant(slotBone) < 0 ? -Mathf::Deg2Rad : Mathf::Deg2Rad);
    const bool joined = d.rotateMode == PathRotateMode::Chain && d.offsetRotation == 0;
    float startX = pathPositions_[0], startY = pathPositions_[1];
    for (size_t i = 0; i < boneCount; ++i) {
        Bone& bone = bones_[size_t(d.bones[i])];
        const float* p = pathPositions_.data() + i * 3;
        const float* next = p + 3;
        bone.worldX += (startX - bone.worldX) * pc.mixX;
        bone.worldY += (startY - bone.worldY) * pc.mixY;
        const float dx = next[0] - startX, dy = next[1] - startY;
        if (chainScale) {
            const float length = bone.data().length * std::hypot(bone.a, bone.c);
            if (length > kEpsilon) {
                const float s = (std::hypot(dx, dy) / length - 1) * pc.mixRotate + 1;
                bone.a *= s, bone.c *= s;
            }
        }
        startX = next[0], startY = next[1];
        if (pc.mixRotate > 0) {
            float r = d.rotateMode == PathRotateMode::Tangent || pathSpaces_[i + 1] == 0
                          ? (d.rotateMode == PathRotateMode::Tangent ? p[2] : next[2])
                          : std::atan2(dy, dx);
            r -= std::atan2(bone.c, bone.a);
            if (joined) {
                const float cs = std::cos(r), sn = std::sin(r), length = bone.data().length;
                startX += (length * (cs * bone.a - sn * bone.c) - dx) * pc.mixRotate;
                startY += (length * (sn * bone.a + cs * bone.c) - dy) * pc.mixRotate;
            } else {
                r += offset;
            }
            RotateWorld(bone, WrapPi(r) * pc.mixRotate);
        }
        UpdateApplied(bone);
    }
}

// ---- physics constraints ----

void Skeleton::ApplyPhysics(PhysicsConstraint& p, Physics physics) {
    const PhysicsConstraintData& d = *p.data;
    if (physics == Physics::None || p.mix <= 0) return;
    Bone& bone = bones_[size_t(d.bone)];
    const float length = bone.data().length, mix = p.mix;
    const bool moves = d.x > 0 || d.y > 0, long_ = length > kEpsilon;
    const bool turns = (d.rotate > 0 || d.shearX > 0) && long_, scales = d.scaleX > 0 && long_;
    // Where the bone's origin is drawn: the pose moved by the simulated offset, as much as it takes part.
    const auto drawnX = [&] { return bone.worldX + p.xOffset * mix * d.x; };
    const auto drawnY = [&] { return bone.worldY + p.yOffset * mix * d.y; };
    // The tip lags behind as the drawn origin moves. The bone turns (by inertia, and as much as it takes part)
    // as far as the direction from the origin to where the tip was drawn turned; it shortens by how far the
    // origin moved along it.
    const float turnShare = p.inertia * (d.rotate > 0 ? d.rotate : d.shearX);
    const auto follow = [&] {
        const float ox = drawnX(), oy = drawnY();
        if (turns)
            p.rotateOffset +=
                WrapPi(std::atan2(p.ty - oy, p.tx - ox) - (std::atan2(bone.c, bone.a) + p.rotateOffset * mix)) *
                turnShare;
        if (scales) {
            const float angle = std::atan2(bone.c, bone.a) + p.rotateOffset * mix;
            p.scaleOffset -= ((ox - p.ox) * std::cos(angle) + (oy - p.oy) * std::sin(angle)) / length * p.inertia;
        }
        p.ox = ox, p.oy = oy;
    };
    if (physics == Physics::Reset) p.reset = true;
    if (physics == Physics::Update) {
        const double delta = std::max(0.0, time - p.lastTime);
        p.lastTime = time;
        p.remaining += delta; // a reset starts the simulation over, not its clock
        if (p.reset) {
            p.reset = false;
            p.ux = p.ox = bone.worldX, p.uy = p.oy = bone.worldY;
            p.tx = bone.worldX + length * bone.a, p.ty = bone.worldY + length * bone.c;
            p.xOffset = p.xVelocity = p.yOffset = p.yVelocity = 0;
            p.rotateOffset = p.rotateVelocity = p.scaleOffset = p.scaleVelocity = 0;
        } else {
            const double step = d.step;
            // Inertia: the bone lags behind how far it moved since the last update (at most `limit` a second).
            const float limit = d.limit * float(delta);
            float mx = std::clamp(bone.worldX - p.ux, -limit, limit),
                  my = std::clamp(bone.worldY - p.uy, -limit, limit);
            p.ux = bone.worldX, p.uy = bone.worldY;
            if (moves) p.xOffset -= mx * p.inertia, p.yOffset -= my * p.inertia;
            // The whole steps due. A pause is caught up (the springs settle as they would have), but not past
            // a minute's worth, so a game left in the background does not stall on its return.
            const int most = int(60 / step);
            int steps = 0;
            while (p.remaining >= step && steps < most)
                p.remaining -= step, ++steps;
            if (steps == most) p.remaining = 0;
            // Each step: the velocity damped (`damping` per 1/60 s), then a spring toward the pose pushes it,
            // with wind (along x) and gravity (down y). The origin's steps come first; the turn follows
            // where they leave it, then steps on its own.
            const float dampingPerStep = float(std::pow(std::clamp(p.damping, 0.0f, 1.0f), 60 * step));
            const float dt = float(step);
            const float pull = p.strength, mass = p.massInverse;
            if (moves)
                for (int k = 0; k < steps; ++k) {
                    p.xVelocity = p.xVelocity * dampingPerStep + (p.wind * 100 - p.xOffset * pull) * mass * dt;
                    p.yVelocity = p.yVelocity * dampingPerStep + (-p.gravity * 100 - p.yOffset * pull) * mass * dt;
                    p.xOffset += p.xVelocity * dt, p.yOffset += p.yVelocity * dt;
                }
            if (turns || scales) follow();
            if (turns || scales) {
                // Wind and gravity pull at the tip: across the bone they turn it (by the bone's length, in
                // hundreds), along it they stretch it, as much as it takes part.
                const float poseAngle = std::atan2(bone.c, bone.a);
                const float turnPull = (d.rotate > 0 ? d.rotate : d.shearX) * length / 100, stretchPull = d.scaleX;
                for (int k = 0; k < steps; ++k) {
                    const float angle = poseAngle + p.rotateOffset * mix;
                    const float cs = std::cos(angle), sn = std::sin(angle);
                    const float across = -cs * p.gravity - sn * p.wind, along = cs * p.wind - sn * p.gravity;
                    p.rotateVelocity = p.rotateVelocity * dampingPerStep +
                                       (turns ? across * turnPull - p.rotateOffset * pull : 0.0f) * mass * dt;
                    p.scaleVelocity = p.scaleVelocity * dampingPerStep +
                                      (scales ? along * stretchPull - p.scaleOffset * pull : 0.0f) * mass * dt;
                    p.rotateOffset += p.rotateVelocity * dt, p.scaleOffset += p.scaleVelocity * dt;
                }
            }
            // Where the origin and the tip are drawn now: what the next update's lag is measured from.
            const float angle = std::atan2(bone.c, bone.a) + p.rotateOffset * mix;
            p.ox = drawnX(), p.oy = drawnY();
            const float drawnLength = length * (1 + p.scaleOffset * mix * d.scaleX);
            p.tx = p.ox + drawnLength * std::cos(angle), p.ty = p.oy + drawnLength * std::sin(angle);
        }
    }
    // Pose: the simulated offsets, mixed.
    if (moves) bone.worldX = drawnX(), bone.worldY = drawnY();
    if (turns) {
        // How much the bone takes part went in with the lag; the turn is only mixed.
        const float r = p.rotateOffset * mix;
        if (d.shearX > 0) {
            // Shear turns only the x axis.
            const float cs = std::cos(r), sn = std::sin(r);
            const float a = bone.a, c = bone.c;
            bone.a = cs * a - sn * c, bone.c = sn * a + cs * c;
        }
        if (d.rotate > 0) RotateWorld(bone, r);
    }
    if (scales) {
        const float s = 1 + p.scaleOffset * mix * d.scaleX;
        bone.a *= s, bone.c *= s;
    }
    UpdateApplied(bone);
}

void Skeleton::PhysicsTranslate(float dx, float dy) {
    for (PhysicsConstraint& p : physics_)
        p.ux += dx, p.uy += dy, p.ox += dx, p.oy += dy, p.tx += dx, p.ty += dy;
}

} // namespace eng
