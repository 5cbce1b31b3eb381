/*
 * Runs a driving round in which the road slides past while the player drags a delivery car through
 * rows of traffic. The controller watches the road's x and, at each threshold, takes a row from
 * the pool, places it ahead as a child of the road and deals cars into it. A row moves by itself
 * until it passes the recycle point, then switches itself off, which is what returns it to the
 * pool. The first trigger contact ends the round; isDrag makes sure later ones are ignored.
 */
#include "game/minigames/car_delivery_controller.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/minigames/mini_game_end_screen.h"

namespace game {

// ---- traffic ----

void TrafficCar::SetSkin(const std::string& name) {
    // skinSprites runs parallel to kSkins. An unknown name changes nothing; a known one without a
    // sprite still updates skin but keeps the old picture.
    for (size_t i = 0; i < std::size(kSkins); ++i) {
        if (name != kSkins[i]) continue;
        skin = name;
        if (eng::SpriteRenderer* renderer = look.get(); renderer && i < skinSprites.size())
            renderer->sprite = skinSprites[i];
        return;
    }
}

void TrafficCar::SetToSetupPose() {
    transform()->SetLocalRotation(0);
}

void RandomCar::RandomCars(int count) {
    const int places = int(list_car.size());
    // The cap is what lets the loop below end: places must be distinct, so asking for more than
    // exist would draw forever. With no places the loop is skipped.
    count = std::min(count, places);
    dealt_.clear();
    while (int(dealt_.size()) < count) {
        // Places are numbered from 1, hence the k - 1 below. For two cars, the draws 2, 2, 1 keep
        // 2, reject the repeat and finish with 1.
        const int k = eng::Random::Int(1, places);
        if (std::find(dealt_.begin(), dealt_.end(), k) != dealt_.end()) continue; // drawn before: draw again
        dealt_.push_back(k);
        if (TrafficCar* traffic = list_car[size_t(k - 1)].get()) {
            traffic->gameObject()->SetActive(true);
            traffic->SetSkin(TrafficCar::kSkins[eng::Random::Index(int(std::size(TrafficCar::kSkins)))]);
            traffic->SetToSetupPose();
        }
    }
    move = true;
    RandomSpeed();
}

void RandomCar::RandomSpeed() {
    speed = float(eng::Random::Int(150, 169));
}

void RandomCar::ResetLine() {
    // RandomCars only switches cars on, so the old ones have to be off before the row is dealt
    // again. Switching off the row itself marks it as free for InsLine.
    move = false;
    for (const eng::Ref<TrafficCar>& ref : list_car)
        if (TrafficCar* traffic = ref.get()) traffic->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

void RandomCar::Update() {
    const CarDeliveryController* game = CarDeliveryController::instances;
    const float roadX = game ? game->RoadX() : 0;
    // The row is a child of the road, so its own x plus the road's x tells how far it has come
    // past the player.
    if (transform()->localPosition().x + roadX <= kRecycleAt) {
        ResetLine();
        return;
    }
    if (!move) return;
    eng::Vec3 at = transform()->localPosition();
    at.x += speed * eng::Time::deltaTime;
    transform()->SetLocalPosition(at);
}

RandomCar* CarLineController::InsLine(eng::Transform* parent) {
    // An inactive row is a free one. The caller has to activate what it gets, or the next call
    // hands out the same row again.
    for (const eng::Ref<RandomCar>& ref : list_LineCar)
        if (RandomCar* row = ref.get(); row && !row->gameObject()->activeSelf()) return row;
    if (!lineCar_Preb) return nullptr;
    RandomCar* row = lineCar_Preb(parent);
    if (row) list_LineCar.push_back(row);
    return row;
}

// ---- the game ----

void CarDeliveryController::Awake() {
    if (!instances) instances = this;
    if (GameManager::instance) GameManager::instance->HideLoadingScene();
}

void CarDeliveryController::OnDestroy() {
    // Awake lets the first controller keep the slot, so a second one being destroyed must not
    // clear it.
    if (instances == this) instances = nullptr;
}

void CarDeliveryController::Start() {
    isDrag = true;
    if (eng::Transform* road = bg.get()) {
        // The road is placed before the tween is created, so that the slide starts from bg_posX.
        // Linear easing keeps the scrolling even.
        road->SetLocalPosition({bg_posX, 0, 0});
        eng::Tweens::LocalMoveX(road, 0, carSpeed).SetEase(eng::Ease::Linear);
    }
    InsLineCar();
    if (SoundController::instance) SoundController::instance->PlaySoundBGMinigame(TypeSound::background_duaxe);
}

float CarDeliveryController::RoadX() const {
    const eng::Transform* road = bg.get();
    return road ? road->localPosition().x : 0;
}

void CarDeliveryController::Update() {
    const float x = RoadX();
    if (x < bg_posX - bg_posX_gen_LineCar) {
        // The threshold moves on before the row is made, and InsLineCar takes the step off again.
        // With threshold 800 and step 400 it becomes 1200, and the row lands at 1200 - 400 + 1000
        // = 1800.
        bg_posX_gen_LineCar += step_bg_gen_LineCar;
        InsLineCar();
    }
    if (x < bg_posX - bg_poxX_increase_number_in_line) {
        bg_poxX_increase_number_in_line += step_poxX_increase_number_in_line;
        // Takes effect once: rows dealt from now on hold two cars and come every 400 units. Later
        // crossings only move the threshold.
        if (number_in_line <= 1) {
            number_in_line = 2;
            step_bg_gen_LineCar = 400;
        }
    }
}

RandomCar* CarDeliveryController::InsLineCar() {
    const float p = bg_posX_gen_LineCar - step_bg_gen_LineCar + 1000;
    CarLineController* pool = carLineController.get();
    // Tested before the pool is asked, so no row is taken near the end of the road.
    if (p > kRowLimit || !pool) return nullptr;
    RandomCar* row = pool->InsLine(bg.get());
    if (!row) return nullptr;
    row->gameObject()->SetActive(true);
    row->transform()->SetLocalPosition({p, 0, 0});
    row->RandomCars(number_in_line);
    return row;
}

void CarDeliveryController::OpenEndGamePopup(bool won) {
    if (!isDrag) return; // only the first contact counts
    isDrag = false;
    if (!won) SoundController::Play(TypeSound::xe_dam);
    if (MiniGameEndScreen* end = endScreen.get()) end->Open(won);
    if (eng::GameObject* go = car.get()) {
        // Dragging is switched off first; otherwise the pointer could pull the car away from its
        // drive-off tween.
        if (auto* movement = go->GetComponent<CarMovement>()) movement->SetEnabled(false);
        if (won)
            eng::Tweens::MoveX(go->transform(), go->transform()->position().x + kDriveOff * kRoadUnit, kDriveOffSeconds)
                .SetEase(eng::Ease::InQuad);
    }
    // Stops only the road. Traffic rows keep moving at their own speed, since their Update does
    // not look at isDrag.
    if (eng::Transform* road = bg.get()) eng::Tweens::Kill(road);
}

bool CarDeliveryController::gameover() const {
    const MiniGameEndScreen* end = endScreen.get();
    return end && end->gameover;
}

bool CarDeliveryController::wingame() const {
    const MiniGameEndScreen* end = endScreen.get();
    return end && end->wingame;
}

// ---- the delivery car ----

void CarMovement::Update() {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vec2 pointer = eng::Input::pointerPosition();
    const eng::Vec3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, screenPoint});
    // Remembers the gap between car and finger, so the car does not jump on touch. Car at (2, 1)
    // pressed at (5, 3) gives (-3, -2); dragging to (6, 4) puts it at (3, 2).
    if (eng::Input::GetPointerDown()) offset = transform()->position() - eng::Vec3{world.x, world.y, 0};
    if (!eng::Input::GetPointer()) return;
    // Only y is limited, and limit_Y_min must not exceed limit_Y_max, as std::clamp requires.
    const float y = std::clamp(world.y + offset.y, limit_Y_min, limit_Y_max);
    transform()->SetPosition({world.x + offset.x, y, 0});
}

void CarCheck::OnTriggerEnter2D(eng::Collider2D& other) {
    // The finish tag wins; contact with a trigger of any other tag loses.
    if (CarDeliveryController* game = CarDeliveryController::instances)
        game->OpenEndGamePopup(other.gameObject()->CompareTag(CarDeliveryController::kFinishTag));
}

} // namespace game
