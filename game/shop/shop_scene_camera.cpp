/*
 * Works out an orthographic size from the screen's pixels and writes it once to the Camera on the
 * same object.
 */
#include "game/shop/shop_scene_camera.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace game {

float ShopSceneCamera::SizeFor(int width, int height) const {
    if (width <= 0 || height <= 0) return sizeDeafault;
    // At 1024 x 768 this is 6 x 0.711 x 1.875 = 8, cut to 7.
    return std::min(sizeDeafault * (float(height) / heightDeafault) * (widthDeafault / float(width)), maxSize);
}

void ShopSceneCamera::Start() {
    eng::Camera* camera = GetComponent<eng::Camera>();
    if (!camera) return;
    sizeCamera = SizeFor(camera->pixelWidth(), camera->pixelHeight());
    camera->orthographicSize = sizeCamera;
}

} // namespace game
