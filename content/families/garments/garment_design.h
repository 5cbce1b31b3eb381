#pragma once
// What each garment model looks like: a small description per model (colours, fill, neckline, sleeves,
// length, cut, hem, pockets, buttons, extras) from which garment_drawing.cpp draws every picture of it, and
// the fit facts the tuck and proportion tables are made from. The tables in garment_design.cpp are the
// catalogue's models and the built-in samples, one row each.
#include <vector>

#include "content/core/palette.h"
#include "content/families/garments/garment_kinds.h"

namespace content::garments {

enum class Fill { Flat, StripesH, StripesV, Dots, Check, Yoke };
enum class Neck {
    Crew,
    V,
    Collar,
    Polo,
    Boat,
    Turtle,
    Henley,
    Square,
    Sweetheart,
    PeterPan,
    Lapel,
    Shawl,
    Stand,
    Sailor,
    OneShoulder
};
enum class SleeveLen { Short, Elbow, Long, Puff, Flutter };
/// Shapes per kind. Tops: how the hem ends. Bottoms and dresses: the cut of the legs or of the skirt.
enum class Cut {
    // shirts, suits
    Straight,
    Curved,
    Band,
    Peplum,
    Pointed,
    Tails,
    // trousers
    Slim,
    Regular,
    Wide,
    Jogger,
    Flare,
    // skirts and dress skirts
    ALine,
    Pleated,
    Circle,
    Pencil,
    Tiered,
    Tutu,
    Wrap,
    Bubble,
    Shift,
};
enum class Motif { None, Star, Heart, Circle, Flower, Anchor };
/// Where the two leg bones go under this bottom garment.
enum class Legs { Slim, Regular, Wide };

struct Design {
    eng::Color main = palette::Sky;
    eng::Color accent = palette::White;
    Fill fill = Fill::Flat;
    Neck neck = Neck::Crew;
    bool leftSleeve = false;
    bool rightSleeve = false;
    SleeveLen sleeve = SleeveLen::Short;
    /// 0 short (crop, shorts, mini) .. 3 long (tunic, full length, maxi).
    int length = 2;
    Cut cut = Cut::Straight;
    /// Dresses: the skirt's tiers (Tiered) or layers.
    int tiers = 0;
    int pockets = 0;
    int buttons = 0;
    bool doubleBreasted = false;
    Motif motif = Motif::None;
    // Extras, each drawn where its kind has a place for it.
    bool belt = false; ///< belt with buckle, or a sash with a bow on dresses
    bool bow = false;  ///< bow at the neck (tops) or at the waist (bottoms)
    bool tie = false;  ///< neck tie (suits, shirts with a collar)
    bool bowTie = false;
    bool zip = false;
    bool cuffs = false; ///< cuff bands on sleeves, turn-ups or cuffs on trousers
    bool sideStripe = false;
    bool patches = false; ///< knee patches (trousers), elbow patches (suits)
    bool drawstring = false;
    bool elastic = false; ///< gathered waist
    bool lace = false;    ///< scalloped hem trim
    /// A shirt made to be worn tucked in.
    bool tucked = false;
    /// Suits: the trousers below the jacket (length 0 shorts .. 3 full, and their cut).
    int legLength = 3;
    Cut legCut = Cut::Regular;
};

/// The design of catalogue model `index` of the kind (throws past the kind's model count).
const Design& ModelDesign(const GarmentKind& kind, int index);
/// The design of built-in sample `index` of the kind.
const Design& SampleDesign(const GarmentKind& kind, int index);

/// Leg placing under a bottom garment (trousers, skirts).
Legs LegsOf(const GarmentKind& kind, const Design& d);
/// A bottom a tucked shirt can go into (a waistband that holds it).
bool TakesTuck(const GarmentKind& kind, const Design& d);
/// A top long or loose enough to be scaled up a little over a wide bottom.
bool LooseTop(const Design& d);

} // namespace content::garments
