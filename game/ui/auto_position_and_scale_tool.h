#pragma once
// AutoPositionAndScaleTool: adapts a UI element laid out for 16:9 to screens that are wider. With
// r = H / W x 16 / 9 (below 1 on wider screens), when it starts:
//   1. CanBeAutoPosition: anchored y = H x (anchored y x 16 / 9) / W
//   2. anchored y += autoPositionOffset x (1 - H x 1.7777778 / W)
//   3. CanBeScale: each scale axis = H x (scale x 16 / 9) / W
// On 16:9 and narrower screens it changes nothing.
#include "engine/scene/behaviour.h"

namespace game {

class AutoPositionAndScaleTool : public eng::Behaviour {
public:
    bool CanBeAutoPosition = true;
    bool CanBeScale = true;
    float autoPositionOffset = 0;

    /// The adaptation for a width x height screen (Start applies it for the screen in use).
    void Adapt(int width, int height);

protected:
    void Start() override;
};

} // namespace game
