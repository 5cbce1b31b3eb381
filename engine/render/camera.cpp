/*
 * Keeps a list of enabled cameras and converts points between world, viewport and pixel space. The
 * conversions go through ViewProjection or its inverse, which depends on the transform,
 * orthographicSize and the pixel size of the target texture or, without one, the current device.
 * OnEnable and OnDisable maintain the list that main and allCameras read, and Render hands the
 * camera to RenderSystem.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/batcher.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace eng {

namespace {
// Holds plain pointers that own nothing, so a camera must leave the list before it is destroyed.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

// Covers a camera destroyed while still listed; when OnDisable has already removed it, the erase
// does nothing.
Camera::~Camera() {
    auto& cameras = Enabled();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

int Camera::pixelWidth() const {
    if (targetTexture) return targetTexture->width();
    GraphicsDevice* d = GraphicsDevice::current();
    return d ? d->screenWidth() : 0;
}

int Camera::pixelHeight() const {
    if (targetTexture) return targetTexture->height();
    GraphicsDevice* d = GraphicsDevice::current();
    return d ? d->screenHeight() : 0;
}

// Falls back to a square view when either size is 0, as without a device, which avoids dividing by
// zero.
float Camera::aspect() const {
    int w = pixelWidth(), h = pixelHeight();
    return w > 0 && h > 0 ? float(w) / float(h) : 1.0f;
}

Affine2 Camera::ViewProjection() const {
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // With size 5 on a 1920 x 1080 target, halfW is about 8.89 and the view is about 17.78 x 10
    // units.
    Affine2 projection = OrthographicProjection({-halfW, -halfH, 2 * halfW, 2 * halfH});
    const Transform* t = transform();
    if (!t) return projection;
    Vec3 p = t->position();
    // The scale is fixed at 1, so scaling the camera's object does not zoom the view.
    Affine2 view = Affine2::TRS({p.x, p.y}, t->rotation(), {1, 1}).Inverse();
    return projection * view;
}

Rect Camera::ViewRect() const {
    // Takes the clip-space corners back to world space and bounds them; a square view of half size
    // 5 turned by 45 degrees gives a half size of about 7.07.
    Affine2 inv = ViewProjection().Inverse();
    Vec2 c[4] = {inv.Apply({-1, -1}), inv.Apply({1, -1}), inv.Apply({1, 1}), inv.Apply({-1, 1})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& v : c) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Maps 0..1 to clip space's -1..1, so 0.75 becomes 0.5.
    Vec2 w = ViewProjection().Inverse().Apply({viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f});
    float z = transform() ? transform()->position().z : 0.0f;
    return {w.x, w.y, z + viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec2 ndc = ViewProjection().Apply({world.x, world.y});
    float z = transform() ? transform()->position().z : 0.0f;
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, world.z - z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    int w = pixelWidth(), h = pixelHeight();
    if (w <= 0 || h <= 0) return {};
    return ViewportToWorldPoint({screen.x / float(w), screen.y / float(h), screen.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

void Camera::Render() {
    RenderSystem::RenderCamera(*this);
}

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

// This is the live list: enabling or disabling a camera while iterating over it invalidates the
// iteration.
const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

void Camera::OnEnable() {
    auto& cameras = Enabled();
    // The search keeps a repeated enable from listing the camera twice.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = Enabled();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

} // namespace eng
