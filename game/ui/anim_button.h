#pragma once
// AnimButton: draws the eye to a button with an endless move and/or scale animation. When it starts it
// waits, frame by frame, until the button on its object is usable, then starts the animations it has on;
// each one starts itself again when it completes, so it runs for as long as the object lives.
//
//     auto* anim = next->AddComponent<AnimButton>();
//     anim->isScale = true;                       // grow to 1.2 and back, forever
//     anim->repeatScale = 2;
//     anim->loopTypeScale = eng::LoopType::Yoyo;
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace game {

class AnimButton : public eng::Behaviour {
public:
    bool isMove = false;
    /// The anchored position moved to.
    eng::Vec2 toMoveVec{};
    float timeMove = 1;
    float timeDelayMove = 0;
    int repeatMove = 1;
    eng::LoopType loopTypeMove = eng::LoopType::Restart;

    bool isScale = false;
    eng::Vec3 toScaleVec{1.2f, 1.2f, 1};
    float timeScale = 1;
    float timeDelayScale = 0;
    int repeatScale = 1;
    eng::LoopType loopTypeScale = eng::LoopType::Restart;

protected:
    void Start() override;

private:
    eng::Routine WaitUntilUsable();
    void Move();
    void ScaleUp();
    eng::TweenHandle moveTween_;
    eng::TweenHandle scaleTween_;
};

} // namespace game
