/*
 * Holds one table of garments with their decorations in tab order and reads it two ways: by
 * garment in KindsFor, and by tab position in Slot. Slot turns the table's rows into maps keyed by
 * garment and asks IconPath for each picture's path, so both maps of a slot have the same keys.
 * The table is built on first use and stays constant.
 */
#include "game/workshop/decorate_tabs.h"

#include <array>
#include <utility>

namespace game::DecorateTabs {
namespace {

using T = ResourceItemType;

struct Offer {
    T garment;
    std::vector<T> decorations;
};

const std::array<Offer, 7>& Offers() {
    static const std::array<Offer, 7> offers = {{
        {T::Boy_Shirt, {T::DecorateItem_Vehicle, T::DecorateItem_Animal, T::DecorateItem_Face}},
        {T::Boy_Suit, {T::DecorateItem_Vehicle, T::DecorateItem_Face}},
        {T::Boy_Trouser, {T::DecorateItem_Belt, T::DecorateItem_Vehicle}},
        {T::Girl_Dress, {T::DecorateItem_Flower, T::DecorateItem_Belt, T::DecorateItem_Animal}},
        {T::Girl_Shirt, {T::DecorateItem_Flower, T::DecorateItem_Face, T::DecorateItem_Animal}},
        {T::Girl_Skirt, {T::DecorateItem_Flower, T::DecorateItem_Belt}},
        {T::Girl_Trouser, {T::DecorateItem_Belt, T::DecorateItem_Flower, T::DecorateItem_Face}},
    }};
    return offers;
}

} // namespace

std::vector<ResourceItemType> KindsFor(ResourceItemType garment) {
    for (const Offer& offer : Offers())
        if (offer.garment == garment) return offer.decorations;
    return {};
}

const std::vector<ResourceItemType>& AllDecorationKinds() {
    static const std::vector<T> kinds = {T::DecorateItem_Animal, T::DecorateItem_Belt, T::DecorateItem_Face,
                                         T::DecorateItem_Flower, T::DecorateItem_Vehicle};
    return kinds;
}

std::string IconPath(ResourceItemType decoration, ResourceItemType garment) {
    std::string kind(ResourceItemTypeName(decoration));
    constexpr std::string_view prefix = "DecorateItem_";
    // The prefix is cut only from the start; a name without it goes into the path whole.
    if (kind.starts_with(prefix)) kind.erase(0, prefix.size());
    return "Scenes/Decorate/Tab_" + kind + "_" + std::string(ResourceItemTypeName(garment));
}

DecorateTabSlot Slot(int index) {
    DecorateTabSlot slot;
    for (const Offer& offer : Offers()) {
        // A row too short for the index adds no key to either map. Index 2 leaves out Boy_Suit,
        // Boy_Trouser and Girl_Skirt, which have two decorations each; a negative index or one of
        // 3 and above gives two empty maps.
        if (index < 0 || size_t(index) >= offer.decorations.size()) continue;
        const T decoration = offer.decorations[size_t(index)];
        slot.decorateItemTypeDict[offer.garment] = decoration;
        slot.iconSpriteDict[offer.garment] = IconPath(decoration, offer.garment);
    }
    return slot;
}

} // namespace game::DecorateTabs
