#pragma once
// LineRenderer: a polyline of points drawn as a strip of the given width, its colour and width blended
// from the start to the end; corners are mitred (a sharp corner's mitre reaches at most one width from the line's
// centre). Points are world positions (useWorldSpace, the default) or positions in the object's local space.
//
//     auto* trail = go->AddComponent<LineRenderer>();
//     trail->startWidth = trail->endWidth = 0.08f;
//     trail->SetPositions(points);          // the chalk trail, replaced each frame
//
// The strip's texture coordinate u runs 0..1 along the line, v 0..1 across it; without a material the line
// is flat colour. A line of fewer than two distinct points draws nothing.
#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace eng {

class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;

    int positionCount() const { return int(positions_.size()); }
    void SetPositionCount(int count) { positions_.resize(size_t(std::max(count, 0))); }
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& positions) { positions_ = positions; }
    const std::vector<Vec3>& positions() const { return positions_; }
    /// Both widths at once.
    void SetWidth(float width) { startWidth = endWidth = width; }

    void Draw(Batcher& batcher) override;

private:
    std::vector<Vec3> positions_;
    // Reused every frame.
    std::vector<Vec2> points_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
};

} // namespace eng
