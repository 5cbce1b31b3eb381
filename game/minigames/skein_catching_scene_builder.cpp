// The skein-catching scene's layout: the sky and the floor, the basket between its boundary markers, the floor
// sensor below the screen, the hearts and the catch count, the back button and the end screen.
#include <string>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/minigames/mini_game_end_screen.h"
#include "game/minigames/mini_game_end_screen_builder.h"
#include "game/minigames/mini_game_world.h"
#include "game/minigames/move_basket.h"
#include "game/minigames/skein_catching_controller.h"
#include "game/minigames/skein_catching_scene.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr const char* kArt = "Scenes/SkeinCatching/";
constexpr eng::Color kSky{0.62f, 0.84f, 0.98f, 1};
// The world always shows x in [-8, 8] and y in [-5, 5]; a 4:3 screen shows more sky and floor.
constexpr float kHalfWidth = 8;
constexpr float kHalfHeight = 5;
constexpr eng::Vec2 kBackdropScale{2, 2};
// At scale 1 the catching box spans 1.1 to each side of the basket's centre and y from -4.25 to
// -3.25: -3.8 + 0.1, give or take 0.45.
constexpr eng::Vec2 kBasketCollider{2.2f, 0.9f};
constexpr eng::Vec2 kBasketColliderOffset{0, 0.1f};
constexpr float kBoundaryTop = 5;
constexpr float kBoundaryLeft = -7;
constexpr float kBoundaryRight = 7;
constexpr float kPostX = 8.4f;
constexpr float kPostY = -3.6f;
// The sensor's top edge is at -7.2 + 0.5 = -6.7. A 4:3 screen that shows 8 units to each side
// shows 6 down, so the edge stays out of view there too.
constexpr float kFloorSensorY = -7.2f;
constexpr eng::Vec2 kFloorSensorSize{60, 1};
constexpr int kNormalLooks = 6;
constexpr float kSkeinRadius = 0.45f;
constexpr int kOrderBackdrop = 0;
constexpr int kOrderFloor = 1;
constexpr int kOrderMarkers = 2;
constexpr int kOrderSkeins = 5;
// Above the skeins' 5 and 6, so a skein passes behind the basket.
constexpr int kOrderBasket = 10;
constexpr float kHeartSize = 110;
constexpr float kHeartGap = 125;
constexpr eng::Vec2 kHeartsAt{110, -105};
constexpr eng::Vec2 kCountAt{0, -100};
constexpr eng::Vec2 kCountSize{360, 130};

void BuildBackdrop() {
    eng::GameObject* sky =
        AddWorldSprite(nullptr, "Sky", std::string(kArt) + "Sky", {0, 0}, kOrderBackdrop, kSky, 0)->gameObject();
    sky->transform()->SetLocalScale({kBackdropScale.x, kBackdropScale.y, 1});
    eng::GameObject* floor = AddWorldSprite(nullptr, "Floor", std::string(kArt) + "Floor", {0, -5.6f}, kOrderFloor,
                                            {0.56f, 0.78f, 0.38f, 1}, 0)
                                 ->gameObject();
    floor->transform()->SetLocalScale({kBackdropScale.x, kBackdropScale.y, 1});
}

/// The four boundary markers (top, bottom, left, right) the basket's centre stays within, and a post drawn
/// just beyond each side's reach.
eng::Transform* BuildBoundaries() {
    eng::GameObject* holder = eng::GameObject::Create("Boundary");
    const eng::Vec2 markers[] = {{0, kBoundaryTop},
                                 {0, MoveBasket::kBasketY},
                                 {kBoundaryLeft, MoveBasket::kBasketY},
                                 {kBoundaryRight, MoveBasket::kBasketY}};
    const char* names[] = {"Top", "Bottom", "Left", "Right"};
    // Creation order sets child order, and MoveBasket's BoundaryHolder expects top, bottom, left,
    // right, so markers and names must keep matching positions.
    for (size_t i = 0; i < std::size(markers); ++i)
        eng::GameObject::Create(names[i], holder->transform())
            ->transform()
            ->SetLocalPosition({markers[i].x, markers[i].y, 0});
    // The posts are created without a parent, so the holder keeps just its four markers as
    // children.
    for (float side : {-1.0f, 1.0f})
        AddWorldSprite(nullptr, "Post", std::string(kArt) + "Marker", {side * kPostX, kPostY}, kOrderMarkers,
                       {0.93f, 0.45f, 0.35f, 1}, 0.6f);
    return holder->transform();
}

eng::GameObject* BuildBasket(eng::Transform* boundaries) {
    // CheckSkein tells the basket from the floor by the object's name, so its constants must be
    // used here and in BuildFloorSensor.
    eng::GameObject* basket = AddWorldSprite(nullptr, CheckSkein::kBasketName, std::string(kArt) + "Basket",
                                             {0, MoveBasket::kBasketY}, kOrderBasket, {0.80f, 0.55f, 0.30f, 1}, 2.4f)
                                  ->gameObject();
    auto* body = basket->AddComponent<eng::Rigidbody2D>();
    // A kinematic body is left alone by gravity and by hits, yet still meets the dynamic skeins,
    // which is what sets off CheckSkein.
    body->bodyType = eng::RigidbodyType2D::Kinematic;
    auto* collider = basket->AddComponent<eng::BoxCollider2D>();
    collider->size = kBasketCollider;
    collider->offset = kBasketColliderOffset;
    auto* move = basket->AddComponent<MoveBasket>();
    move->rb = body;
    move->BoundaryHolder = boundaries;
    basket->AddComponent<CheckSkein>();
    return basket;
}

// Spans x from -30 to 30, far past the columns -7 to 6 where skeins spawn, so a missed one ends
// here. The box is not marked as a trigger here; the skeins' colliders carry that flag.
void BuildFloorSensor() {
    eng::GameObject* floor = eng::GameObject::Create(CheckSkein::kFloorName);
    floor->transform()->SetLocalPosition({0, kFloorSensorY, 0});
    auto* sensor = floor->AddComponent<eng::BoxCollider2D>();
    sensor->size = kFloorSensorSize;
    floor->AddComponent<CheckSkein>();
}

void SetTemplates(SkeinCatchingController* game) {
    const std::string art = kArt;
    for (int i = 0; i < kNormalLooks; ++i)
        game->skeinSprites.push_back(WorldSpriteOrDisc(art + "Skein" + std::to_string(i)));
    // front() needs at least one look, so kNormalLooks must stay above zero. For normal skeins
    // this sprite is only a default, as SpawnSkein picks one from skeinSprites at random.
    game->normalSkein = {game->skeinSprites.front(), kSkeinRadius, 1.0f, kOrderSkeins};
    // One order higher than normal skeins, so the bonus skeins are drawn over them.
    game->specialSkein = {WorldSpriteOrDisc(art + "SkeinSpecial"), kSkeinRadius, 1.0f, kOrderSkeins + 1};
    game->heartSkein = {WorldSpriteOrDisc(art + "SkeinHeart"), kSkeinRadius, 1.0f, kOrderSkeins + 1};
}

void BuildHud(eng::Transform* root, SkeinCatchingController* game) {
    for (int i = 0; i < SkeinCatchingController::kMaxHearts; ++i) {
        eng::UIImage* heart = widgets::AddImage(root, "Heart" + std::to_string(i), std::string(kArt) + "HeartIcon",
                                                kHeartsAt + eng::Vec2{float(i) * kHeartGap, 0},
                                                {kHeartSize, kHeartSize}, {0.93f, 0.30f, 0.40f, 1}, {0, 1});
        // Pushed from left to right, as SetGroupHeart shows the first icons of the list: with two
        // hearts left the third icon is hidden.
        game->list_heart.push_back(heart);
    }
    eng::UIImage* ribbon = widgets::AddImage(root, "CountRibbon", "UI/PanelHeader", kCountAt, kCountSize,
                                             {0.93f, 0.45f, 0.62f, 1}, {0.5f, 1});
    ribbon->SetType(eng::UIImage::Type::Sliced);
    ribbon->SetBorder({40, 0, 40, 0});
    // The text is only a start value; the controller's Update rewrites it from statusCount and
    // kWinCount.
    game->statusText =
        widgets::AddLabel(ribbon->transform(), "SkeinCount", "0/30", {0, 6}, kCountSize, 72, widgets::kWhite);
}

} // namespace

void BuildSkeinCatchingScene(eng::Scene&) {
    AddMiniGameCamera(kSky, kHalfWidth, kHalfHeight);
    BuildBackdrop();
    eng::Transform* boundaries = BuildBoundaries();
    eng::GameObject* basket = BuildBasket(boundaries);
    BuildFloorSensor();
    // Skeins get a holder of their own because SpawnSkein measures the limit of 30 by its child
    // count.
    eng::GameObject* skeins = eng::GameObject::Create("Skeins");

    eng::GameObject* canvas = widgets::CreateCanvas("Canvas", 10);
    // Awake reads none of the fields assigned below; Start and Update do, so they must be filled
    // in before Start runs.
    auto* game = eng::GameObject::Create("SkeinCatchingController")->AddComponent<SkeinCatchingController>();
    game->skeinParent = skeins->transform();
    game->basket = basket;
    SetTemplates(game);
    BuildHud(canvas->transform(), game);
    game->endScreen = BuildMiniGameEndScreen(canvas->transform(), SkeinCatchingController::kSceneName);
}

} // namespace game
