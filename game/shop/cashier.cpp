#include "game/shop/cashier.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/shop/shop_scene_script.h"

namespace game {
namespace {

/// An animation that is missing (or has no length) still waits this long before the next idle.
constexpr float kShortestAnimation = 0.5f;

} // namespace

void Cashier::Start() {
    limit = shopSceneScript ? shopSceneScript->FloorLimit() : ShopSceneScript::ScreenLimit();
    UpdateDrawOrder();
    Idle();
}

void Cashier::Click() {
    if (animPlay.empty()) return;
    PlayAnimation(CharacterAnimName::Get(animPlay[size_t(eng::Random::Index(int(animPlay.size())))]));
}

void Cashier::PlayAnimation(const std::string& name) {
    // Without this the idle scheduled for the previous animation would cut the new one short.
    StopRoutine(idle_);
    float duration = 0;
    if (eng::SkeletonAnimation* anim = animation.get(); anim && anim->valid()) {
        anim->state()->SetAnimation(0, name, false);
        duration = anim->skeleton()->data().AnimationDuration(name);
    }
    // A 1.8 s animation idles after 1.8 s, a 0.2 s one after 0.5 s. Without a valid skeleton the
    // duration stays 0, so the loop tries again every 0.5 s.
    idle_ = Invoke(std::max(duration, kShortestAnimation), [this] { Idle(); });
}

void Cashier::Idle() {
    PlayAnimation(eng::Random::Int(0, 99) >= 50 ? idleAnimations[0] : idleAnimations[1]);
}

void Cashier::OnDown(eng::Vec3 pointerWorld) {
    if (!canDrag) return;
    if (ShopSceneScript* scene = shopSceneScript.get()) scene->canChangeTarget = false;
    // A re-enable left over from a release just before would otherwise switch target changes on
    // during this press.
    StopRoutine(reenable_);
    pressPointer_ = pointerWorld;
    // Keeps the grip point: with the keeper at x 3 and the pointer at 2.5 the offset is 0.5, so a
    // pointer at 4 puts the keeper at 4.5.
    offset = transform()->position() - pointerWorld;
}

void Cashier::OnDrag(eng::Vec3 pointerWorld) {
    if (!canDrag) return;
    // Until the pointer moves the keeper stays exactly where it was, so a tap stays a tap.
    if (pointerWorld.x == pressPointer_.x && pointerWorld.y == pressPointer_.y) return;
    const eng::BoxCollider2D* collider = box.get();
    const float width = collider ? collider->size.x * std::abs(transform()->lossyScale().x) : 0.0f;
    const ShopSceneScript* scene = shopSceneScript.get();
    const float soleTop = scene && scene->layout ? scene->layout->floor.soleTop : 2.4f;
    const float wantedY = pointerWorld.y + offset.y;
    // The whole keeper stays inside the walls (a tenth of it used to, which let it leave the room).
    const eng::Vec3 p{eng::Mathf::Clamp(pointerWorld.x + offset.x, 0.5f * width - limit.x, limit.x - 0.5f * width),
                      eng::Mathf::Clamp(wantedY, -limit.y, soleTop), wantedY * 0.1f - 5.0f};
    transform()->SetPosition(p);
    UpdateDrawOrder();
}

// Does not test canDrag, so target changes return even if dragging was switched off during the
// press.
void Cashier::OnUp() {
    StopRoutine(reenable_);
    reenable_ = Invoke(ShopSceneScript::kReenableDelay, [this] {
        if (shopSceneScript) shopSceneScript->canChangeTarget = true;
    });
}

void Cashier::UpdateDrawOrder() {
    eng::SkeletonAnimation* anim = animation.get();
    const ShopSceneScript* scene = shopSceneScript.get();
    if (anim && scene && scene->layout) anim->sortingOrder = scene->Bands().OrderAt(transform()->position().y);
}

} // namespace game
