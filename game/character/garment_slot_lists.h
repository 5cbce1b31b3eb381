#pragma once
// GarmentSlotLists: where each garment kind goes on the child's rig and how its pieces are named, and the
// slot lists made from that. A garment number n (the garment's index + 1) shows in a kind's slots as the
// rig's attachments named by the kind's prefixes followed by n ("clothes/shirt3" in "shirt" and "shirt2");
// with a template's atlas, each is then replaced by a copy sampling the atlas's region of the same name
// without "clothes/" and "macdinh/" ("shirt3"). Two prefix sets per kind: the catalogue's, for garments
// made from or shown as a catalogue model, and the built-in samples'. A girl's dress sample uses the
// suit's sample names.
//
//     std::vector<SlotRegionPair> list;
//     GarmentSlotLists::Build(list, ClothesType::Boy_Shirt, holder.get(), 2,
//                             GarmentSlotLists::Of(ClothesType::Boy_Shirt).custom);
//     GarmentSlotLists::Apply(skeleton, list);            // the boy now shows catalogue shirt 2
//     GarmentSlotLists::Hide(skeleton, ClothesType::Boy_Trouser);   // "pant" shows nothing
//
// Everything here is stateless; the clothes loader keeps the list it applies.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/character/skeleton_atlas_asset_holder.h"
#include "game/character/slot_region_pair.h"
#include "game/items/item_types.h"

namespace eng {
class Atlas;
class Skeleton;
class Slot;
} // namespace eng

namespace game {

/// Attachment-name prefixes of a garment: body, left sleeve, right sleeve ("" where the kind has none).
using AttachmentPrefixes = std::array<std::string_view, 3>;

class GarmentSlotLists {
public:
    /// The attachment every clothes slot has that shows nothing.
    static constexpr const char* kNothing = "clothes/nothing";
    static constexpr const char* kLeftSleeveSlot = "clothes/L_arm";
    static constexpr const char* kRightSleeveSlot = "clothes/R_arm";

    /// Where a garment kind goes on the rig and how its pieces are named.
    struct Kind {
        bool boy = false;
        /// Shirts are tops, trousers and skirts bottoms; suits and dresses neither (they leave the outfit
        /// cache alone and run no tuck or proportion step).
        bool top = false;
        bool bottom = false;
        /// The body slots in list order (the second one only for shirts).
        std::array<const char*, 2> bodySlots{};
        /// Whether the kind also dresses the two sleeve slots.
        bool sleeves = false;
        /// Prefixes of a catalogue garment (Custom and Model) and of a sample.
        AttachmentPrefixes custom{};
        AttachmentPrefixes sample{};
        /// The names a player's pieces are given (followed by the garment number).
        std::array<const char*, 3> textureNames{};
        /// Resource folder and stem of the samples ("SampleClothes/Boy_Shirt/Boy_Shirt" + index).
        const char* samplePath = "";
    };

    static const Kind& Of(ClothesType kind);
    /// Every garment kind of one sex, in the order a garment change takes them off: the boy's suit, shirt
    /// and trousers; the girl's dress, shirt, skirt and trousers.
    static std::span<const ClothesType> KindsOf(bool boy);

    /// Fills `list` for garment `index` of the kind from a template and prefixes: each body slot samples the
    /// template's body atlas; a sleeve slot samples its sleeve atlas when the template has one and its wear
    /// flag is set, and shows "clothes/nothing" otherwise. A null template leaves every atlas out.
    static void Build(std::vector<SlotRegionPair>& list, ClothesType kind, const SkeletonAtlasAssetHolder* holder,
                      int index, const AttachmentPrefixes& prefixes, bool wearLeft = true, bool wearRight = true);
    /// Shows each pair on the skeleton, in list order. An attachment name the rig lacks is logged and that
    /// slot keeps what it showed.
    static void Apply(eng::Skeleton& skeleton, const std::vector<SlotRegionPair>& list);
    /// Replaces the slot's attachment by a copy that samples the atlas's region for `attachmentName`; the
    /// slot keeps the rig's picture (one log line) when the atlas has no such region.
    static void Repoint(eng::Slot& slot, const eng::Atlas& atlas, std::string_view attachmentName);
    /// The same with the region named outright (pieces whose region is not their attachment's name).
    static void RepointAtRegion(eng::Slot& slot, const eng::Atlas& atlas, const std::string& regionName);
    /// Empties the kind's slots (body slots, then sleeves).
    static void Hide(eng::Skeleton& skeleton, ClothesType kind);

    /// The region an attachment samples: its name with every "clothes/" and then every "macdinh/" removed.
    static std::string RegionNameOf(std::string_view attachmentName);
    /// A prefix followed by a garment number: ("clothes/shirt", 3) -> "clothes/shirt3".
    static std::string Numbered(std::string_view prefix, int n);
};

} // namespace game
