/*
 * Supplies the item count, child kinds and folder of each item kind, and assembles them into the
 * master catalogue. MasterCatalogue walks ListFields() and asks the other functions about each
 * kind, so a new listed kind needs an answer here as well. Nothing is kept between calls.
 */
#include "content/families/catalogue/game_catalogue.h"

#include "content/families/garments/garment_kinds.h"

namespace content::catalogue {

int ItemCount(ItemType type) {
    // Values 1 to 7 take their count from the garment table, so this test depends on the numbering
    // of ItemType.
    if (int(type) >= 1 && int(type) <= 7) return garments::KindOf(type).models;
    switch (type) {
    case ItemType::Pattern:
        return 30;
    case ItemType::ClothesColor:
        return 24;
    case ItemType::ClothesMaterial:
        return 20;
    case ItemType::ClothesTexture:
        return 20;
    case ItemType::DecorateItem_Vehicle:
    case ItemType::DecorateItem_Animal:
    case ItemType::DecorateItem_Face:
    case ItemType::DecorateItem_Flower:
    case ItemType::DecorateItem_Belt:
    case ItemType::DecorateItem_Lace:
        return 15;
    case ItemType::Background:
        return 12;
    case ItemType::PhotoSticker:
        return 24;
    case ItemType::PoseAnim:
        return 9; // one per photo pose, chup_anh/1 ... /9
    case ItemType::ParticleEffect:
        return 11; // one per background effect kind, Music ... NewYear
    case ItemType::Frame:
        return 12;
    case ItemType::GallerySticker:
        return 24;
    case ItemType::Needle:
        return 8;
    case ItemType::Clew:
        return 12;
    default:
        // A listed kind that lacks a case ends up here, and its batch in MasterCatalogue then runs
        // from 0 to -1.
        return 0;
    }
}

std::vector<CharacterType> CharactersOf(ItemType type) {
    switch (type) {
    case ItemType::Boy_Shirt:
    case ItemType::Boy_Trouser:
    case ItemType::Boy_Suit:
        return {CharacterType::babyBoy};
    case ItemType::Girl_Dress:
    case ItemType::Girl_Trouser:
    case ItemType::Girl_Shirt:
    case ItemType::Girl_Skirt:
        return {CharacterType::babyGirl};
    // Kinds not named above go to both children, so a new single-child garment needs its own case.
    default:
        return {CharacterType::babyGirl, CharacterType::babyBoy};
    }
}

std::string FolderOf(ItemType type) {
    // The closing slash matters because ThumbnailPath appends to this directly.
    return "Items/" + std::string(ItemTypeName(type)) + "/";
}

std::string ThumbnailPath(ItemType type, int index) {
    return FolderOf(type) + "Thumbnail/" + ItemAddress(type, index);
}

ItemData MasterCatalogue() {
    ItemData master;
    for (const ListField& f : ListFields()) {
        master.FilePathDictionary[f.type] = FolderOf(f.type);
        master.lists[f.type];
        AddDataSettings s;
        s.StartIndex = 0;
        // The end index is inclusive: 12 backgrounds give 0 to 11.
        s.EndIndex = ItemCount(f.type) - 1;
        s.newItemType = f.type;
        s.newItemCharacterList = CharactersOf(f.type);
        AddDataFromScript(master, s);
    }
    return master;
}

} // namespace content::catalogue
