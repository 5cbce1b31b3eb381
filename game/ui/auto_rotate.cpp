/*
 * Adds rotateSpeed times the frame time on each update, so 90 turns 1.5 degrees in a 1/60 s frame.
 */
#include "game/ui/auto_rotate.h"

#include "engine/base/time.h"
#include "engine/scene/transform.h"

namespace game {

void AutoRotate::Update() {
    transform()->SetLocalRotation(transform()->localRotation() + rotateSpeed * eng::Time::deltaTime);
}

} // namespace game
