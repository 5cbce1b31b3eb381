#pragma once
// The icon buttons of the UI kit (family "ui_icons"): builtin/UI/Icons/<Name>.png, 160 x 160, a round
// coloured face with a white symbol, transparent around it. The scene families reuse the same faces and
// symbols for their own buttons.
#include <functional>
#include <string>
#include <vector>

#include <cairo.h>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace content::ui {

/// Builds and paints a symbol (cairo_fill / cairo_stroke without colours) in the face's space: a circle of
/// radius 100 around the origin, y down.
using SymbolDraw = std::function<void(cairo_t*)>;

struct IconSpec {
    std::string name;
    eng::Color face;
    SymbolDraw symbol;
};

/// Every icon of builtin/UI/Icons/, in sheet order.
const std::vector<IconSpec>& Icons();
/// The symbol of an icon by name (throws std::runtime_error for an unknown name).
const IconSpec& Icon(const std::string& name);

/// The symbols of the scene buttons drawn like the icons: "Swap" (the next look), "Wardrobe".
const IconSpec& SceneButton(const std::string& name);

/// A round button of size x size pixels: the face and the symbol in the kit's proportions.
eng::Image RoundButton(int size, eng::Color face, const SymbolDraw& symbol);
/// Paints a round button onto a canvas: face of radius r centred on (cx, cy).
void PaintRoundButton(cairo_t* cr, double cx, double cy, double r, eng::Color face, const SymbolDraw& symbol);

} // namespace content::ui
