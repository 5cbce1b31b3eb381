#pragma once
// TextMesh: text in the world, on a GameObject with a plain Transform (the counting displays of the
// measuring scene's scale and height gauge). It uses the same fonts, atlases and layout as UI text: the
// string is laid out in world units (fontSize = the em size in world units), its block placed so that
// `anchor` sits at the object's origin, lines aligned by the anchor's column. Glyphs are rasterised at the
// pixel size the camera shows them at, and drawn by the world renderer with its sorting layer and order like
// any sprite.
//
//     auto* label = GameObject::Create("WeightText")->AddComponent<TextMesh>();
//     label->SetText("25 kg");
//     label->SetFontSize(0.6f);                 // 0.6 world units: about 65 pixels on a 1080-pixel screen
//     label->SetAnchor(TextAnchor::MiddleCenter);
//     label->color = Color::FromHex(0x5a3e2b);
#include <memory>
#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace eng {

class TextMesh : public Renderer {
public:
    /// Multiplied into every glyph.
    Color color = Color::White();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    /// The font; Font::Default() when none was set.
    const std::shared_ptr<Font>& font() const;
    void SetFont(std::shared_ptr<Font> font);
    /// Em size in world units.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    /// The text block's box in local space (from the last layout).
    Rect bounds();
    int lineCount();

    void Draw(Batcher& batcher) override;

private:
    void Relayout();
    void Rebuild(int pixelSize);

    std::string text_;
    std::u32string codepoints_;
    mutable std::shared_ptr<Font> font_;
    mutable bool fontLookedUp_ = false;
    float fontSize_ = 0.5f;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    float lineSpacing_ = 1.0f;

    TextLayoutResult layout_;
    bool layoutDirty_ = true;
    bool meshDirty_ = true;
    int builtPixelSize_ = 0;
    uint32_t builtAtlasVersion_ = 0;
    GlyphAtlas* builtAtlas_ = nullptr;
    std::vector<Vertex> local_;
    std::vector<uint16_t> indices_;
    std::vector<Vertex> world_;
};

} // namespace eng
