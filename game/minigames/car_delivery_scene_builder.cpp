// The car-delivery scene's layout: the long road of repeated road pictures with the finish line near its
// end, the pool of traffic rows (three car places across the lanes), the delivery car on the left, the back
// button and the end screen. Road positions are in road units (kRoadUnit world units each).
#include <string>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/minigames/car_delivery_controller.h"
#include "game/minigames/car_delivery_scene.h"
#include "game/minigames/mini_game_end_screen.h"
#include "game/minigames/mini_game_end_screen_builder.h"
#include "game/minigames/mini_game_world.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr const char* kArt = "Scenes/CarDelivery/";
constexpr eng::Color kGrass{0.56f, 0.80f, 0.42f, 1};
constexpr float kHalfWidth = 8;
constexpr float kHalfHeight = 5;
// Road position 7075 is at the middle of the screen: new rows come in just beyond a 21:9 screen's right edge
// (7750) and are put away just beyond its left edge (6400).
constexpr float kViewOrigin = 7075;
// The road pictures: one every kTileStep road units from kFirstTile on, so the road is covered from its
// start to its end on the widest screen.
constexpr float kTileStep = 1000;
constexpr float kFirstTile = -1500;
constexpr int kTiles = 11;
// The road piece is drawn at half resolution.
constexpr float kRoadPictureScale = 2;
constexpr float kFinishAt = 6600;
constexpr eng::Vec2 kFinishSize{0.9f, 9.2f};
// The three car places of a row, in world units across the road.
constexpr float kLanes[] = {-2.6f, 0.0f, 2.6f};
constexpr eng::Vec2 kCarCollider{2.1f, 1.05f};
constexpr eng::Vec2 kDeliveryCollider{2.2f, 1.1f};
constexpr eng::Vec2 kDeliveryStart{-5.5f, 0};
constexpr int kOrderRoad = 0;
constexpr int kOrderFinish = 1;
constexpr int kOrderTraffic = 5;
constexpr int kOrderCar = 10;

/// A world picture under the road, laid out in world units whatever the road's scale.
eng::SpriteRenderer* AddOnRoad(eng::Transform* road, const std::string& name, const std::string& art, float roadX,
                               float worldY, int order, eng::Color fallback, float fallbackSize,
                               float pictureScale = 1) {
    eng::SpriteRenderer* renderer =
        AddWorldSprite(road, name, art, {roadX, worldY / kRoadUnit}, order, fallback, fallbackSize);
    const eng::Vec3 scale = renderer->transform()->localScale();
    renderer->transform()->SetLocalScale({scale.x * pictureScale / kRoadUnit, scale.y * pictureScale / kRoadUnit, 1});
    return renderer;
}

/// The row template: a row with one car place per lane, its cars put away.
RandomCar* MakeRow(eng::Transform* road, const std::vector<std::shared_ptr<eng::Sprite>>& skins) {
    eng::GameObject* go = eng::GameObject::Create("LineCar", road);
    go->SetActive(false);
    auto* row = go->AddComponent<RandomCar>();
    for (size_t i = 0; i < std::size(kLanes); ++i) {
        eng::SpriteRenderer* look = AddOnRoad(go->transform(), "TrafficCar" + std::to_string(i), "", 0, kLanes[i],
                                              kOrderTraffic, {1, 1, 1, 1}, 1);
        look->transform()->SetLocalScale({1 / kRoadUnit, 1 / kRoadUnit, 1});
        auto* traffic = look->gameObject()->AddComponent<TrafficCar>();
        traffic->look = look;
        traffic->skinSprites = skins;
        traffic->SetSkin(TrafficCar::kSkins[0]);
        auto* collider = look->gameObject()->AddComponent<eng::BoxCollider2D>();
        collider->size = kCarCollider;
        look->gameObject()->SetActive(false);
        row->list_car.push_back(traffic);
    }
    return row;
}

eng::Transform* BuildRoad() {
    eng::GameObject* view = eng::GameObject::Create("RoadView");
    view->transform()->SetLocalPosition({-kViewOrigin * kRoadUnit, 0, 0});
    view->transform()->SetLocalScale({kRoadUnit, kRoadUnit, 1});
    eng::GameObject* road = eng::GameObject::Create("Road", view->transform());
    for (int i = 0; i < kTiles; ++i)
        AddOnRoad(road->transform(), "RoadPiece", std::string(kArt) + "Road", kFirstTile + float(i) * kTileStep, 0,
                  kOrderRoad, kGrass, 1, kRoadPictureScale);
    eng::SpriteRenderer* finish = AddOnRoad(road->transform(), "FinishLine", std::string(kArt) + "FinishLine",
                                            kFinishAt, 0, kOrderFinish, {1, 1, 1, 1}, 1);
    finish->gameObject()->tag = CarDeliveryController::kFinishTag;
    auto* line = finish->gameObject()->AddComponent<eng::BoxCollider2D>();
    line->size = kFinishSize;
    line->isTrigger = true;
    return road->transform();
}

eng::GameObject* BuildDeliveryCar() {
    eng::GameObject* car = AddWorldSprite(nullptr, "DeliveryCar", std::string(kArt) + "DeliveryCar", kDeliveryStart,
                                          kOrderCar, {0.98f, 0.62f, 0.22f, 1}, 1.6f)
                               ->gameObject();
    // A dynamic body that floats: Box2D only reports contacts where one side is dynamic, and the traffic and
    // the finish line are moved by their transforms.
    auto* body = car->AddComponent<eng::Rigidbody2D>();
    body->gravityScale = 0;
    body->freezeRotation = true;
    auto* collider = car->AddComponent<eng::BoxCollider2D>();
    collider->size = kDeliveryCollider;
    collider->isTrigger = true;
    car->AddComponent<CarMovement>();
    car->AddComponent<CarCheck>();
    return car;
}

} // namespace

void BuildCarDeliveryScene(eng::Scene&) {
    AddMiniGameCamera(kGrass, kHalfWidth, kHalfHeight);
    eng::Transform* road = BuildRoad();
    eng::GameObject* car = BuildDeliveryCar();

    std::vector<std::shared_ptr<eng::Sprite>> skins;
    for (const char* skin : TrafficCar::kSkins)
        skins.push_back(WorldSpriteOrDisc(std::string(kArt) + "Car_" + skin));
    auto* game = eng::GameObject::Create("CarDeliveryController")->AddComponent<CarDeliveryController>();
    auto* pool = game->gameObject()->AddComponent<CarLineController>();
    pool->lineCar_Preb = [skins](eng::Transform* parent) { return MakeRow(parent, skins); };
    game->carLineController = pool;
    game->bg = road;
    game->car = car;

    eng::GameObject* canvas = widgets::CreateCanvas("Canvas", 10);
    game->endScreen = BuildMiniGameEndScreen(canvas->transform(), CarDeliveryController::kSceneName);
}

} // namespace game
