/*
 * Lets the player drag the basket sideways and decides what happens to a skein that touches a
 * trigger. MoveBasket tests once per press whether the pointer is on the basket, stores the answer
 * in the controller's `isDrag`, and follows the pointer until it is released. CheckSkein reports a
 * touching skein to the same controller as caught or lost and then destroys it.
 */
#include "game/minigames/move_basket.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/minigames/skein_catching_controller.h"

namespace game {

bool MoveBasket::IsOnBasket(eng::Vec2 point, eng::Vec2 centre, eng::Vec2 halfSize) {
    // The comparison is strict: with centre 0 and half width 1, a point at 0.9 is on the basket
    // and one at 1.0 is not.
    return std::abs(point.x - centre.x) < halfSize.x && std::abs(point.y - centre.y) < halfSize.y;
}

void MoveBasket::Start() {
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
    if (const auto* look = GetComponent<eng::SpriteRenderer>()) {
        const eng::Rect box = look->bounds();
        // IsOnBasket expects half extents, hence the 0.5. The size is read once, so a later change
        // of scale or sprite doesn't move the grab area.
        playerSize = {box.width * 0.5f, box.height * 0.5f};
    }
    eng::Transform* markers = BoundaryHolder.get();
    // The first two markers give y limits and the last two the left and right x, so their order
    // matters. With fewer than four the boundary keeps its earlier values.
    if (markers && markers->childCount() >= 4)
        playerBoundary = {markers->GetChild(0)->position().y, markers->GetChild(1)->position().y,
                          markers->GetChild(2)->position().x, markers->GetChild(3)->position().x};
}

void MoveBasket::Update() {
    if (!eng::Input::GetPointer()) {
        // Armed while nothing is pressed, so the first frame of the next press makes the grab
        // test.
        wasJustClicked = true;
        return;
    }
    const eng::Camera* camera = eng::Camera::main();
    SkeinCatchingController* game = SkeinCatchingController::instances;
    // Returns before the press flag is cleared, so the grab test is still to come if the camera or
    // the controller appears during the press.
    if (!camera || !game) return;
    const eng::Vec2 pointer = eng::Input::pointerPosition();
    const eng::Vec3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    const eng::Vec2 p{world.x, world.y};
    if (wasJustClicked) {
        wasJustClicked = false;
        const eng::Vec3 at = transform()->position();
        // The answer holds for the whole press: a drag goes on when the pointer slips off the
        // basket, and a press that began elsewhere doesn't pick it up.
        game->isDrag = IsOnBasket(p, {at.x, at.y}, playerSize);
    }
    if (!game->isDrag) return;
    // The pointer's y is ignored. With limits -7 and 7, a pointer at x 9 puts the basket at 7;
    // std::clamp needs Left to be no greater than Right.
    const eng::Vec2 target{std::clamp(p.x, playerBoundary.Left, playerBoundary.Right), kBasketY};
    if (eng::Rigidbody2D* body = rb.get())
        body->MovePosition(target);
    else
        transform()->SetPosition({target.x, target.y, 0});
}

void CheckSkein::OnTriggerEnter2D(eng::Collider2D& other) {
    SkeinCatchingController* game = SkeinCatchingController::instances;
    eng::GameObject* skein = other.gameObject();
    if (!game || game->gameover() || !skein->CompareTag(SkeinCatchingController::kSkeinTag)) return;
    // The same component serves the basket and other triggers, and the object's name tells them
    // apart: a skein that touches any other one costs a heart.
    if (gameObject()->name == kBasketName)
        game->CatchSkein(*skein);
    else
        game->LosingHeart();
    // Comes last because CatchSkein still works on the skein; both outcomes remove it.
    eng::Destroy(skein);
}

} // namespace game
