#pragma once
// The parts every mini-game scene shares, built under its canvas: the back button ("CloseMiniGame", top
// right) and the end screen (shade "EndShade", confetti "Confetti", popup "EndGamePopup" with the title
// "EndTitle", the child's holder and the buttons "Replay" and "Accept"), wired to a MiniGameEndScreen.
//
//     MiniGameEndScreen* end = BuildMiniGameEndScreen(canvas->transform(), "SkeinCatching");
#include <string>

namespace eng {
class Transform;
}

namespace game {

class MiniGameEndScreen;

MiniGameEndScreen* BuildMiniGameEndScreen(eng::Transform* canvasRoot, const std::string& sceneName);

} // namespace game
