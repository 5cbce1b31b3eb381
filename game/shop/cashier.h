#pragma once
// Cashier: one of the two shop keepers (the object named "Tailor" or "Cashier"), on its own rig. It idles
// by itself, alternating its two idle animations at random; a tap plays one of its animPlay animations,
// drawn at random; a drag moves it about the floor (no further than the screen's edges and the foot of the
// back wall) and it draws in front of or behind the furniture by the height of its feet. The scene script
// reads the pointer and calls OnDown, OnDrag, OnUp and Click.
#include <array>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/scene/behaviour.h"
#include "game/character/character_anim_name.h"

namespace eng {
class BoxCollider2D;
class SkeletonAnimation;
} // namespace eng

namespace game {

class ShopSceneScript;

class Cashier : public eng::Behaviour {
public:
    eng::Ref<ShopSceneScript> shopSceneScript;
    /// The animations a tap plays, one drawn at random.
    std::vector<AnimEnum> animPlay;
    eng::Ref<eng::SkeletonAnimation> animation;
    /// The world point of the screen's top-right corner (set when it starts).
    eng::Vec2 limit{};
    eng::Vec3 offset{};
    bool canDrag = true;
    eng::Ref<eng::BoxCollider2D> box;
    /// The two idles: [0] on a draw of 50 or more out of 0..99, else [1].
    std::array<std::string, 2> idleAnimations{"chu_quan/idle", "chu_quan/idle2"};

    /// Plays one of animPlay, drawn uniformly.
    void Click();
    /// A press on the keeper at the pointer's world point: target changes are off until the release.
    void OnDown(eng::Vec3 pointerWorld);
    /// The pointer moved while pressed: follows it within the limits (stays put until it moves).
    void OnDrag(eng::Vec3 pointerWorld);
    /// The release: target changes come back kReenableDelay seconds later.
    void OnUp();
    /// Plays an animation once, then an idle when it ends (cancelling a pending idle).
    void PlayAnimation(const std::string& name);
    /// The sorting order of the skeleton by the height of its feet (the player's chosen kind's bands).
    void UpdateDrawOrder();

protected:
    void Start() override;

private:
    void Idle();

    eng::RoutineHandle idle_{};
    eng::RoutineHandle reenable_{};
    eng::Vec3 pressPointer_{};
};

} // namespace game
