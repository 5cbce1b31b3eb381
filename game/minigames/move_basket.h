#pragma once
// MoveBasket: drags the skein basket. A touch that starts on the basket (its sprite's half extents around its
// centre) makes it follow the pointer's x, clamped between the left and right boundary markers, at y = -3.8;
// a touch that starts anywhere else leaves it where it is. CheckSkein (on the basket and on the floor sensor
// "DeleteSkein") counts what lands: a catch on the basket, a lost heart on the floor.
//
//     auto* move = basket->AddComponent<MoveBasket>();
//     move->BoundaryHolder = markers;      // four children: top, bottom, left, right
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Rigidbody2D;
class Transform;
} // namespace eng

namespace game {

/// The basket's limits in world units, read from the boundary markers.
struct Boundary {
    float Up = 0;
    float Down = 0;
    float Left = 0;
    float Right = 0;
};

class MoveBasket : public eng::Behaviour {
public:
    static constexpr float kBasketY = -3.8f;

    bool wasJustClicked = true;
    eng::Vec2 playerSize{};
    eng::Ref<eng::Rigidbody2D> rb;
    eng::Ref<eng::Transform> BoundaryHolder;
    Boundary playerBoundary{};

    /// Whether `point` lies on a basket at `centre` of half extents `halfSize`.
    static bool IsOnBasket(eng::Vec2 point, eng::Vec2 centre, eng::Vec2 halfSize);

protected:
    void Start() override;
    void Update() override;
};

/// Counts a skein that meets its object: the basket ("basket") catches it, the floor ("DeleteSkein") loses a
/// heart; the skein goes either way. Nothing counts once the game is over.
class CheckSkein : public eng::Behaviour, public eng::ITriggerHandler2D {
public:
    static constexpr const char* kBasketName = "basket";
    static constexpr const char* kFloorName = "DeleteSkein";

    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

} // namespace game
