// The garment kinds' table, and building, applying and emptying slot lists from it.
#include "game/character/garment_slot_lists.h"

#include "engine/base/log.h"
#include "engine/skeleton/skeleton.h"

namespace game {
namespace {

using Kind = GarmentSlotLists::Kind;

// In ClothesType order. A dress sample uses the suit's names.
const Kind kKinds[7] = {
    {.boy = true,
     .top = true,
     .bodySlots = {"shirt", "shirt2"},
     .sleeves = true,
     .custom = {"clothes/shirt", "clothes/L_arm", "clothes/R_arm"},
     .sample = {"clothes/macdinh/shirt", "clothes/macdinh/L_arm", "clothes/macdinh/R_arm"},
     .textureNames = {"shirt", "L_arm", "R_arm"},
     .samplePath = "SampleClothes/Boy_Shirt/Boy_Shirt"},
    {.boy = true,
     .bottom = true,
     .bodySlots = {"pant", nullptr},
     .custom = {"clothes/pant", "", ""},
     .sample = {"clothes/macdinh/pant", "", ""},
     .textureNames = {"pant", "pant", "pant"},
     .samplePath = "SampleClothes/Boy_Trouser/Boy_Trouser"},
    {.boy = true,
     .bodySlots = {"clothes/suit", nullptr},
     .sleeves = true,
     .custom = {"clothes/suit", "clothes/L_arm_suit", "clothes/R_arm_suit"},
     .sample = {"clothes/macdinh/suit", "clothes/macdinh/L_arm_suit", "clothes/macdinh/R_arm_suit"},
     .textureNames = {"suit", "L_arm_suit", "R_arm_suit"},
     .samplePath = "SampleClothes/Boy_Suit/Boy_Suit"},
    {.bodySlots = {"dress", nullptr},
     .sleeves = true,
     .custom = {"clothes/dress", "clothes/dress_L_arm", "clothes/dress_R_arm"},
     .sample = {"clothes/macdinh/suit", "clothes/macdinh/L_arm_suit", "clothes/macdinh/R_arm_suit"},
     .textureNames = {"dress", "dress_L_arm", "dress_R_arm"},
     .samplePath = "SampleClothes/Girl_Dress/Girl_Dress"},
    {.bottom = true,
     .bodySlots = {"pant", nullptr},
     .custom = {"clothes/pant", "", ""},
     .sample = {"clothes/macdinh/pant", "", ""},
     .textureNames = {"pant", "pant", "pant"},
     .samplePath = "SampleClothes/Girl_Trouser/Girl_Trouser"},
    {.top = true,
     .bodySlots = {"shirt", "shirt2"},
     .sleeves = true,
     .custom = {"clothes/shirt", "clothes/L_arm", "clothes/R_arm"},
     .sample = {"clothes/macdinh/shirt", "clothes/macdinh/L_arm", "clothes/macdinh/R_arm"},
     .textureNames = {"shirt", "L_arm", "R_arm"},
     .samplePath = "SampleClothes/Girl_Shirt/Girl_Shirt"},
    {.bottom = true,
     .bodySlots = {"skirt", nullptr},
     .custom = {"clothes/skirt", "", ""},
     .sample = {"clothes/macdinh/skirt", "", ""},
     .textureNames = {"skirt", "skirt", "skirt"},
     .samplePath = "SampleClothes/Girl_Skirt/Girl_Skirt"},
};

// The arrays live for the whole program, so the span KindsOf returns over one of them stays valid
// however long a caller keeps it.
constexpr ClothesType kBoyKinds[] = {ClothesType::Boy_Suit, ClothesType::Boy_Shirt, ClothesType::Boy_Trouser};
constexpr ClothesType kGirlKinds[] = {ClothesType::Girl_Dress, ClothesType::Girl_Shirt, ClothesType::Girl_Skirt,
                                      ClothesType::Girl_Trouser};

// Erases in place and searches again from the same position, because the text after the cut has
// moved up to it. `part` must not be empty: an empty view is found at once and erases nothing, so
// the loop would not end.
void RemoveAll(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

} // namespace

// The enum's number is the row, with no range check, so the table's order and length must match
// ClothesType. The reference points into the static table and can be kept.
const Kind& GarmentSlotLists::Of(ClothesType kind) {
    return kKinds[size_t(kind)];
}

std::span<const ClothesType> GarmentSlotLists::KindsOf(bool boy) {
    if (boy) return kBoyKinds;
    return kGirlKinds;
}

// Works on its own copy, so the caller's text is untouched. "clothes/macdinh/L_arm2" becomes
// "macdinh/L_arm2", then "L_arm2"; a name with neither part comes back as it was.
std::string GarmentSlotLists::RegionNameOf(std::string_view attachmentName) {
    std::string name(attachmentName);
    RemoveAll(name, "clothes/");
    RemoveAll(name, "macdinh/");
    return name;
}

std::string GarmentSlotLists::Numbered(std::string_view prefix, int n) {
    std::string out(prefix);
    out += std::to_string(n);
    return out;
}

// Drops whatever the list held before. The pairs share ownership of their atlases, so these stay
// alive while the list does, even if the holder goes.
void GarmentSlotLists::Build(std::vector<SlotRegionPair>& list, ClothesType kind,
                             const SkeletonAtlasAssetHolder* holder, int index, const AttachmentPrefixes& prefixes,
                             bool wearLeft, bool wearRight) {
    const Kind& k = Of(kind);
    // Indices count from 0 but attachment names from 1: index 2 gives "clothes/shirt3".
    const int n = index + 1;
    list.clear();
    const std::shared_ptr<const eng::Atlas> body = holder ? holder->atlasMainAsset : nullptr;
    // A shirt yields two pairs with the same name and atlas, one per body slot; the other kinds
    // have a null second entry, which is skipped.
    for (const char* slot : k.bodySlots)
        if (slot) list.push_back({slot, Numbered(prefixes[0], n), body});
    // Trousers and skirts leave the sleeve slots out of the list, so applying it does not disturb
    // the sleeves of the top being worn.
    if (!k.sleeves) return;
    // A missing sleeve still gets a pair, because Apply touches only listed slots and an earlier
    // garment's sleeve would otherwise stay visible.
    auto sleeve = [&](const char* slot, const std::shared_ptr<eng::Atlas>& atlas, std::string_view prefix, bool wear) {
        if (atlas && wear)
            list.push_back({slot, Numbered(prefix, n), atlas});
        else
            list.push_back({slot, kNothing, nullptr});
    };
    // Suits and dresses use these same two slots under their own prefixes: a suit of index 0 puts
    // "clothes/L_arm_suit1" in "clothes/L_arm".
    sleeve(kLeftSleeveSlot, holder ? holder->atlasLeftHandAsset : nullptr, prefixes[1], wearLeft);
    sleeve(kRightSleeveSlot, holder ? holder->atlasRightHandAsset : nullptr, prefixes[2], wearRight);
}

// The rig's own attachment goes in first, since Repoint copies whatever the slot is showing. Pairs
// without an atlas stop there and keep the rig's picture.
void GarmentSlotLists::Apply(eng::Skeleton& skeleton, const std::vector<SlotRegionPair>& list) {
    for (const SlotRegionPair& pair : list) {
        // Going on after a failure would put the new garment's picture on the previous
        // attachment's shape.
        if (!skeleton.SetAttachment(pair.slotName, pair.regionName)) continue; // logged, slot unchanged
        if (pair.atlas) Repoint(*skeleton.FindSlot(pair.slotName), *pair.atlas, pair.regionName);
    }
}

void GarmentSlotLists::Repoint(eng::Slot& slot, const eng::Atlas& atlas, std::string_view attachmentName) {
    RepointAtRegion(slot, atlas, RegionNameOf(attachmentName));
}

// The source attachment is only read; the slot receives a separate copy. If no copy can be made,
// the slot stays as it was.
void GarmentSlotLists::RepointAtRegion(eng::Slot& slot, const eng::Atlas& atlas, const std::string& regionName) {
    const std::shared_ptr<const eng::Attachment> source = slot.attachment();
    // An empty slot has no placement or size to copy.
    if (!source) return;
    auto region = atlas.FindRegionShared(regionName);
    if (!region) {
        eng::Log::Warning("clothes: the garment's atlas has no region %s; %s keeps the rig's picture",
                          regionName.c_str(), slot.data().name.c_str());
        return;
    }
    // The copy keeps the rig's placement and size and draws with the region page's material (the holder's).
    if (auto copy = eng::RepointAttachment(*source, std::move(region))) slot.SetAttachment(std::move(copy));
}

// Sleeve slots are shared between kinds, so take the old garment off before applying the new one:
// hiding a suit after putting on a shirt would also remove the shirt's sleeves.
void GarmentSlotLists::Hide(eng::Skeleton& skeleton, ClothesType kind) {
    const Kind& k = Of(kind);
    for (const char* slot : k.bodySlots)
        if (slot) skeleton.SetAttachment(slot, kNothing);
    if (!k.sleeves) return;
    skeleton.SetAttachment(kLeftSleeveSlot, kNothing);
    skeleton.SetAttachment(kRightSleeveSlot, kNothing);
}

} // namespace game
