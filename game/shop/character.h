#pragma once
// Character: the shop's customer, the chosen child on its own skeleton of the child rig (the character
// controller's model stays hidden in the shop). The walker (Unit) on the same object moves it and calls
// Walk, Stop and CheckFace; the child walks happily ("walk_vui"), or sadly ("walk_buon") while it is being
// sent away, stands in "idle" and, after timeAuto seconds of standing, wanders to a random point. It
// shows its request in the speech bubble one second after the request is set. It can be dragged by its
// collider (never into a furniture box, never off the floor), and draws in front of or behind the
// furniture by the height of its feet.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"
#include "game/items/item_types.h"
#include "game/shop/unit.h"

namespace eng {
class BoxCollider2D;
class SkeletonAnimation;
class Sprite;
class SpriteRenderer;
} // namespace eng

namespace game {

class ShopSceneScript;

class Character : public eng::Behaviour,
                  public WalkerBody,
                  public eng::IPointerDownHandler,
                  public eng::IDragHandler,
                  public eng::IPointerUpHandler {
public:
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kWalkHappy = "walk_vui";
    static constexpr const char* kWalkSad = "walk_buon";
    static constexpr const char* kDisappointed = "thatvong";
    /// Seconds from setting the request to showing the bubble.
    static constexpr float kRequestDelay = 1.0f;

    eng::Ref<ShopSceneScript> shopSceneScript;
    eng::Ref<eng::SkeletonAnimation> skeletonAnim;
    CharacterType sex = CharacterType::babyBoy;
    /// The speech bubble and the garment icon inside it.
    eng::Ref<eng::SpriteRenderer> request;
    eng::Ref<eng::SpriteRenderer> iconRequest;
    /// The world point of the screen's top-right corner (set when it starts).
    eng::Vec2 limit{};
    std::string currentAnim;
    /// Bubble pictures: [0] for a boy, [1] for a girl.
    std::array<std::shared_ptr<eng::Sprite>, 2> sp_Talk;
    /// The garment kinds a boy or a girl asks for, with their icons.
    std::map<ResourceItemType, std::shared_ptr<eng::Sprite>> boyItemSpriteDict, girlItemSpriteDict;
    bool onWalk = false;
    eng::Vec3 offset{};
    bool canDrag = true;
    eng::Ref<eng::BoxCollider2D> box;
    float timeAuto = 10.0f;
    /// Walking speed of the last stretch out through the door (the walker's speed).
    float walkOutSpeed = 10.0f;
    /// The rigs of the two kinds (builtin paths).
    std::string boyRig = "CharacterPrefab/CharBoy";
    std::string girlRig = "CharacterPrefab/CharGirl";

    /// The child of that kind with skin number n ("girl2"); unless the customer is being sent away, its
    /// request starts.
    void SetCharacter(CharacterType type, int skinNumber);
    /// Plays the animation looping on track 0 (nothing when it is the one playing already).
    void PlayAnim(const std::string& name);
    /// The animation's length in seconds (0 when the rig has none of that name).
    float GetTimeAnim(const std::string& name) const;
    void Walk(eng::Transform* target) override;
    void CheckFace(eng::Vec2 point) override;
    void Stop() override;
    /// Draws a garment kind for the request and shows the bubble kRequestDelay seconds later.
    void OnRequest();
    void OffRequest();
    /// The sorting order of the skeleton by the height of its feet.
    void UpdateDrawOrder();
    /// Cancels a pending wander and schedules one timeAuto seconds from now.
    void StartWanderTimer();

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnDrag(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    void SetRequest();
    void Wander();
    void FinishWalkOut();
    eng::Vec2 HalfWidthLimits() const;

    eng::RoutineHandle showRequest_{};
    eng::RoutineHandle wander_{};
    eng::RoutineHandle reenable_{};
    bool dragging_ = false;
    std::string loadedRig_;
};

} // namespace game
