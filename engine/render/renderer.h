#pragma once
// Renderer: the base of every component that draws in the world (SpriteRenderer, LineRenderer, and the
// skeleton and world-text renderers of other modules). Each frame the RenderSystem collects the enabled
// renderers of active objects for each camera whose culling mask has the object's layer, sorts them by
// sortingLayer, then sortingOrder, then hierarchy order (depth first, siblings in order, scenes in load
// order), and calls Draw with the camera's batcher pass open. A renderer submits its quads or meshes in
// world space; batching across renderers is the batcher's job.
//
//     class MyRenderer : public Renderer {
//         void Draw(Batcher& batcher) override { batcher.SubmitMesh(State(texture), vertices, indices); }
//     };
#include <memory>

#include "engine/render/batcher.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace eng {

class Renderer : public Behaviour {
public:
    /// Back to front: a higher layer draws over every lower one.
    int sortingLayer = 0;
    /// Within a layer: a higher order draws later (in front).
    int sortingOrder = 0;
    /// nullptr: the device's default material (Sprites/Default, alpha blending).
    std::shared_ptr<Material> material;

    /// Submits this renderer's geometry into the open pass (world space).
    virtual void Draw(Batcher& batcher) = 0;

protected:
    /// The draw state of this renderer with `texture`: its material (or the default) and that material's
    /// blend mode.
    DrawState State(const Texture* texture) const {
        return {texture, material.get(), material ? material->blendMode() : BlendMode::Alpha, false, {}};
    }
};

} // namespace eng
