#pragma once
// ShopSceneScript: the tailor shop, where the chosen child comes in as a customer. The child walks in at
// the door and, a second later, a speech bubble shows the garment it wants (a kind drawn at random, kept
// in GameDataState::currentSelectedClothesItemType); tapping the bubble goes on to the choose-model scene
// through the loading screen. Meanwhile a tap on the floor sends the child walking there around the
// furniture (Grid, Unit), the child and the two shop keepers can be dragged within the shop, a tap on a
// keeper plays one of its animations, and every figure draws in front of or behind the furniture by the
// height of its feet (ShopSortingBands).
//
// After "start over" (GameDataState::IsBackToTheShop, read once and cleared) the customer stands
// disappointed by the door, walks out, and a different child of the same kind walks in with a new request.
//
//     eng::SceneManager::Register(ShopSceneScript::kSceneName, BuildShopScene);
//
// Tappable objects: "RequestBubble" (on), "Floor" (walk there), "Customer", "Tailor", "Cashier" (drag, tap),
// the flow buttons "Back" (choose character) and "GoToWardRobe" (the wardrobe shortcut, once it was reached).
#include <array>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/scene/behaviour.h"
#include "game/items/item_types.h"
#include "game/shop/shop_layout.h"

namespace eng {
class Button;
class Camera;
class GameObject;
class Scene;
class Transform;
} // namespace eng

namespace game {

class Cashier;
class Character;

class ShopSceneScript : public eng::Behaviour {
public:
    static constexpr const char* kSceneName = "ShopScene";
    /// The object layer of the walls' and furniture's colliders, which block walking.
    static constexpr int kFurnitureLayer = 8;
    /// Seconds from the new customer's walk-in to its request, and of the walk out before it is replaced.
    static constexpr float kRequestAgainDelay = 1.0f;
    static constexpr float kLeaveSeconds = 4.0f;
    /// Seconds after a release before taps may move the target again.
    static constexpr float kReenableDelay = 0.1f;
    /// Taps and wandering stay inside this share of the screen's width and height from each edge.
    static constexpr float kScreenMargin = 0.1f;

    eng::Ref<Character> character;
    /// The interiors: [0] for a boy, [1] for a girl.
    std::array<eng::Ref<eng::GameObject>, 2> shop;
    /// The figures of each interior (its keepers; the customer joins the shown one): figures of the same
    /// draw order draw by height among themselves, the lower one in front.
    std::array<eng::Ref<eng::Transform>, 2> figures;
    eng::Ref<eng::Button> goToWardRobeButton;
    CharacterType sex = CharacterType::babyGirl;
    int index = 1;
    /// The leave-and-replace sequence is running.
    bool backTotheDoor = false;
    /// The point the child walks to (the walker's target).
    eng::Ref<eng::Transform> target;
    /// Taps and wandering may move the target.
    bool canChangeTarget = true;
    eng::Ref<Cashier> cashSelected;
    eng::Vec3 posSelected{};
    /// Floor taps are handled (off while the child is being dragged).
    bool canDragCharacter = true;
    /// Furniture areas the dragged child may not enter, per interior (world units).
    std::vector<eng::Rect> box_Girl, box_Boy;
    /// The shop's layout (scene data).
    std::shared_ptr<const ShopLayout> layout;

    /// Moves the target to the point (depth 0) while target changes are allowed.
    void SetTarget(eng::Vec2 point);
    /// A floor tap at the pointer: clamped inside the screen's margins, turned into a world point.
    void ChangeTarget();
    void ChangeTarget(eng::Vec2 screenPixels);
    /// The bubble hides and the choose-model scene follows through the loading screen (once).
    void NextScene();
    /// The wanted position unless it lies strictly inside a furniture box of the shown interior.
    eng::Vec3 CheckDragCharacter(eng::Vec3 current, eng::Vec3 wanted) const;

    /// The draw-order bands of the player's chosen kind (the interior shown).
    const ShopSortingBands& Bands() const;
    /// A screen point in world units at depth 0 (through the main camera).
    static eng::Vec3 ScreenToWorld(eng::Vec2 screenPixels);
    /// The world point of the screen's top-right corner.
    static eng::Vec2 ScreenLimit();
    /// The visible part of the room's floor, as the corner (x, y) of the box -x..x, -y..y: the screen's
    /// corner, kept within the room's walls and its floor's front edge.
    eng::Vec2 FloorLimit() const;
    /// A walk target kept on the visible floor: within FloorLimit's box and no higher than the foot of the
    /// back wall.
    eng::Vec2 OnFloor(eng::Vec2 world) const;
    /// The pointer's world point (depth 0).
    static eng::Vec3 PointerWorld();

    // The leave-and-replace sequence, one step after the other (BackStep starts it).
    void BackStep();
    void BackStep2();
    void BackStep3();
    void BackStep4();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OrderFiguresByHeight();
    eng::Routine LeaveAndReplace();
    void HandlePointer();

    bool leaving_ = false;
};

/// Builds the shop scene from the layout (builtin Scenes/Shop/layout.json); without it, an empty shop
/// where the customer still arrives and asks (one log line).
void BuildShopScene(eng::Scene& scene);
/// Registers the scene under ShopSceneScript::kSceneName.
void RegisterShopScene();

} // namespace game
