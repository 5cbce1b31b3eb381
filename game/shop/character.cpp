/*
 * Runs the shop's customer: sets the rig and skin of a boy or girl, puts up a request for a
 * garment kind, and moves the child by wandering, by dragging or out of the door. The walk target
 * lives in the scene script; Wander sets it, Walk and Stop switch the animation, and Stop starts
 * the timer for the next walk. When backTotheDoor is set, Stop finishes the walk out instead and
 * starts no timer. A drag holds off target changes until a delay after the release.
 */
#include "game/shop/character.h"

#include <cmath>
#include <iterator>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/tween/tweens.h"
#include "game/character/character_prefabs.h"
#include "game/core/game_data_state.h"
#include "game/shop/shop_scene_script.h"

namespace game {

void Character::Start() {
    limit = ShopSceneScript::ScreenLimit();
    UpdateDrawOrder();
}

void Character::Update() {
    if (onWalk) UpdateDrawOrder();
}

void Character::SetCharacter(CharacterType type, int skinNumber) {
    eng::SkeletonAnimation* anim = skeletonAnim.get();
    if (anim) {
        // A boy and a girl are different rigs: change the skeleton when the kind changes.
        const std::string& rig = type == CharacterType::babyBoy ? boyRig : girlRig;
        // The rig is loaded when none is valid yet, when the kind changes or when the rig name
        // differs. Clearing currentAnim matters because PlayAnim skips a name it already holds,
        // and the new skeleton would then get no idle. After a failed load loadedRig_ keeps its
        // old value.
        if (!anim->valid() || type != sex || loadedRig_ != rig) {
            if (auto data = LoadChildRig(rig); data && anim->Initialize(data)) {
                loadedRig_ = rig;
                currentAnim.clear();
            }
        }
        if (anim->valid()) {
            const std::string skin =
                std::string(type == CharacterType::babyBoy ? "boy" : "girl") + std::to_string(skinNumber);
            eng::Skeleton* skeleton = anim->skeleton();
            if (!skeleton->SetSkin(skin)) eng::Log::Warning("shop: the customer's rig has no skin %s", skin.c_str());
            skeleton->SetSlotsToSetupPose();
            skeleton->UpdateWorldTransform();
            if (currentAnim.empty()) PlayAnim(kIdle);
        }
    }
    // This has to come before the calls below: UpdateDrawOrder picks the interior's bands by sex,
    // and SetRequest picks the garment dictionary by it.
    sex = type;
    UpdateDrawOrder();
    if (!shopSceneScript || !shopSceneScript->backTotheDoor) OnRequest();
}

void Character::PlayAnim(const std::string& name) {
    if (name == currentAnim) return;
    currentAnim = name;
    eng::SkeletonAnimation* anim = skeletonAnim.get();
    if (!anim || !anim->valid()) return;
    anim->state()->ClearTracks();
    anim->state()->SetAnimation(0, name, true);
}

float Character::GetTimeAnim(const std::string& name) const {
    eng::SkeletonAnimation* anim = skeletonAnim.get();
    return anim && anim->valid() ? anim->skeleton()->data().AnimationDuration(name) : 0.0f;
}

void Character::Walk(eng::Transform*) {
    onWalk = true;
    PlayAnim(shopSceneScript && shopSceneScript->backTotheDoor ? kWalkSad : kWalkHappy);
}

void Character::CheckFace(eng::Vec2 point) {
    eng::Transform* t = transform();
    eng::Vec3 s = t->localScale();
    // The absolute value keeps the size and drops the old facing: a scale of -0.5 becomes 0.5 for
    // a point to the right. A point at the same x counts as right.
    s.x = std::abs(s.x) * (point.x < t->position().x ? -1.0f : 1.0f);
    t->SetLocalScale(s);
}

void Character::Stop() {
    if (shopSceneScript && shopSceneScript->backTotheDoor) {
        // Sent away: no idle over the disappointed pose, and the door lies beyond the floor's grid, so the
        // walker stops a cell short of it; the child finishes the walk out in a straight line.
        FinishWalkOut();
        // Leaving here skips the wander timer, and onWalk stays true until FinishWalkOut clears
        // it, so Update keeps the draw order current on the way out.
        return;
    }
    onWalk = false;
    PlayAnim(kIdle);
    StartWanderTimer();
}

void Character::FinishWalkOut() {
    eng::Transform* goal = shopSceneScript ? shopSceneScript->target.get() : nullptr;
    const eng::Vec3 here = transform()->position();
    const eng::Vec2 to = goal ? goal->position().xy() : here.xy();
    const float distance = eng::Vec2::Distance(here.xy(), to);
    // Without a goal the distance is 0 and the walk ends here. The speed check also guards the
    // division below, where 3 units at a walkOutSpeed of 1.5 give a duration of 2.
    if (distance < 1e-4f || walkOutSpeed <= 0) {
        onWalk = false;
        return;
    }
    CheckFace(to);
    eng::Tweens::Move(transform(), {to.x, to.y, to.y * 0.1f - 5.0f}, distance / walkOutSpeed)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this] { onWalk = false; });
}

void Character::StartWanderTimer() {
    StopRoutine(wander_);
    wander_ = Invoke(timeAuto, [this] { Wander(); });
}

void Character::Wander() {
    if (!shopSceneScript) return;
    const float w = float(eng::Input::screenWidth()), h = float(eng::Input::screenHeight());
    const float m = ShopSceneScript::kScreenMargin;
    const float x = eng::Random::Float(w * m, w * (1 - m));
    const float y = eng::Random::Float(h * m, h * (1 - m));
    shopSceneScript->SetTarget(ShopSceneScript::ScreenToWorld({x, y}).xy());
}

void Character::OnRequest() {
    SetRequest();
    StopRoutine(showRequest_);
    showRequest_ = Invoke(kRequestDelay, [this] {
        if (eng::SpriteRenderer* bubble = request.get()) bubble->gameObject()->SetActive(true);
    });
}

void Character::OffRequest() {
    // A bubble still waiting for its delay is cancelled too, or it would appear after being
    // hidden.
    StopRoutine(showRequest_);
    if (eng::SpriteRenderer* bubble = request.get()) bubble->gameObject()->SetActive(false);
}

void Character::SetRequest() {
    const bool boy = sex == CharacterType::babyBoy;
    if (eng::SpriteRenderer* bubble = request.get()) bubble->sprite = sp_Talk[boy ? 0 : 1];
    const auto& kinds = boy ? boyItemSpriteDict : girlItemSpriteDict;
    // With no kinds to draw from, the garment selected earlier and the icon stay as they were;
    // only the bubble's picture has changed.
    if (kinds.empty()) return;
    auto it = kinds.begin();
    std::advance(it, eng::Random::Index(int(kinds.size())));
    // The request names a garment kind; which garment of it is chosen later, in the choose-model scene.
    GameDataState::SelectGarment(it->first, GameDataState::currentSelectedClothesItemIndex);
    if (eng::SpriteRenderer* icon = iconRequest.get()) icon->sprite = it->second;
}

void Character::UpdateDrawOrder() {
    eng::SkeletonAnimation* anim = skeletonAnim.get();
    if (!anim || !shopSceneScript || !shopSceneScript->layout) return;
    anim->sortingOrder = shopSceneScript->layout->Interior(sex).sortingBands.OrderAt(transform()->position().y);
}

eng::Vec2 Character::HalfWidthLimits() const {
    const eng::BoxCollider2D* collider = box.get();
    // The scale is taken without its sign because CheckFace can turn x negative. A width of 2 and
    // a limit.x of 9 give -8 to 8; without a collider the range is -9 to 9.
    const float width = collider ? collider->size.x * std::abs(transform()->lossyScale().x) : 0.0f;
    return {width * 0.5f - limit.x, limit.x - width * 0.5f};
}

void Character::OnPointerDown(eng::PointerEventData& eventData) {
    ShopSceneScript* scene = shopSceneScript.get();
    if (!canDrag || !scene) return;
    dragging_ = true;
    scene->canDragCharacter = false;
    scene->canChangeTarget = false;
    // A timer left from an earlier release would otherwise allow target changes again in the
    // middle of this drag.
    StopRoutine(reenable_);
    const eng::Vec3 pointer = ShopSceneScript::ScreenToWorld(eventData.position);
    const eng::Vec3 here = transform()->localPosition();
    offset = here - pointer;
    // Held by the finger: the walker's target stays where the child is, so it stops walking away.
    if (eng::Transform* goal = scene->target.get()) goal->SetPosition({here.x, here.y, 0});
}

void Character::OnDrag(eng::PointerEventData& eventData) {
    ShopSceneScript* scene = shopSceneScript.get();
    if (!canDrag || !dragging_ || !scene) return;
    const eng::Vec3 pointer = ShopSceneScript::ScreenToWorld(eventData.position);
    eng::Vec3 p = scene->CheckDragCharacter(transform()->localPosition(), pointer + offset);
    const eng::Vec2 xRange = HalfWidthLimits();
    const float soleTop = scene->layout ? scene->layout->floor.soleTop : 2.4f;
    p.x = eng::Mathf::Clamp(p.x, xRange.x, xRange.y);
    p.y = eng::Mathf::Clamp(p.y, -limit.y, soleTop);
    p.z = (pointer.y + offset.y) * 0.1f - 5.0f;
    transform()->SetLocalPosition(p);
    UpdateDrawOrder();
}

void Character::OnPointerUp(eng::PointerEventData& eventData) {
    ShopSceneScript* scene = shopSceneScript.get();
    // canDrag is not asked here, so a drag already begun still ends properly and gives the scene
    // its flag back when dragging was switched off meanwhile.
    if (!dragging_ || !scene) return;
    dragging_ = false;
    scene->canDragCharacter = true;
    const eng::Vec3 pointer = ShopSceneScript::ScreenToWorld(eventData.position);
    if (eng::Transform* goal = scene->target.get()) goal->SetPosition({pointer.x + offset.x, pointer.y + offset.y, 0});
    StopRoutine(reenable_);
    reenable_ = Invoke(ShopSceneScript::kReenableDelay, [this] {
        if (shopSceneScript) shopSceneScript->canChangeTarget = true;
        StartWanderTimer();
    });
}

} // namespace game
