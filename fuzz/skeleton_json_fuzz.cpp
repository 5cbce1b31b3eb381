// Skeleton JSON (the rigs of the children and the shopkeepers, and of garments in bundles). Data that loads
// is also posed: every animation is applied at its start, middle and end, as the game would play it.
#include <cstddef>
#include <cstdint>

#include "engine/skeleton/animation.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_json.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::SkeletonJsonOptions options;
    options.requireRegions = false; // no atlas: attachments load without pictures
    options.maxKeys = 1 << 16;
    auto skeletonData = eng::SkeletonJson::Parse(fuzz::Text(data, size), {}, options);
    if (!skeletonData) return 0;
    eng::Skeleton skeleton(skeletonData);
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
    auto stateData = std::make_shared<eng::AnimationStateData>(skeletonData);
    eng::AnimationState state(stateData);
    for (const auto& animation : skeletonData->animations) {
        state.SetAnimation(0, animation.get(), false);
        for (int step = 0; step < 3; ++step) {
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
            state.Update(animation->duration / 2 + 0.01f);
        }
    }
    return 0;
}
