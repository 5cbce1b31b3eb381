#pragma once
// The design mini-game's outfit choices, shared by the scene and the content generator: the nine dresses
// (catalogue indices of the girl's dress templates, by dress choice), the lace width for each dress, and where
// the shipped copies of the dress templates and the sticker, belt and lace atlases are among the built-in
// resources.
//
//     const std::string dress = DesignDressPath(kDressIndexList[2]);   // "Scenes/Design/Dresses/Girl_Dress_5"
#include <string>

namespace game {

inline constexpr int kDesignChoices = 9;
inline constexpr int kDressIndexList[kDesignChoices] = {0, 3, 5, 6, 10, 12, 13, 15, 16};
inline constexpr float kLaceScaleRatioList[kDesignChoices] = {1.2f, 1.05f, 1.05f, 1.06f, 1.1f, 1, 1, 1, 1.06f};

/// The shipped copy of dress template `catalogueIndex` (a holder with its files beside it).
inline std::string DesignDressPath(int catalogueIndex) {
    return "Scenes/Design/Dresses/Girl_Dress_" + std::to_string(catalogueIndex);
}
/// The atlases (one page, one region each) of sticker, belt and lace `i`.
inline std::string DesignStickerAtlas(int i) {
    return "Scenes/Design/Sticker/Sticker_" + std::to_string(i);
}
inline std::string DesignBeltAtlas(int i) {
    return "Scenes/Design/Belt/Belt_" + std::to_string(i);
}
inline std::string DesignLaceAtlas(int i) {
    return "Scenes/Design/Lace/Lace_" + std::to_string(i);
}
/// The region names inside them: "stick" + (i + 1), "belt" + (i + 1), "Decorate_Lace_" + i.
inline std::string DesignStickerRegion(int i) {
    return "stick" + std::to_string(i + 1);
}
inline std::string DesignBeltRegion(int i) {
    return "belt" + std::to_string(i + 1);
}
inline std::string DesignLaceRegion(int i) {
    return "Decorate_Lace_" + std::to_string(i);
}

} // namespace game
