/*
 * Keeps the component listed with the skeleton system while enabled, forwards its frame time to
 * the player, and turns the current pose into batched triangles when drawn.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/scene/transform.h"

namespace eng {

bool SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
    return InitializePlayer(std::move(data));
}

void SkeletonAnimation::OnEnable() {
    SkeletonSystem::Add(this);
}
void SkeletonAnimation::OnDisable() {
    SkeletonSystem::Remove(this);
}

void SkeletonAnimation::SkeletonUpdate(float deltaTime) {
    Step(deltaTime);
}

void SkeletonAnimation::Draw(Batcher& batcher) {
    Skeleton* s = player_.skeleton();
    // Without a skeleton the mesh stays untouched, so bounds() keeps its last value.
    if (!s) return;
    mesh_.Build(*s, transform()->localToWorld(), color, material.get());
    mesh_.Submit(batcher);
}

} // namespace eng
