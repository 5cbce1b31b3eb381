/*
 * Brings the height gauge down by tween or by dragging; both ways end in FinishPull, which snaps
 * it to limit_bot and tells the scene. PullDown sets limit_bot and clears down_, so that the gauge
 * can finish again.
 */
#include "game/workshop/ruler.h"

#include <algorithm>

#include "engine/input/pointer_event_data.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/workshop/measure_scene_script.h"

namespace game {

float Ruler::RestingHeight(CharacterType type, int index) const {
    const auto& table = type == CharacterType::babyBoy ? pos_ruler_boy : pos_ruler_girl;
    return table[std::clamp(index, 0, int(table.size()) - 1)];
}

float Ruler::Height() const {
    return transform()->localPosition().y;
}

void Ruler::SetHeight(float y) {
    eng::Vec3 p = transform()->localPosition();
    p.y = y;
    transform()->SetLocalPosition(p);
}

void Ruler::PullDown(float restingHeight) {
    limit_bot = restingHeight;
    down_ = false;
    pull_.Kill();
    pull_ = eng::Tweens::LocalMoveY(transform(), restingHeight, kPullSeconds)
                .SetEase(eng::Ease::OutQuad)
                .SetTarget(this)
                .OnComplete([this] { FinishPull(); });
}

void Ruler::FinishPull() {
    // A drag and the tween can both get here; down_ lets only the first through, so one pull
    // starts one height count.
    if (down_) return;
    down_ = true;
    canDrag = false;
    pull_.Kill();
    SetHeight(limit_bot);
    if (MeasureSceneScript* scene = measureScene.get()) scene->DonePullRuler();
}

float Ruler::PointerHeight(const eng::PointerEventData& eventData) const {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return Height();
    const eng::Vec3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    const eng::Transform* parent = transform()->parent();
    return parent ? parent->InverseTransformPoint(world).y : world.y;
}

void Ruler::OnPointerDown(eng::PointerEventData& eventData) {
    if (!canDrag) return;
    if (eng::GameObject* hand = handGuide.get()) hand->SetActive(false);
    // Keeps the grabbed spot under the pointer: a gauge at 8.5 and a pointer at 8 give 0.5, so
    // moving the pointer to 7 puts the gauge at 7.5.
    dragOffset_ = Height() - PointerHeight(eventData);
}

void Ruler::OnDrag(eng::PointerEventData& eventData) {
    if (!canDrag) return;
    // A drag may pass limit_bot by up to 1, but FinishPull then sets it back: with limit_bot at
    // 6.64, a drag to 6.2 ends at 6.64.
    const float y = std::clamp(PointerHeight(eventData) + dragOffset_, limit_bot - 1, limit_top);
    SetHeight(y);
    if (y <= limit_bot) FinishPull();
}

} // namespace game
