#pragma once
// MiniGamePopupManager: the home screen's mini-game popup. OpenPopup slides the panel in (local y -10 in
// 0.4 s) and shows the grey layer; ClosePopup slides it out (y -1500). A game button calls LoadMiniGame with
// its scene name: the press is logged ("PlayMiniGame_<name>"), the four game buttons stop taking taps until
// the game closes (UnloadMinigame), a stored last result of 0 is set back to 1, the start is logged
// ("StartMiniGame_<short>") and the scene controller lays the game's scene over the current one. A name
// without a game ("Cleanning") is logged and starts nothing.
//
//     MiniGamePopupManager::instance->OpenPopup();
//     MiniGamePopupManager::instance->LoadMiniGame("SkeinCatching");
//     ...                                                      // the game closes:
//     MiniGamePopupManager::instance->UnloadMinigame();
#include <array>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/persistent_singleton.h"

namespace eng {
class Button;
class GameObject;
class Transform;
} // namespace eng

namespace game {

class MiniGamePopupManager : public eng::PersistentSingleton<MiniGamePopupManager> {
public:
    static constexpr float kShownY = -10;
    static constexpr float kHiddenY = -1500;
    static constexpr float kSlideSeconds = 0.4f;

    /// The dimming layer behind the panel.
    eng::Ref<eng::GameObject> greyBackground;
    eng::Ref<eng::Button> matchingGameButton;
    eng::Ref<eng::Button> deliveryGameButton;
    eng::Ref<eng::Button> catchGameButton;
    eng::Ref<eng::Button> designGameButton;
    eng::Ref<eng::Transform> popupTransform;
    eng::Ref<eng::Button> closeButton;
    /// The scene name and short name of the game being started.
    std::string nextScene;
    std::string nextMiniGame;

    void OpenPopup();
    void ClosePopup();
    void LoadMiniGame(const std::string& name);
    /// A game closed: its buttons take taps again.
    void UnloadMinigame();
    /// Whether the popup is open (the grey layer shown).
    bool IsOpen() const;

protected:
    void Awake() override;
    void Start() override;

private:
    std::array<eng::Ref<eng::Button>, 4> GameButtons() const;
    void SetGameButtonsInteractable(bool interactable);
};

} // namespace game
