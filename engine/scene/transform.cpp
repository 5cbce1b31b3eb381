/*
 * Computes world transforms lazily and edits the object hierarchy. Setters store local values and
 * call MarkDirty; the next world getter runs UpdateWorld, which brings the parent up to date first
 * and then combines it with the local values. A clean transform therefore has clean ancestors,
 * which is why MarkDirty may stop at a dirty one. Ownership lies in the GameObjects: a unique_ptr
 * in the parent's children_, or in the scene's roots_ for a root, and reparenting or reordering
 * moves that pointer.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace eng {

void Transform::MarkDirty() {
    if (dirty_) return; // descendants of a dirty transform are dirty already
    dirty_ = true;
    if (GameObject* go = gameObject())
        for (auto& child : go->children_) child->transform_->MarkDirty();
}

// Clears the flag first, since MarkDirty would otherwise return at once on a dirty transform
// without visiting its children.
void Transform::ForceDirty() {
    dirty_ = false;
    MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

Affine2 Transform::LocalMatrix() const {
    Vec3 p = ResolvedLocalPosition();
    return Affine2::TRS({p.x, p.y}, localRotation_, {localScale_.x, localScale_.y});
}

void Transform::UpdateWorld() const {
    Vec3 p = ResolvedLocalPosition();
    Affine2 local = Affine2::TRS({p.x, p.y}, localRotation_, {localScale_.x, localScale_.y});
    if (const Transform* parentT = parent()) {
        // This call must come first: it refreshes the parent's worldZ_, worldRotation_ and
        // worldScale_, which are read directly below.
        const Affine2& pw = parentT->localToWorld();
        world_ = pw * local;
        // Depth is kept outside the 2D matrix: a parent at z 2 with z scale 3 puts a child at
        // local z 4 at 2 + 4 * 3 = 14.
        worldZ_ = parentT->worldZ_ + p.z * parentT->worldScale_.z;
        worldRotation_ = parentT->worldRotation_ + localRotation_;
        // A product per axis, so it does not show the shear that a rotated child gets under a
        // non-uniformly scaled parent; world_ does contain it.
        worldScale_ = Vec3::Scale(parentT->worldScale_, localScale_);
    } else {
        world_ = local;
        worldZ_ = p.z;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

const Affine2& Transform::localToWorld() const {
    if (dirty_) UpdateWorld();
    return world_;
}

Vec3 Transform::position() const {
    const Affine2& m = localToWorld();
    return {m.tx, m.ty, worldZ_};
}

// SetLocalPosition is virtual, so on a RectTransform the converted point ends up in the anchored
// position.
void Transform::SetPosition(Vec3 p) {
    if (const Transform* parentT = parent())
        SetLocalPosition(parentT->InverseTransformPoint(p));
    else
        SetLocalPosition(p);
}

float Transform::rotation() const {
    // Called only to refresh the cached values. The stored sum of angles is not wrapped, so a
    // total of -90 is returned as 270.
    localToWorld();
    return Mathf::Repeat(worldRotation_, 360.0f);
}

// The stored angle is not wrapped: under a parent at 350, asking for 10 stores -340, which adds up
// to 10 again.
void Transform::SetRotation(float degrees) {
    float parentRotation = parent() ? parent()->rotation() : 0.0f;
    SetLocalRotation(degrees - parentRotation);
}

Vec3 Transform::lossyScale() const {
    localToWorld();
    return worldScale_;
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    Vec2 w = localToWorld().Apply({p.x, p.y});
    return {w.x, w.y, worldZ_ + p.z * worldScale_.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    Vec2 l = worldToLocal().Apply({p.x, p.y});
    // A z scale of 0 cannot be inverted, so it is treated as 1 and the plain difference in depth
    // is returned.
    float sz = worldScale_.z != 0.0f ? worldScale_.z : 1.0f;
    return {l.x, l.y, (p.z - worldZ_) / sz};
}

Vec3 Transform::TransformVector(Vec3 v) const {
    Vec2 w = localToWorld().ApplyVector({v.x, v.y});
    return {w.x, w.y, v.z * worldScale_.z};
}

Vec3 Transform::InverseTransformVector(Vec3 v) const {
    Vec2 l = worldToLocal().ApplyVector({v.x, v.y});
    float sz = worldScale_.z != 0.0f ? worldScale_.z : 1.0f;
    return {l.x, l.y, v.z / sz};
}

// ---- hierarchy ----

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->parent_ ? go->parent_->transform_ : nullptr;
}

int Transform::childCount() const { return int(gameObject()->children_.size()); }

Transform* Transform::GetChild(int index) const {
    auto& children = gameObject()->children_;
    if (index < 0 || size_t(index) >= children.size()) return nullptr;
    return children[size_t(index)]->transform_;
}

// A linear search; roots are counted among the roots of their scene.
int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) return int(i);
    return 0;
}

// The index is clamped and means the final place, as the insertion follows the removal: moving A
// to 2 in A, B, C, D gives B, C, A, D.
void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, int(list.size()) - 1);
    if (from == to) return;
    auto owned = std::move(list[size_t(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

// The walk starts at this transform, so a transform counts as a child of itself; SetParent relies
// on that to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

// Takes the first child that matches each part and never goes back: if the first A has no B, "A/B"
// gives null even when a second A has one. Inactive children are found as well.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (auto& child : current->gameObject()->children_)
            if (child->name == part) {
                next = child->transform_;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    GameObject* np = newParent ? newParent->gameObject() : nullptr;
    // Setting the same parent again changes nothing, not even the sibling order.
    if (np == go->parent_) return;
    if (np && newParent->IsChildOf(this)) {
        Log::Warning("cannot make %s a child of its own descendant %s", go->name.c_str(), np->name.c_str());
        return;
    }
    // World values are read before the links change, because afterwards they would be computed
    // from the new parent.
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec3 worldScale = lossyScale();

    auto& from = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [go](auto& p) { return p.get() == go; });
    // Ownership is taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    if (np) {
        go->parent_ = np;
        go->SetSceneRecursive(np->scene_);
        np->children_.push_back(std::move(owned));
    } else {
        go->parent_ = nullptr;
        // An object without a new parent becomes the last root of the scene it is already in.
        go->scene_->roots_.push_back(std::move(owned));
    }
    ForceDirty();

    // Without this step the local values stay as they are, and the object moves to wherever they
    // lead under the new parent.
    if (worldPositionStays) {
        Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3::One();
        // A world scale of 6 under a parent scale of 2 stores 3. On an axis where the parent's
        // scale is 0 no local value can restore it, so the world scale is stored instead.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        localRotation_ = worldRotation - (newParent ? newParent->rotation() : 0.0f);
        SetPosition(worldPosition);
        MarkDirty();
    }

    bool before = go->activeInHierarchy_;
    // A root counts as having an active parent. The tree is refreshed only if the object's
    // effective state changed, so a move between two active parents does not trigger it.
    go->UpdateActiveInHierarchy(np ? np->activeInHierarchy_ : true);
    if (before != go->activeInHierarchy_) Lifecycle::RefreshTree(*go);
}

} // namespace eng
