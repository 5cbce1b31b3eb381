/*
 * Changes a girl's skin and moves her from her place in play into the result panel; both methods
 * work on the SkeletonGraphic in skeletonAnimation and change nothing when it is missing.
 */
#include "game/minigames/design_girls.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace game {

void DesignGirl::SetSkinIndex(int n) {
    eng::SkeletonGraphic* girl = skeletonAnimation.get();
    eng::Skeleton* skeleton = girl ? girl->skeleton() : nullptr;
    if (!skeleton) return;
    skeleton->SetSkin("girl" + std::to_string(n));
    // Slots may still hold the old skin's attachments, so they are reset before the pose and mesh
    // are updated.
    skeleton->SetSlotsToSetupPose();
    skeleton->UpdateWorldTransform();
    girl->RebuildMesh();
}

void DesignGirl::OnCheckAnswer(eng::Transform* holder) {
    eng::SkeletonGraphic* girl = skeletonAnimation.get();
    if (!girl || !holder) return;
    eng::Transform* t = girl->transform();
    t->SetParent(holder, false);
    if (eng::RectTransform* rt = girl->rectTransform()) rt->SetAnchoredPosition(resultPlace_);
    // Her scale is set anew too, so both girls end up the same size.
    t->SetLocalScale({1, 1, 1});
    girl->meshScale = kResultScale;
    girl->RebuildMesh();
}

} // namespace game
