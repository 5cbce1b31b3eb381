#pragma once
// OutfitCache: the top and the bottom the child wears now, remembered so that changing one half can put the
// other back, and keyed for the tuck and proportion tables. Each half is the kind it came as (catalogue,
// _Sample or _Default kind), its index, and what re-applying it needs: its template, its attachment-name
// prefixes and the textures it wears. A negative index means no remembered garment (a default garment
// stores -(k + 1), k the look); a garment shown from a catalogue model keeps no template.
//
//     cache.Remember(ClothesType::Boy_Trouser, ResourceItemType::Boy_Trouser_Sample, holder, 2,
//                    GarmentSlotLists::Of(ClothesType::Boy_Trouser).sample, {holder->bodyTexture});
//     cache.Key();                        // "1,0,27,2": top kind and index, bottom kind and index
//     if (cache.bottom().CanReapply()) ...
//
// Suits and dresses are neither half: remembering one changes nothing.
#include <array>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "game/character/garment_slot_lists.h"
#include "game/character/skeleton_atlas_asset_holder.h"
#include "game/items/item_types.h"

namespace game {

/// One remembered half of the outfit. The top's fields are the outfit cache's cacheTopType, cacheShirtIndex,
/// cacheAtlasHolder_Shirt, cacheRegion{Body,LeftHand,RightHand}Name and cache{Body,LeftHand,RightHand}Texture;
/// the bottom's cacheBottomType, cacheSkirtPantIndex, cacheAtlasHolder_SkirtPant, cacheRegionBodyBotName and
/// cacheSkirtPantTexture (a bottom has no sleeves).
struct RememberedGarment {
    using Texture = std::shared_ptr<eng::Texture>;

    ResourceItemType type = ResourceItemType::None;
    /// Negative: nothing remembered.
    int index = -1;
    /// None for a catalogue model and a default garment.
    std::shared_ptr<SkeletonAtlasAssetHolder> holder;
    /// Body, left and right sleeve ("" for a catalogue model and a default garment).
    std::array<std::string, 3> prefixes;
    /// The textures it wears (none for a catalogue model, a default garment, or a sleeve it has not).
    std::array<Texture, 3> textures;

    /// Whether it can be put back on: remembered with a template. One shown from a catalogue model has none
    /// and counts as nothing remembered.
    bool CanReapply() const { return index >= 0 && holder; }
    AttachmentPrefixes Prefixes() const { return {prefixes[0], prefixes[1], prefixes[2]}; }
};

class OutfitCache {
public:
    using Texture = RememberedGarment::Texture;

    const RememberedGarment& top() const { return top_; }
    const RememberedGarment& bottom() const { return bottom_; }

    /// Remembers a garment of the kind as the top (shirts) or the bottom (trousers, skirts); a bottom keeps
    /// only its body prefix and texture.
    void Remember(ClothesType kind, ResourceItemType type, std::shared_ptr<SkeletonAtlasAssetHolder> holder, int index,
                  const AttachmentPrefixes& prefixes, std::array<Texture, 3> textures);
    /// Remembers a garment that brings nothing to re-apply (a catalogue model or a default garment).
    void RememberPlain(ClothesType kind, ResourceItemType type, int index) {
        Remember(kind, type, nullptr, index, {"", "", ""}, {});
    }

    /// "topKind,topIndex,bottomKind,bottomIndex", the kinds as ResourceItemType numbers.
    std::string Key() const;
    /// Whether the remembered bottom is a skirt (catalogue, sample or default).
    bool BottomIsSkirt() const;

private:
    RememberedGarment top_;
    /// Before anything is remembered, the bottom reads as a girl's skirt (with no index).
    RememberedGarment bottom_ = [] {
        RememberedGarment start;
        start.type = ResourceItemType::Girl_Skirt;
        return start;
    }();
};

} // namespace game
