#pragma once
// RenderSystem: draws the frame in the player loop's Render phase. Each frame it renders every enabled
// Camera in ascending depth (ties: the order they were enabled) into its target: bind the target, clear as
// the camera says, open a batcher pass with the camera's view-projection, draw the renderers it sees
// (sorted by sortingLayer, sortingOrder, then hierarchy order), run the camera passes, close the pass.
// Then it binds the screen and runs the overlay passes. Camera passes and overlay passes are the hooks other
// layers draw through without engine/render knowing them: the UI draws the canvases of a camera inside
// that camera's pass, and the screen-space overlay canvases after every camera.
//
//     RenderSystem::Install(device);                       // once; adds the "render" system to the loop
//     RenderSystem::AddCameraPass("ui", [](Camera& c, Batcher& b, const Affine2& vp, int w, int h) {...});
//     RenderSystem::AddOverlayPass("ui", [](Batcher& b, int w, int h) {...});
//     int calls = RenderSystem::lastFrameStats().drawCalls;
//
// The screen is cleared to black at the start of each frame, so overlays always draw over a clean frame
// even when no camera draws to the screen.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/batcher.h"
#include "engine/render/graphics_device.h"

namespace eng {

class Camera;
class Renderer;

class RenderSystem {
public:
    /// Called inside a camera's pass after its renderers: (camera, batcher, view-projection, target size).
    using CameraPass = std::function<void(Camera&, Batcher&, const Affine2&, int, int)>;
    /// Called with the screen bound after every camera: (batcher, screen size); opens its own passes.
    using OverlayPass = std::function<void(Batcher&, int, int)>;

    /// Sets the system up on a device (replacing an earlier installation) and adds the "render" system to
    /// the player loop's Render phase.
    static void Install(GraphicsDevice& device);
    /// Removes the loop system and frees the batcher (called by ~GraphicsDevice for its own installation).
    static void Uninstall();
    static bool installed();
    /// The device it was installed on, or nullptr.
    static GraphicsDevice* device();
    static Batcher* batcher();

    /// Adds or replaces (by name) a pass; passes run in ascending order, then in the order added.
    static void AddCameraPass(const std::string& name, CameraPass pass, int order = 0);
    static void AddOverlayPass(const std::string& name, OverlayPass pass, int order = 0);
    static void RemovePass(const std::string& name);

    /// One frame: every enabled camera, then the overlay passes (what the loop system runs).
    static void RenderFrame();
    /// Draws one camera into its target now, with its camera passes (Camera::Render).
    static void RenderCamera(Camera& camera);

    /// The renderers `camera` draws this frame, in draw order (for tests and tools).
    static void CollectRenderers(const Camera& camera, std::vector<Renderer*>& out);

    /// Counters of the last RenderFrame.
    static const BatcherStats& lastFrameStats();
};

} // namespace eng
