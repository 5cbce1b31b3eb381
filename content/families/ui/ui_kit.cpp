// The UI kit's panels and pieces (family "ui_kit"), under builtin/UI/:
//   Panel          256 x 256, nine-sliced, borders 64 on every side: the rounded popup panel
//   PanelHeader    256 x 96, nine-sliced, borders 40 left and right: the ribbon over a popup
//   SettingsBar    160 x 256, nine-sliced, borders 64 top and bottom: the bar the settings fold out on
//   SettingsBarWide  256 x 160, nine-sliced, borders 64 left and right: the same bar lying, for a row
//   ButtonWide, ButtonWideCancel  256 x 112, nine-sliced, borders 56 left and right: text button pills
//   CellSelected, CellUnselected  200 x 200 list-cell backdrops; TabActive, TabInactive 200 x 120
//   Shadow, LoadingBlack  16 x 16 white (tinted by the game); LoadingSpinner 256 x 256; LoadingIndicator
//   128 x 128; IrisCover 1024 x 1024; HandPointer 200 x 200 (fingertip at the top-left); BadgeChosen 96 x 96
// A nine-sliced piece keeps everything that is not a straight run of its edge inside its borders, so the
// edge and centre strips are the same pixels along the way they stretch. Preview: preview/ui_kit.png.
#include <cmath>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/ui/ui_icons.h"
#include "content/families/ui/ui_kit.h"
#include "content/families/ui/ui_style.h"

namespace content::ui {

namespace {

namespace pal = content::palette;

const Color kPanelRim = Mix(pal::Sky, pal::White, 0.15f);
const Color kRibbon = Mix(pal::Rose, pal::Pink, 0.35f);
const Color kBarFill = Mix(pal::Violet, pal::White, 0.55f);
const Color kTabActive = Mix(pal::Coral, pal::Pink, 0.45f);
const Color kTabInactive = Mix(pal::Cream, pal::Pink, 0.22f);
const Color kIris{0.19f, 0.13f, 0.14f, 1};

void Outline(cairo_t* cr, double width = kLine) {
    SetColor(cr, pal::Outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

/// A light from the top of the current path's box (kept): the highlight colour fading out by `until`.
void TopLight(cairo_t* cr, Color face, double y0, double until, double alpha = 0.5) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, until);
    const Color l = pal::Highlight(face);
    cairo_pattern_add_color_stop_rgba(g, 0, l.r, l.g, l.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, l.r, l.g, l.b, 0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

void GlossLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, double alpha = 0.65) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, pal::White.WithAlpha(float(alpha)));
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

eng::Image Panel() {
    Canvas c(256, 256);
    cairo_t* cr = c.cr();
    const double x = 8, y = 6, w = 240, h = 234, r = 46, rim = 16;
    RoundRect(cr, x, y, w, h, r);
    PathShadow(cr, 6, 6, 0.3);
    SetColor(cr, kPanelRim);
    cairo_fill_preserve(cr);
    TopLight(cr, kPanelRim, y, y + rim, 0.6);
    cairo_new_path(cr);
    RoundRect(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, r - rim);
    SetColor(cr, pal::Cream);
    cairo_fill_preserve(cr);
    SetColor(cr, pal::Shade(kPanelRim));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    GlossLine(cr, x + r, y + 8, x + w - r, y + 8, 5, 0.7);
    RoundRect(cr, x, y, w, h, r);
    Outline(cr);
    return c.ToImage();
}

/// The ribbon; the tails and their folds stay inside the 40-pixel ends.
eng::Image PanelHeader() {
    Canvas c(256, 96);
    cairo_t* cr = c.cr();
    const Color tail = pal::Shade(kRibbon);
    for (int side : {0, 1}) {
        auto X = [side](double v) { return side ? 256 - v : v; };
        cairo_new_path(cr);
        cairo_move_to(cr, X(3), 28);
        cairo_line_to(cr, X(36), 28);
        cairo_line_to(cr, X(36), 84);
        cairo_line_to(cr, X(3), 84);
        cairo_line_to(cr, X(17), 56);
        cairo_close_path(cr);
        PathShadow(cr, 4, 3, 0.25);
        SetColor(cr, tail);
        cairo_fill_preserve(cr);
        Outline(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, X(24), 70);
        cairo_line_to(cr, X(36), 70);
        cairo_line_to(cr, X(36), 84);
        cairo_close_path(cr);
        SetColor(cr, pal::Shade(tail));
        cairo_fill_preserve(cr);
        Outline(cr, kLine * 0.7);
    }
    RoundRect(cr, 24, 8, 208, 64, 14);
    PathShadow(cr, 5, 3, 0.25);
    SetColor(cr, kRibbon);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 46, 0, 72);
    const Color s = pal::Shade(kRibbon);
    cairo_pattern_add_color_stop_rgba(g, 0, s.r, s.g, s.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, s.r, s.g, s.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    TopLight(cr, kRibbon, 8, 40, 0.55);
    cairo_restore(cr);
    GlossLine(cr, 36, 19, 220, 19, 6);
    RoundRect(cr, 24, 8, 208, 64, 14);
    Outline(cr);
    return c.ToImage();
}

/// The settings bar, upright (160 x 256, stretching between 64-pixel ends at the top and bottom) or lying
/// (256 x 160, stretching between 64-pixel ends at the left and right, for a row of buttons that folds out
/// sideways).
eng::Image SettingsBar(bool lying) {
    const int cw = lying ? 256 : 160, ch = lying ? 160 : 256;
    Canvas c(cw, ch);
    cairo_t* cr = c.cr();
    const double x = lying ? 6 : 14, y = 6, w = lying ? 244 : 132, h = lying ? 140 : 238, r = 52;
    RoundRect(cr, x, y, w, h, r);
    PathShadow(cr, 6, 5, 0.3);
    SetColor(cr, kBarFill);
    cairo_fill_preserve(cr);
    cairo_new_path(cr);
    RoundRect(cr, x + 14, y + 14, w - 28, h - 28, r - 16);
    SetColor(cr, pal::Shade(kBarFill).WithAlpha(0.45f));
    cairo_fill(cr);
    if (lying)
        GlossLine(cr, x + r, y + 9, x + w - r, y + 9, 5, 0.7);
    else
        GlossLine(cr, x + 9, y + r, x + 9, y + h - r, 5, 0.7);
    RoundRect(cr, x, y, w, h, r);
    Outline(cr);
    return c.ToImage();
}

eng::Image ButtonWide(Color face) {
    Canvas c(256, 112);
    cairo_t* cr = c.cr();
    const double x = 6, y = 6, w = 244, h = 90, r = 45;
    RoundRect(cr, x, y, w, h, r);
    PathShadow(cr, 6, 5, 0.32);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    SetColor(cr, pal::Shade(face));
    cairo_paint(cr);
    RoundRect(cr, x, y, w, h - 10, r);
    SetColor(cr, face);
    cairo_fill_preserve(cr);
    TopLight(cr, face, y, y + h * 0.6, 0.55);
    cairo_restore(cr);
    GlossLine(cr, 42, 21, 214, 21, 8);
    RoundRect(cr, x, y, w, h, r);
    Outline(cr);
    return c.ToImage();
}

eng::Image Cell(bool selected) {
    Canvas c(200, 200);
    cairo_t* cr = c.cr();
    const double x = 12, y = 10, s = 176, r = 34;
    const Color fill = selected ? Mix(pal::Sun, pal::White, 0.55f) : pal::Paper;
    const Color lip = selected ? Mix(pal::Sun, pal::Orange, 0.5f) : Mix(pal::Cream, pal::Brown, 0.22f);
    RoundRect(cr, x, y, s, s, r);
    if (selected) {
        // A warm glow round the chosen cell.
        cairo_save(cr);
        for (int i = 4; i >= 1; --i) {
            SetColor(cr, pal::Sun.WithAlpha(0.16f));
            cairo_set_line_width(cr, kLine + i * 4.5);
            cairo_stroke_preserve(cr);
        }
        cairo_restore(cr);
    } else {
        PathShadow(cr, 5, 4, 0.25);
    }
    cairo_save(cr);
    cairo_clip_preserve(cr);
    SetColor(cr, lip);
    cairo_paint(cr);
    RoundRect(cr, x, y, s, s - 10, r);
    SetColor(cr, fill);
    cairo_fill(cr);
    if (selected) {
        RoundRect(cr, x + 12, y + 12, s - 24, s - 34, r - 12);
        SetColor(cr, pal::Orange.WithAlpha(0.9f));
        cairo_set_line_width(cr, 5);
        const double dash[] = {12, 9};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    cairo_restore(cr);
    GlossLine(cr, x + r, y + 9, x + s - r, y + 9, 5, selected ? 0.8 : 0.9);
    RoundRect(cr, x, y, s, s, r);
    Outline(cr);
    if (selected) {
        // Two sparkles on the corners.
        for (auto [sx, sy, k] : {std::tuple{178.0, 22.0, 1.0}, std::tuple{22.0, 176.0, 0.7}}) {
            cairo_new_path(cr);
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4 - kPi / 2, rr = (i % 2 ? 5 : 15) * k;
                i ? cairo_line_to(cr, sx + std::cos(a) * rr, sy + std::sin(a) * rr)
                  : cairo_move_to(cr, sx + std::cos(a) * rr, sy + std::sin(a) * rr);
            }
            cairo_close_path(cr);
            SetColor(cr, pal::White);
            cairo_fill_preserve(cr);
            Outline(cr, 3.5);
        }
    }
    return c.ToImage();
}

/// A tab joined to the panel below it: rounded top corners, open at the bottom edge.
eng::Image Tab(bool active) {
    Canvas c(200, 120);
    cairo_t* cr = c.cr();
    const double x0 = 8, x1 = 192, top = active ? 8 : 24, r = 30;
    const Color fill = active ? kTabActive : kTabInactive;
    auto shape = [&](bool close) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, 124);
        cairo_arc(cr, x0 + r, top + r, r, kPi, 1.5 * kPi);
        cairo_arc(cr, x1 - r, top + r, r, 1.5 * kPi, 2 * kPi);
        cairo_line_to(cr, x1, 124);
        if (close) cairo_close_path(cr);
    };
    shape(true);
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    TopLight(cr, fill, top, top + 50, active ? 0.6 : 0.35);
    if (!active) {
        // The tabs behind sit in the panel's shade.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 80, 0, 120);
        const Color s = pal::Shade(fill);
        cairo_pattern_add_color_stop_rgba(g, 0, s.r, s.g, s.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, s.r, s.g, s.b, 0.8);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
    GlossLine(cr, x0 + r, top + 9, x1 - r, top + 9, 5, active ? 0.75 : 0.6);
    shape(false);
    Outline(cr);
    return c.ToImage();
}

eng::Image White16() {
    Canvas c(16, 16);
    c.Clear(pal::White);
    return c.ToImage();
}

/// Eight coloured beads of growing size on a ring: reads as turning when the game spins it.
eng::Image Spinner() {
    Canvas c(256, 256);
    cairo_t* cr = c.cr();
    const Color colours[] = {pal::Coral, pal::Orange, pal::Sun, pal::Lime,
                             pal::Green, pal::Teal,   pal::Sky, pal::Violet};
    for (int i = 0; i < 8; ++i) {
        const double a = -kPi / 2 + i * kPi / 4, rr = 12 + i * 2.4;
        const double x = 128 + std::cos(a) * 88, y = 124 + std::sin(a) * 88;
        CircleShadow(cr, x, y, rr, 3, 3, 0.25);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, rr, 0, 2 * kPi);
        SetColor(cr, colours[i]);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        cairo_arc(cr, x, y + rr * 0.9, rr, 0, 2 * kPi);
        SetColor(cr, pal::Shade(colours[i]).WithAlpha(0.8f));
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_arc(cr, x - rr * 0.32, y - rr * 0.35, rr * 0.28, 0, 2 * kPi);
        SetColor(cr, pal::White.WithAlpha(0.75f));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, rr, 0, 2 * kPi);
        Outline(cr, 5);
    }
    return c.ToImage();
}

/// A ring track with a coloured arc along it.
eng::Image Indicator() {
    Canvas c(128, 128);
    cairo_t* cr = c.cr();
    const double cx = 64, cy = 62, r = 42;
    CircleShadow(cr, cx, cy, r + 12, 4, 4, 0.25);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColor(cr, pal::Outline);
    cairo_set_line_width(cr, 24 + kLine);
    cairo_stroke_preserve(cr);
    SetColor(cr, pal::Cream);
    cairo_set_line_width(cr, 24 - kLine);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, -kPi / 2, kPi * 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, pal::Coral);
    cairo_set_line_width(cr, 13);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 1, -kPi * 0.4, kPi * 0.2);
    SetColor(cr, pal::White.WithAlpha(0.6f));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return c.ToImage();
}

/// Opaque dark with a see-through circle; a coloured ring and a line of stitches border the hole.
eng::Image IrisCover() {
    Canvas c(1024, 1024);
    cairo_t* cr = c.cr();
    c.Clear(kIris);
    const double cx = 512, cy = 512, r = 460;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r + 40, 0, 2 * kPi);
    SetColor(cr, pal::Cream.WithAlpha(0.35f));
    cairo_set_line_width(cr, 6);
    const double dash[] = {20, 16};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r + 9, 0, 2 * kPi);
    SetColor(cr, pal::Coral);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return c.ToImage();
}

/// A pointing hand with its index fingertip at the top-left corner, drawn pointing up and turned.
eng::Image HandPointer() {
    Canvas c(200, 200);
    cairo_t* cr = c.cr();
    // The tip's round end is a circle of radius 18 around (1, 18) before the turn; it lands at (23, 23), so
    // the tip with its outline touches neither edge and sits as close to the corner as it can.
    const double turn = -kPi * 0.2;
    cairo_translate(cr, 23 - (std::cos(turn) - 18 * std::sin(turn)), 23 - (std::sin(turn) + 18 * std::cos(turn)));
    cairo_rotate(cr, turn);
    const Color skin = pal::SkinLight;
    auto styled = [&](Color fill) {
        SetColor(cr, fill);
        cairo_fill_preserve(cr);
        Outline(cr);
    };
    // The sleeve cuff.
    cairo_save(cr);
    cairo_translate(cr, 34, 170);
    cairo_rotate(cr, -0.05);
    RoundRect(cr, -46, -14, 92, 40, 14);
    PathShadow(cr, 5, 4, 0.25);
    styled(pal::Sky);
    GlossLine(cr, -32, -4, 30, -4, 5, 0.6);
    cairo_restore(cr);
    // The fist: palm with the three curled fingers as bumps on the right.
    RoundRect(cr, -20, 70, 96, 96, 34);
    PathShadow(cr, 5, 4, 0.25);
    styled(skin);
    for (int i = 0; i < 3; ++i) {
        RoundRect(cr, 28 + i * 0.0, 82 + i * 26, 56, 30, 15);
        styled(skin);
    }
    // The index finger.
    RoundRect(cr, -17, 0, 36, 110, 18);
    styled(skin);
    cairo_new_path(cr);
    cairo_move_to(cr, -6, 14);
    cairo_line_to(cr, 8, 14);
    cairo_curve_to(cr, 10, 26, -8, 26, -6, 14);
    SetColor(cr, Mix(skin, pal::White, 0.6f));
    cairo_fill(cr);
    // The thumb across the palm.
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 104);
    cairo_curve_to(cr, -4, 112, 18, 122, 34, 128);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, pal::Outline);
    cairo_set_line_width(cr, 22 + kLine * 2);
    cairo_stroke_preserve(cr);
    SetColor(cr, skin);
    cairo_set_line_width(cr, 22);
    cairo_stroke(cr);
    // A little shade on the palm and a blush on the knuckle.
    cairo_new_path(cr);
    cairo_arc(cr, 46, 150, 9, 0, 2 * kPi);
    SetColor(cr, pal::Pink.WithAlpha(0.55f));
    cairo_fill(cr);
    return c.ToImage();
}

eng::Image Badge() {
    Canvas c(96, 96);
    PaintRoundButton(c.cr(), 48, 45, 37, pal::Green, [](cairo_t* cr) {
        cairo_new_path(cr);
        cairo_move_to(cr, -42, 2);
        cairo_line_to(cr, -12, 32);
        cairo_line_to(cr, 42, -30);
        cairo_set_line_width(cr, 28);
        cairo_stroke(cr);
    });
    return c.ToImage();
}

} // namespace

eng::Image SettingsBarPicture() {
    return SettingsBar(false);
}
eng::Image CellPicture(bool selected) {
    return Cell(selected);
}
eng::Image TabPicture(bool active) {
    return Tab(active);
}
eng::Image HandPointerPicture() {
    return HandPointer();
}
eng::Image BadgePicture() {
    return Badge();
}

namespace {

struct Piece {
    const char* path;
    eng::Image image;
    double left = 0, top = 0, right = 0, bottom = 0; ///< nine-slice borders (for the sheet)
};

void Generate(ContentWriter& out) {
    // The iris (the largest picture) on a second core while the rest are drawn.
    eng::Image iris;
    std::vector<Piece> pieces;
    InParallel([&] { iris = IrisCover(); },
               [&] {
                   pieces = {
                       {"UI/Panel", Panel(), 64, 64, 64, 64},
                       {"UI/PanelHeader", PanelHeader(), 40, 0, 40, 0},
                       {"UI/SettingsBar", SettingsBar(false), 0, 64, 0, 64},
                       {"UI/SettingsBarWide", SettingsBar(true), 64, 0, 64, 0},
                       {"UI/ButtonWide", ButtonWide(pal::Green), 56, 0, 56, 0},
                       {"UI/ButtonWideCancel", ButtonWide(pal::Coral), 56, 0, 56, 0},
                       {"UI/CellSelected", Cell(true)},
                       {"UI/CellUnselected", Cell(false)},
                       {"UI/TabActive", Tab(true)},
                       {"UI/TabInactive", Tab(false)},
                       {"UI/Shadow", White16()},
                       {"UI/LoadingBlack", White16()},
                       {"UI/LoadingSpinner", Spinner()},
                       {"UI/LoadingIndicator", Indicator()},
                       {"UI/IrisCover", {}},
                       {"UI/HandPointer", HandPointer()},
                       {"UI/BadgeChosen", Badge()},
                   };
               });
    for (Piece& p : pieces)
        if (std::string(p.path) == "UI/IrisCover") p.image = std::move(iris);
    std::vector<std::pair<std::string, const eng::Image*>> files;
    std::vector<SheetItem> sheet;
    for (const Piece& p : pieces) {
        files.push_back({p.path, &p.image});
        sheet.push_back({std::string(p.path).substr(3), p.image, {}});
    }
    WriteBuiltinPngs(out, files);
    auto find = [&](const char* path) -> const Piece& {
        for (const Piece& p : pieces)
            if (std::string(p.path) == path) return p;
        throw std::runtime_error(path);
    };
    // The nine-sliced pieces stretched as the game shows them, and a popup put together from the kit.
    auto stretched = [&](const char* path, double w, double h, std::string text) {
        const Piece& p = find(path);
        eng::Image image = p.image;
        return SheetItem{
            std::string(path).substr(3) + " stretched", {}, [image, p, w, h, text](cairo_t* cr, double cw, double ch) {
                const double s = std::min({1.0, (cw - 8) / w, (ch - 8) / h});
                cairo_save(cr);
                cairo_translate(cr, (cw - w * s) / 2, (ch - h * s) / 2);
                cairo_scale(cr, s, s);
                PaintSliced(cr, image, 0, 0, w, h, p.left, p.top, p.right, p.bottom);
                if (!text.empty()) Label(cr, text, w / 2, h * 0.56, 40, pal::White, kLine);
                cairo_restore(cr);
            }};
    };
    sheet.push_back(stretched("UI/Panel", 720, 420, ""));
    sheet.push_back(stretched("UI/PanelHeader", 520, 96, ""));
    sheet.push_back(stretched("UI/SettingsBar", 160, 640, ""));
    sheet.push_back(stretched("UI/SettingsBarWide", 730, 150, ""));
    sheet.push_back(stretched("UI/ButtonWide", 420, 112, "CONFIRM"));
    const eng::Image panel = find("UI/Panel").image, header = find("UI/PanelHeader").image;
    const eng::Image ok = find("UI/ButtonWide").image,
                     close = RoundButton(160, Icon("Close").face, Icon("Close").symbol);
    sheet.push_back({"popup from the kit", {}, [=](cairo_t* cr, double cw, double ch) {
                         const double s = std::min(cw / 900, ch / 640);
                         cairo_save(cr);
                         cairo_scale(cr, s, s);
                         cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
                         cairo_paint(cr);
                         PaintSliced(cr, panel, 110, 110, 680, 460, 64, 64, 64, 64);
                         PaintSliced(cr, header, 230, 70, 440, 96, 40, 0, 40, 0);
                         Label(cr, "Error", 450, 127, 44, pal::White, kLine);
                         Label(cr, "Please check your network", 450, 290, 36, pal::Outline, 0, pal::Outline, false);
                         Label(cr, "connection !!!", 450, 340, 36, pal::Outline, 0, pal::Outline, false);
                         PaintSliced(cr, ok, 300, 420, 300, 112, 56, 0, 56, 0);
                         Label(cr, "CONFIRM", 450, 490, 38, pal::White, kLine);
                         PaintImage(cr, close, 700, 60, 0.8);
                         cairo_restore(cr);
                     }});
    sheet.push_back({"Shadow tinted", {}, [](cairo_t* cr, double cw, double ch) {
                         cairo_rectangle(cr, 0, 0, cw, ch);
                         cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
                         cairo_fill(cr);
                     }});
    WriteQuickPreview(out, "ui_kit", LabelledSheet("UI kit", sheet, 300, 300, 6));
}

TAILOR_FAMILY("ui_kit", Generate);

} // namespace

} // namespace content::ui
