/*
 * Prepares the home screen in two steps: Awake sets the run-wide switches and starts the music,
 * then Start works out the state of the buttons. The gallery decision flows from ReadPhotoFolder
 * and a stored preference through GalleryButtonUsable into ShowGalleryLocked. The button and panel
 * references are filled in by the scene builder, and each is checked before use, so a scene
 * without one of them skips that step.
 */
#include "game/home/home_scene_script.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"
#include "game/core/item_used_times_log.h"
#include "game/core/preference_keys.h"
#include "game/core/sound_controller.h"
#include "game/minigames/mini_game_popup_manager.h"

namespace game {

void HomeSceneScript::Awake() {
    eng::Log::SetEnabled(false);
    eng::Input::multiTouchEnabled = false;
    // The log and touch switches above are set even when registration fails; everything below runs
    // only for the registered instance.
    if (!RegisterInstance(false)) return;
    if (GameDataState::instance) GameDataState::instance->OpenGalleryFromHomeScene = true;
    if (eng::Button* close = infoCloseButton.get()) close->onClick.Subscribe(this, [this] { HideInfoPopup(); });
    if (GameManager::instance) GameManager::instance->HideLoadingScene();
    if (SoundController::instance) SoundController::instance->PlaySoundBG(TypeSound::background_1);
}

void HomeSceneScript::Start() {
    GameDataState::currentScene = SceneType::HOME_SCENE;
    Pref::MarkFirstRunSettings();
    if (eng::Button* gallery = galleryButton.get()) {
        const bool usable = GalleryButtonUsable(Pref::HasReachGalleryScene.Get(), ReadPhotoFolder());
        gallery->SetInteractable(usable);
        ShowGalleryLocked(!usable);
    }
    if (eng::Button* miniGames = miniGameButton.get()) {
        miniGames->gameObject()->SetActive(true);
        miniGames->onClick.Subscribe(this, [this] { OpenMiniGamePopup(); });
    }
    ItemUsedTimesLog::LoadIntoGameState();
}

// Can be called repeatedly in either direction. The button's own sprite is stored before the first
// swap, so unlocking can put it back, and it also stands in when the locked picture cannot be
// loaded.
void HomeSceneScript::ShowGalleryLocked(bool locked) {
    eng::Button* gallery = galleryButton.get();
    if (!gallery) return;
    // A locked button keeps its full colour (the disabled tint would make it see-through) and shows the
    // locked picture: the gallery under a padlock.
    gallery->colors.disabledColor = eng::Color::White();
    if (auto* image = gallery->GetComponent<eng::UIImage>()) {
        if (!unlockedGallerySprite_) unlockedGallerySprite_ = image->sprite();
        auto lockedSprite = locked ? eng::Resources::LoadSprite(kGalleryLockedIcon) : nullptr;
        image->SetSprite(lockedSprite ? lockedSprite : unlockedGallerySprite_);
    }
}

void HomeSceneScript::HideInfoPopup() {
    // The dimmer goes at once, while the panel takes 0.3 s to slide down to y -1500.
    if (eng::GameObject* shadow = protectShadow.get()) shadow->SetActive(false);
    if (eng::RectTransform* table = infoTable.get()) eng::Tweens::AnchorPosY(table, kInfoHiddenY, kInfoSlideSeconds);
}

void HomeSceneScript::PlaySound(const std::shared_ptr<eng::AudioClip>& clip) {
    if (clip && SoundController::instance) SoundController::instance->PlaySoundEffect(clip);
}

void HomeSceneScript::OpenMiniGamePopup() {
    if (MiniGamePopupManager* popup = miniGamePopup.get()) popup->OpenPopup();
}

// An unlistable folder overrides the preference: reached before but Unlistable gives false, never
// reached but HasFile gives true.
bool HomeSceneScript::GalleryButtonUsable(bool hasReachGallery, PhotoFolderState photos) {
    if (photos == PhotoFolderState::Unlistable) return false;
    return hasReachGallery || photos == PhotoFolderState::HasFile;
}

PhotoFolderState HomeSceneScript::ReadPhotoFolder() {
    namespace fs = std::filesystem;
    const fs::path folder = eng::DataFolder::Join(eng::DataFolder::Path(), kPhotoFolderName);
    std::error_code ec;
    // exists returns false both for a missing folder and for a failed query; only the failure sets
    // ec, which separates NoFile from Unlistable.
    if (!fs::exists(folder, ec)) return ec ? PhotoFolderState::Unlistable : PhotoFolderState::NoFile;
    fs::directory_iterator it(folder, ec);
    if (ec) return PhotoFolderState::Unlistable;
    // Stops at the first regular file whose name does not start with a dot: "a.png" counts,
    // ".a.png" does not. A failed increment turns the iterator into the end iterator and leaves ec
    // set, so the return after the loop has to test ec as well.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return PhotoFolderState::Unlistable;
        // Hidden names are writes still under way.
        if (it->is_regular_file(ec) && it->path().filename().string().rfind('.', 0) != 0)
            return PhotoFolderState::HasFile;
    }
    return ec ? PhotoFolderState::Unlistable : PhotoFolderState::NoFile;
}

} // namespace game
