/*
 * Draws frames from one shared State that Install fills and Uninstall empties. RenderFrame puts
 * the cameras in depth order, collects the renderers once and passes that list to DrawCamera,
 * which filters and sorts it for its camera and draws between BeginPass and EndPass. RenderCamera
 * takes the same route for a single camera, while CollectRenderers stops after the filtering. The
 * registered passes live in their own lists, so they can be added before Install and survive
 * Uninstall.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/base/log.h"
#include "engine/base/small_sort.h"
#include "engine/render/camera.h"
#include "engine/render/gl_state.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/scene_manager.h"

namespace eng {

namespace {

constexpr const char* kLoopSystem = "render";

struct NamedCameraPass {
    std::string name;
    int order = 0;
    RenderSystem::CameraPass pass;
};
struct NamedOverlayPass {
    std::string name;
    int order = 0;
    RenderSystem::OverlayPass pass;
};

struct State {
    GraphicsDevice* device = nullptr;
    // Being non-null is what counts as installed: RenderFrame and RenderCamera test this pointer
    // and then use device without a test of its own.
    std::unique_ptr<Batcher> batcher;
    BatcherStats lastFrame{};
    // Reused every frame.
    std::vector<Renderer*> all;
    std::vector<Renderer*> visible;
    std::vector<Camera*> cameras;
};

State& S() {
    static State state;
    return state;
}

// Passes outlive installations (the UI adds its passes once, whichever device comes later).
std::vector<NamedCameraPass>& CameraPasses() {
    static std::vector<NamedCameraPass> passes;
    return passes;
}
std::vector<NamedOverlayPass>& OverlayPasses() {
    static std::vector<NamedOverlayPass> passes;
    return passes;
}

// Needs a list already sorted by order, which holds because passes enter only through here.
// upper_bound puts the item behind its equals: with orders 0, 0, 5 a new 0 lands at index 2.
// Replacing a pass therefore also moves it behind others of the same order.
template <class T> void Insert(std::vector<T>& list, T item) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const T& p) { return p.name == item.name; }), list.end());
    auto at =
        std::upper_bound(list.begin(), list.end(), item.order, [](int order, const T& p) { return order < p.order; });
    list.insert(at, std::move(item));
}

/// Every enabled renderer of every loaded scene, in hierarchy order (depth first, siblings in order; an
/// inactive object's descendants are inactive in the hierarchy too).
void CollectAll(std::vector<Renderer*>& out) {
    out.clear();
    static std::vector<Scene*> scenes; // kept, so a frame allocates nothing once it has grown
    SceneManager::AllScenes(scenes);
    for (Scene* scene : scenes) {
        scene->ForEachObject([&](GameObject& go) {
            // Leaves only this object's visit; the walk over the scene goes on.
            if (!go.activeInHierarchy()) return;
            for (const auto& c : go.components())
                if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->isActiveAndEnabled()) out.push_back(r);
        });
    }
}

// The sort keys are copied next to the pointer, so comparisons need not read the renderers.
// hierarchy is the index in the collected list, which makes every key unique.
struct SortEntry {
    int layer = 0;
    int order = 0;
    uint32_t hierarchy = 0;
    Renderer* renderer = nullptr;
};

void Visible(const Camera& camera, const std::vector<Renderer*>& all, std::vector<Renderer*>& out) {
    // Sorted by layer, order, then hierarchy position: the same result as a stable sort, from std::sort
    // over a reused buffer, so a frame allocates nothing.
    static std::vector<SortEntry> entries;
    entries.clear();
    for (size_t i = 0; i < all.size(); ++i) {
        Renderer* r = all[i];
        // A renderer without a game object counts as layer 0.
        int layer = r->gameObject() ? r->gameObject()->layer : 0;
        // The range test must come before the shift, which is undefined for negative counts or
        // counts of 32 and more. A layer outside 0 to 31 is drawn by no camera; layer 5 tests mask
        // bit 0x20.
        if (layer >= 0 && layer < 32 && (camera.cullingMask & (1u << layer)) != 0)
            entries.push_back({r->sortingLayer, r->sortingOrder, uint32_t(i), r});
    }
    auto before = [](const SortEntry& a, const SortEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.hierarchy < b.hierarchy;
    };
    // The linear check skips the sort when the order already holds, as when all renderers share
    // one layer and order.
    if (!std::is_sorted(entries.begin(), entries.end(), before)) std::sort(entries.begin(), entries.end(), before);
    out.clear();
    for (const SortEntry& e : entries)
        out.push_back(e.renderer);
}

// Uses device and batcher unchecked, so callers test for an installation first. No batcher pass
// may be open on entry, since this opens its own.
void DrawCamera(Camera& camera, const std::vector<Renderer*>& all) {
    State& s = S();
    int w = camera.pixelWidth(), h = camera.pixelHeight();
    // Returns before binding or clearing, so the target keeps its contents.
    if (w <= 0 || h <= 0) return;
    if (camera.targetTexture)
        camera.targetTexture->Bind();
    else
        s.device->BindScreen();
    // Clear acts on the target bound just above. Depth keeps the colours already there and resets
    // only depth, so this camera draws over earlier ones; Nothing keeps both.
    switch (camera.clearFlags) {
    case CameraClearFlags::SolidColor:
        s.device->Clear(camera.backgroundColor, true, true);
        break;
    case CameraClearFlags::Depth:
        s.device->Clear(camera.backgroundColor, false, true);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
    Affine2 viewProjection = camera.ViewProjection();
    s.batcher->BeginPass(viewProjection, 0, 0, w, h);
    Visible(camera, all, s.visible);
    for (Renderer* r : s.visible)
        r->Draw(*s.batcher);
    // These run before EndPass so that they draw into the camera's open pass, after its renderers.
    for (auto& p : CameraPasses())
        p.pass(camera, *s.batcher, viewProjection, w, h);
    s.batcher->EndPass();
}

} // namespace

void RenderSystem::Install(GraphicsDevice& device) {
    // Frees an earlier batcher and takes its loop system out first, so reinstalling never leaves
    // two "render" systems running.
    Uninstall();
    S().device = &device;
    S().batcher = std::make_unique<Batcher>(device);
    PlayerLoop::AddSystem(LoopPhase::Render, kLoopSystem, [] { RenderFrame(); });
}

void RenderSystem::Uninstall() {
    if (PlayerLoop::HasSystem(kLoopSystem)) PlayerLoop::RemoveSystem(kLoopSystem);
    S().batcher.reset();
    S().device = nullptr;
    S().lastFrame = {};
}

bool RenderSystem::installed() {
    return S().batcher != nullptr;
}

GraphicsDevice* RenderSystem::device() {
    return S().device;
}

Batcher* RenderSystem::batcher() {
    return S().batcher.get();
}

void RenderSystem::AddCameraPass(const std::string& name, CameraPass pass, int order) {
    Insert(CameraPasses(), NamedCameraPass{name, order, std::move(pass)});
}

void RenderSystem::AddOverlayPass(const std::string& name, OverlayPass pass, int order) {
    Insert(OverlayPasses(), NamedOverlayPass{name, order, std::move(pass)});
}

// The two lists have separate names, so one call can remove a camera pass and an overlay pass. An
// unknown name changes nothing. Don't call it from inside a pass: the drawing loops are iterating
// these vectors.
void RenderSystem::RemovePass(const std::string& name) {
    auto& c = CameraPasses();
    c.erase(std::remove_if(c.begin(), c.end(), [&](const NamedCameraPass& p) { return p.name == name; }), c.end());
    auto& o = OverlayPasses();
    o.erase(std::remove_if(o.begin(), o.end(), [&](const NamedOverlayPass& p) { return p.name == name; }), o.end());
}

void RenderSystem::RenderFrame() {
    State& s = S();
    if (!s.batcher) return;
    s.batcher->BeginFrame();

    // Sorting a copy leaves the camera registry in its own order, which decides ties.
    s.cameras.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    // Strict less-than keeps equal depths in place: depths 1, 0, 1 become 0, first 1, second 1.
    InsertionSort(s.cameras.begin(), s.cameras.end(),
                  [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // One collection serves all cameras of the frame. Without cameras the old list stays, but
    // nothing reads it.
    if (!s.cameras.empty()) CollectAll(s.all);
    // The screen starts each frame black: cleared before the first camera that draws to it, unless that
    // camera clears it itself, or after every camera when none does (so overlays draw on a clean frame).
    // Clearing only then saves a framebuffer switch per frame when cameras draw off screen.
    bool screenCleared = false;
    for (Camera* camera : s.cameras) {
        // Tested at the camera's turn, so one disabled by an earlier camera's pass is skipped.
        if (!camera->isActiveAndEnabled()) continue;
        if (!camera->targetTexture && !screenCleared) {
            if (camera->clearFlags != CameraClearFlags::SolidColor) {
                s.device->BindScreen();
                s.device->Clear(Color::Black(), true, true);
            }
            screenCleared = true;
        }
        DrawCamera(*camera, s.all);
    }
    // The last camera may have left its texture bound.
    s.device->BindScreen();
    if (!screenCleared) s.device->Clear(Color::Black(), true, true);
    for (auto& p : OverlayPasses())
        p.pass(*s.batcher, s.device->screenWidth(), s.device->screenHeight());
    // An overlay pass may leave its batcher pass open; it is closed before the counters are read.
    if (s.batcher->inPass()) s.batcher->EndPass();
    s.lastFrame = s.batcher->frameStats();
}

// Draws outside the frame sequence: it neither begins a batcher frame nor updates lastFrame, and
// it doesn't ask whether the camera is enabled. The camera's target stays bound afterwards.
void RenderSystem::RenderCamera(Camera& camera) {
    State& s = S();
    if (!s.batcher) {
        Log::Error("Camera::Render: the render system is not installed");
        return;
    }
    if (s.batcher->inPass()) s.batcher->EndPass();
    CollectAll(s.all);
    DrawCamera(camera, s.all);
}

void RenderSystem::CollectRenderers(const Camera& camera, std::vector<Renderer*>& out) {
    // A local list leaves the one RenderFrame shares untouched, and no installation is needed.
    std::vector<Renderer*> all;
    CollectAll(all);
    Visible(camera, all, out);
}

const BatcherStats& RenderSystem::lastFrameStats() {
    // The reference points at live state that the next RenderFrame or Uninstall overwrites; copy
    // it to keep the numbers.
    return S().lastFrame;
}

} // namespace eng
