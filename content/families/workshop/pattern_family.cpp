// The pattern scene's art, as built-in resources:
//   builtin/Scenes/Pattern/Backdrop.png       the work table: wood with a green cutting mat where the garment
//                                             lies, a tape measure and chalk
//   builtin/Scenes/Pattern/CornerHandle.png   the placement frame's corner handle (stretch both ways)
//   builtin/Scenes/Pattern/EdgeHandle.png     its edge handle (stretch one way)
//   builtin/Scenes/Pattern/TrashBin.png       the bin beside an open frame
//   builtin/Scenes/Pattern/Tab_<Group>.png    the tab icons: Material, Color, Texture, Pattern
// and a contact sheet preview/pattern.png. docs/CONTENT.md ("Pattern scene art") lists the names.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/core/canvas.h"
#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/core/palette.h"

namespace content::pattern {
namespace {

namespace p = palette;
using eng::Color;

const Color kWood{0.86f, 0.66f, 0.45f, 1};
const Color kMat{0.45f, 0.72f, 0.58f, 1};

/// 1920 x 1440 so that every screen shape finds table under it; the garment lies on the mat's middle.
eng::Image Backdrop() {
    Canvas c(1920, 1440);
    cairo_t* cr = c.cr();
    c.Clear(kWood);
    // Wood planks with soft grain.
    for (int y = 0; y < 1440; y += 240) {
        cairo_rectangle(cr, 0, y + 236, 1920, 6);
        c.Fill(p::Shade(kWood).WithAlpha(0.6f));
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, 0, y + 60 + k * 60);
            for (int x = 0; x <= 1920; x += 160)
                cairo_line_to(cr, x, y + 60 + k * 60 + 10 * std::sin(x * 0.004 + y + k));
            c.Stroke(p::Shade(kWood).WithAlpha(0.25f), 4);
        }
    }
    // The cutting mat, with a grid a child reads as "measure here".
    constexpr double kMatX = 150, kMatY = 230, kMatW = 1120, kMatH = 980;
    c.RoundedRect(kMatX, kMatY, kMatW, kMatH, 46);
    c.Style(kMat, {.outline = 8, .shade = false, .highlight = false});
    for (double x = kMatX + 70; x < kMatX + kMatW - 20; x += 70) {
        cairo_move_to(cr, x, kMatY + 24);
        cairo_line_to(cr, x, kMatY + kMatH - 24);
        c.Stroke(Color{1, 1, 1, std::fmod(x - kMatX, 350) < 1 ? 0.4f : 0.18f}, 3);
    }
    for (double y = kMatY + 70; y < kMatY + kMatH - 20; y += 70) {
        cairo_move_to(cr, kMatX + 24, y);
        cairo_line_to(cr, kMatX + kMatW - 24, y);
        c.Stroke(Color{1, 1, 1, std::fmod(y - kMatY, 350) < 1 ? 0.4f : 0.18f}, 3);
    }
    // A tape measure along the bottom edge of the mat.
    c.RoundedRect(120, 1250, 1180, 70, 16);
    c.Style(p::Sun, {.outline = 6, .highlight = false});
    for (int k = 0; k <= 58; ++k) {
        cairo_move_to(cr, 140 + k * 20, 1252);
        cairo_line_to(cr, 140 + k * 20, 1252 + (k % 5 == 0 ? 32 : 16));
        c.Stroke(p::Outline, 3);
    }
    // A piece of chalk at the left; the right of the table stays plain under the list.
    const double chalk[] = {40, 1380, 150, 1330, 176, 1370, 66, 1420};
    c.Polygon(chalk, 4);
    c.Style(p::Pink, {.outline = 5});
    return c.ToImage();
}

/// A round handle with a white ring; the corner one shows a diagonal double arrow, the edge one a bar.
eng::Image Handle(bool corner) {
    const int size = corner ? 96 : 80;
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double m = size / 2.0, r = m - 8;
    c.Circle(m, m, r);
    c.Style(p::Rose, {.outline = 5, .shadow = false});
    c.Circle(m, m, r - 9);
    c.Stroke(p::White, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (corner) {
        const double d = r * 0.42;
        cairo_move_to(cr, m - d, m + d);
        cairo_line_to(cr, m + d, m - d);
        c.Stroke(p::White, 6);
        for (double s : {-1.0, 1.0}) {
            const double tx = m + s * d, ty = m - s * d;
            cairo_move_to(cr, tx - s * 12, ty);
            cairo_line_to(cr, tx, ty);
            cairo_line_to(cr, tx, ty + s * 12);
            c.Stroke(p::White, 6);
        }
    } else {
        cairo_move_to(cr, m - r * 0.4, m);
        cairo_line_to(cr, m + r * 0.4, m);
        c.Stroke(p::White, 7);
    }
    return c.ToImage();
}

eng::Image TrashBin() {
    Canvas c(180, 200);
    cairo_t* cr = c.cr();
    const double body[] = {34, 62, 146, 62, 132, 188, 48, 188};
    c.Polygon(body, 4);
    c.Style(p::Sky, {.outline = 6});
    for (double x : {70.0, 90.0, 110.0}) {
        cairo_move_to(cr, x, 84);
        cairo_line_to(cr, x - (x - 90) * 0.1, 170);
        c.Stroke(p::Shade(p::Sky), 7);
    }
    c.RoundedRect(18, 38, 144, 28, 12);
    c.Style(p::Blue, {.outline = 6});
    c.RoundedRect(68, 14, 44, 30, 12);
    c.Style(p::Blue, {.outline = 6, .shadow = false});
    return c.ToImage();
}

/// The tab icons, 160 square.
eng::Image MaterialIcon() {
    // A stack of folded cloth.
    Canvas c(160, 160);
    const Color folds[] = {p::Violet, p::Sun, p::Coral};
    for (int k = 0; k < 3; ++k) {
        c.RoundedRect(22, 104 - k * 34, 116, 40, 14);
        c.Style(folds[k], {.outline = 5, .shadow = k == 0});
    }
    return c.ToImage();
}

eng::Image ColorIcon() {
    // A painter's palette with four blobs of colour.
    Canvas c(160, 160);
    const double palette[] = {24, 80, 60, 28, 120, 30, 144, 80, 120, 134, 70, 140, 44, 112};
    c.SmoothClosed(palette, 7);
    c.Style(p::Cream, {.outline = 5});
    c.Circle(100, 110, 12);
    c.Fill(p::Shade(p::Cream));
    const std::pair<double, double> at[] = {{58, 62}, {92, 52}, {120, 78}, {62, 104}};
    const Color blobs[] = {p::Red, p::Sun, p::Sky, p::Green};
    for (int k = 0; k < 4; ++k) {
        c.Circle(at[k].first, at[k].second, 14);
        c.Style(blobs[k], {.outline = 3, .shadow = false, .shade = false});
    }
    return c.ToImage();
}

eng::Image TextureIcon() {
    // A woven swatch: over-and-under strips.
    Canvas c(160, 160);
    cairo_t* cr = c.cr();
    c.RoundedRect(22, 22, 116, 116, 18);
    c.Style(p::Teal, {.outline = 5});
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, 32 + k * 26, 30, 14, 100);
        c.Fill(p::Highlight(p::Teal).WithAlpha(0.8f));
        for (int j = 0; j < 4; ++j)
            if ((j + k) % 2 == 0) {
                cairo_rectangle(cr, 30 + k * 26, 36 + j * 26, 18, 12);
                c.Fill(p::Shade(p::Teal));
            }
    }
    return c.ToImage();
}

eng::Image PatternIcon() {
    // A swatch with little stars and dots.
    Canvas c(160, 160);
    cairo_t* cr = c.cr();
    c.RoundedRect(22, 22, 116, 116, 18);
    c.Style(p::Pink, {.outline = 5});
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) {
            const double x = 46 + k * 34, y = 46 + j * 34;
            if ((j + k) % 2) {
                c.Circle(x, y, 7);
                c.Fill(p::White);
                continue;
            }
            for (int i = 0; i < 10; ++i) {
                const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 5 : 12;
                if (i == 0)
                    cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
                else
                    cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
            }
            cairo_close_path(cr);
            c.Fill(p::Sun);
        }
    return c.ToImage();
}

void Generate(ContentWriter& out) {
    const std::vector<std::pair<std::string, eng::Image>> pictures = {
        {"Backdrop", Backdrop()},       {"CornerHandle", Handle(true)},   {"EdgeHandle", Handle(false)},
        {"TrashBin", TrashBin()},       {"Tab_Material", MaterialIcon()}, {"Tab_Color", ColorIcon()},
        {"Tab_Texture", TextureIcon()}, {"Tab_Pattern", PatternIcon()},
    };
    std::vector<eng::Image> sheet;
    for (const auto& [name, image] : pictures) {
        out.WriteBuiltinPng("Scenes/Pattern/" + name + ".png", image);
        sheet.push_back(image);
    }
    out.WritePreview("pattern", ContactSheet(sheet, 256, 4));
}

TAILOR_FAMILY("pattern", Generate);

} // namespace

} // namespace content::pattern
