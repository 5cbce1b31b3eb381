#pragma once
// Transform: position (with z for depth order), rotation about the view axis in degrees and scale (negative
// axes flip) of a GameObject, relative to its parent; world values are derived and cached. The hierarchy
// (parent, children in sibling order) is reached through the Transform as well.
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace eng {

class Transform : public Component {
public:
    Transform() = default;

    virtual Vec3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vec3 p);
    /// Degrees counter-clockwise about the view axis, as set.
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    /// Rotation read back in [0, 360), as an euler z angle.
    Vec3 localEulerAngles() const { return {0, 0, Mathf::Repeat(localRotation_, 360.0f)}; }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(e.z); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 p);
    /// World rotation in [0, 360).
    float rotation() const;
    Vec3 eulerAngles() const { return {0, 0, rotation()}; }
    void SetRotation(float degrees);
    void SetEulerAngles(Vec3 e) { SetRotation(e.z); }
    /// World scale (product of the scales up the chain).
    Vec3 lossyScale() const;

    /// Local space -> world space (2D part), and its inverse.
    const Affine2& localToWorld() const;
    Affine2 worldToLocal() const { return localToWorld().Inverse(); }
    /// The transform relative to the parent.
    Affine2 LocalMatrix() const;

    Vec3 TransformPoint(Vec3 p) const;
    Vec3 InverseTransformPoint(Vec3 p) const;
    Vec3 TransformVector(Vec3 v) const;
    Vec3 InverseTransformVector(Vec3 v) const;
    Vec2 right() const { return localToWorld().ApplyVector({1, 0}).Normalized(); }
    Vec2 up() const { return localToWorld().ApplyVector({0, 1}).Normalized(); }
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    // ---- hierarchy ----
    Transform* parent() const;
    /// Moves under `parent` (nullptr: the scene root); keeps the world position, rotation and scale unless
    /// worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    Transform* root() const;
    /// A descendant by name ("Child") or path ("Child/Grandchild"); inactive ones too.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;

protected:
    /// Marks this transform and its descendants as needing new world matrices.
    void MarkDirty();
    /// MarkDirty even when this transform is dirty already (its children may not be, after a layout change).
    void ForceDirty();
    /// For RectTransform: the local position derived from its layout.
    virtual Vec3 ResolvedLocalPosition() const { return localPosition_; }

    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};

private:
    friend class GameObject;
    void UpdateWorld() const;

    mutable Affine2 world_{};
    mutable float worldZ_ = 0;
    mutable float worldRotation_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
    mutable bool dirty_ = true;
};

} // namespace eng
