#pragma once
// MiniGameEndScreen: the end of a mini-game, shared by every game. Open (once per game) shows the shade,
// makes a UI copy of the player's child ("boy<n>" or "girl<n>" skin, in its setup pose) in the popup's
// child holder and scales the popup in (0 to 1 in 0.5 s). Won: confetti, the child plays "chup_anh/4" in a
// loop, the first title, the `win` sound; lost: "lencan/sai", the second title, the `lose` sound. Replay
// lays the game's scene over the current scene again, Accept and the back button go back (BackHome: the main
// music resumes, the host's buttons come back, the scene below is restored and the game's scene unloaded).
//
//     endScreen->sceneName = "SkeinCatching";
//     if (endScreen->Open(statusCount >= 30)) StopCreateSkein();
#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Button;
class GameObject;
class SkeletonGraphic;
class Sprite;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class MiniGameEndScreen : public eng::Behaviour {
public:
    static constexpr float kPopupSeconds = 0.5f;

    /// The game's scene, unloaded by BackHome and reloaded by Replay.
    std::string sceneName;
    eng::Ref<eng::GameObject> shadow;
    /// The popup; its second child holds the child's copy.
    eng::Ref<eng::Transform> endGamePopup;
    /// The title picture and its two pictures (won, lost).
    eng::Ref<eng::UIImage> text_endgame;
    std::shared_ptr<eng::Sprite> sp_text_endgame[2];
    eng::Ref<eng::GameObject> effect_Confetti;
    eng::Ref<eng::Button> replayButton;
    eng::Ref<eng::Button> acceptButton;
    eng::Ref<eng::Button> backButton;
    /// The child's copy once the popup opened.
    eng::Ref<eng::SkeletonGraphic> anim;

    bool gameover = false;
    bool wingame = false;

    /// Opens the end screen for a win or a loss; false (nothing happens) when it is already open.
    bool Open(bool won);
    void Replay();
    void Accept();
    void BackHome();

protected:
    void Start() override;

private:
    void MakeChildCopy();
};

} // namespace game
