// The shop scene's objects, built from the layout: the camera, both interiors (each with its pieces, the
// colliders that block walking and its two keepers; the script shows the one of the player's kind, and only
// the interior that shows loads its pictures), the
// customer with its walker and target, the speech bubble, the path-finding grid and the flow buttons.
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/platform/files.h"
#include "engine/platform/preference_store.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "game/character/character_anim_name.h"
#include "game/character/character_prefabs.h"
#include "game/core/game_data_state.h"
#include "game/shop/cashier.h"
#include "game/shop/character.h"
#include "game/shop/character_request.h"
#include "game/shop/grid.h"
#include "game/shop/shop_scene_camera.h"
#include "game/shop/shop_scene_script.h"
#include "game/shop/unit.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr const char* kLayoutPath = "Scenes/Shop/layout.json";
/// Drawn over every figure and piece of furniture.
constexpr int kBubbleOrder = 30;
constexpr const char* kHandArt = "UI/HandPointer";
/// The hand picture is 200 pixels: 1.4 world units at this density; its fingertip sits on the bubble here.
constexpr float kHandPixelsPerUnit = 140.0f;
constexpr eng::Vec3 kHandFingertip{0.35f, -0.25f, 0};
/// Blends between the keepers' animations, seconds.
constexpr float kKeeperMix = 0.2f;
constexpr eng::Color kBackground{0.96f, 0.87f, 0.80f, 1};
/// The figures' colliders reach this far (world units) below their soles, so a tap at the feet (where a
/// script taps a figure by name) takes the figure.
constexpr float kFootMargin = 0.2f;
constexpr float kFlowButtonSize = 190;
constexpr eng::Vec2 kCornerInset{170, 170};
constexpr eng::Color kBackFallback{0.55f, 0.62f, 0.90f, 1};
constexpr eng::Color kWardrobeFallback{0.72f, 0.55f, 0.90f, 1};
/// The wardrobe shortcut's picture, as in the choose-model scene (a disc with its letter without it).
constexpr const char* kWardrobeIcon = "Scenes/ChooseModel/WardrobeButton";

eng::Vec3 OnFloor(eng::Vec2 p) {
    return {p.x, p.y, p.y * 0.1f - 5.0f};
}

/// A figure's collider from the layout's box (local units), reaching kFootMargin below the soles.
void FitFigureBox(eng::BoxCollider2D* box, eng::Vec2 offset, eng::Vec2 size, float scaleY) {
    const float margin = scaleY != 0 ? kFootMargin / std::abs(scaleY) : 0.0f;
    box->size = {size.x, size.y + margin};
    box->offset = {offset.x, offset.y - margin / 2};
}

/// Loads an interior's pictures when it first shows. The scene builds both interiors and the script shows the
/// one of the player's kind, so the other one's pictures (among them the scene's largest, its walls and
/// floor) are never decoded nor uploaded.
class InteriorArt : public eng::Behaviour {
public:
    struct Piece {
        eng::Ref<eng::SpriteRenderer> renderer;
        ShopPieceArt art;
    };
    float pixelsPerUnit = 100.0f;
    std::vector<Piece> pieces;

protected:
    void OnEnable() override {
        for (Piece& piece : pieces)
            if (eng::SpriteRenderer* renderer = piece.renderer.get())
                renderer->sprite = eng::Resources::LoadSprite(piece.art.sprite, piece.art.pivot, pixelsPerUnit);
        pieces.clear();
    }
};

/// The animation keys of a keeper's tap animations (names the key table does not know are left out).
std::vector<AnimEnum> AnimKeys(const std::vector<std::string>& names) {
    std::vector<AnimEnum> keys;
    for (const std::string& name : names) {
        bool found = false;
        for (const auto& [key, animation] : CharacterAnimName::CharacterAnimDict)
            if (animation == name) {
                keys.push_back(key);
                found = true;
                break;
            }
        if (!found) eng::Log::Warning("shop: no animation key for the keeper's %s", name.c_str());
    }
    return keys;
}

void BuildKeeper(const ShopKeeperPlacement& k, eng::Transform* room, ShopSceneScript* script) {
    eng::GameObject* go = eng::GameObject::Create(k.name, room);
    go->transform()->SetPosition(OnFloor(k.position));
    go->transform()->SetLocalScale({k.scale.x, k.scale.y, 1});
    auto* anim = go->AddComponent<eng::SkeletonAnimation>();
    anim->defaultMix = kKeeperMix;
    if (auto data = LoadChildRig(k.rig)) anim->Initialize(data);
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    FitFigureBox(box, k.boxOffset, k.boxSize, k.scale.y);
    auto* keeper = go->AddComponent<Cashier>();
    keeper->shopSceneScript = script;
    keeper->animation = anim;
    keeper->box = box;
    keeper->animPlay = AnimKeys(k.tapAnimations);
    for (size_t i = 0; i < keeper->idleAnimations.size() && i < k.idleAnimations.size(); ++i)
        keeper->idleAnimations[i] = k.idleAnimations[i];
}

/// One interior, hidden until the script shows it; returns it and fills the furniture boxes.
eng::GameObject* BuildInterior(const ShopLayout& layout, CharacterType kind, ShopSceneScript* script,
                               std::vector<eng::Rect>& boxes) {
    eng::GameObject* room = eng::GameObject::Create(kind == CharacterType::babyBoy ? "Shop_Boy" : "Shop_Girl");
    room->SetActive(false);
    auto* art = room->AddComponent<InteriorArt>();
    art->pixelsPerUnit = layout.pixelsPerUnit;
    const ShopInterior& interior = layout.Interior(kind);
    for (const ShopPiecePlacement& piece : interior.pieces) {
        eng::GameObject* go = eng::GameObject::Create(piece.name, room->transform());
        go->transform()->SetPosition({piece.position.x, piece.position.y, 0});
        go->transform()->SetLocalScale({piece.scale.x, piece.scale.y, 1});
        auto* renderer = go->AddComponent<eng::SpriteRenderer>();
        renderer->sortingOrder = piece.sortingOrder;
        const ShopPieceArt* pieceArt = layout.Art(piece.piece);
        if (!pieceArt) {
            eng::Log::Warning("shop: the layout has no piece %s", piece.piece.c_str());
            continue;
        }
        if (!pieceArt->sprite.empty()) art->pieces.push_back({renderer, *pieceArt});
        if (!pieceArt->colliders.empty()) go->layer = ShopSceneScript::kFurnitureLayer;
        for (const auto& outline : pieceArt->colliders)
            go->AddComponent<eng::PolygonCollider2D>()->points = outline;
        if (piece.box) boxes.push_back(*piece.box);
    }
    // The figures (the keepers, and the customer once the interior shows) draw among themselves by height.
    eng::GameObject* figures = eng::GameObject::Create("Figures", room->transform());
    script->figures[kind == CharacterType::babyBoy ? 0 : 1] = figures->transform();
    for (const ShopKeeperPlacement& k : interior.keepers)
        BuildKeeper(k, figures->transform(), script);
    return room;
}

/// Every garment kind of a child's sex with its icon (none when the layout has no icon for it).
std::map<ResourceItemType, std::shared_ptr<eng::Sprite>> RequestKinds(const ShopLayout& layout, bool boy) {
    std::map<ResourceItemType, std::shared_ptr<eng::Sprite>> kinds;
    for (int k = int(ClothesType::Boy_Shirt); k <= int(ClothesType::Girl_Skirt); ++k) {
        const ResourceItemType type = GarmentModelType(ClothesType(k));
        const std::string name(ResourceItemTypeName(type));
        if (name.starts_with("Boy_") != boy) continue;
        auto icon = layout.bubble.icons.find(name);
        kinds[type] = icon == layout.bubble.icons.end() ? nullptr : eng::Resources::LoadSprite(icon->second);
    }
    return kinds;
}

void BuildButtons(ShopSceneScript* script) {
    eng::GameObject* canvas = widgets::CreateCanvas("Canvas");
    eng::Transform* root = canvas->transform();
    FlowMenuButton* back = widgets::AddFlowButton(root, "Back", "UI/Icons/Back", {kCornerInset.x, kCornerInset.y},
                                                  kFlowButtonSize, {0, 0}, kBackFallback);
    back->UseChangeScene = true;
    back->targetScene = NameScene::ChooseCharScene;
    // The shortcut to the wardrobe, once the player has reached it.
    const bool hasIcon = eng::Files::Exists(eng::Resources::Root() + kWardrobeIcon + ".png");
    FlowMenuButton* wardrobe =
        widgets::AddFlowButton(root, "GoToWardRobe", hasIcon ? kWardrobeIcon : "", {-kCornerInset.x, kCornerInset.y},
                               kFlowButtonSize, {1, 0}, kWardrobeFallback);
    wardrobe->UseChangeScene = true;
    wardrobe->targetScene = NameScene::WardRobeScene;
    script->goToWardRobeButton = wardrobe->selfButton;
    if (eng::Prefs::GetInt(GameDataState::HasReachWardRobeScene, 0) == 0) wardrobe->gameObject()->SetActive(false);
}

} // namespace

void BuildShopScene(eng::Scene&) {
    std::string error;
    std::optional<ShopLayout> read = ShopLayout::FromFile(eng::Resources::Root() + kLayoutPath, &error);
    if (!read) eng::Log::Error("shop: %s; the shop is built without its furniture", error.c_str());
    auto layout = std::make_shared<const ShopLayout>(read ? std::move(*read) : ShopLayout{});

    // The camera first: the figures read the screen's corner in world units when they start.
    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->backgroundColor = kBackground;
    auto* sizing = cameraObject->AddComponent<ShopSceneCamera>();
    sizing->sizeDeafault = layout->camera.sizeDefault;
    sizing->heightDeafault = layout->camera.heightDefault;
    sizing->widthDeafault = layout->camera.widthDefault;
    sizing->maxSize = layout->camera.maxSize;
    camera->orthographicSize = layout->camera.sizeDefault;
    cameraObject->AddComponent<eng::PhysicsRaycaster2D>();

    // The script starts before the interiors, the walker and the grid: it shows the interior of the
    // player's kind, whose colliders the grid then marks.
    auto* script = eng::GameObject::Create("ShopSceneScript")->AddComponent<ShopSceneScript>();
    script->layout = layout;
    script->shop[0] = BuildInterior(*layout, CharacterType::babyBoy, script, script->box_Boy);
    script->shop[1] = BuildInterior(*layout, CharacterType::babyGirl, script, script->box_Girl);

    eng::GameObject* target = eng::GameObject::Create("Target");
    target->transform()->SetPosition({layout->customer.start.x, layout->customer.start.y, 0});
    script->target = target->transform();

    // The customer comes in from outside the door.
    eng::GameObject* customer = eng::GameObject::Create("Customer");
    customer->transform()->SetPosition(OnFloor(layout->door.outside));
    const float scale = layout->customer.scale;
    customer->transform()->SetLocalScale({scale, scale, 1});
    auto* anim = customer->AddComponent<eng::SkeletonAnimation>();
    auto* box = customer->AddComponent<eng::BoxCollider2D>();
    FitFigureBox(box, layout->customer.boxOffset, layout->customer.boxSize, scale);
    auto* child = customer->AddComponent<Character>();
    child->shopSceneScript = script;
    child->skeletonAnim = anim;
    child->box = box;
    child->boyRig = kCharBoyPrefab;
    child->girlRig = kCharGirlPrefab;
    child->sp_Talk = {eng::Resources::LoadSprite(layout->bubble.boySprite),
                      eng::Resources::LoadSprite(layout->bubble.girlSprite)};
    child->boyItemSpriteDict = RequestKinds(*layout, true);
    child->girlItemSpriteDict = RequestKinds(*layout, false);
    auto* walker = customer->AddComponent<Unit>();
    walker->target = target->transform();
    walker->body = child;
    child->walkOutSpeed = walker->speed;
    script->character = child;

    eng::GameObject* bubble = eng::GameObject::Create("RequestBubble");
    bubble->SetActive(false);
    auto* bubbleRenderer = bubble->AddComponent<eng::SpriteRenderer>();
    bubbleRenderer->sortingOrder = kBubbleOrder;
    auto* bubbleBox = bubble->AddComponent<eng::BoxCollider2D>();
    bubbleBox->offset = layout->bubble.boxOffset;
    bubbleBox->size = layout->bubble.boxSize;
    eng::GameObject* icon = eng::GameObject::Create("RequestIcon", bubble->transform());
    icon->transform()->SetLocalPosition({layout->bubble.iconPosition.x, layout->bubble.iconPosition.y, 0});
    auto* iconRenderer = icon->AddComponent<eng::SpriteRenderer>();
    iconRenderer->sortingOrder = kBubbleOrder + 1;
    eng::GameObject* hand = eng::GameObject::Create("HandGuide", bubble->transform());
    hand->SetActive(false);
    hand->transform()->SetLocalPosition(kHandFingertip);
    auto* handRenderer = hand->AddComponent<eng::SpriteRenderer>();
    handRenderer->sprite = eng::Resources::LoadSprite(kHandArt, {0, 1}, kHandPixelsPerUnit);
    handRenderer->sortingOrder = kBubbleOrder + 2;
    auto* request = bubble->AddComponent<CharacterRequest>();
    request->shopSceneScript = script;
    request->offset = layout->bubble.offset;
    request->targetFollow = customer->transform();
    request->handGuide = hand;
    request->icon = icon->transform();
    if (const ShopPieceArt* art = layout->Art("Bubble"); art && art->sizePixels.y > 0)
        request->halfHeight = art->sizePixels.y / layout->pixelsPerUnit / 2;
    child->request = bubbleRenderer;
    child->iconRequest = iconRenderer;

    eng::GameObject* gridObject = eng::GameObject::Create("PathGrid");
    gridObject->transform()->SetPosition({layout->grid.center.x, layout->grid.center.y, 0});
    auto* grid = gridObject->AddComponent<Grid>();
    grid->unwalkableMask = 1u << ShopSceneScript::kFurnitureLayer;
    grid->gridWorldSize = layout->grid.gridWorldSize;
    grid->nodeRadius = layout->grid.nodeRadius;
    gridObject->AddComponent<Pathfinding>();

    BuildButtons(script);
}

void RegisterShopScene() {
    eng::SceneManager::Register(ShopSceneScript::kSceneName, BuildShopScene);
}

} // namespace game
