/*
 * Turns the picture of a worn garment into a dashed outline. MakeOutline copies the picture's
 * alpha into a mask, traces it into anchors, sets the dash spacing from the scene scale, then
 * builds and checks the result, throwing instead of returning a bad outline. OutlinePreview maps
 * the outline's local points back to pixels with the same pixels-per-unit value the trace used.
 */
#include "content/families/garments/garment_outline.h"

#include <algorithm>
#include <stdexcept>

#include "game/workshop/authoring/silhouette_tracer.h"

namespace content::garments {
namespace {

constexpr float kPixelsPerUnit = 100;
/// The scene's fitting box (pixels of a 1920-wide screen) and the 16:9 screen the spacing is chosen on.
constexpr float kBoxWidth = 1000, kBoxHeight = 700;
constexpr float kReferenceAspect = 16.0f / 9;

/// The scale the scene gives the garment on a 16:9 screen.
float SceneScale(int width, int height) {
    // Screen pixels per picture pixel at scale 1: a 10-unit-high view is 17.78 units wide, so 1920
    // / 17.78 = 108 pixels per unit, and 108 / 100 = 1.08.
    const float e = 1920.0f / (kReferenceAspect * 10) / 100;
    // The smaller ratio wins so both sides fit: a 500 x 400 picture gives min(1.62, 1.85) = 1.62.
    return std::min(kBoxHeight / e / float(height), kBoxWidth / e / float(width));
}

game::authoring::AlphaMask AlphaOf(const eng::Image& image) {
    game::authoring::AlphaMask mask{image.width(), image.height(), {}};
    mask.alpha.resize(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mask.alpha[size_t(x + y * image.width())] = image.GetPixel32(x, y).a;
    return mask;
}

} // namespace

std::string OutlinePath(const GarmentKind& kind, int index) {
    return std::string("DrawPrefab/") + kind.name + "/" + kind.shadowName + "_" + std::to_string(index);
}

game::authoring::OutlineData MakeOutline(const GarmentKind& kind, int index, const eng::Image& worn) {
    const std::string name = std::string(kind.shadowName) + "_" + std::to_string(index);
    game::authoring::TraceOptions options;
    options.pixelsPerUnit = kPixelsPerUnit;
    game::authoring::SetupOutline tool;
    tool.anchors = game::authoring::TraceSilhouette(AlphaOf(worn), options);
    if (tool.anchors.empty()) throw std::runtime_error(name + ": the garment picture has no solid part");
    // Dividing by the scale cancels the scene's enlargement: at 1.62 the local spacing is about
    // 0.247, which shows as 0.4 on screen.
    tool.pointDistance = kDashSpacing / SceneScale(worn.width(), worn.height());
    game::authoring::OutlineData outline = tool.Build(name);
    outline.textureWidth = worn.width();
    outline.textureHeight = worn.height();
    const auto problems =
        game::authoring::CheckOutline(outline, name, tool.anchorGroupList.size(), outline.dashes.size());
    if (!problems.empty() || outline.corners.size() < 2) throw std::runtime_error(name + ": outline check failed");
    return outline;
}

eng::Image OutlinePreview(const eng::Image& worn, const game::authoring::OutlineData& outline) {
    eng::Image out = worn;
    auto mark = [&](eng::Vec2 local, int radius, eng::Color c) {
        // Local points are measured from the picture's centre, so half the size is added back.
        const int cx = int(local.x * kPixelsPerUnit + float(worn.width()) / 2);
        const int cy = int(local.y * kPixelsPerUnit + float(worn.height()) / 2);
        for (int y = cy - radius; y <= cy + radius; ++y)
            for (int x = cx - radius; x <= cx + radius; ++x)
                if (x >= 0 && y >= 0 && x < out.width() && y < out.height()) out.SetPixel(x, y, c);
    };
    for (const auto& d : outline.dashes)
        mark(d.position, 2, {0.9f, 0.1f, 0.1f, 1});
    // Corners come last so their 11-pixel squares stay visible over the 5-pixel dash marks.
    for (const auto& c : outline.corners)
        mark(c, 5, {0.1f, 0.3f, 0.95f, 1});
    return out;
}

} // namespace content::garments
