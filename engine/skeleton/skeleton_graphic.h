#pragma once
// SkeletonGraphic: a skeleton inside a UI canvas (a Graphic). The skeleton's origin sits at the object's
// pivot and one rig unit is one canvas unit (scale the RectTransform to size it); it draws in the canvas's
// hierarchy order, tinted by the graphic's colour and the canvas groups above it, and the skeleton system
// animates it like a SkeletonAnimation. A graphic draws one texture, material and blend mode; when the draw
// order needs several (slots on other pages, additive slots), the runs after the first are drawn by child
// objects "SkeletonPart n" made under it (placed first among its children, so they draw right after it).
//
//     auto* g = GameObject::CreateUI("Machine", canvas->transform())->AddComponent<eng::SkeletonGraphic>();
//     g->Initialize(data);
//     g->state()->SetAnimation(0, "idle", true);
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/skeleton/skeleton_mesh.h"
#include "engine/skeleton/skeleton_system.h"
#include "engine/ui/graphic.h"

namespace eng {

class SkeletonGraphicPart;

/// A copy of a material with another blend mode, remade when the source material changes.
struct BlendVariant {
    std::shared_ptr<Material> material;
    const Material* source = nullptr;
    uint64_t sourceVersion = 0;
};

class SkeletonGraphic : public Graphic, public SkeletonDriver<SkeletonGraphic> {
public:
    bool Initialize(std::shared_ptr<const SkeletonData> data);
    /// Rig units -> canvas units.
    float meshScale = 1.0f;

    /// Rebuilds the mesh from the skeleton's current pose (the system calls it after every update; call it
    /// after changing the skeleton by hand outside the loop).
    void RebuildMesh();
    const SkeletonMeshBuilder& mesh() const { return mesh_; }
    /// Child objects drawing the later runs (some may be idle).
    size_t partCount() const { return parts_.size(); }

    const Texture* mainTexture() const override;
    void SkeletonUpdate(float deltaTime) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    friend class SkeletonGraphicPart;
    /// Fills `out` with batch `index` of the built mesh and points `graphic` at its material.
    void FillBatch(size_t index, UIMesh& out) const;
    std::shared_ptr<Material> MaterialFor(size_t index, BlendVariant& variant) const;

    SkeletonMeshBuilder mesh_;
    std::vector<Ref<SkeletonGraphicPart>> parts_;
    BlendVariant variant_;
};

/// Draws one later run of its owner's skeleton mesh (made by SkeletonGraphic).
class SkeletonGraphicPart : public Graphic {
public:
    const Texture* mainTexture() const override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    friend class SkeletonGraphic;
    Ref<SkeletonGraphic> owner_;
    size_t index_ = 0;
    BlendVariant variant_;
};

} // namespace eng
