/*
 * Sizes the camera beside it a single time, in Start; a screen resized later keeps the old size
 * unless something calls SizeFor again.
 */
#include "game/shop/shop_scene_camera.h"

#include "engine/render/camera.h"
#include "engine/render/camera_fit.h"
#include "engine/scene/game_object.h"

namespace game {

float ShopSceneCamera::SizeFor(int width, int height) const {
    if (width <= 0 || height <= 0 || heightDeafault <= 0) return sizeDeafault;
    // Orthographic size is half the view's height, hence the doubling: 6 at 1920 x 1080 gives
    // 21.33 x 12 units.
    const eng::Vec2 view{2 * sizeDeafault * widthDeafault / heightDeafault, 2 * sizeDeafault};
    return eng::CameraFit::SizeFor(float(width) / float(height), view, maxSize);
}

void ShopSceneCamera::Start() {
    eng::Camera* camera = GetComponent<eng::Camera>();
    if (!camera) return;
    sizeCamera = SizeFor(camera->pixelWidth(), camera->pixelHeight());
    camera->orthographicSize = sizeCamera;
}

} // namespace game
