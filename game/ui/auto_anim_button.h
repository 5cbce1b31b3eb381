#pragma once
// AutoAnimButton: an endless gentle scale punch that says "press me", switched on and off by the scene.
// The punch is tagged with kPunchId, and OffDOPunch stops every tween with that tag (all such buttons).
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Transform;
}

namespace game {

class AutoAnimButton : public eng::Behaviour {
public:
    static constexpr int kPunchId = 1;
    /// Scale every button rests at once its punch is stopped.
    static constexpr float kRestScale = 0.8f;

    /// The transform that punches; its own object's when unset.
    eng::Ref<eng::Transform> selfTransform;

    /// Starts the endless punch: scale (0.1, 0.1, 0) over 1 s, vibrato 2, elasticity 1.
    void DOPunch();
    /// Stops every tween tagged kPunchId and sets this button's scale to kRestScale.
    void OffDOPunch();

private:
    eng::Transform* Target() const;
};

} // namespace game
