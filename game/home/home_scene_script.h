#pragma once
// HomeSceneScript: the home scene. When created it switches the engine log and multi-touch off for the rest
// of the run, marks that the gallery is opened from home, hides the loading screen and starts the home
// music; when it starts it records the scene, stores the first-run settings keys, decides whether the
// gallery button is usable (the gallery was reached before, or a photo is saved), shows the mini-game
// button and reads the item-use log. The play, gallery and settings buttons are flow buttons set up by the
// builder (home_scene_builder.cpp).
#include <memory>

#include "engine/base/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/persistent_singleton.h"

namespace eng {
class AudioClip;
class Button;
class GameObject;
class RectTransform;
class Scene;
} // namespace eng

namespace game {

class MiniGamePopupManager;

/// What the photo folder holds, for the gallery button.
enum class PhotoFolderState { NoFile, HasFile, Unlistable };

class HomeSceneScript : public eng::PersistentSingleton<HomeSceneScript> {
public:
    static constexpr const char* kSceneName = "HomeScene";
    /// The folder of saved photos below the data folder.
    static constexpr const char* kPhotoFolderName = "Normal";
    static constexpr float kInfoHiddenY = -1500;
    static constexpr float kInfoSlideSeconds = 0.3f;

    eng::Ref<eng::Button> galleryButton;
    eng::Ref<eng::Button> miniGameButton;
    /// The mini-game popup the mini-game button opens.
    eng::Ref<MiniGamePopupManager> miniGamePopup;
    /// The info panel (slides up from y -1500), its dimmer and its close button.
    eng::Ref<eng::RectTransform> infoTable;
    eng::Ref<eng::GameObject> protectShadow;
    eng::Ref<eng::Button> infoCloseButton;

    /// Hides the dimmer and slides the info panel down out of sight.
    void HideInfoPopup();
    /// Plays `clip` on the sound controller's effect source (a handler for home buttons); nothing if unset.
    void PlaySound(const std::shared_ptr<eng::AudioClip>& clip);
    /// Opens the mini-game popup.
    void OpenMiniGamePopup();

    /// Whether the gallery button is usable: never when the photo folder cannot be listed, otherwise when
    /// the gallery was reached before or a photo is saved.
    static bool GalleryButtonUsable(bool hasReachGallery, PhotoFolderState photos);
    /// The gallery button's picture while it cannot be used.
    static constexpr const char* kGalleryLockedIcon = "UI/Icons/GalleryLocked";
    /// Shows the gallery button locked (its locked picture, fully opaque) or as usual.
    void ShowGalleryLocked(bool locked);
    /// What the photo folder of the data folder holds (a missing folder holds no file).
    static PhotoFolderState ReadPhotoFolder();

protected:
    void Awake() override;
    void Start() override;

private:
    /// The gallery button's own picture, kept while the locked one shows.
    std::shared_ptr<eng::Sprite> unlockedGallerySprite_;
};

/// Builds the home scene (registered as "HomeScene").
void BuildHomeScene(eng::Scene& scene);

} // namespace game
