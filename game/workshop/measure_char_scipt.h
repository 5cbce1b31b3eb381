#pragma once
// MeasureCharScipt (the design's spelling of "measure character script"): the walking copy of the child in
// the measuring scene. It is a second skeleton of the child's rig, dressed in the same look, that walks in
// from the left while the real model waits hidden; the scene swaps them when the copy arrives beside the
// scale.
//
//     copy->Setup({-13, floorY, 0}, "girl1");
//     copy->WalkTo(4.7f, 5);      // "walk_vui" at 1.5x, constant speed, 5 s
#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween_handle.h"

namespace eng {
class SkeletonAnimation;
}

namespace game {

class MeasureCharScipt : public eng::Behaviour {
public:
    static constexpr const char* kWalkAnimation = "walk_vui";
    static constexpr float kWalkTimeScale = 1.5f;

    /// Its skeleton animation (on its own object when unset).
    eng::Ref<eng::SkeletonAnimation> cha34;
    /// The animation it plays now.
    std::string currentAnim;

    /// Puts the copy at world `start` in the look `skin` ("girl1".."girl3", "boy1".."boy3) with every slot
    /// in its setup pose.
    void Setup(eng::Vec3 start, const std::string& skin);
    /// Plays the walk and moves to world x `endX` in `seconds`, at constant speed.
    void WalkTo(float endX, float seconds);
    /// Plays an animation on track 0.
    void PlayAnim(const std::string& name, bool loop, float timeScale = 1);

protected:
    void Awake() override;

private:
    eng::TweenHandle walk_;
};

} // namespace game
