/*
 * Places the speech bubble beside the child and passes a press on it to the shop scene. Enabling
 * places it at once and, in tutorial mode, starts the hand's endless bob; LateUpdate repeats the
 * placement, and disabling ends the bob. Each placement starts afresh from the child's position,
 * so the offsets never add up over frames.
 */
#include "game/shop/character_request.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/sound_controller.h"
#include "game/shop/shop_scene_script.h"

namespace game {

void CharacterRequest::Follow() {
    const eng::Transform* child = targetFollow.get();
    if (!child) return;
    const eng::Vec3 at = child->position();
    eng::Vec3 p = at + offset[0];
    const bool mirrored = at.x >= kMirrorFromX;
    if (mirrored) p = p + offset[1];
    if (at.y >= kLowerFromY) p = p + offset[2];
    // Keeps the bubble's centre at least halfHeight below the top edge: with 1.15 and a limit of
    // 5, y ends at 3.85 or lower.
    p.y = std::min(p.y, ShopSceneScript::ScreenLimit().y - halfHeight);
    transform()->SetPosition(p);
    const eng::Vec3 s = transform()->localScale();
    // The absolute value makes the sign depend on the side alone; negating the current scale would
    // flip the bubble on every call.
    transform()->SetLocalScale({mirrored ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
    if (eng::Transform* i = icon.get()) {
        const eng::Vec3 is = i->localScale();
        i->SetLocalScale({mirrored ? -std::abs(is.x) : std::abs(is.x), is.y, is.z});
    }
}

void CharacterRequest::OnEnable() {
    Follow();
    eng::GameObject* hand = handGuide.get();
    if (!hand) return;
    const bool guided = GameDataState::instance && GameDataState::instance->IsOnTutorialMode;
    hand->SetActive(guided);
    if (!guided) return;
    eng::Transform* t = hand->transform();
    // The rest position is read only once: disabling can stop the bob midway, and reading it again
    // then would let the hand drift.
    if (!handRestKnown_) {
        handRest_ = t->localPosition();
        handRestKnown_ = true;
    }
    t->SetLocalPosition(handRest_);
    // The fingertip is the hand's top-left corner: bob up and to the left, towards what it points at.
    eng::Tweens::LocalMove(t, handRest_ + eng::Vec3{-kHandBob, kHandBob, 0}, kHandBobTime)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
}

void CharacterRequest::OnDisable() {
    if (eng::GameObject* hand = handGuide.get()) eng::Tweens::Kill(hand->transform());
}

void CharacterRequest::LateUpdate() {
    Follow();
}

void CharacterRequest::OnPointerDown(eng::PointerEventData&) {
    GameLogger::LogButtonGame("ChooseCharacter");
    SoundController::Play(TypeSound::button);
    if (ShopSceneScript* scene = shopSceneScript.get()) scene->NextScene();
}

} // namespace game
