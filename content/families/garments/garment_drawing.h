#pragma once
// Garment pictures: the texture pieces of a garment model (body, left sleeve, right sleeve), the garment as
// worn, and its canvas layout. Pieces are drawn at their texture size (the size the garment canvas shows them
// at scale 1); "left" is the sleeve on the viewer's left, drawn hanging down with its body side on the right.
//
// Layout (canvas units, y up, relative to the canvas centre; all sizes even so pieces sit on whole pixels):
// - the body at (0, 0);
// - as worn, each sleeve hangs from its shoulder beside the body, unturned (leftHandOffset/rightHandOffset);
// - laid flat, each sleeve lies beside the body turned away from it by 30 degrees (the left one -30, the right
//   one +30) at the _Spread offsets, raised to the top of the capture window and kept a gap away from the
//   body's pixels, so no sleeve pixel falls on the body;
// - the frame (borderSizeDelta) holds the flat layout with a margin and fits the 990 x 856 capture window.
// The worn picture (baseTexture) is centred on the body and as large as the worn layout in each direction.
#include <cairo.h>

#include "content/families/garments/garment_design.h"
#include "content/families/garments/garment_paint.h"
#include "engine/render/image.h"

namespace content::garments {

/// The capture window of the garment canvas at scale 1 (wide screens).
inline constexpr int kCaptureWidth = 990;
inline constexpr int kCaptureHeight = 856;
inline constexpr double kLeftSpreadAngle = -30;
inline constexpr double kRightSpreadAngle = 30;

struct IntVec {
    int x = 0;
    int y = 0;
};

struct Layout {
    int bodyWidth = 0, bodyHeight = 0;
    int sleeveWidth = 0, sleeveHeight = 0;
    bool left = false, right = false;
    IntVec bodyOffset;
    IntVec leftOffset, rightOffset;       ///< as worn
    IntVec leftSpread, rightSpread;       ///< laid flat (whole pixels, stored as floats)
    double leftAngle = 0, rightAngle = 0; ///< laid flat, degrees; 0 without that sleeve
    IntVec border;                        ///< borderSizeDelta
    int baseWidth = 0, baseHeight = 0;    ///< the worn picture
};

/// The layout for a garment whose body piece is `body` (the sleeves are placed clear of its pixels).
Layout ComputeLayout(const GarmentKind& kind, const Design& design, const eng::Image& body);
/// The same, drawing the body piece first.
Layout ComputeLayout(const GarmentKind& kind, const Design& design);

/// Draws one piece with its top-left corner at the current origin, in piece pixels.
void DrawPiece(cairo_t* cr, const GarmentKind& kind, const Design& design, Piece piece, const Look& look);
/// Draws the garment as worn with the worn picture's top-left corner at the current origin.
void DrawWorn(cairo_t* cr, const GarmentKind& kind, const Design& design, const Layout& layout, const Look& look);

/// A piece as an image of its texture size.
eng::Image PieceImage(const GarmentKind& kind, const Design& design, Piece piece, const Look& look = {});
/// The worn picture at its own size (baseTexture; with look.mono the shaded base picture), or scaled.
eng::Image WornImage(const GarmentKind& kind, const Design& design, const Layout& layout, const Look& look = {},
                     double scale = 1);
/// The list thumbnail: the worn garment fitted into size x size with a soft shadow.
eng::Image ThumbnailImage(const GarmentKind& kind, const Design& design, const Layout& layout, int size);
/// The flat canvas layout (frame, body, turned sleeves) in the capture window, scaled by `scale`.
eng::Image FlatLayoutImage(const GarmentKind& kind, const Design& design, const Layout& layout, double scale);

} // namespace content::garments
