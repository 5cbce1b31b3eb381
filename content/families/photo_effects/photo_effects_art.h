#pragma once
// The particle sprites of the photo studio's eleven background effects: one sheet per effect, a grid of
// kSheetColumns x kSheetRows cells of kCell pixels, frames numbered left to right from the top row. Each
// picture keeps a margin inside its cell, so bilinear filtering never reads a neighbour. Sprites that the game
// tints per particle (firework sparks, New Year confetti) are drawn in white and light greys. The game's
// effect recipes (game/photo/background_effect_recipes.cpp) count on the frame order:
//   Music      eighth violet, beamed pink, quarter sky, eighth sun, beamed lime, star
//   Buble      blue bubble, lilac bubble
//   Firework   twinkle, spark dot, rocket (white: tinted per rocket)
//   Snow       flake, fine flake, star flake, soft dot
//   Petal      three petals, a blossom
//   Yellow     sparkle, turned sparkle, star
//   FireFly    firefly with a green light, with a warm light
//   Heart      red, pink, pale pink, rose
//   Halloween  pumpkin, ghost, orange sweet, violet sweet, candy corn, bat
//   Christmas  bauble, star, candy cane, gift, holly, snowflake
//   NewYear    confetti strip, streamer, confetti dot (white: tinted), star, glow
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace content::photo_effects {

inline constexpr int kCell = 128;
inline constexpr int kSheetColumns = 4;
inline constexpr int kSheetRows = 2;

/// One effect's sheet: its name (the BackgroundEffectEnum name) and its frames, each drawn in a kCell box
/// (y down) centred on (kCell / 2, kCell / 2).
struct EffectSheet {
    std::string name;
    std::vector<std::function<void(cairo_t*)>> frames;
};

const std::vector<EffectSheet>& EffectSheets();

} // namespace content::photo_effects
