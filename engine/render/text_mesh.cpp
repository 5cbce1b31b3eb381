/*
 * Turns a string into textured quads in two cached stages: the setters mark the layout dirty,
 * Relayout places the glyphs in local units, and Rebuild makes vertices and indices from the
 * font's atlas at one pixel size. Draw runs both stages on demand, then transforms and tints a
 * copy of the vertices on each call, so moving or recolouring the object needs no rebuild. Rebuild
 * reads the current layout, so Relayout has to run before it.
 */
#include "engine/render/text_mesh.h"

#include <cmath>

#include "engine/render/gl_state.h"
#include "engine/scene/transform.h"

namespace eng {

namespace {

/// Target pixels per world unit of the pass being drawn: clip space spans 2 over the viewport's height.
float PixelsPerUnit(const Batcher& batcher) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // For a view 10 units high, (0, 1) becomes a vector of length 0.2; on a 1080-pixel viewport
    // that gives 0.2 * 0.5 * 1080 = 108 pixels per unit.
    return batcher.viewProjection().ApplyVector({0, 1}).Length() * 0.5f * float(viewport[3]);
}

Color32 Tint(Color32 c, const Color& t) {
    // Clamping comes before the cast, so a tint above 1 saturates at 255 instead of wrapping
    // around.
    auto q = [](float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {q(c.r / 255.0f * t.r), q(c.g / 255.0f * t.g), q(c.b / 255.0f * t.b), q(c.a / 255.0f * t.a)};
}

} // namespace

void TextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    TextLayout::DecodeUtf8(text_, codepoints_);
    layoutDirty_ = true;
}

const std::shared_ptr<Font>& TextMesh::font() const {
    if (!font_ && !fontLookedUp_) {
        // Set before the lookup, so a missing default font is not searched for again on each call.
        // Replacing a set font with null clears the flag and allows a new lookup.
        fontLookedUp_ = true;
        font_ = Font::Default();
    }
    return font_;
}

void TextMesh::SetFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    fontLookedUp_ = font_ != nullptr;
    // The raw pointer came from the previous font and may not outlive it, so Draw must not read
    // its version again.
    builtAtlas_ = nullptr;
    layoutDirty_ = true;
}

void TextMesh::SetFontSize(float size) {
    size = std::max(0.0f, size);
    if (size != fontSize_) fontSize_ = size, layoutDirty_ = true;
}
void TextMesh::SetAnchor(TextAnchor anchor) {
    if (anchor != anchor_) anchor_ = anchor, layoutDirty_ = true;
}
void TextMesh::SetLineSpacing(float spacing) {
    if (spacing != lineSpacing_) lineSpacing_ = spacing, layoutDirty_ = true;
}

void TextMesh::Relayout() {
    if (!layoutDirty_) return;
    layoutDirty_ = false;
    meshDirty_ = true;
    Font* f = font().get();
    if (!f) {
        layout_ = {};
        return;
    }
    TextLayoutSettings s;
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.alignment = anchor_;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    // A rectangle of no size at the origin: the anchor of the block lands on it.
    TextLayout::Build(*f, codepoints_, s, Rect{}, layout_);
}

Rect TextMesh::bounds() {
    Relayout();
    return layout_.bounds;
}

int TextMesh::lineCount() {
    Relayout();
    return layout_.lineCount;
}

void TextMesh::Rebuild(int pixelSize) {
    local_.clear();
    indices_.clear();
    // Cleared up front, so an early return leaves neither quads nor an atlas, and Draw then
    // submits nothing.
    builtAtlas_ = nullptr;
    Font* f = font().get();
    if (!f || layout_.glyphs.empty() || fontSize_ <= 0) return;
    GlyphAtlas& atlas = f->Atlas(pixelSize);
    for (const LaidOutGlyph& g : layout_.glyphs)
        f->GetGlyph(g.codepoint, pixelSize); // grow the atlas first
    // Raster offsets and sizes are in pixels: a font size of 0.5 at 50 pixels gives 0.01, so a
    // glyph 30 pixels wide covers 0.3 units.
    const float unitsPerPixel = fontSize_ / float(pixelSize);
    for (const LaidOutGlyph& g : layout_.glyphs) {
        const RasterGlyph* raster = f->GetGlyph(g.codepoint, pixelSize);
        // Indices have 16 bits, so glyphs past the limit are left out: 16383 quads use 65532
        // vertices, and one more would exceed 65535.
        if (!raster || raster->empty() || local_.size() + 4 > 65535) continue;
        Rect p{g.pen.x + raster->offset.x * unitsPerPixel, g.pen.y + raster->offset.y * unitsPerPixel,
               raster->size.x * unitsPerPixel, raster->size.y * unitsPerPixel};
        Rect uv = atlas.UvRect(raster->atlasPixels);
        auto base = uint16_t(local_.size());
        const Color32 white{255, 255, 255, 255};
        local_.push_back({{p.xMin(), p.yMin()}, {uv.xMin(), uv.yMin()}, white});
        local_.push_back({{p.xMax(), p.yMin()}, {uv.xMax(), uv.yMin()}, white});
        local_.push_back({{p.xMax(), p.yMax()}, {uv.xMax(), uv.yMax()}, white});
        local_.push_back({{p.xMin(), p.yMax()}, {uv.xMin(), uv.yMax()}, white});
        for (uint16_t i : {0, 1, 2, 2, 3, 0})
            indices_.push_back(uint16_t(base + i));
    }
    builtAtlas_ = &atlas;
    // Read after the glyphs are in the atlas, so growth caused here is already counted; a
    // different version in Draw means the stored UVs may be stale.
    builtAtlasVersion_ = atlas.version();
    builtPixelSize_ = pixelSize;
    meshDirty_ = false;
}

void TextMesh::Draw(Batcher& batcher) {
    Relayout();
    if (layout_.glyphs.empty() || color.a <= 0.0f) return;
    const Affine2& m = transform()->localToWorld();
    // The determinant is the area scale, so its root is an average length scale: 2 by 8 gives 4.
    // The absolute value keeps a mirrored transform from producing NaN.
    float scale = std::sqrt(std::fabs(m.Determinant()));
    int pixelSize = Font::ClampPixelSize(int(std::lround(fontSize_ * scale * PixelsPerUnit(batcher))));
    if (meshDirty_ || !builtAtlas_ || pixelSize != builtPixelSize_ || builtAtlas_->version() != builtAtlasVersion_)
        Rebuild(pixelSize);
    if (indices_.empty() || !builtAtlas_) return;
    world_.resize(local_.size());
    for (size_t i = 0; i < local_.size(); ++i)
        world_[i] = {m.Apply(local_[i].position), local_[i].uv, Tint(local_[i].color, color)};
    batcher.SubmitMesh(State(builtAtlas_->texture().get()), world_, indices_);
}

} // namespace eng
