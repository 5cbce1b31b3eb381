#pragma once
// The cloths of the pattern scene, as tiles that repeat without a seam (the scene fills a frame with the
// picture repeated, and the material covers the whole garment):
//   patterns   256 x 256, motifs on a transparent ground (laid over the garment's colour)
//   colours    128 x 128, one flat colour
//   materials  256 x 256, opaque woven or knitted cloth (denim, linen, knit, corduroy, tweed ...)
//   textures   256 x 256, opaque printed cloth (tie-dye, camouflage, animal prints, marble ...)
#include <functional>

#include "content/families/items/item_art.h"

namespace content::items {

inline constexpr int kClothTile = 256;
inline constexpr int kColourTile = 128;

/// Designs of each kind (the catalogue's counts must not exceed them).
int PatternDesigns();
int ColourDesigns();
int MaterialDesigns();
int TextureDesigns();

eng::Image PatternTile(int index);
eng::Color ClothColour(int index);
eng::Image MaterialTile(int index);
eng::Image TextureTile(int index);

/// A w x h picture from a colour per pixel (x, y: pixel centres, y down).
eng::Image PixelTile(int w, int h, const std::function<eng::Color(double x, double y)>& colour);

/// Cellular noise that repeats every `period` cells: distances (in cells) to the nearest and second nearest
/// of one seeded point per cell, and the nearest point's cell hash (0-1, for per-cell colours).
struct Cells {
    double f1 = 0;
    double f2 = 0;
    double id = 0;
};
Cells PeriodicCells(double x, double y, int period, uint32_t seed, double jitter = 0.8);

} // namespace content::items
