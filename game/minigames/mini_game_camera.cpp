/*
 * Takes the larger of the wanted half height and the half height the wanted width needs, and
 * writes it to the camera on the same object.
 */
#include "game/minigames/mini_game_camera.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace game {

float MiniGameCamera::SizeFor(float aspect, float halfWidth, float halfHeight) {
    if (aspect <= 0) return halfHeight;
    // With half extents 8 x 5, aspect 4:3 gives max(5, 6) = 6 and aspect 2 gives max(5, 4) = 5.
    return std::max(halfHeight, halfWidth / aspect);
}

void MiniGameCamera::Fit() {
    if (auto* camera = GetComponent<eng::Camera>())
        camera->orthographicSize = SizeFor(camera->aspect(), halfWidth, halfHeight);
}

} // namespace game
