/*
 * Lays out a decoded string in its rectangle and turns each visible glyph into a textured quad.
 * Setters mark the layout dirty; Layout rebuilds it on demand, also when the rectangle has
 * changed, and OnPopulateMesh builds the quads from that result at the pixel size of the current
 * render scale. It then records the atlas, its version and the pixel size, which MeshOutdated
 * compares to tell when the quads no longer match.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/scene/rect_transform.h"

namespace eng {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    TextLayout::DecodeUtf8(text_, codepoints_);
    SetLayoutDirty();
}

const std::shared_ptr<Font>& Text::font() const {
    // The default font is looked up once; fontLookedUp_ keeps a failed lookup from being repeated
    // on every call.
    if (!font_ && !fontLookedUp_) {
        fontLookedUp_ = true;
        font_ = Font::Default();
    }
    return font_;
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    // Setting null clears the flag, so the next font() call falls back to the default again.
    fontLookedUp_ = font_ != nullptr;
    builtAtlas_ = nullptr; // it belonged to the old font
    SetLayoutDirty();
}

void Text::SetFontSize(int size) {
    size = std::max(0, size);
    if (size != fontSize_) fontSize_ = size, SetLayoutDirty();
}
void Text::SetAlignment(TextAnchor anchor) {
    if (anchor != alignment_) alignment_ = anchor, SetLayoutDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode != horizontalOverflow_) horizontalOverflow_ = mode, SetLayoutDirty();
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode != verticalOverflow_) verticalOverflow_ = mode, SetLayoutDirty();
}
void Text::SetLineSpacing(float spacing) {
    if (spacing != lineSpacing_) lineSpacing_ = spacing, SetLayoutDirty();
}
void Text::SetResizeTextForBestFit(bool on) {
    if (on != bestFit_) bestFit_ = on, SetLayoutDirty();
}
void Text::SetResizeTextMinSize(int size) {
    size = std::max(1, size);
    if (size != minSize_) minSize_ = size, SetLayoutDirty();
}
void Text::SetResizeTextMaxSize(int size) {
    size = std::max(1, size);
    if (size != maxSize_) maxSize_ = size, SetLayoutDirty();
}

void Text::SetLayoutDirty() {
    layoutDirty_ = true;
    SetVerticesDirty();
}

const TextLayoutResult& Text::Layout() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // The rectangle is compared here because a resize does not go through the setters of this
    // class.
    if (!layoutDirty_ && r == layoutRect_) return layout_;
    layoutDirty_ = false;
    layoutRect_ = r;
    Font* f = font().get();
    if (!f) {
        layout_ = {};
        return layout_;
    }
    TextLayoutSettings s;
    s.fontSize = float(fontSize_);
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.bestFit = bestFit_;
    s.minSize = minSize_;
    s.maxSize = maxSize_;
    TextLayout::Build(*f, codepoints_, s, r, layout_);
    return layout_;
}

float Text::preferredWidth() {
    Font* f = font().get();
    return f ? TextLayout::Measure(*f, codepoints_, float(fontSize_), lineSpacing_, 0).x : 0.0f;
}

float Text::preferredHeight() {
    Font* f = font().get();
    RectTransform* rt = rectTransform();
    // A wrap width of 0 means no wrapping in Measure, so a rectangle of zero width passes a tiny
    // positive one instead.
    float wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap && rt ? std::max(rt->rect().width, 1e-3f) : 0.0f;
    return f ? TextLayout::Measure(*f, codepoints_, float(fontSize_), lineSpacing_, wrap).y : 0.0f;
}

int Text::PixelSizeFor(float pixelsPerUnit) const {
    // Best fit may choose another size than fontSize_, but layout_ holds that choice only while it
    // is current.
    float size = layoutDirty_ ? float(fontSize_) : layout_.fontSize;
    return Font::ClampPixelSize(int(std::lround(size * pixelsPerUnit)));
}

bool Text::MeshOutdated(float pixelsPerUnit) const {
    if (layoutDirty_) return true;
    // Without an atlas no quads were built, so there are no texture coordinates to go stale.
    if (!builtAtlas_) return false;
    return PixelSizeFor(pixelsPerUnit) != builtPixelSize_ || builtAtlas_->version() != builtAtlasVersion_;
}

const Texture* Text::mainTexture() const {
    return builtAtlas_ ? builtAtlas_->texture().get() : nullptr;
}

void Text::OnPopulateMesh(UIMesh& mesh) {
    const TextLayoutResult& layout = Layout();
    builtAtlas_ = nullptr;
    Font* f = font().get();
    if (!f || layout.glyphs.empty() || layout.fontSize <= 0) return;
    // Layout() above has cleared layoutDirty_, so this uses the laid-out size: 32 units at scale
    // 1.5 gives 48 pixels before clamping, and unitsPerPixel below is then 32/48, about 0.67.
    int pixelSize = PixelSizeFor(renderScale());
    GlyphAtlas& atlas = f->Atlas(pixelSize);
    // Rasterise every glyph first: the atlas may grow while glyphs are added, which moves texture coordinates.
    for (const LaidOutGlyph& g : layout.glyphs)
        f->GetGlyph(g.codepoint, pixelSize);
    const float unitsPerPixel = layout.fontSize / float(pixelSize);
    const Color32 white{255, 255, 255, 255};
    for (const LaidOutGlyph& g : layout.glyphs) {
        const RasterGlyph* raster = f->GetGlyph(g.codepoint, pixelSize);
        if (!raster || raster->empty()) continue;
        Rect p{g.pen.x + raster->offset.x * unitsPerPixel, g.pen.y + raster->offset.y * unitsPerPixel,
               raster->size.x * unitsPerPixel, raster->size.y * unitsPerPixel};
        mesh.AddQuad(p, atlas.UvRect(raster->atlasPixels), white);
    }
    builtAtlas_ = &atlas;
    // Read after all glyphs were added, so the version is the one the quads' coordinates belong
    // to.
    builtAtlasVersion_ = atlas.version();
    builtPixelSize_ = pixelSize;
}

} // namespace eng
