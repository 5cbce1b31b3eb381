#pragma once
// GameManager: the persistent service for scene changes, loading indicators and popups. Scene changes go
// through ShowLoadingScene, which fades a black loading screen in over timeShow seconds before loading the
// next scene (the four workshop scenes from measuring to ironing load at once, with no fade); each scene
// script calls HideLoadingScene when it starts, which fades the screen out over timeHide seconds. The small
// loading indicator shows while an item downloads; failures the player must see go to ShowErrorPopup.
//
// A scene change takes the pointer away from the scenes until the next scene is interactive: from
// ShowLoadingScene until the loading screen has faded out (or, for the workshop scenes that load at once,
// until the new scene has shown for kDirectSettle seconds), the event system takes no presses and the press
// under way is cancelled, so a double tap on next never reaches the next scene's next, and a press begun
// before the change never activates anything after it. IsChangingScene tells; IsPointerOverUI answers true
// meanwhile, so world taps (the shop's floor) wait too.
#include <memory>
#include <string>

#include "engine/base/routine.h"
#include "engine/scene/persistent_singleton.h"
#include "game/core/game_enums.h"

namespace eng {
class GameObject;
class Texture;
class UIImage;
} // namespace eng

namespace game {

class MessagePopup;

class GameManager : public eng::PersistentSingleton<GameManager> {
public:
    /// The title and text of every failed item load or missing connection.
    static constexpr const char* kErrorTitle = "Error";
    static constexpr const char* kNetworkErrorText = "Please check your network connection !!!";

    eng::GameObject* loadingPanel = nullptr; ///< small indicator shown while an item downloads
    MessagePopup* errorPopup = nullptr;      ///< an ErrorPopupGameManager (game/ui/popups)
    MessagePopup* confirmPopup = nullptr;    ///< a ConfirmPopupGameManager (game/ui/popups)
    float timeShow = 0.5f;
    float timeHide = 0.35f;
    eng::UIImage* imgPanelLoading = nullptr;     ///< full-screen black image of the loading screen
    eng::GameObject* objLoadingRotate = nullptr; ///< spinning icon on the loading screen
    // Shared texture buffers created on first use and resized afterwards, so no scene allocates its own.
    std::shared_ptr<eng::Texture> textureOverLay;
    std::shared_ptr<eng::Texture> textureClothesMask, leftHandTexture, rightHandTexture, bodyTexture, iconTexture;
    bool isLoading = false;

    /// Seconds a scene loaded without the loading screen shows before it takes presses.
    static constexpr float kDirectSettle = 0.6f;

    /// Changes scene (the fade rules above); a change while another runs is ignored.
    void ShowLoadingScene(NameScene nameScene);
    /// From a change's start until the next scene is interactive.
    bool IsChangingScene() const { return changing_; }
    /// Fades the loading screen out if a faded change is under way, else does nothing.
    void HideLoadingScene();
    /// Shows / hides the small loading indicator.
    void ShowLoading();
    void HideLoading();
    /// Fills and opens the error popup and writes `content` to the error log.
    void ShowErrorPopup(const std::string& tittle, const std::string& content);
    /// Fills and opens the confirm popup. Every question comes with a picture that asks it to a child who
    /// cannot read (a built-in picture path, for example FlowMenuButton::kStartOverPicture); the text stays.
    void ShowConfirmPopup(const std::string& tittle, const std::string& content, const std::string& picturePath);
    /// True when content can be fetched (the device reports a network).
    bool IsInternetAvailable() const;
    static bool IsInternetConnection();
    /// True when the pointer is over a UI element (on touch: a touch that began this frame over UI).
    static bool IsPointerOverUI();

protected:
    void Awake() override;

private:
    eng::Routine FadeIn(std::string sceneName);
    eng::Routine FadeOut();
    /// Loads a workshop scene at once, then lets presses through once it has settled.
    eng::Routine LoadDirectly(std::string sceneName);
    /// The change is under way: no presses reach any scene.
    void BeginSceneChange();
    /// The next scene is interactive.
    void EndSceneChange();

    bool changing_ = false;
    eng::RoutineHandle fade_;
    eng::RoutineHandle fadeOut_;
};

} // namespace game
