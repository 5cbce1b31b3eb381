#pragma once
// The item kinds, with the numbers saved data and the generated catalogue depend on: ResourceItemType (40
// kinds; garment models 1-7, samples 26-32, default clothes 33-39) and its names, CharacterType, ClothesType
// and ClothesPartType (the seven garment kinds and the body part each covers). This header includes nothing
// of the project, so the game and the content generator share this one list; never renumber it.
//
//     ResourceItemTypeName(ResourceItemType::Girl_Dress);      // "Girl_Dress"
//     GarmentKindOf(ResourceItemType::Boy_Suit_Sample);        // ClothesType::Boy_Suit
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class ResourceItemType : int {
    None = 0,
    Boy_Shirt,
    Boy_Trouser,
    Boy_Suit,
    Girl_Dress,
    Girl_Trouser,
    Girl_Shirt,
    Girl_Skirt,
    Pattern,
    ClothesColor,
    ClothesMaterial,
    ClothesTexture,
    DecorateItem_Vehicle,
    DecorateItem_Animal,
    DecorateItem_Face,
    DecorateItem_Flower,
    DecorateItem_Belt,
    DecorateItem_Lace,
    Background,
    PhotoSticker,
    PoseAnim,
    ParticleEffect,
    Frame,
    GallerySticker,
    Needle,
    Clew,
    Boy_Shirt_Sample,
    Boy_Trouser_Sample,
    Boy_Suit_Sample,
    Girl_Dress_Sample,
    Girl_Trouser_Sample,
    Girl_Shirt_Sample,
    Girl_Skirt_Sample,
    Boy_Shirt_Default,
    Boy_Trouser_Default,
    Boy_Suit_Default,
    Girl_Dress_Default,
    Girl_Trouser_Default,
    Girl_Shirt_Default,
    Girl_Skirt_Default,
};
inline constexpr int kResourceItemTypeCount = 40;

/// The kinds' names as saved data and addresses spell them, by number.
inline constexpr std::array<std::string_view, kResourceItemTypeCount> kResourceItemTypeNames = {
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

/// The kind's name ("Boy_Shirt", "DecorateItem_Lace"); "" outside the list.
constexpr std::string_view ResourceItemTypeName(ResourceItemType type) {
    const int v = int(type);
    return v >= 0 && v < kResourceItemTypeCount ? kResourceItemTypeNames[size_t(v)] : std::string_view{};
}
constexpr std::optional<ResourceItemType> ResourceItemTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kResourceItemTypeNames.size(); ++i)
        if (kResourceItemTypeNames[i] == name) return ResourceItemType(int(i));
    return std::nullopt;
}

enum class CharacterType : int { babyGirl = 0, babyBoy = 1 };
/// "babyGirl" or "babyBoy"; "" outside the list.
constexpr std::string_view CharacterTypeName(CharacterType type) {
    switch (type) {
    case CharacterType::babyGirl:
        return "babyGirl";
    case CharacterType::babyBoy:
        return "babyBoy";
    }
    return "";
}

/// The seven garment kinds, in the order k of the garment families.
enum class ClothesType : int {
    Boy_Shirt = 0,
    Boy_Trouser = 1,
    Boy_Suit = 2,
    Girl_Dress = 3,
    Girl_Trouser = 4,
    Girl_Shirt = 5,
    Girl_Skirt = 6,
};

/// The part of the body a garment covers.
enum class ClothesPartType : int { Suit = 0, Shirt = 1, Trouser = 2, Skirt = 3 };

/// Garment kind k as a model (1 + k), a sample (26 + k) and a default (33 + k) kind.
constexpr ResourceItemType GarmentModelType(ClothesType k) {
    return ResourceItemType(1 + int(k));
}
constexpr ResourceItemType GarmentSampleType(ClothesType k) {
    return ResourceItemType(26 + int(k));
}
constexpr ResourceItemType GarmentDefaultType(ClothesType k) {
    return ResourceItemType(33 + int(k));
}
/// The garment kind of a model, sample or default kind; nothing for any other kind.
constexpr std::optional<ClothesType> GarmentKindOf(ResourceItemType type) {
    const int v = int(type);
    if (v >= 1 && v <= 7) return ClothesType(v - 1);
    if (v >= 26 && v <= 32) return ClothesType(v - 26);
    if (v >= 33 && v <= 39) return ClothesType(v - 33);
    return std::nullopt;
}
/// The body part a kind covers; Suit for every kind that is not a garment.
constexpr ClothesPartType ClothesPartOf(ResourceItemType type) {
    const auto k = GarmentKindOf(type);
    if (!k) return ClothesPartType::Suit;
    switch (*k) {
    case ClothesType::Boy_Shirt:
    case ClothesType::Girl_Shirt:
        return ClothesPartType::Shirt;
    case ClothesType::Boy_Trouser:
    case ClothesType::Girl_Trouser:
        return ClothesPartType::Trouser;
    case ClothesType::Girl_Skirt:
        return ClothesPartType::Skirt;
    default:
        return ClothesPartType::Suit;
    }
}

} // namespace game
