#include "content/families/garments/garment_kinds.h"

#include <stdexcept>
#include <string_view>

#include "content/families/garment_counts.h"

namespace content::garments {
namespace {

/// Models and samples of a kind, as the shared garment counts give them (the child rigs use the same).
const content::GarmentCount& Count(std::string_view name) {
    for (const content::GarmentCount& c : content::kGarmentCounts)
        if (name == c.name) return c;
    throw std::runtime_error("no garment count for " + std::string(name));
}

} // namespace

const std::array<GarmentKind, 7>& Kinds() {
    static const std::array<GarmentKind, 7> kinds = {{
        {0, ItemType::Boy_Shirt, "Boy_Shirt", "Shirt", true, 380, 440, 130, 360, Count("Boy_Shirt").models, Count("Boy_Shirt").samples,
         "clothes/shirt", "clothes/L_arm", "clothes/R_arm",
         "clothes/macdinh/shirt", "clothes/macdinh/L_arm", "clothes/macdinh/R_arm",
         {"shirt", "shirt2"}, "clothes/L_arm", "clothes/R_arm"},
        {1, ItemType::Boy_Trouser, "Boy_Trouser", "Pant", false, 400, 600, 0, 0, Count("Boy_Trouser").models, Count("Boy_Trouser").samples,
         "clothes/pant", "", "", "clothes/macdinh/pant", "", "", {"pant", nullptr}, "", ""},
        {2, ItemType::Boy_Suit, "Boy_Suit", "Suit", true, 420, 500, 140, 380, Count("Boy_Suit").models, Count("Boy_Suit").samples,
         "clothes/suit", "clothes/L_arm_suit", "clothes/R_arm_suit",
         "clothes/macdinh/suit", "clothes/macdinh/L_arm_suit", "clothes/macdinh/R_arm_suit",
         {"clothes/suit", nullptr}, "clothes/L_arm", "clothes/R_arm"},
        // The girl's dress samples use the suit's attachment names (the skeleton keeps one sample set).
        {3, ItemType::Girl_Dress, "Girl_Dress", "Dress", true, 460, 680, 120, 300, Count("Girl_Dress").models, Count("Girl_Dress").samples,
         "clothes/dress", "clothes/dress_L_arm", "clothes/dress_R_arm",
         "clothes/macdinh/suit", "clothes/macdinh/L_arm_suit", "clothes/macdinh/R_arm_suit",
         {"dress", nullptr}, "clothes/L_arm", "clothes/R_arm"},
        {4, ItemType::Girl_Trouser, "Girl_Trouser", "Pant", false, 380, 580, 0, 0, Count("Girl_Trouser").models, Count("Girl_Trouser").samples,
         "clothes/pant", "", "", "clothes/macdinh/pant", "", "", {"pant", nullptr}, "", ""},
        {5, ItemType::Girl_Shirt, "Girl_Shirt", "Shirt", true, 380, 440, 130, 360, Count("Girl_Shirt").models, Count("Girl_Shirt").samples,
         "clothes/shirt", "clothes/L_arm", "clothes/R_arm",
         "clothes/macdinh/shirt", "clothes/macdinh/L_arm", "clothes/macdinh/R_arm",
         {"shirt", "shirt2"}, "clothes/L_arm", "clothes/R_arm"},
        {6, ItemType::Girl_Skirt, "Girl_Skirt", "Skirt", false, 500, 380, 0, 0, Count("Girl_Skirt").models, Count("Girl_Skirt").samples,
         "clothes/skirt", "", "", "clothes/macdinh/skirt", "", "", {"skirt", nullptr}, "", ""},
    }};
    return kinds;
}

const GarmentKind& KindOf(ItemType type) {
    for (const GarmentKind& k : Kinds())
        if (k.type == type) return k;
    throw std::runtime_error("not a garment kind: " + std::string(catalogue::ItemTypeName(type)));
}

std::string RegionName(const std::string& attachment) {
    std::string s = attachment;
    for (const char* part : {"clothes/", "macdinh/"})
        for (size_t at; (at = s.find(part)) != std::string::npos;) s.erase(at, std::string(part).size());
    return s;
}

std::string PieceAttachment(const GarmentKind& kind, Piece piece, int index, bool sample) {
    const char* prefix = piece == Piece::Body     ? (sample ? kind.sampleBodyAttachment : kind.bodyAttachment)
                         : piece == Piece::LeftHand ? (sample ? kind.sampleLeftAttachment : kind.leftAttachment)
                                                    : (sample ? kind.sampleRightAttachment : kind.rightAttachment);
    if (!*prefix) return "";
    return prefix + std::to_string(index + 1);
}

std::string PieceRegion(const GarmentKind& kind, Piece piece, int index, bool sample) {
    return RegionName(PieceAttachment(kind, piece, index, sample));
}

std::string SamplePath(const GarmentKind& kind, int index) {
    return std::string("SampleClothes/") + kind.name + "/" + kind.name + std::to_string(index);
}

std::string BaseShadowPath(const GarmentKind& kind, int index) {
    return std::string("Clothes/") + kind.name + "/Base_Shadow/" + kind.shadowName + "_" + std::to_string(index);
}

} // namespace content::garments
