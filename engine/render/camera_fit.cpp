/*
 * Recomputes the camera's orthographic size from its current aspect, first at Awake and then at
 * each LateUpdate.
 */
#include "engine/render/camera_fit.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace eng {

float CameraFit::SizeFor(float aspect, Vec2 mustShow, float maxSize) {
    if (aspect <= 0) return mustShow.y * 0.5f;
    // At aspect 4/3, 17.78 x 10 gives max(5, 6.67) = 6.67, so the width decides.
    const float size = std::max(mustShow.y * 0.5f, mustShow.x * 0.5f / aspect);
    return maxSize > 0 ? std::min(size, maxSize) : size;
}

void CameraFit::Apply() {
    Camera* camera = GetComponent<Camera>();
    if (!camera || camera->pixelHeight() <= 0) return;
    camera->orthographicSize = SizeFor(camera->aspect(), mustShow, maxSize);
}

void CameraFit::Awake() {
    Apply();
}

void CameraFit::LateUpdate() {
    Apply();
}

} // namespace eng
