#pragma once
// SkeletonSystem: the player loop's "skeleton" system (LoopPhase::Animation, after Update and the tweens,
// before LateUpdate). Every enabled SkeletonAnimation and SkeletonGraphic registers itself while it is active
// and enabled; each frame the system advances its animation state by Time::deltaTime, poses its skeleton and
// updates the world transforms. An inactive or disabled component is skipped and keeps its state.
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"

namespace eng {

/// What the system updates each frame.
class SkeletonUpdatable {
public:
    virtual ~SkeletonUpdatable() = default;
    /// Advances by `deltaTime` seconds (scaled time) and poses the skeleton.
    virtual void SkeletonUpdate(float deltaTime) = 0;
};

class SkeletonSystem {
public:
    /// Adds the loop system if it is not there yet (components call it when enabled).
    static void Install();
    static void Add(SkeletonUpdatable* item);
    static void Remove(SkeletonUpdatable* item);
    /// Updates every registered component (what the loop system runs).
    static void UpdateAll(float deltaTime);
    static size_t count();
};

/// A skeleton and the animation state that moves it: what both skeleton components hold.
class SkeletonPlayer {
public:
    /// Makes a new skeleton (setup pose, world transforms updated) and state; false for null data.
    bool Initialize(std::shared_ptr<const SkeletonData> data, float defaultMix);
    bool valid() const { return skeleton_ != nullptr; }
    Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() const { return state_.get(); }
    AnimationStateData* stateData() const { return stateData_.get(); }
    /// Advances the state and the skeleton's physics clock, applies the state, calls afterApply (where a component lets
    /// the game change local values), and updates world transforms.
    template <class AfterApply> void Advance(float deltaTime, AfterApply&& afterApply) {
        if (!skeleton_) return;
        state_->Update(deltaTime);
        skeleton_->Update(deltaTime); // the physics clock
        state_->Apply(*skeleton_);
        afterApply();
        skeleton_->UpdateWorldTransform();
    }

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::shared_ptr<AnimationStateData> stateData_;
    std::unique_ptr<AnimationState> state_;
};

/// What SkeletonAnimation and SkeletonGraphic share: the player, its speed and default mix, the two events
/// around the pose, and the step the skeleton system runs. `Self` is the component (the events pass it).
template <class Self> class SkeletonDriver : public SkeletonUpdatable {
public:
    bool valid() const { return player_.valid(); }
    Skeleton* skeleton() const { return player_.skeleton(); }
    AnimationState* state() const { return player_.state(); }
    AnimationStateData* stateData() const { return player_.stateData(); }

    /// Mix used between animations without one of their own (applied at Initialize).
    float defaultMix = 0.0f;
    /// Multiplies this skeleton's animation speed (0 pauses it).
    float timeScale = 1.0f;

    /// After the state posed the bones, before world transforms: set bone values here to override animation.
    Event<Self&> UpdateLocal;
    /// After world transforms are made.
    Event<Self&> UpdateWorld;

protected:
    /// A new skeleton and state for `data`; false for null data.
    bool InitializePlayer(std::shared_ptr<const SkeletonData> data) {
        return player_.Initialize(std::move(data), defaultMix);
    }
    /// Advances and poses the skeleton with both events; false (nothing done) without a skeleton.
    bool Step(float deltaTime) {
        if (!player_.valid()) return false;
        Self& self = static_cast<Self&>(*this);
        player_.Advance(deltaTime * timeScale, [&] {
            if (!UpdateLocal.Empty()) UpdateLocal.Invoke(self);
        });
        if (!UpdateWorld.Empty()) UpdateWorld.Invoke(self);
        return true;
    }

    SkeletonPlayer player_;
};

} // namespace eng
