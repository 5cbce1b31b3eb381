#pragma once
// Pictures more than one mini-game draws: the clock badge (a rounded pill in the game's colour with a white
// clock face on its left, 280 x 120; the scene writes the time beside the face).
//
//     out.WriteBuiltinPng("Scenes/Matching/Clock.png", content::minigames::ClockBadge(palette::Sun));
#include "engine/base/math.h"
#include "engine/render/image.h"

namespace content::minigames {

eng::Image ClockBadge(eng::Color colour);

} // namespace content::minigames
