#pragma once
// CurvedText2: bends the glyphs of the Text (or any graphic) on its object onto a circle of radius 300
// canvas units: the middle of the line stays, its ends curl upwards. Put it beside the Text:
//
//     label->gameObject()->AddComponent<CurvedText2>();
#include "engine/ui/mesh_effect.h"

namespace game {

class CurvedText2 : public eng::MeshEffect {
public:
    static constexpr float kRadius = 300.0f;

    /// Where a vertex at (x, y) of the flat line goes: ((300 - y) sin(x / 300), y + (300 - y)(1 - cos(x / 300))).
    static eng::Vec2 Bend(eng::Vec2 p);
    void ModifyMesh(std::vector<eng::UIVertex>& vertices) override;
};

} // namespace game
