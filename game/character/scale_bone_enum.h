#pragma once
// ScaleBoneEnum: which proportion of the outfit a value sets: the shirt's size or the placing of a leg.
namespace game {

enum class ScaleBoneEnum : int { ShirtBone = 1, LeftPantBone = 2, RightPantBone = 3 };

} // namespace game
