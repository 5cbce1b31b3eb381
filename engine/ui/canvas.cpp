/*
 * Keeps a list of enabled canvases, works out which canvas in a hierarchy governs a nested one,
 * sizes and places root canvases, and converts points between screen, world and canvas units. Root
 * and layer are found by walking up the parents on demand, so nothing is cached that reparenting
 * or disabling could make stale. UpdateRootLayout turns a pixel size into the root's RectTransform
 * values, and the canvas conversions read that transform back, so they reflect the last layout.
 * CameraView decides for both whether a camera or plain screen pixels define world space.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_scaler.h"

namespace eng {

namespace {

// Function-local static, so the list exists by the time the first canvas enables itself. Order is
// enable order, which All() exposes.
std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

Canvas* EnabledCanvasOn(const GameObject* go) {
    for (auto& c : go->components()) // no GetComponents: this runs for every canvas every frame
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled()) return canvas;
    return nullptr;
}

// The tolerance is relative to the first argument above 1 and a flat 1e-5 below it: at 1920 a
// difference up to about 0.019 counts as equal.
bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(a));
}

} // namespace

const std::vector<Canvas*>& Canvas::All() {
    return LiveCanvases();
}

void Canvas::OnEnable() {
    LiveCanvases().push_back(this);
    CanvasRenderer::Install();
    if (isRootCanvas()) {
        // Reuses the size of the last layout when there was one; a canvas enabled for the first
        // time asks the graphics device. With neither, the layout waits for a later
        // UpdateRootLayout.
        int w = screenWidth_, h = screenHeight_;
        if ((w <= 0 || h <= 0) && GraphicsDevice::current()) {
            w = GraphicsDevice::current()->screenWidth();
            h = GraphicsDevice::current()->screenHeight();
        }
        if (w > 0 && h > 0) UpdateRootLayout(w, h);
    }
}

void Canvas::OnDisable() {
    auto& v = LiveCanvases();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool Canvas::isRootCanvas() const {
    if (!gameObject()) return true;
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (EnabledCanvasOn(p)) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    if (gameObject())
        for (GameObject* p = gameObject()->parent(); p; p = p->parent())
            if (Canvas* c = EnabledCanvasOn(p)) root = c;
    return const_cast<Canvas*>(root);
}

// Recurses from one enabled canvas to the next above it and stops at the first that overrides
// sorting, or at the root. For root A, overriding B and plain C nested in that order, C yields B.
Canvas* Canvas::layerCanvas() const {
    if (overrideSorting_ || !gameObject()) return const_cast<Canvas*>(this);
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (Canvas* c = EnabledCanvasOn(p)) return c->layerCanvas();
    return const_cast<Canvas*>(this);
}

RenderMode Canvas::effectiveRenderMode() const {
    const Canvas* root = rootCanvas();
    // The mode is taken from the root, so a nested canvas's own renderMode_ has no effect.
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera && root->worldCamera_) return RenderMode::ScreenSpaceCamera;
    return RenderMode::ScreenSpaceOverlay;
}

int Canvas::effectiveSortingLayer() const {
    return layerCanvas()->sortingLayer;
}
int Canvas::effectiveSortingOrder() const {
    return layerCanvas()->sortingOrder;
}

void Canvas::Draw(Batcher& batcher) {
    // A canvas that is part of another layer returns here, because its layer canvas draws it.
    if (layerCanvas() != this || effectiveRenderMode() != RenderMode::ScreenSpaceCamera) return;
    auto* camera = dynamic_cast<Camera*>(rootCanvas()->worldCamera());
    // Every camera that sees the canvas's layer calls Draw; only its own camera's pass draws it.
    if (!camera) return;
    Affine2 viewProjection = camera->ViewProjection();
    // The batcher's matrix identifies the pass, and the comparison is exact.
    if (!(batcher.viewProjection() == viewProjection)) return;
    CanvasRenderer::DrawCameraLayer(*this, batcher, viewProjection, camera->pixelWidth(), camera->pixelHeight());
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    auto* scaler = root->gameObject() ? root->GetComponent<CanvasScaler>() : nullptr;
    if (!scaler || !scaler->enabled()) return 1.0f;
    // layoutSize_ already holds whole numbers, so the casts lose nothing and the scaler gets the
    // same input as at the last layout.
    return scaler->ScaleFactor(int(root->layoutSize_.x), int(root->layoutSize_.y));
}

Vec2 Canvas::size() const {
    RectTransform* rt = rootCanvas()->rectTransform();
    return rt ? rt->rect().size() : Vec2{};
}

bool Canvas::CameraView(Affine2& viewProjection, float& w, float& h) const {
    const Canvas* root = rootCanvas();
    if (effectiveRenderMode() != RenderMode::ScreenSpaceCamera) return false;
    if (auto* camera = dynamic_cast<const Camera*>(root->worldCamera())) {
        // The camera as it is now, so conversions follow a camera that moved since it last drew.
        viewProjection = camera->ViewProjection();
        w = float(camera->pixelWidth());
        h = float(camera->pixelHeight());
    } else if (root->hasCameraView_) {
        viewProjection = root->cameraViewProjection_;
        w = float(root->cameraTargetWidth_);
        h = float(root->cameraTargetHeight_);
    } else {
        return false;
    }
    // Callers divide by these sizes, so an empty target counts as having no view.
    return w > 0 && h > 0;
}

void Canvas::UpdateRootLayout(int w, int h) {
    if (w <= 0 || h <= 0 || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    screenWidth_ = w;
    screenHeight_ = h;
    Affine2 vp;
    float vw = 0, vh = 0;
    const bool onCamera = CameraView(vp, vw, vh);
    // Overlays lay out on the safe area; a camera canvas fills its camera's view.
    const Rect area = onCamera ? Rect(0, 0, float(w), float(h)) : SafeAreaOf(w, h);
    // The scaler works in whole pixels, so fractional insets are truncated here, while the
    // position below uses the untruncated area.
    const int aw = int(area.width), ah = int(area.height);
    layoutSize_ = {float(aw), float(ah)};
    auto* scaler = GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->ScaleFactor(aw, ah) : 1.0f;
    Vec2 size = scaler && scaler->enabled() ? scaler->CanvasSize(aw, ah) : Vec2{float(aw), float(ah)};

    // Centre of the area in screen pixels: a 1920-wide screen with a left inset of 100 gives 100 +
    // 1820 / 2 = 1010.
    Vec3 position{area.x + area.width * 0.5f, area.y + area.height * 0.5f, 0};
    float scale = s;
    if (onCamera) {
        // Fill the camera's view: its centre and height in world units from the inverse view-projection.
        Affine2 inv = vp.Inverse();
        Vec2 centre = inv.Apply({0, 0});
        // Clip space is 2 high, so mapping (0, 2) back gives the view height in world units. A
        // 10-unit view and a canvas 1080 units high give a scale of 10 / 1080, about 0.0093,
        // replacing the scaler's factor.
        float viewHeight = inv.ApplyVector({0, 2}).Length();
        position = {centre.x, centre.y, planeDistance_};
        scale = size.y > 0 ? viewHeight / size.y : 1.0f;
    }

    // From here on each value is written only when it differs, so repeating an unchanged layout
    // leaves the transform alone. Anchors, pivot, size, position, scale or rotation set on a root
    // by other code are overwritten by the next layout.
    if (rt->anchorMin() != Vec2{0.5f, 0.5f} || rt->anchorMax() != Vec2{0.5f, 0.5f})
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (rt->pivot() != Vec2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    if (!Near(rt->sizeDelta().x, size.x) || !Near(rt->sizeDelta().y, size.y)) rt->SetSizeDelta(size);
    Vec3 lp = rt->localPosition();
    if (!Near(lp.x, position.x) || !Near(lp.y, position.y) || !Near(lp.z, position.z)) rt->SetLocalPosition(position);
    Vec3 ls = rt->localScale();
    if (!Near(ls.x, scale) || !Near(ls.y, scale) || ls.z != 1.0f) rt->SetLocalScale({scale, scale, 1});
    if (rt->localRotation() != 0.0f) rt->SetLocalRotation(0);
}

void Canvas::UpdateCameraLayout() {
    Affine2 vp;
    float w = 0, h = 0;
    // Fetches the view for its target size only; UpdateRootLayout asks CameraView again for the
    // matrix.
    if (isRootCanvas() && CameraView(vp, w, h)) UpdateRootLayout(int(w), int(h));
}

void Canvas::SetCameraView(const Affine2& viewProjection, int targetWidth, int targetHeight) {
    hasCameraView_ = true;
    cameraViewProjection_ = viewProjection;
    cameraTargetWidth_ = targetWidth;
    cameraTargetHeight_ = targetHeight;
}

namespace {
// Shared by all canvases, in the order left, bottom, right, top; a change shows at the next
// layout.
Vec4 gSafeAreaInsets{};
} // namespace

void Canvas::SetSafeAreaInsets(Vec4 insets) {
    gSafeAreaInsets = {std::max(insets.x, 0.0f), std::max(insets.y, 0.0f), std::max(insets.z, 0.0f),
                       std::max(insets.w, 0.0f)};
}

Vec4 Canvas::safeAreaInsets() {
    return gSafeAreaInsets;
}

Rect Canvas::SafeAreaOf(int w, int h) {
    const Vec4& i = gSafeAreaInsets;
    const float width = float(w) - i.x - i.z, height = float(h) - i.y - i.w;
    if (width < 1 || height < 1) return Rect(0, 0, float(w), float(h));
    return Rect(i.x, i.y, width, height);
}

void Canvas::UpdateAllLayouts(int w, int h) {
    // Camera canvases are laid out by their camera's pass, for its target's size.
    for (Canvas* c : LiveCanvases())
        if (c->isRootCanvas() && c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay) c->UpdateRootLayout(w, h);
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    Affine2 vp;
    float w = 0, h = 0;
    if (!CameraView(vp, w, h)) return screen;
    // Pixels to clip space, -1 to 1: x = 480 on a 1920-wide target gives -0.5, and WorldToScreen
    // turns -0.5 back into 480.
    Vec2 ndc{screen.x / w * 2.0f - 1.0f, screen.y / h * 2.0f - 1.0f};
    return vp.Inverse().Apply(ndc);
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    Affine2 vp;
    float w = 0, h = 0;
    if (!CameraView(vp, w, h)) return world;
    Vec2 ndc = vp.Apply(world);
    return {(ndc.x + 1.0f) * 0.5f * w, (ndc.y + 1.0f) * 0.5f * h};
}

// Uses the root's transform, so a nested canvas also answers in root units.
Vec2 Canvas::WorldToCanvas(Vec2 world) const {
    RectTransform* rt = rootCanvas()->rectTransform();
    return rt ? rt->worldToLocal().Apply(world) : world;
}

Vec2 Canvas::CanvasToWorld(Vec2 p) const {
    RectTransform* rt = rootCanvas()->rectTransform();
    return rt ? rt->localToWorld().Apply(p) : p;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    return WorldToCanvas(ScreenToWorld(screen));
}
Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    return WorldToScreen(CanvasToWorld(p));
}

Vec2 Canvas::ScreenToLocal(const RectTransform& rect, Vec2 screen) const {
    return rect.worldToLocal().Apply(ScreenToWorld(screen));
}

float Canvas::pixelsPerWorldUnit() const {
    Affine2 vp;
    float w = 0, h = 0;
    if (!CameraView(vp, w, h)) return 1.0f;
    return vp.ApplyVector({0, 1}).Length() * 0.5f * h; // clip space spans 2 over the target's height
}

} // namespace eng
