/*
 * Defines the fixed table of garment kinds and builds the names and paths derived from it. Each
 * entry gives its names and slots by hand, while Sized computes pixel sizes and sleeve offsets
 * from the rig frames and takes the model and sample counts from the shared list. The table is
 * built on the first call of Kinds(), so a missing count or an odd piece size throws there.
 * Attachment names count garments from 1, whereas the sample and shadow paths count from 0.
 */
#include "content/families/garments/garment_kinds.h"

#include <stdexcept>
#include <string_view>

#include <cmath>

#include "content/families/child_rig_layout.h"
#include "content/families/garment_counts.h"

namespace content::garments {
namespace {

/// Models and samples of a kind, as the shared garment counts give them (the child rigs use the same).
const content::GarmentCount& Count(std::string_view name) {
    // The name must match exactly, so a kind added to the table also needs an entry in the shared
    // counts.
    for (const content::GarmentCount& c : content::kGarmentCounts)
        if (name == c.name) return c;
    throw std::runtime_error("no garment count for " + std::string(name));
}

/// Sizes from the rigs' frames: the body frame and (for sleeved kinds) the sleeve frames, times `scale`.
GarmentKind Sized(GarmentKind k, const child_rig::Frame& body, double scale) {
    // Rounds first and then tests, so 200.4 becomes 200 and passes, while 200.6 becomes 201 and
    // throws. An even size puts the piece's centre on a whole pixel; a changed frame or scale has
    // to keep this true.
    auto even = [](double v) {
        const long n = std::lround(v);
        if (n % 2) throw std::runtime_error("garment piece size is odd");
        return int(n);
    };
    k.scale = scale;
    k.bodyWidth = even(body.width() * scale), k.bodyHeight = even(body.height() * scale);
    k.models = Count(k.name).models, k.samples = Count(k.name).samples;
    // Kinds without sleeves skip this block and keep the zeros from their table entry.
    if (k.sleeved) {
        // The left frame alone sets the size and offset, and GarmentKind has just one set of
        // sleeve values, so both sleeves share them.
        const child_rig::Frame& sleeve = child_rig::kLeftSleeveFrame;
        k.sleeveWidth = even(sleeve.width() * scale), k.sleeveHeight = even(sleeve.height() * scale);
        // Distance from body centre to sleeve centre in pixels, signed: a sleeve centre 50 rig
        // units below the body's x at scale 1.4 gives -70. Unlike the sizes, offsets may be odd.
        k.sleeveOffsetX = int(std::lround((sleeve.centerX() - body.centerX()) * scale));
        k.sleeveOffsetY = int(std::lround((sleeve.centerY() - body.centerY()) * scale));
    }
    return k;
}

} // namespace

// An entry's position must equal its k, because callers index this array by k. The 1 and the zeros
// after the sleeved flag hold the places of values that Sized fills in, and the initialisers are
// positional, so they must follow the field order of GarmentKind. The array is a function-local
// static: it is built once and lives until the program ends, so references and pointers to its
// entries may be kept.
const std::array<GarmentKind, 7>& Kinds() {
    namespace r = child_rig;
    // Pixels per rig unit, chosen so every piece has even sizes and the flat layout fits the capture window.
    static const std::array<GarmentKind, 7> kinds = {{
        Sized({0,
               ItemType::Boy_Shirt,
               "Boy_Shirt",
               "Shirt",
               true,
               1,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               "clothes/shirt",
               "clothes/L_arm",
               "clothes/R_arm",
               "clothes/macdinh/shirt",
               "clothes/macdinh/L_arm",
               "clothes/macdinh/R_arm",
               {"shirt", "shirt2"},
               "clothes/L_arm",
               "clothes/R_arm"},
              r::kShirtFrame, 1.4),
        Sized({1,
               ItemType::Boy_Trouser,
               "Boy_Trouser",
               "Pant",
               false,
               1,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               "clothes/pant",
               "",
               "",
               "clothes/macdinh/pant",
               "",
               "",
               {"pant", nullptr},
               "",
               ""},
              r::kPantFrame, 1.4),
        Sized({2,
               ItemType::Boy_Suit,
               "Boy_Suit",
               "Suit",
               true,
               1,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               "clothes/suit",
               "clothes/L_arm_suit",
               "clothes/R_arm_suit",
               "clothes/macdinh/suit",
               "clothes/macdinh/L_arm_suit",
               "clothes/macdinh/R_arm_suit",
               {"clothes/suit", nullptr},
               "clothes/L_arm",
               "clothes/R_arm"},
              r::kSuitFrame, 1.2),
        // The girl's dress samples use the suit's attachment names (the skeleton keeps one sample set).
        Sized({3,
               ItemType::Girl_Dress,
               "Girl_Dress",
               "Dress",
               true,
               1,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               "clothes/dress",
               "clothes/dress_L_arm",
               "clothes/dress_R_arm",
               "clothes/macdinh/suit",
               "clothes/macdinh/L_arm_suit",
               "clothes/macdinh/R_arm_suit",
               {"dress", nullptr},
               "clothes/L_arm",
               "clothes/R_arm"},
              r::kDressFrame, 1.2),
        Sized({4,
               ItemType::Girl_Trouser,
               "Girl_Trouser",
               "Pant",
               false,
               1,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               "clothes/pant",
               "",
               "",
               "clothes/macdinh/pant",
               "",
               "",
               {"pant", nullptr},
               "",
               ""},
              r::kPantFrame, 1.4),
        Sized({5,
               ItemType::Girl_Shirt,
               "Girl_Shirt",
               "Shirt",
               true,
               1,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               "clothes/shirt",
               "clothes/L_arm",
               "clothes/R_arm",
               "clothes/macdinh/shirt",
               "clothes/macdinh/L_arm",
               "clothes/macdinh/R_arm",
               {"shirt", "shirt2"},
               "clothes/L_arm",
               "clothes/R_arm"},
              r::kShirtFrame, 1.4),
        Sized({6,
               ItemType::Girl_Skirt,
               "Girl_Skirt",
               "Skirt",
               false,
               1,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               "clothes/skirt",
               "",
               "",
               "clothes/macdinh/skirt",
               "",
               "",
               {"skirt", nullptr},
               "",
               ""},
              r::kSkirtFrame, 1.6),
    }};
    return kinds;
}

// Compares with the type stored in each entry; a type that is not in the table throws, so the
// returned reference is always a real entry.
const GarmentKind& KindOf(ItemType type) {
    for (const GarmentKind& k : Kinds())
        if (k.type == type) return k;
    throw std::runtime_error("not a garment kind: " + std::string(catalogue::ItemTypeName(type)));
}

// Strips the folder parts wherever they occur: "clothes/macdinh/L_arm3" loses "clothes/" and then
// "macdinh/", leaving "L_arm3".
std::string RegionName(const std::string& attachment) {
    std::string s = attachment;
    // The search restarts from the beginning after each erase; the string shrinks every time, so
    // the loop ends.
    for (const char* part : {"clothes/", "macdinh/"})
        for (size_t at; (at = s.find(part)) != std::string::npos;)
            s.erase(at, std::string(part).size());
    return s;
}

// Adds index + 1 to the prefix, so model 3 of Boy_Shirt has the body attachment "clothes/shirt4".
std::string PieceAttachment(const GarmentKind& kind, Piece piece, int index, bool sample) {
    const char* prefix = piece == Piece::Body       ? (sample ? kind.sampleBodyAttachment : kind.bodyAttachment)
                         : piece == Piece::LeftHand ? (sample ? kind.sampleLeftAttachment : kind.leftAttachment)
                                                    : (sample ? kind.sampleRightAttachment : kind.rightAttachment);
    // Kinds without sleeves have empty sleeve prefixes; returning here avoids a name made of the
    // number alone. The prefixes must not be null, since the first character is read.
    if (!*prefix) return "";
    return prefix + std::to_string(index + 1);
}

// Model 0 and sample 0 of a shirt both give the region "shirt1", since the folder part that tells
// them apart is removed. MakeHolder writes a separate atlas for each piece, so the equal names do
// not meet in one atlas.
std::string PieceRegion(const GarmentKind& kind, Piece piece, int index, bool sample) {
    return RegionName(PieceAttachment(kind, piece, index, sample));
}

// The last part equals HolderName for a sample: index 0 of Boy_Shirt gives
// "SampleClothes/Boy_Shirt/Boy_Shirt0".
std::string SamplePath(const GarmentKind& kind, int index) {
    return std::string("SampleClothes/") + kind.name + "/" + kind.name + std::to_string(index);
}

// The folder uses the full kind name but the file uses the shorter shadow name: index 3 of
// Boy_Shirt gives "Clothes/Boy_Shirt/Base_Shadow/Shirt_3".
std::string BaseShadowPath(const GarmentKind& kind, int index) {
    return std::string("Clothes/") + kind.name + "/Base_Shadow/" + kind.shadowName + "_" + std::to_string(index);
}

} // namespace content::garments
