/*
 * Wraps each vertex around a circle, reading x as arc length and y as distance towards the centre.
 */
#include "game/ui/curved_text2.h"

#include <cmath>

namespace game {

eng::Vec2 CurvedText2::Bend(eng::Vec2 p) {
    // For example, (150, 0) gives an angle of 0.5 radians and lands at about (143.8, 36.7).
    const float angle = p.x / kRadius;
    const float r = kRadius - p.y;
    return {r * std::sin(angle), p.y + r * (1.0f - std::cos(angle))};
}

void CurvedText2::ModifyMesh(std::vector<eng::UIVertex>& vertices) {
    for (eng::UIVertex& v : vertices)
        v.position = Bend(v.position);
}

} // namespace game
