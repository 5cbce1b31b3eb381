#pragma once
// Text: a UTF-8 string drawn in its rectangle with a TrueType font (Font, engine/render/font.h). Glyphs come
// from the font's atlas at the pixel size the text is shown at (font size x canvas scale), so text is crisp
// on every screen; layout (wrap, alignment, best fit) is done in canvas units and is the same on every
// screen. Settings:
//
//   fontSize            em size in canvas units (32 by default)
//   alignment           one of nine anchors (TextAnchor::UpperLeft by default)
//   horizontalOverflow  Wrap (at spaces; long words between letters) or Overflow (one line per '\n')
//   verticalOverflow    Truncate (lines that do not fit whole are dropped) or Overflow
//   lineSpacing         multiplies the font's line height
//   resizeTextForBestFit  the largest whole size in [resizeTextMinSize, resizeTextMaxSize] that fits
//
//     auto* label = go->AddComponent<Text>();
//     label->SetText("Please check your network connection !!!");
//     label->SetAlignment(TextAnchor::MiddleCenter);
//     label->SetColor(Color::FromHex(0x5a3e2b));
//
// Without a font set, the text uses Font::Default() (and draws nothing, with one log line, when no font
// file can be found). Mesh effects and the vertex hook see one quad per visible glyph, in reading order.
#include <memory>
#include <string>

#include "engine/render/font.h"
#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace eng {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);

    /// The font; Font::Default() when none was set.
    const std::shared_ptr<Font>& font() const;
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return minSize_; }
    int resizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMinSize(int size);
    void SetResizeTextMaxSize(int size);

    /// The layout for the current text, settings and rectangle (redone when one of them changed).
    const TextLayoutResult& Layout();
    /// Lines shown, and the font size in use (best fit's choice).
    int lineCount() { return Layout().lineCount; }
    float fontSizeUsed() { return Layout().fontSize; }
    /// Width of the widest line without wrapping, and the height of the text wrapped at the rectangle's
    /// width (canvas units, at fontSize): what a layout needs to fit the text.
    float preferredWidth();
    float preferredHeight();

    /// The atlas texture of the pixel size last drawn.
    const Texture* mainTexture() const override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    bool MeshOutdated(float pixelsPerUnit) const override;

private:
    int PixelSizeFor(float pixelsPerUnit) const;
    void SetLayoutDirty();

    std::string text_;
    std::u32string codepoints_;
    mutable std::shared_ptr<Font> font_;
    mutable bool fontLookedUp_ = false;
    int fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;

    TextLayoutResult layout_;
    bool layoutDirty_ = true;
    Rect layoutRect_{};
    // What the current mesh was built against.
    int builtPixelSize_ = 0;
    uint32_t builtAtlasVersion_ = 0;
    GlyphAtlas* builtAtlas_ = nullptr;
};

} // namespace eng
