#pragma once
// CanvasRenderer: draws canvases through the batcher. A canvas tree is drawn as layers: each root canvas and
// each nested canvas with overrideSorting is one layer; layers are drawn by sorting order (then in the order
// the canvases were enabled), and within a layer the graphics go in hierarchy order, depth first, siblings
// in order. Each graphic becomes one mesh submission with its texture, material, blend mode and the clip of
// the RectMasks above it, so neighbours that share a texture and clip share a draw call.
//
// With the RenderSystem: CanvasRenderer::Install() adds the overlay pass "ui" (every Canvas calls it when
// enabled, so a scene with a canvas draws without further setup), and camera canvases draw themselves as
// Renderers among their camera's world objects (Canvas::Draw -> DrawCameraLayer). By hand, each frame:
//
//     CanvasRenderer::RenderCameraCanvases(camera, batcher, camera.ViewProjection(), w, h); // per camera
//     CanvasRenderer::RenderOverlays(batcher, w, h);                                        // after all cameras
//
// Both lay out their root canvases for the target size first. A camera's canvases are drawn into the pass in
// progress when there is one, else into a pass of their own.
#include <vector>

#include "engine/base/math.h"
#include "engine/render/batcher.h"
#include "engine/ui/canvas.h"

namespace eng {

class Graphic;

/// One graphic as its layer draws it.
struct CanvasDrawItem {
    Graphic* graphic = nullptr;
    /// Clipped by RectMasks above it to `clip` (the canvas's world space).
    bool clipped = false;
    Rect clip{};
    /// Product of the CanvasGroup alphas above it.
    float groupAlpha = 1.0f;
    /// No CanvasGroup above it lets hits fall through.
    bool blocksRaycasts = true;
};

class CanvasRenderer {
public:
    /// Registers the "ui" overlay pass with the RenderSystem.
    static void Install();

    /// The layer canvases of one kind of pass in draw order (back first): overlays (camera == nullptr and
    /// mode ScreenSpaceOverlay) or the canvases drawn by `camera`.
    static void CollectLayers(RenderMode mode, const Component* camera, std::vector<Canvas*>& out);
    /// Every layer canvas of every pass, in hit order: overlays in front of camera canvases, each group by
    /// sorting order. Index = front-to-back rank among layers (0 = backmost).
    static void CollectAllLayers(std::vector<Canvas*>& out);
    /// The graphics a layer draws, in draw order, with their clip and group state.
    static void CollectItems(const Canvas& layer, std::vector<CanvasDrawItem>& out);

    /// Lays out the root overlay canvases for a w x h target and draws them in one pass into the framebuffer
    /// bound now.
    static void RenderOverlays(Batcher& batcher, int targetWidth, int targetHeight);
    /// Draws the canvases of `camera`, placed to fill the view of `viewProjection`.
    static void RenderCameraCanvases(const Component* camera, Batcher& batcher, const Affine2& viewProjection,
                                     int targetWidth, int targetHeight);
    /// Lays out the layer's root for a camera's view and draws the layer into the batcher's current pass.
    static void DrawCameraLayer(Canvas& layer, Batcher& batcher, const Affine2& viewProjection, int targetWidth,
                                int targetHeight);
    /// Draws one layer into the batcher's current pass. pixelsPerWorldUnit: target pixels per unit of the
    /// canvas's world space (1 for overlays).
    static void DrawLayer(const Canvas& layer, Batcher& batcher, float pixelsPerWorldUnit);
};

} // namespace eng
