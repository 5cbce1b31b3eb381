#pragma once
// engine/ui: the game's user interface. A Canvas on a root object with a RectTransform holds UI objects
// below it; Graphics (UIImage, RawImage, Text, and Button & co. built on them) draw in hierarchy order (depth
// first, siblings in order), RectMask clips, CanvasGroup fades and blocks, and GraphicRaycaster feeds the
// EventSystem with pointer hits. Module index: canvas.h, canvas_scaler.h, canvas_group.h, canvas_renderer.h,
// graphic.h, mesh_effect.h, ui_image.h, raw_image.h, rect_mask.h, text.h, graphic_raycaster.h, ui_tweens.h.
//
// Canvas: the root of one UI tree. With a CanvasScaler beside it the canvas fits a 1920 x 1080 layout both
// ways (scale min(W / 1920, H / 1080) pixels per unit: 1920 x 1080 at 16:9, taller on narrower screens,
// wider on wider ones; canvas_scaler.h); without one a unit is a pixel. The
// root's RectTransform is laid out by the canvas on every render (pivot at the centre). An overlay canvas is
// laid out on the screen's safe area (SetSafeAreaInsets; the engine sets them from the device every frame,
// none on a desktop): its size and scale come from the safe area, canvas point (0, 0) is the safe
// area's centre and children anchor to its edges, so nothing anchored is ever under a notch or a bar.
//
//   ScreenSpaceOverlay  drawn after every camera, over the whole screen. Its world space is screen pixels
//                       from the bottom-left (the root sits at (W/2, H/2) with the scaler's scale).
//   ScreenSpaceCamera   drawn by `worldCamera` among that camera's world objects, filling the camera's view:
//                       a Canvas is a Renderer, so it sorts with sprites and skeletons by sortingLayer and
//                       sortingOrder (the canvas's object layer must be in the camera's culling mask). Its
//                       world space is the camera's world (the root sits at the view's centre, scaled so the
//                       canvas covers the view: 10 world units of a 10-unit-high view per canvas height).
//
// Overlay canvases draw by sortingLayer, then sortingOrder (higher in front), in front of everything the
// cameras drew. A Canvas on an object inside another canvas with overrideSorting set draws its subtree as a
// layer of its own at its own sorting layer and order; without overrideSorting it is part of its parent
// canvas. Disabling a Canvas hides its tree.
//
//     GameObject* root = GameObject::CreateUI("Canvas");
//     auto* canvas = root->AddComponent<Canvas>();
//     root->AddComponent<CanvasScaler>();            // the 1920 x 1080 reference canvas
//     root->AddComponent<GraphicRaycaster>();        // pointer hits
//     auto* image = GameObject::CreateUI("Panel", root->transform())->AddComponent<UIImage>();
//
// Drawing is done by CanvasRenderer (canvas_renderer.h): the render system's overlay pass draws the overlay
// canvases, and a camera canvas draws itself when its camera draws its renderers.
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/renderer.h"

namespace eng {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

/// Sorting: the inherited Renderer fields sortingLayer and sortingOrder (the material field is not used).
class Canvas : public Renderer {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    /// The camera that draws a ScreenSpaceCamera canvas (the render system's Camera component). Without one
    /// (or when it is gone) the canvas is drawn as an overlay.
    Component* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Component* camera) { worldCamera_ = camera; }
    /// Distance of a ScreenSpaceCamera canvas in front of its camera (its root's z).
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }

    /// For a canvas nested in another: draw this subtree as a layer of its own at its sortingOrder.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    /// True for a canvas with no enabled Canvas above it.
    bool isRootCanvas() const;
    /// The root canvas this one belongs to (itself for a root).
    Canvas* rootCanvas() const;
    /// The canvas a nested canvas draws with: itself for roots and override canvases, else its parent's.
    Canvas* layerCanvas() const;
    /// The render mode in effect (the root's, and overlay when a camera canvas has no camera).
    RenderMode effectiveRenderMode() const;
    /// The sorting layer and order in effect (the layer canvas's).
    int effectiveSortingLayer() const;
    int effectiveSortingOrder() const;

    /// Pixels per canvas unit from the CanvasScaler beside the root, or 1 without one.
    float scaleFactor() const;
    /// The canvas's size in canvas units (the root's rectangle).
    Vec2 size() const;

    // ---- layout ----

    /// Lays out the root from a screen (or render target) size: size, pivot, position and scale. For camera
    /// canvases the position and scale come from the view the camera last drew the canvas with.
    void UpdateRootLayout(int screenWidth, int screenHeight);
    /// The view-projection and target size a camera draws this canvas with (the renderer sets it before
    /// drawing; a camera canvas whose worldCamera is not a Camera converts with the last one).
    void SetCameraView(const Affine2& viewProjection, int targetWidth, int targetHeight);
    /// For a root camera canvas: UpdateRootLayout for its camera's target size and current view (nothing
    /// for overlays). The raycaster calls it so hits follow a camera that moved since it last drew.
    void UpdateCameraLayout();
    /// UpdateRootLayout for every live root overlay canvas.
    static void UpdateAllLayouts(int screenWidth, int screenHeight);
    /// What notches and bars take from the screen's edges, in pixels: (left, bottom, right, top).
    static void SetSafeAreaInsets(Vec4 insets);
    static Vec4 safeAreaInsets();
    /// The safe area of a screen of this size: the screen less the insets (the whole screen when the insets
    /// leave nothing).
    static Rect SafeAreaOf(int screenWidth, int screenHeight);

    // ---- conversions (canvas units are the root's local space: (0, 0) at the screen's centre) ----

    /// Screen pixels (from the bottom-left) -> the canvas's world space (screen pixels for overlays, the
    /// camera's world for camera canvases).
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    /// Screen pixels <-> canvas units.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    /// The canvas's world space <-> canvas units (for camera canvases: the camera's world).
    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvasPoint) const;
    /// Screen pixels -> the local space of any RectTransform on this canvas (relative to its pivot).
    Vec2 ScreenToLocal(const RectTransform& rect, Vec2 screen) const;
    /// Target pixels covered by one unit of the canvas's world space (1 for overlays).
    float pixelsPerWorldUnit() const;

    /// Screen size the canvas was last laid out for.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    /// Live (enabled, active) canvases in the order they were enabled.
    static const std::vector<Canvas*>& All();

    /// A camera canvas layer draws itself here when its camera draws (overlays draw in the overlay pass).
    void Draw(Batcher& batcher) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The view a camera canvas is shown with: its Camera's current one, else the last SetCameraView.
    bool CameraView(Affine2& viewProjection, float& width, float& height) const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Component> worldCamera_;
    float planeDistance_ = 100.0f;
    bool overrideSorting_ = false;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    /// The size the scaler was asked about at the last layout (the safe area's for overlays).
    Vec2 layoutSize_{};
    bool hasCameraView_ = false;
    Affine2 cameraViewProjection_{};
    int cameraTargetWidth_ = 0;
    int cameraTargetHeight_ = 0;
};

} // namespace eng
