#pragma once
// The matching game's garments: their names (a piece's object is named after its picture, its outline on
// the board is that name followed by "Answer") and the pixel sizes the two variants are drawn at. Shared by
// the scene and the content generator, which draws builtin/Scenes/Matching/PieceA/<name>.png and the rest.
//
//     for (int i = 0; i < kMatchingGarments; ++i) LoadSprite(std::string("Scenes/Matching/PieceA/") +
//     kMatchingGarmentNames[i]);

namespace game {

inline constexpr int kMatchingGarments = 10;
inline constexpr const char* kMatchingGarmentNames[kMatchingGarments] = {
    "vay1", "vay2", "ao1", "ao2", "chanvay1", "chanvay2", "quan1", "quan2", "vest1", "vest2",
};
/// Pixel (and canvas unit) sizes of a piece's square picture: variant A and the slightly larger variant B.
inline constexpr int kMatchingPieceSizeA = 170;
inline constexpr int kMatchingPieceSizeB = 190;

} // namespace game
