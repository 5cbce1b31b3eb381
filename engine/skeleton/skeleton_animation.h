#pragma once
// SkeletonAnimation: a skeleton in the world. It draws as a Renderer (sorted by sortingLayer and
// sortingOrder with sprites and other renderers) through the batcher, placed by its object's Transform (the
// rig's units become world units, so rigs made in pixels usually sit under a scaled object). The skeleton
// system advances its AnimationState every frame in the player loop's Animation phase; hiding its object
// (or disabling it) stops both updating and drawing and keeps the skeleton and state as they were.
//
//     auto* anim = go->AddComponent<eng::SkeletonAnimation>();
//     anim->Initialize(data);                     // skeleton in its setup pose, empty state
//     anim->skeleton()->SetSkin("girl1");
//     anim->skeleton()->SetSlotsToSetupPose();
//     anim->state()->SetAnimation(0, "Idle", true);
//     anim->sortingOrder = 3;
#include <memory>

#include "engine/base/event.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_mesh.h"
#include "engine/skeleton/skeleton_system.h"

namespace eng {

class SkeletonAnimation : public Renderer, public SkeletonDriver<SkeletonAnimation> {
public:
    /// Makes a new skeleton and state for `data` (replacing earlier ones). False for null data.
    bool Initialize(std::shared_ptr<const SkeletonData> data);
    /// Multiplied into every vertex colour.
    Color color = Color::White();

    /// The world bounding box of what it drew last.
    Rect bounds() const { return mesh_.bounds(); }
    const SkeletonMeshBuilder& mesh() const { return mesh_; }

    void Draw(Batcher& batcher) override;
    void SkeletonUpdate(float deltaTime) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SkeletonMeshBuilder mesh_;
};

} // namespace eng
