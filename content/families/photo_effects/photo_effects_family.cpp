// The family "photo_effects": one sprite sheet per background effect of the photo studio,
// Scenes/Photo/Effects/<Effect>.png (4 x 2 cells of 128 px), and a contact sheet of all of them.
#include <stdexcept>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/items/item_art.h"
#include "content/families/photo_effects/photo_effects_art.h"

namespace content::photo_effects {
namespace {

eng::Image DrawSheet(const EffectSheet& sheet) {
    // The grid holds eight frames. A ninth would fall on a third row outside the picture, so it is
    // refused before drawing begins.
    if (sheet.frames.size() > size_t(kSheetColumns * kSheetRows))
        throw std::runtime_error("too many frames for the sheet of " + sheet.name);
    return items::Render(kCell * kSheetColumns, kCell * kSheetRows, [&](cairo_t* cr) {
        for (size_t i = 0; i < sheet.frames.size(); ++i) {
            cairo_save(cr);
            // Frame 5 goes to column 1, row 1, at (128, 128). The clip cuts off whatever crosses
            // the cell's edge, and the restore also undoes line settings left by a frame.
            cairo_translate(cr, double(int(i) % kSheetColumns * kCell), double(int(i) / kSheetColumns * kCell));
            cairo_rectangle(cr, 0, 0, kCell, kCell);
            cairo_clip(cr);
            sheet.frames[i](cr);
            cairo_restore(cr);
        }
    });
}

void WriteEffects(ContentWriter& out) {
    // Sized before the jobs start, so each job fills only its own element and the vector never
    // reallocates. The call to EffectSheets() also builds the table before the jobs use it. Files
    // are then written one after another, in table order.
    std::vector<eng::Image> pictures(EffectSheets().size());
    items::RunParallel(int(pictures.size()),
                       [&](int i) { pictures[size_t(i)] = DrawSheet(EffectSheets()[size_t(i)]); });
    for (size_t i = 0; i < pictures.size(); ++i)
        out.WriteBuiltinPng("Scenes/Photo/Effects/" + EffectSheets()[i].name + ".png", pictures[i]);
    items::WriteSheet(out, "photo_effects",
                      items::Sheet(pictures, kCell * kSheetColumns, 3, 1, {0.3f, 0.32f, 0.45f, 1}));
}

} // namespace

TAILOR_FAMILY("photo_effects", WriteEffects);

} // namespace content::photo_effects
