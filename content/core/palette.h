#pragma once
// The game's one palette: warm, friendly colours with strong contrast for small children. Every family draws
// with these (and their Shade/Highlight), so the whole game reads as one picture book.
#include "engine/base/math.h"

namespace content::palette {

using eng::Color;

inline constexpr Color Outline{0.24f, 0.16f, 0.13f, 1};   // warm dark brown, every outline
inline constexpr Color Cream{1.00f, 0.96f, 0.88f, 1};
inline constexpr Color Paper{1.00f, 0.99f, 0.96f, 1};
inline constexpr Color Red{0.93f, 0.30f, 0.28f, 1};
inline constexpr Color Coral{0.98f, 0.52f, 0.42f, 1};
inline constexpr Color Orange{0.98f, 0.62f, 0.22f, 1};
inline constexpr Color Sun{1.00f, 0.82f, 0.25f, 1};
inline constexpr Color Lime{0.62f, 0.82f, 0.30f, 1};
inline constexpr Color Green{0.30f, 0.70f, 0.42f, 1};
inline constexpr Color Teal{0.20f, 0.70f, 0.72f, 1};
inline constexpr Color Sky{0.45f, 0.75f, 0.96f, 1};
inline constexpr Color Blue{0.26f, 0.48f, 0.88f, 1};
inline constexpr Color Violet{0.58f, 0.42f, 0.85f, 1};
inline constexpr Color Pink{0.98f, 0.58f, 0.74f, 1};
inline constexpr Color Rose{0.90f, 0.36f, 0.58f, 1};
inline constexpr Color Brown{0.60f, 0.38f, 0.24f, 1};
inline constexpr Color Grey{0.62f, 0.62f, 0.66f, 1};
inline constexpr Color White{1, 1, 1, 1};

/// Skin tones and hair colours of the child models.
inline constexpr Color SkinLight{1.00f, 0.86f, 0.74f, 1};
inline constexpr Color SkinMedium{0.93f, 0.72f, 0.55f, 1};
inline constexpr Color SkinDark{0.66f, 0.45f, 0.32f, 1};
inline constexpr Color HairBlack{0.22f, 0.17f, 0.16f, 1};
inline constexpr Color HairBrown{0.50f, 0.30f, 0.18f, 1};
inline constexpr Color HairBlond{0.96f, 0.78f, 0.38f, 1};

/// The colours in a fixed order, for families that cycle through them.
inline constexpr Color Cycle[] = {Red, Orange, Sun, Lime, Green, Teal, Sky, Blue, Violet, Pink, Rose, Coral};

/// One shade darker (for the shaded side) and one highlight lighter.
inline constexpr Color Shade(Color c) { return {c.r * 0.78f, c.g * 0.74f, c.b * 0.76f, c.a}; }
inline constexpr Color Highlight(Color c) {
    return {c.r + (1 - c.r) * 0.45f, c.g + (1 - c.g) * 0.45f, c.b + (1 - c.b) * 0.45f, c.a};
}

} // namespace content::palette
