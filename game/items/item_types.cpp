/*
 * Converts item kinds and character types to their text names, and kind names back to kinds. Both
 * directions for kinds use one table indexed by the enum's number, so they cannot disagree.
 */
#include "game/items/item_types.h"

#include <array>

namespace game {
namespace {

// The order must follow ResourceItemType exactly, since the position is the enum value: "Frame" is
// entry 22. A new kind needs its name here and a higher kResourceItemTypeCount.
constexpr std::array<std::string_view, kResourceItemTypeCount> kNames = {
    "None",
    "Boy_Shirt",
    "Boy_Trouser",
    "Boy_Suit",
    "Girl_Dress",
    "Girl_Trouser",
    "Girl_Shirt",
    "Girl_Skirt",
    "Pattern",
    "ClothesColor",
    "ClothesMaterial",
    "ClothesTexture",
    "DecorateItem_Vehicle",
    "DecorateItem_Animal",
    "DecorateItem_Face",
    "DecorateItem_Flower",
    "DecorateItem_Belt",
    "DecorateItem_Lace",
    "Background",
    "PhotoSticker",
    "PoseAnim",
    "ParticleEffect",
    "Frame",
    "GallerySticker",
    "Needle",
    "Clew",
    "Boy_Shirt_Sample",
    "Boy_Trouser_Sample",
    "Boy_Suit_Sample",
    "Girl_Dress_Sample",
    "Girl_Trouser_Sample",
    "Girl_Shirt_Sample",
    "Girl_Skirt_Sample",
    "Boy_Shirt_Default",
    "Boy_Trouser_Default",
    "Boy_Suit_Default",
    "Girl_Dress_Default",
    "Girl_Trouser_Default",
    "Girl_Shirt_Default",
    "Girl_Skirt_Default",
};

} // namespace

std::string_view ResourceItemTypeName(ResourceItemType type) {
    int v = int(type);
    return v >= 0 && v < kResourceItemTypeCount ? kNames[size_t(v)] : std::string_view{};
}

// The match is exact, including case. "None" is a valid name and returns ResourceItemType::None,
// unlike an unknown name, which returns nullopt.
std::optional<ResourceItemType> ResourceItemTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return ResourceItemType(int(i));
    return std::nullopt;
}

std::string_view CharacterTypeName(CharacterType type) {
    switch (type) {
    case CharacterType::babyGirl: return "babyGirl";
    case CharacterType::babyBoy: return "babyBoy";
    }
    // Reached only by a number outside the enum, for example one cast from stored data.
    return "";
}

} // namespace game
