#pragma once
// The decorations of the decorate scene: stickers the player puts on the garment at their own size times
// 0.75 (scaled between 0.5 and 1), on a transparent ground. Vehicles, animals, faces and flowers are drawn in
// a 200 x 200 square; belts and laces are strips as long as asked and 96 / 110 units high, so a picture can
// be as wide as a garment's waist or hem and a thumbnail can show a short piece of the same strip.
#include <cairo.h>

namespace content::items {

inline constexpr int kDecorSize = 200;
inline constexpr int kBeltHeight = 96;
inline constexpr int kLaceHeight = 110;
/// Length of the belt and lace pictures (about a dress's waist).
inline constexpr int kStripLength = 400;

int VehicleDesigns();
int AnimalDesigns();
int FaceDesigns();
int FlowerDesigns();
int BeltDesigns();
int LaceDesigns();

/// Each draws design `index` in its box (y down), without the shadow (the caller adds one for the whole).
void DrawVehicle(cairo_t* cr, int index);
void DrawAnimal(cairo_t* cr, int index);
void DrawFace(cairo_t* cr, int index);
void DrawFlower(cairo_t* cr, int index);
void DrawBelt(cairo_t* cr, int index, double length);
void DrawLace(cairo_t* cr, int index, double length);

} // namespace content::items
