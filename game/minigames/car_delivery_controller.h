#pragma once
// The car-delivery game. The road (`bg`) scrolls from 7250 to 0 road units in 20 s; traffic rows from a pool
// (CarLineController) are placed on it at 500, 1000, ... (one per 500 units of scroll; after 2000 units two
// cars per row, one row per 400 units; none beyond 6700), each row dealt distinct car places with a colour
// skin and driving the same way at 150 to 169 units a second, recycled once it has left the screen. The
// player drags the delivery car (CarMovement); its first contact decides (CarCheck): the finish line
// ("Finish") wins and the car drives off, any traffic car loses with the crash sound.
//
// Road units: the road and its rows are laid out in the units of the design (the interface units of a
// 1920-wide screen); one road unit is kRoadUnit world units, so the delivery car, which moves in world units,
// meets them in one Box2D world.
//
//     CarDeliveryController::instances->InsLineCar();        // the next row now
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/scene/behaviour.h"

namespace eng {
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace eng

namespace game {

class MiniGameEndScreen;

/// World units per road unit.
inline constexpr float kRoadUnit = 0.0185f;

/// One traffic car of a row: a car picture that takes one of the five colour skins.
class TrafficCar : public eng::Behaviour {
public:
    static constexpr const char* kSkins[] = {"do", "tim", "vang", "xanh", "xanhduong"};

    eng::Ref<eng::SpriteRenderer> look;
    /// The picture of each skin, in the order of kSkins.
    std::vector<std::shared_ptr<eng::Sprite>> skinSprites;
    std::string skin = "do";

    /// Shows skin `name` (one of kSkins; another name leaves the car as it is).
    void SetSkin(const std::string& name);
    /// The car at rest: no tilt, its first frame.
    void SetToSetupPose();
};

/// One traffic row: its car places and how fast it drives along the road.
class RandomCar : public eng::Behaviour {
public:
    static constexpr float kRecycleAt = 6400;

    std::vector<eng::Ref<TrafficCar>> list_car;
    float speed = 50;
    bool move = false;

    /// Deals `count` distinct car places (at most the row's places), each a random skin, and sets it moving.
    void RandomCars(int count);
    void RandomSpeed();
    /// Stops the row and puts it and its cars away (back to the pool).
    void ResetLine();
    /// The car places dealt last, from 1.
    const std::vector<int>& dealtPlaces() const { return dealt_; }

protected:
    void Update() override;

private:
    std::vector<int> dealt_;
};

/// The pool of traffic rows.
class CarLineController : public eng::Behaviour {
public:
    std::vector<eng::Ref<RandomCar>> list_LineCar;
    /// Makes a new row under `parent` (the row template).
    std::function<RandomCar*(eng::Transform* parent)> lineCar_Preb;

    /// The first row that is put away, else a new one from the template.
    RandomCar* InsLine(eng::Transform* parent);
};

class CarDeliveryController : public eng::Behaviour {
public:
    static constexpr const char* kSceneName = "CarDelivery";
    static constexpr const char* kFinishTag = "Finish";
    static constexpr float kRowLimit = 6700;
    static constexpr float kDriveOff = 2000;
    static constexpr float kDriveOffSeconds = 2;

    static inline CarDeliveryController* instances = nullptr;

    eng::Ref<CarLineController> carLineController;
    eng::Ref<eng::Transform> bg;
    bool isDrag = true;
    eng::Ref<eng::GameObject> car;
    float carSpeed = 20;
    float bg_posX = 7250;
    float bg_posX_gen_LineCar = 0;
    float step_bg_gen_LineCar = 500;
    float bg_poxX_increase_number_in_line = 2000;
    float step_poxX_increase_number_in_line = 4000;
    int number_in_line = 1;
    eng::Ref<MiniGameEndScreen> endScreen;

    /// Places the next traffic row; the row, or nullptr when it would lie beyond 6700.
    RandomCar* InsLineCar();
    /// The first contact of the delivery car: won on the finish line, lost on a car.
    void OpenEndGamePopup(bool won);
    /// The road's position (its local x, in road units).
    float RoadX() const;

    bool gameover() const;
    bool wingame() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

/// Follows the finger from wherever the touch started, y kept within [-3.3, 3.4].
class CarMovement : public eng::Behaviour {
public:
    float screenPoint = 0;
    eng::Vec3 offset{};
    float limit_Y_min = -3.3f;
    float limit_Y_max = 3.4f;

protected:
    void Update() override;
};

/// Ends the game on the delivery car's first contact.
class CarCheck : public eng::Behaviour, public eng::ITriggerHandler2D {
public:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

} // namespace game
