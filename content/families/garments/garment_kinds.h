#pragma once
// The seven garment kinds as the generator draws and names them: item kinds, the pixel size of each
// texture piece, how many models and samples each kind has, and the attachment, region and resource names
// that the clothes loader looks up. Every piece of one kind has the same pixel size (the silhouette varies
// inside it): the child rigs' frame of its slot (child_rig_layout.h) times the kind's pixels per rig unit,
// so a piece has its slot's shape and a re-pointed attachment shows it undistorted.
#include <array>
#include <string>

#include "content/core/item_catalogue.h"

namespace content::garments {

using catalogue::ItemType;

/// Which texture piece of a garment.
enum class Piece { Body, LeftHand, RightHand };

struct GarmentKind {
    int k = 0; ///< 0..6 in ClothesType order
    ItemType type = ItemType::None;
    const char* name = "";                 ///< "Boy_Shirt"
    const char* shadowName = "";           ///< "Shirt": Clothes/<name>/Base_Shadow/<shadowName>_<i>
    bool sleeved = false;                  ///< shirts, suits and dresses have sleeve pieces
    double scale = 1;                      ///< texture pixels per rig unit (the garment canvas shows pieces at scale 1)
    int bodyWidth = 0, bodyHeight = 0;     ///< body piece, pixels (even)
    int sleeveWidth = 0, sleeveHeight = 0; ///< each sleeve piece, pixels (even); 0 for one-piece kinds
    /// Where the left sleeve sits as worn, relative to the body's centre (pixels, y up); the right one mirrors.
    int sleeveOffsetX = 0, sleeveOffsetY = 0;
    int models = 0;  ///< catalogue garment models (garment_counts.h, shared with the rigs)
    int samples = 0; ///< built-in sample garments
    /// Attachment name prefixes (followed by the garment number n = index + 1): catalogue/custom and sample.
    const char* bodyAttachment = "";
    const char* leftAttachment = "";
    const char* rightAttachment = "";
    const char* sampleBodyAttachment = "";
    const char* sampleLeftAttachment = "";
    const char* sampleRightAttachment = "";
    /// Skeleton slots in the loader's list order.
    std::array<const char*, 2> bodySlots{};
    const char* leftSlot = "";
    const char* rightSlot = "";
};

/// The garment kinds in ClothesType order.
const std::array<GarmentKind, 7>& Kinds();
const GarmentKind& KindOf(ItemType type);

/// An attachment name with every "clothes/" and then every "macdinh/" removed: the atlas region name.
std::string RegionName(const std::string& attachment);

/// Region name of a piece of catalogue garment `index` (sample = false) or of sample `index` (sample = true);
/// "" for a sleeve of a one-piece kind.
std::string PieceRegion(const GarmentKind& kind, Piece piece, int index, bool sample);
/// Attachment name of a piece, as the clothes loader builds it (prefix + index + 1).
std::string PieceAttachment(const GarmentKind& kind, Piece piece, int index, bool sample);

/// Resource path of sample `index`: "SampleClothes/<Kind>/<Kind><index>".
std::string SamplePath(const GarmentKind& kind, int index);
/// Resource path of the shaded base picture of model `index`: "Clothes/<Kind>/Base_Shadow/<Name>_<index>".
std::string BaseShadowPath(const GarmentKind& kind, int index);

} // namespace content::garments
