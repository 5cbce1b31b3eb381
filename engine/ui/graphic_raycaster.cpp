/*
 * Turns a screen point into hit results for the canvas layers one raycaster answers for. Raycast
 * goes through the collected layers, skips those OwnerOf gives to another raycaster, converts the
 * point once per layer and tests it against that layer's draw items. A result is appended for each
 * hit, not just the front one; the sorting fields and depth let the receiver order them.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/graphic.h"

namespace eng {

namespace {

/// The enabled raycaster that answers for a layer: the nearest one on the layer's object or above it.
const GraphicRaycaster* OwnerOf(const Canvas& layer) {
    // Disabled raycasters are passed over, so a nested canvas whose own raycaster is off falls to
    // the next one above it.
    for (const GameObject* go = layer.gameObject(); go; go = go->parent())
        for (auto& c : go->components())
            if (auto* r = dynamic_cast<const GraphicRaycaster*>(c.get()); r && r->isActiveAndEnabled()) return r;
    return nullptr;
}

} // namespace

int GraphicRaycaster::sortPriority() const {
    // Without a canvas this falls back to the overlay priority.
    auto* canvas = GetComponent<Canvas>();
    return canvas && canvas->effectiveRenderMode() == RenderMode::ScreenSpaceCamera ? kCameraPriority
                                                                                    : kOverlayPriority;
}

void GraphicRaycaster::Raycast(Vec2 screen, std::vector<RaycastResult>& out) {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled() || !isActiveAndEnabled()) return;
    static std::vector<Canvas*> layers;
    static std::vector<CanvasDrawItem> items;
    CanvasRenderer::CollectAllLayers(layers);
    for (size_t rank = 0; rank < layers.size(); ++rank) {
        const Canvas& layer = *layers[rank];
        if (OwnerOf(layer) != this) continue;
        // The camera layout is brought up to date before ScreenToWorld and the rectangles below
        // are read.
        layer.rootCanvas()->UpdateCameraLayout();
        Vec2 world = layer.ScreenToWorld(screen);
        CanvasRenderer::CollectItems(layer, items);
        for (size_t k = 0; k < items.size(); ++k) {
            const CanvasDrawItem& item = items[k];
            Graphic& g = *item.graphic;
            RectTransform* rt = g.rectTransform();
            if (!g.raycastTarget() || !item.blocksRaycasts || !rt) continue;
            // The clip is compared in world space, the rectangle in the graphic's own space, so a
            // rotated or scaled graphic is hit by its real shape.
            if (item.clipped && !item.clip.Contains(world)) continue;
            Vec2 local = rt->worldToLocal().Apply(world);
            if (!rt->rect().Contains(local) || !g.IsRaycastLocationValid(local)) continue;
            RaycastResult r;
            r.object = g.gameObject();
            r.sortingLayer = layer.sortingLayer;
            r.sortingOrder = layer.sortingOrder;
            // The layer's rank outweighs the item index: item 3 of rank 2 gets 131075, above rank
            // 1 as long as a layer holds no more than 65536 items.
            r.depth = int(rank) * 65536 + int(k);
            r.screenPosition = screen;
            r.worldPosition = Vec3(world, rt->position().z);
            out.push_back(r);
        }
    }
}

} // namespace eng
