#pragma once
// GameManager: the persistent service for scene changes, loading indicators and popups. Scene changes go
// through ShowLoadingScene, which fades a black loading screen in over timeShow seconds before loading the
// next scene (the four workshop scenes from measuring to ironing load at once, with no fade); each scene
// script calls HideLoadingScene when it starts, which fades the screen out over timeHide seconds. The small
// loading indicator shows while an item downloads; failures the player must see go to ShowErrorPopup.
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

    /// Changes scene (the fade rules above); a faded change while another runs is ignored.
    void ShowLoadingScene(NameScene nameScene);
    /// Fades the loading screen out if a faded change is under way, else does nothing.
    void HideLoadingScene();
    /// Shows / hides the small loading indicator.
    void ShowLoading();
    void HideLoading();
    /// Fills and opens the error popup and writes `content` to the error log.
    void ShowErrorPopup(const std::string& tittle, const std::string& content);
    /// Fills and opens the confirm popup.
    void ShowConfirmPopup(const std::string& tittle, const std::string& content);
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
    eng::RoutineHandle fade_;
    eng::RoutineHandle fadeOut_;
};

} // namespace game
