/*
 * Turns canvas trees into mesh submissions in three stages: pick and sort the layer canvases, walk
 * each layer's hierarchy into a flat list of graphics with their clip and fade, then build and
 * submit the meshes. Overlay and camera drawing differ in how they lay out the root and set up the
 * pass, and both end in DrawLayer. Root layout has to come before the walk, because mask
 * rectangles and transforms are read in world space. The working lists are static, so a nested
 * call of the same function would overwrite the one in progress.
 */
#include "engine/ui/canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/small_sort.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace eng {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

/// True when some Canvas component on an ancestor of `go` (or on `go`) is disabled: its tree is hidden.
bool HiddenByDisabledCanvas(const GameObject* go) {
    for (; go; go = go->parent())
        for (auto& c : go->components())
            if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && !canvas->enabled()) return true;
    return false;
}

// What an object inherits from those above it. Walk takes it by value, so siblings start from the
// same parent state and one branch's mask or fade can't reach another.
struct WalkState {
    bool clipped = false;
    Rect clip{};
    float alpha = 1.0f;
    bool blocks = true;
};

/// The groups and masks of one object applied to the state coming from its parent.
void ApplyObject(const GameObject& go, WalkState& s) {
    for (auto& c : go.components()) {
        if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled()) {
            // Outer fades and blocking are dropped here, but the clip stays: masks above still cut
            // this subtree.
            if (group->ignoreParentGroups()) {
                s.alpha = group->alpha();
                s.blocks = group->blocksRaycasts() && group->alpha() > 0;
            } else {
                s.alpha *= group->alpha();
                s.blocks = s.blocks && group->blocksRaycasts() && group->alpha() > 0;
            }
        } else if (auto* mask = dynamic_cast<const RectMask*>(c.get()); mask && mask->enabled()) {
            Rect r = mask->WorldClipRect();
            s.clip = s.clipped ? Intersect(s.clip, r) : r;
            s.clipped = true;
        }
    }
}

/// ApplyObject for every object from the scene root down to `go`.
void ApplyAncestors(const GameObject* go, WalkState& s) {
    if (!go) return;
    // Parent first, because a group with ignoreParentGroups replaces what was gathered so far, so
    // the outer groups must already be in s.
    ApplyAncestors(go->parent(), s);
    ApplyObject(*go, s);
}

void Walk(const GameObject& go, bool layerRoot, WalkState s, std::vector<CanvasDrawItem>& out) {
    if (!go.activeInHierarchy()) return;
    if (!layerRoot) {
        // The layer root skips this test, since an override canvas would otherwise reject its own
        // subtree.
        for (auto& c : go.components())
            if (auto* canvas = dynamic_cast<const Canvas*>(c.get()))
                if (!canvas->enabled() || canvas->overrideSorting()) return; // hidden, or a layer of its own
    }
    // Applied before the graphics are collected, so a mask or group also affects graphics on its
    // own object.
    ApplyObject(go, s);
    for (auto& c : go.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
            out.push_back({g, s.clipped, s.clip, s.alpha, s.blocks});
    for (auto& child : go.children())
        Walk(*child, false, s, out);
}

// Example: 200 with a tint of 0.5 gives 100; a tint of 2 would give 400 and is clamped to 255.
Color32 Tint(Color32 c, const Color& t) {
    auto q = [](float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {q(c.r / 255.0f * t.r), q(c.g / 255.0f * t.g), q(c.b / 255.0f * t.b), q(c.a / 255.0f * t.a)};
}

// Equal keys return false both ways, which lets a stable sort keep the order of Canvas::All().
bool LayerSortsBefore(const Canvas* a, const Canvas* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    return a->sortingOrder < b->sortingOrder;
}

} // namespace

void CanvasRenderer::Install() {
    RenderSystem::AddOverlayPass("ui", [](Batcher& batcher, int w, int h) { RenderOverlays(batcher, w, h); });
}

void CanvasRenderer::CollectLayers(RenderMode mode, const Component* camera, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Canvas::All()) {
        if (!c->isActiveAndEnabled() || !(c->overrideSorting() || c->isRootCanvas())) continue;
        // A canvas under a disabled one can still count as a root, since only enabled canvases
        // above it matter for that, so its hidden tree has to be rejected here.
        if (HiddenByDisabledCanvas(c->gameObject()->parent())) continue;
        RenderMode m = c->effectiveRenderMode();
        if (m != mode) continue;
        // The camera is the root's, so a nested override canvas is drawn by the same camera as its
        // root.
        if (m == RenderMode::ScreenSpaceCamera && c->rootCanvas()->worldCamera() != camera) continue;
        out.push_back(c);
    }
    InsertionSort(out.begin(), out.end(), LayerSortsBefore);
}

void CanvasRenderer::CollectAllLayers(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Canvas::All()) {
        if (!c->isActiveAndEnabled() || !(c->overrideSorting() || c->isRootCanvas())) continue;
        if (HiddenByDisabledCanvas(c->gameObject()->parent())) continue;
        out.push_back(c);
    }
    InsertionSort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        bool ao = a->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay;
        bool bo = b->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay;
        if (ao != bo) return bo; // camera canvases behind overlays
        return LayerSortsBefore(a, b);
    });
}

void CanvasRenderer::CollectItems(const Canvas& layer, std::vector<CanvasDrawItem>& out) {
    out.clear();
    const GameObject* go = layer.gameObject();
    if (!go || !go->activeInHierarchy()) return;
    // What the masks and groups above the layer contribute (an override canvas inside a masked list).
    WalkState s;
    ApplyAncestors(go->parent(), s);
    Walk(*go, true, s, out);
}

void CanvasRenderer::DrawLayer(const Canvas& layer, Batcher& batcher, float pixelsPerWorldUnit) {
    static std::vector<CanvasDrawItem> items;
    static std::vector<Vertex> scratch;
    CollectItems(layer, items);
    // Build every mesh before drawing any: text adding glyphs may grow a shared atlas, which moves the
    // texture coordinates of meshes built earlier (GetMesh below then rebuilds those).
    for (const CanvasDrawItem& item : items) {
        const Affine2& m = item.graphic->transform()->localToWorld();
        // The square root of the determinant's size is the geometric mean scale: 2 across and 8 up
        // gives sqrt(16) = 4. Without fabs, a mirrored object's negative determinant would give
        // NaN.
        item.graphic->GetMesh(pixelsPerWorldUnit * std::sqrt(std::fabs(m.Determinant())));
    }
    for (const CanvasDrawItem& item : items) {
        Graphic& g = *item.graphic;
        Color tint = g.color() * g.stateTint();
        tint.a *= item.groupAlpha;
        if (tint.a <= 0.0f) continue;
        if (item.clipped && (item.clip.width <= 0 || item.clip.height <= 0)) continue;
        const Affine2& m = g.transform()->localToWorld();
        float scale = std::sqrt(std::fabs(m.Determinant()));
        // The same scale as in the first loop, so a mesh that is still current comes back without
        // a rebuild.
        const UIMesh& mesh = g.GetMesh(pixelsPerWorldUnit * scale);
        if (mesh.empty()) continue;

        scratch.resize(mesh.vertices.size());
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const UIVertex& v = mesh.vertices[i];
            Vec2 p = m.Apply(v.position);
            scratch[i] = {p, v.uv, Tint(v.color, tint)};
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        if (item.clipped && !Rect::MinMax(x0, y0, x1, y1).Overlaps(item.clip)) continue; // wholly masked out

        DrawState state;
        state.material = g.material().get();
        state.texture = g.mainTexture();
        state.blend = state.material ? state.material->blendMode() : BlendMode::Alpha;
        state.clip = item.clipped;
        state.clipRect = item.clipped ? item.clip : Rect{};
        batcher.SubmitMesh(state, scratch, mesh.indices);
    }
}

void CanvasRenderer::RenderOverlays(Batcher& batcher, int w, int h) {
    if (w <= 0 || h <= 0) return;
    Canvas::UpdateAllLayouts(w, h);
    static std::vector<Canvas*> layers;
    CollectLayers(RenderMode::ScreenSpaceOverlay, nullptr, layers);
    if (layers.empty()) return;
    batcher.BeginPass(OrthographicProjection({0, 0, float(w), float(h)}), 0, 0, w, h);
    for (Canvas* layer : layers)
        DrawLayer(*layer, batcher, 1.0f);
    batcher.EndPass();
}

void CanvasRenderer::RenderCameraCanvases(const Component* camera, Batcher& batcher, const Affine2& viewProjection,
                                          int w, int h) {
    if (!camera || w <= 0 || h <= 0) return;
    static std::vector<Canvas*> layers;
    CollectLayers(RenderMode::ScreenSpaceCamera, camera, layers);
    if (layers.empty()) return;
    // Begins and ends a pass only when none is open, leaving a pass in progress for the caller to
    // end.
    bool ownPass = !batcher.inPass();
    if (ownPass) batcher.BeginPass(viewProjection, 0, 0, w, h);
    for (Canvas* layer : layers)
        DrawCameraLayer(*layer, batcher, viewProjection, w, h);
    if (ownPass) batcher.EndPass();
}

void CanvasRenderer::DrawCameraLayer(Canvas& layer, Batcher& batcher, const Affine2& viewProjection, int w, int h) {
    if (w <= 0 || h <= 0) return;
    Canvas* root = layer.rootCanvas();
    // The view is stored first because UpdateRootLayout places a camera canvas from it.
    root->SetCameraView(viewProjection, w, h);
    root->UpdateRootLayout(w, h);
    // Clip space is 2 units high, so half the target height converts a length in it to pixels: a
    // 10-unit-high view maps (0, 1) to length 0.2, and 0.2 * 0.5 * 1080 = 108 pixels per unit.
    DrawLayer(layer, batcher, viewProjection.ApplyVector({0, 1}).Length() * 0.5f * float(h));
}

} // namespace eng
