// Text on a canvas: glyphs from the real Quicksand font land inside the rectangle, wrap into lines, align,
// truncate and best-fit; mesh effects bend them; UTF-8 and missing fonts are handled.
#include "engine/ui/text.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng {
namespace {

using testing::UiTest;

constexpr const char* kPangram = "The quick brown fox jumps over the lazy dog";

/// The box around the lit pixels of a shot, and how many there are.
struct Ink {
    int count = 0;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    Vec2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};
Ink InkOf(const Image& shot) {
    Ink ink;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.GetPixel32(x, y).r > 96) {
                ++ink.count;
                ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
                ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
            }
    return ink;
}

class TextTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(Font::Default()) << "Quicksand not found: install fonts-quicksand";
        canvas = MakeCanvas();
    }
    Text* Label(const std::string& s, Vec2 size, int fontSize = 40) {
        auto* text = MakeUI("Label", canvas, {0, 0}, size)->AddComponent<Text>();
        text->SetText(s);
        text->SetFontSize(fontSize);
        return text;
    }
    Canvas* canvas = nullptr;
};

TEST_F(TextTest, GlyphsLandInsideTheRectangleAndWrapIntoLines) {
    // 300 x 200 units at the centre of a 1920 x 1080 screen (one unit per pixel).
    Text* text = Label(kPangram, {300, 200});
    Image shot = Render(1920, 1080);
    SaveUiArtefact("text_wrap", shot);
    Ink ink = InkOf(shot);
    EXPECT_GT(ink.count, 2000);
    // Anti-aliased edges may reach one pixel past the glyph boxes.
    EXPECT_GE(ink.x0, 960 - 151);
    EXPECT_LE(ink.x1, 960 + 151);
    EXPECT_GE(ink.y0, 540 - 101);
    EXPECT_LE(ink.y1, 540 + 101);
    EXPECT_GE(text->lineCount(), 3);
    EXPECT_EQ(text->lineCount(), text->Layout().totalLineCount);

    // Without wrapping it is one line running past the rectangle's right edge (upper-left aligned).
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->lineCount(), 1);
    Ink wide = InkOf(Render(1920, 1080));
    EXPECT_GT(wide.x1, 960 + 150 + 200);
    EXPECT_NEAR(wide.x0, 960 - 150, 6);

    // '\n' always breaks.
    text->SetText("one\ntwo\nthree");
    EXPECT_EQ(text->lineCount(), 3);
}

TEST_F(TextTest, TruncationDropsLinesThatDoNotFitWhole) {
    // Quicksand's line is 1.25 em: a 40-unit text fits two lines (90 units) in a 100-unit rectangle.
    Text* text = Label("one\ntwo\nthree", {300, 100});
    EXPECT_EQ(text->lineCount(), 2);
    EXPECT_TRUE(text->Layout().truncated);
    Ink ink = InkOf(Render(1920, 1080));
    EXPECT_GE(ink.y0, 540 - 50);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(text->lineCount(), 3);
    ink = InkOf(Render(1920, 1080));
    EXPECT_LT(ink.y0, 540 - 50);
}

TEST_F(TextTest, AlignmentPlacesTheBlockAtItsAnchor) {
    Text* text = Label("Tailor", {600, 300});
    struct Case {
        TextAnchor anchor;
        int column, row; // -1 left/lower, 0 centre, 1 right/upper
    } cases[] = {{TextAnchor::UpperLeft, -1, 1}, {TextAnchor::MiddleCenter, 0, 0}, {TextAnchor::LowerRight, 1, -1},
                 {TextAnchor::UpperRight, 1, 1}, {TextAnchor::LowerLeft, -1, -1},  {TextAnchor::MiddleLeft, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.anchor));
        text->SetAlignment(c.anchor);
        Ink ink = InkOf(Render(1920, 1080));
        ASSERT_GT(ink.count, 0);
        if (c.column < 0) EXPECT_NEAR(ink.x0, 960 - 300, 8);
        if (c.column > 0) EXPECT_NEAR(ink.x1, 960 + 300, 8);
        if (c.column == 0) EXPECT_NEAR(ink.centre().x, 960, 4);
        // Vertically the ink sits inside the line box (ascent + descent), so allow for the descent.
        if (c.row > 0) EXPECT_NEAR(ink.y1, 540 + 150, 14);
        if (c.row < 0) EXPECT_NEAR(ink.y0, 540 - 150, 14);
        if (c.row == 0) EXPECT_NEAR(ink.centre().y, 540, 8);
    }
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text* text = Label("Hi", {400, 100});
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(80);
    EXPECT_EQ(text->fontSizeUsed(), 80);

    text->SetText(std::string(kPangram) + " " + kPangram);
    float chosen = text->fontSizeUsed();
    EXPECT_LT(chosen, 40);
    EXPECT_GE(chosen, 10);
    // The chosen size fits and one larger does not.
    TextLayoutSettings s;
    s.fontSize = chosen + 1;
    TextLayoutResult bigger;
    TextLayout::Build(*text->font(), TextLayout::DecodeUtf8(text->text()), s, text->rectTransform()->rect(), bigger);
    EXPECT_TRUE(bigger.truncated);
    EXPECT_FALSE(text->Layout().truncated);
    Ink ink = InkOf(Render(1920, 1080));
    EXPECT_GE(ink.y0, 540 - 50);
    EXPECT_LE(ink.y1, 540 + 50);

    // Nothing fits: the smallest size, truncated.
    text->rectTransform()->SetSizeDelta({40, 10});
    EXPECT_EQ(text->fontSizeUsed(), 10);
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheScreenPixelSize) {
    // A 96-unit capital on a 1920-wide screen is twice as tall in pixels as on a 960-wide one, and equally
    // sharp: the ink's height scales with the screen, not a blurred copy of one raster.
    Label("H", {400, 200}, 96);
    Ink big = InkOf(Render(1920, 1080));
    Ink small = InkOf(Render(960, 540));
    EXPECT_NEAR(float(big.y1 - big.y0 + 1), 2.0f * float(small.y1 - small.y0 + 1), 2.5f);
    EXPECT_NEAR(float(big.count), 4.0f * float(small.count), 0.1f * big.count);
}

// The bend of the game's curved labels: onto a circle of radius 300 units.
class CurvedText : public MeshEffect {
public:
    void ModifyMesh(std::vector<UIVertex>& vertices) override {
        for (UIVertex& v : vertices) {
            float x = v.position.x, y = v.position.y;
            v.position = {(300 - y) * std::sin(x / 300), y + (300 - y) * (1 - std::cos(x / 300))};
        }
    }
};

TEST_F(TextTest, MeshEffectsBendTheGlyphs) {
    Text* text = Label("WWWWWWWWWWWW", {900, 100}, 60);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    Ink flat = InkOf(Render(1920, 1080));
    auto* effect = text->gameObject()->AddComponent<CurvedText>();
    Image shot = Render(1920, 1080);
    SaveUiArtefact("text_curved", shot);
    Ink bent = InkOf(shot);
    // The ends rise above the flat line while the middle stays: the block grows taller.
    EXPECT_GT(bent.y1 - bent.y0, flat.y1 - flat.y0 + 20);
    EXPECT_NEAR(bent.centre().x, flat.centre().x, 6);
    effect->SetEnabled(false);
    Ink again = InkOf(Render(1920, 1080));
    EXPECT_EQ(again.y1 - again.y0, flat.y1 - flat.y0);

    // A vertex hook runs on the same vertices.
    int seen = 0;
    text->SetVertexHook([&](std::vector<UIVertex>& v) { seen = int(v.size()); });
    text->GetMesh(1.0f);
    EXPECT_EQ(seen, 12 * 4);
}

TEST_F(TextTest, ColourTintsTheGlyphs) {
    Text* text = Label("Tailor", {600, 300}, 80);
    text->SetColor(Color::Blue());
    Image shot = Render(1920, 1080);
    int blue = 0, red = 0;
    for (int y = 390; y < 690; ++y)
        for (int x = 660; x < 1260; ++x) {
            Color32 c = shot.GetPixel32(x, y);
            blue += c.b > 200;
            red += c.r > 50;
        }
    EXPECT_GT(blue, 500);
    EXPECT_EQ(red, 0);
}

TEST(TextLayoutTest, Utf8DecodingReplacesMalformedSequences) {
    struct Case {
        std::string in;
        std::u32string out;
    } cases[] = {
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         U"Gr\u00FC\u00DF"
         "e"},
        {"\xE2\x9C\x93 ok", U"\u2713 ok"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFF"
         "b",
         U"a\uFFFD"
         "b"},
        {"\xC3", U"\uFFFD"}, // cut short at the end
        {"\xE2\x9C"
         "x",
         U"\uFFFD"
         "x"},                       // cut short before an ASCII letter
        {"\xC0\xAF", U"\uFFFD"},     // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD"}, // a surrogate
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextLayout::DecodeUtf8(c.in), c.out) << c.in;
}

TEST(TextLayoutTest, AMissingFontIsReportedOnceAndDrawsNothing) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(Font::Find("No-Such-Font"), nullptr);
    EXPECT_EQ(Font::Find("No-Such-Font"), nullptr);
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(Font::FromMemory({1, 2, 3, 4}, "garbage"), nullptr);
    Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("No-Such-Font.ttf not found"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("/usr/share/fonts/truetype/quicksand"), std::string::npos) << lines[0];
}

} // namespace
} // namespace eng
