#pragma once
// Integer rounding as the game's rules use it: nearest with halves to the even neighbour (banker's
// rounding, what std::nearbyint does in the default rounding mode), truncation toward zero, and halves of
// integers cut toward zero.
#include <cmath>

namespace eng {

/// 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0, -1.5 -> -2.
inline int RoundToInt(float v) { return int(std::nearbyint(v)); }
inline int RoundToInt(double v) { return int(std::nearbyint(v)); }
/// Toward zero: 1.7 -> 1, -1.7 -> -1.
inline int TruncateToInt(float v) { return int(v); }
inline int FloorToInt(float v) { return int(std::floor(v)); }
inline int CeilToInt(float v) { return int(std::ceil(v)); }
/// Integer half, cut toward zero: 7 -> 3, -7 -> -3.
inline int IntHalf(int v) { return v / 2; }

} // namespace eng
