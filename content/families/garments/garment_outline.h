#pragma once
// The chalk outline of a catalogue garment, made by the outline authoring tool (game/workshop/authoring) from
// the alpha of the garment's picture as worn (its baseTexture), and written as
// builtin/DrawPrefab/<Kind>/<Name>_<i>.json (the draw-and-cut scene's "DrawPrefab/Boy_Shirt/Shirt_3").
//
// The dashes are spaced for a child's finger: kDashSpacing world units apart on a 1920 x 1080 screen, where
// the scene scales the garment to fit a box of 1000 x 700 pixels of the 1920-wide screen.
#include <string>

#include "content/families/garments/garment_kinds.h"
#include "engine/render/image.h"
#include "game/workshop/authoring/setup_outline.h"

namespace content::garments {

/// World units between dashes on a 16:9 screen.
inline constexpr float kDashSpacing = 0.4f;

/// "DrawPrefab/<Kind>/<Name>_<index>" (without extension).
std::string OutlinePath(const GarmentKind& kind, int index);

/// The outline of the garment whose worn picture is `worn`, named "<Name>_<index>"; throws when the picture
/// has no solid part or the outline fails the tool's check.
game::authoring::OutlineData MakeOutline(const GarmentKind& kind, int index, const eng::Image& worn);

/// The worn picture with the outline's dashes (red) and corners (blue) drawn over it, for the contact sheets.
eng::Image OutlinePreview(const eng::Image& worn, const game::authoring::OutlineData& outline);

} // namespace content::garments
