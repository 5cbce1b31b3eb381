/*
 * Keeps the outfit as two halves, each overwritten as a whole when a garment of its kind is
 * remembered, and derives the table key from their kinds and indexes.
 */
#include "game/character/outfit_cache.h"

namespace game {

void OutfitCache::Remember(ClothesType kind, ResourceItemType type, std::shared_ptr<SkeletonAtlasAssetHolder> holder,
                           int index, const AttachmentPrefixes& prefixes, std::array<Texture, 3> textures) {
    const GarmentSlotLists::Kind& k = GarmentSlotLists::Of(kind);
    if (!k.top && !k.bottom) return;
    RememberedGarment& half = k.top ? top_ : bottom_;
    half.type = type;
    half.index = index;
    half.holder = std::move(holder);
    // The prefixes are copied into strings the half owns. A bottom's sleeve entries are blanked
    // whatever the caller passed.
    half.prefixes = {std::string(prefixes[0]), k.top ? std::string(prefixes[1]) : std::string(),
                     k.top ? std::string(prefixes[2]) : std::string()};
    half.textures = {std::move(textures[0]), k.top ? std::move(textures[1]) : nullptr,
                     k.top ? std::move(textures[2]) : nullptr};
}

// Negative indexes go in unchanged: the default garment of look 2 adds -3, so each default look
// has its own key.
std::string OutfitCache::Key() const {
    std::string key = std::to_string(int(top_.type));
    key += ',';
    key += std::to_string(top_.index);
    key += ',';
    key += std::to_string(int(bottom_.type));
    key += ',';
    key += std::to_string(bottom_.index);
    return key;
}

bool OutfitCache::BottomIsSkirt() const {
    return bottom_.type == ResourceItemType::Girl_Skirt || bottom_.type == ResourceItemType::Girl_Skirt_Sample ||
           bottom_.type == ResourceItemType::Girl_Skirt_Default;
}

} // namespace game
