#pragma once
// DecorateTabs: which decorations each garment kind offers, as the decorate scene's tabs show them. A garment
// kind offers up to three decoration kinds (belts for dresses, skirts and trousers; faces and animals for
// shirts; vehicles for boys' shirts and suits; flowers for girls' garments), in tab order; tab slot i of the
// scene lists the i-th of them and shows that kind's icon drawn for the garment kind. A slot the garment kind
// does not fill removes itself.
//
//     DecorateTabSlot slot = DecorateTabs::Slot(1);
//     auto kind = slot.decorateItemTypeDict.find(ResourceItemType::Girl_Dress);   // DecorateItem_Belt
//     std::string icon = slot.iconSpriteDict.at(ResourceItemType::Girl_Dress);    //
//     "Scenes/Decorate/Tab_Belt_Girl_Dress"
#include <map>
#include <string>
#include <vector>

#include "game/core/item_kinds.h"

namespace game {

/// One tab slot: garment kind -> the decoration kind listed there, and garment kind -> the tab's icon path.
struct DecorateTabSlot {
    std::map<ResourceItemType, ResourceItemType> decorateItemTypeDict;
    std::map<ResourceItemType, std::string> iconSpriteDict;
};

namespace DecorateTabs {

/// Tab slots of the scene (the most decoration kinds one garment kind offers).
inline constexpr int kSlots = 3;

/// The decoration kinds a garment kind offers, in tab order (empty for a kind that is not a garment).
std::vector<ResourceItemType> KindsFor(ResourceItemType garment);
/// The five decoration kinds the scene lists at all.
const std::vector<ResourceItemType>& AllDecorationKinds();
/// "Scenes/Decorate/Tab_<decoration kind without DecorateItem_>_<garment kind>".
std::string IconPath(ResourceItemType decoration, ResourceItemType garment);
/// Slot `index` (0 .. kSlots - 1) over every garment kind.
DecorateTabSlot Slot(int index);

} // namespace DecorateTabs
} // namespace game
