#pragma once
// The home screen's mini-game popup: a grey layer ("MiniGamePopup"), a panel that slides in from below
// with the four game cards ("PlayMiniGame_<scene>") and a close button ("MiniGameClose"), driven by a
// MiniGamePopupManager. The cards' pictures are Scenes/MiniGames/Card_<scene> (docs/CONTENT.md).
//
//     MiniGamePopupManager* popup = BuildMiniGamePopup(canvas->transform());
//     miniGameButton->onClick.Subscribe(popup, [popup] { popup->OpenPopup(); });
namespace eng {
class Transform;
}

namespace game {

class MiniGamePopupManager;

MiniGamePopupManager* BuildMiniGamePopup(eng::Transform* root);

} // namespace game
