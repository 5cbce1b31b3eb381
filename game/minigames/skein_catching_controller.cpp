/*
 * Runs one round from a clock that counts up in Update while isCounting holds. Three due times on
 * that clock, one per kind of skein, lead to SpawnSkein, which drops a body whose gravity depends
 * on the clock. Contacts come back as CatchSkein, which raises the count and gives the bonus by
 * the skein's name, or as LosingHeart, which at zero hearts opens the end screen and stops the
 * clock. The count sets both the pace of normal skeins and whether the round is won.
 */
#include "game/minigames/skein_catching_controller.h"

#include <string>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/minigames/mini_game_end_screen.h"
#include "game/minigames/move_basket.h"

namespace game {
namespace {

constexpr int kSpawnLeft = -7;
constexpr int kSpawnRight = 6;
constexpr int kSpawnLow = 8;
constexpr int kSpawnHigh = 9;
constexpr int kSpecialStepMin = 10;
constexpr int kSpecialStepMax = 14;
constexpr int kFasterAt = 20;
constexpr int kFastestAt = 40;
constexpr float kFasterStep = 0.4f;
constexpr float kFastestStep = 0.25f;

} // namespace

void SkeinCatchingController::Awake() {
    // The first live controller keeps the slot; OnDestroy clears it only for that owner, so
    // destroying a second controller leaves the pointer in place.
    if (!instances) instances = this;
    if (GameManager::instance) GameManager::instance->HideLoadingScene();
}

void SkeinCatchingController::OnDestroy() {
    if (instances == this) instances = nullptr;
}

void SkeinCatchingController::Start() {
    isCounting = true;
    isDrag = true;
    heart = kMaxHearts;
    timeCountDown = 0;
    SetGroupHeart(heart);
    if (SoundController::instance) SoundController::instance->PlaySoundBGMinigame(TypeSound::background_minigame_1);
}

void SkeinCatchingController::Update() {
    if (isCounting) {
        timeCountDown += eng::Time::deltaTime;
        // The step is added to the due time, not to the clock, so late frames do not stretch the
        // pace: 0.75, 1.55, 2.35. Each schedule spawns at most one skein a frame.
        if (timeToCreatSkein <= timeCountDown) {
            StartCreateSkein();
            timeToCreatSkein += stepTimeToCreatSkein;
        }
        if (timeCountDown >= timeToCreatSkeinSpecial) {
            StartCreateSkeinSpecial();
            // SpawnSkein has drawn a new step by now, so this adds the fresh one; if the spawn was
            // refused at the limit of 30, the previous step is used again.
            timeToCreatSkeinSpecial += stepTimeToCreatSkeinSpecial;
        }
        if (timeCountDown >= timeToCreatSkeinHeart) {
            StartCreateSkeinHeart();
            timeToCreatSkeinHeart += stepTimeToCreatSkeinHeart;
        }
    }
    if (eng::Text* text = statusText.get())
        text->SetText(std::to_string(statusCount) + "/" + std::to_string(kWinCount));
}

float SkeinCatchingController::GravityScaleAt(SkeinKind kind, float time, float templateScale) {
    const bool normal = kind == SkeinKind::Normal;
    // The comparisons are strict, so exactly 20 reaches the last return and exactly 40 still
    // counts as the middle stage: a special skein gets 0.8 at 15 s, 2 at 40 s and 3 at 41 s.
    if (time < 20) return 0.8f;
    if (time > 40) return normal ? 1.5f : 3.0f;
    if (time > 20) return normal ? 1.0f : 2.0f;
    return templateScale;
}

const char* SkeinCatchingController::SkeinName(SkeinKind kind) {
    switch (kind) {
    case SkeinKind::Special:
        return "skein special";
    case SkeinKind::Heart:
        return "skein heart";
    case SkeinKind::Normal:
        break;
    }
    return "skein";
}

eng::GameObject* SkeinCatchingController::SpawnSkein(SkeinKind kind) {
    eng::Transform* parent = skeinParent.get();
    // A full sky drops the skein rather than delaying it, as Update moves the due time on
    // regardless. The limit counts the parent's children, so nothing else may live under it.
    if (!parent || parent->childCount() >= kMaxSkeins) return nullptr;
    const SkeinTemplate& base =
        kind == SkeinKind::Special ? specialSkein : (kind == SkeinKind::Heart ? heartSkein : normalSkein);
    eng::GameObject* skein = eng::GameObject::Create(SkeinName(kind), parent);
    skein->tag = kSkeinTag;
    const int x = eng::Random::Int(kSpawnLeft, kSpawnRight);
    const int y = eng::Random::Int(kSpawnLow, kSpawnHigh);
    skein->transform()->SetPosition({float(x), float(y), 0});
    auto* look = skein->AddComponent<eng::SpriteRenderer>();
    look->sprite = base.sprite;
    if (kind == SkeinKind::Normal && !skeinSprites.empty())
        look->sprite = skeinSprites[size_t(eng::Random::Index(int(skeinSprites.size())))];
    look->sortingOrder = base.sortingOrder;
    auto* body = skein->AddComponent<eng::Rigidbody2D>();
    body->gravityScale = GravityScaleAt(kind, timeCountDown, base.gravityScale);
    auto* collider = skein->AddComponent<eng::CircleCollider2D>();
    collider->radius = base.radius;
    collider->isTrigger = true;
    if (kind == SkeinKind::Special)
        stepTimeToCreatSkeinSpecial = float(eng::Random::Int(kSpecialStepMin, kSpecialStepMax));
    else if (kind == SkeinKind::Heart)
        stepTimeToCreatSkeinHeart = float(eng::Random::Int(kSpecialStepMin, kSpecialStepMax));
    return skein;
}

void SkeinCatchingController::StopCreateSkein() {
    isCounting = false;
}

void SkeinCatchingController::CatchSkein(const eng::GameObject& skein) {
    ++statusCount;
    if (skein.name == SkeinName(SkeinKind::Heart)) AddHeart();
    if (skein.name == SkeinName(SkeinKind::Special)) SpecialBasket();
    if (statusCount == kFasterAt) ChangeStepTimeToCreaSkein(kFasterStep);
    if (statusCount == kFastestAt) ChangeStepTimeToCreaSkein(kFastestStep);
    SoundController::Play(TypeSound::hung_cuon_chi);
}

void SkeinCatchingController::SpecialBasket() {
    eng::GameObject* go = basket.get();
    if (!go) return;
    // Cancels the pending shrink so that a second catch restarts the full time: caught at 0 s and
    // 3 s, the basket shrinks at 8 s, not 5 s.
    StopRoutine(shrink_);
    eng::Transform* t = go->transform();
    eng::Tweens::Kill(t);
    eng::Tweens::Scale(t, kSpecialScale, kScaleSeconds);
    shrink_ = Invoke(kSpecialSeconds, [t] {
        eng::Tweens::Kill(t);
        eng::Tweens::Scale(t, 1.0f, kScaleSeconds);
    });
}

void SkeinCatchingController::AddHeart() {
    if (heart <= 0 || heart >= kMaxHearts) return;
    ++heart;
    SetGroupHeart(heart);
}

void SkeinCatchingController::LosingHeart() {
    if (heart <= 0) return;
    --heart;
    if (heart == kMaxHearts - 1 && !startSkeinHeart) {
        startSkeinHeart = true;
        const int r = eng::Random::Int(0, 2);
        // The first heart skein is due r seconds after the loss: 12.5 s with r = 1 gives 13.5 s.
        // The step set next matters only if that spawn is refused, since SpawnSkein draws its own.
        timeToCreatSkeinHeart = timeCountDown + float(r);
        stepTimeToCreatSkeinHeart = float(r);
    }
    SetGroupHeart(heart);
    if (heart == 0) {
        OpenEndGamePopup();
        // Needed when OpenEndGamePopup returns early, for example with no end screen, and so
        // leaves the clock running.
        StopCreateSkein();
    }
}

void SkeinCatchingController::SetGroupHeart(int count) {
    for (size_t i = 0; i < list_heart.size(); ++i)
        if (eng::UIImage* icon = list_heart[i].get()) icon->gameObject()->SetActive(int(i) < count);
}

void SkeinCatchingController::OpenEndGamePopup() {
    MiniGameEndScreen* end = endScreen.get();
    if (!end || !end->Open(statusCount >= kWinCount)) return;
    if (eng::GameObject* go = basket.get())
        if (auto* move = go->GetComponent<MoveBasket>()) move->SetEnabled(false);
    isCounting = false;
    isDrag = false;
}

bool SkeinCatchingController::gameover() const {
    const MiniGameEndScreen* end = endScreen.get();
    return end && end->gameover;
}

bool SkeinCatchingController::wingame() const {
    const MiniGameEndScreen* end = endScreen.get();
    return end && end->wingame;
}

} // namespace game
