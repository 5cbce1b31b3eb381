#pragma once
// Camera: an orthographic 2D camera component. It shows orthographicSize world units above and below its
// position (5 by default, so the view is 10 units tall and as wide as the target's aspect ratio), turned by
// its rotation. Every enabled camera is drawn each frame by the RenderSystem, in ascending depth, into the
// screen or its targetTexture; Render() draws it once on demand (a capture), enabled or not.
//
//     auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
//     camera->gameObject()->tag = "MainCamera";
//     camera->backgroundColor = Color::FromHex(0x9ad0f5);
//     Vec3 world = Camera::main()->ScreenToWorldPoint({px, py, 0});   // pixels from the bottom-left
//
// The culling mask selects the object layers it draws (bit n = layer n).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/render_target.h"
#include "engine/scene/behaviour.h"

namespace eng {

enum class CameraClearFlags {
    /// Clear colour and depth to backgroundColor.
    SolidColor,
    /// Clear depth only; what is in the target stays underneath.
    Depth,
    /// Clear nothing.
    Nothing,
};

class Camera : public Behaviour {
public:
    ~Camera() override;

    /// Half the view's height in world units.
    float orthographicSize = 5.0f;
    /// Order among cameras: lower depths draw first.
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Object layers drawn (bit n = GameObject::layer n).
    uint32_t cullingMask = 0xFFFFFFFFu;
    /// Where it draws; nullptr = the screen.
    std::shared_ptr<RenderTarget> targetTexture;
    /// Kept for points placed "on the near plane"; an orthographic 2D camera does not clip by depth.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    /// Size of what it draws into (its target, else the screen), in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    /// World space -> clip space of this camera for its target's aspect ratio.
    Affine2 ViewProjection() const;
    /// The world rectangle it shows (the bounding box when rotated).
    Rect ViewRect() const;

    /// Pixels from the bottom-left of the target (z: distance in front of the camera) -> world.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// World -> pixels from the bottom-left (z: distance in front of the camera).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Normalised viewport coordinates (0..1 from the bottom-left) <-> world.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;

    /// Draws this camera now into its target (also when disabled). Needs the RenderSystem installed.
    void Render();

    /// The first enabled camera tagged "MainCamera", else nullptr.
    static Camera* main();
    /// Enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace eng
