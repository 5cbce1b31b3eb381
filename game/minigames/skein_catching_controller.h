#pragma once
// SkeinCatchingController: the skein-catching game. Skeins of yarn fall from above the screen (dynamic Box2D
// bodies with trigger colliders tagged "Skein"); the player drags the basket along the bottom to catch them.
// A normal skein comes at 0.75 s and then every 0.8 s (0.4 s from the 20th catch, 0.25 s from the 40th), a
// special one (the basket grows to 1.5 for 5 s) from 10 s on every 10 to 14 s, and a heart skein (gives a
// lost heart back) only once the first heart has been lost. Skeins fall faster as time goes on; at most 30
// are in the air. Each skein that reaches the floor costs one of three hearts; when the last is gone the game
// ends, won with 30 catches or more (MiniGameEndScreen).
//
//     SkeinCatchingController::instances->StartCreateSkein();     // one more normal skein now
//     SkeinCatchingController::instances->LosingHeart();
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class GameObject;
class Sprite;
class Text;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class MiniGameEndScreen;
class MoveBasket;

enum class SkeinKind { Normal, Special, Heart };

/// What a spawned skein is made from: its look, collider and the gravity scale it keeps at t = 20 exactly.
struct SkeinTemplate {
    std::shared_ptr<eng::Sprite> sprite;
    float radius = 0.5f;
    float gravityScale = 1.0f;
    int sortingOrder = 5;
};

class SkeinCatchingController : public eng::Behaviour {
public:
    static constexpr const char* kSceneName = "SkeinCatching";
    static constexpr const char* kSkeinTag = "Skein";
    static constexpr int kMaxSkeins = 30;
    static constexpr int kWinCount = 30;
    static constexpr int kMaxHearts = 3;
    static constexpr float kSpecialScale = 1.5f;
    static constexpr float kSpecialSeconds = 5;
    static constexpr float kScaleSeconds = 0.2f;

    /// The live game (the first one created while none lives).
    static inline SkeinCatchingController* instances = nullptr;

    float timeCountDown = 0;
    bool isCounting = true;
    bool isDrag = true;
    eng::Ref<eng::Text> statusText;
    int statusCount = 0;
    eng::Ref<eng::Transform> skeinParent;
    SkeinTemplate normalSkein;
    SkeinTemplate specialSkein;
    SkeinTemplate heartSkein;
    /// The looks of the normal skein.
    std::vector<std::shared_ptr<eng::Sprite>> skeinSprites;
    eng::Ref<MiniGameEndScreen> endScreen;
    eng::Ref<eng::GameObject> basket;

    float timeToCreatSkein = 0.75f;
    float stepTimeToCreatSkein = 0.8f;
    float timeToCreatSkeinSpecial = 10;
    float stepTimeToCreatSkeinSpecial = 10;
    float timeToCreatSkeinHeart = 999999;
    float stepTimeToCreatSkeinHeart = 10;
    bool startSkeinHeart = false;
    int heart = kMaxHearts;
    std::vector<eng::Ref<eng::UIImage>> list_heart;

    void StartCreateSkein() { SpawnSkein(SkeinKind::Normal); }
    void StartCreateSkeinSpecial() { SpawnSkein(SkeinKind::Special); }
    void StartCreateSkeinHeart() { SpawnSkein(SkeinKind::Heart); }
    /// Spawns one skein of `kind`; nullptr when 30 are already in the air.
    eng::GameObject* SpawnSkein(SkeinKind kind);
    void StopCreateSkein();
    void ChangeStepTimeToCreaSkein(float seconds) { stepTimeToCreatSkein = seconds; }

    /// A skein landed in the basket (the basket's CheckSkein calls it).
    void CatchSkein(const eng::GameObject& skein);
    void SpecialBasket();
    void AddHeart();
    void LosingHeart();
    void SetGroupHeart(int count);
    void OpenEndGamePopup();

    bool gameover() const;
    bool wingame() const;

    /// The gravity scale of a skein of `kind` spawned at `time` (the template's at exactly 20 s).
    static float GravityScaleAt(SkeinKind kind, float time, float templateScale);
    /// The name a spawned skein carries.
    static const char* SkeinName(SkeinKind kind);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::RoutineHandle shrink_;
};

} // namespace game
