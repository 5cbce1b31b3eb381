#pragma once
// GallerySceneScript: the gallery. It shows the photos the studio stored as a grid of thumbnails (newest
// first) and one large view of the chosen photo in its frame; the frame tab swaps the grid for the list of
// frames (an item list of kind Frame, whose none entry is the default frame). The chosen frame is
// remembered per photo in the data file "FrameData" across runs. The three photo buttons save the framed
// photo to the device's picture album ("Gallerys"), share it ("tailorcapture.png" in the data folder) and
// delete the photo (both files), each after a yes-or-no question or the parental gate.
//
// The same gallery is a scene of its own ("GalleryScene", opened from home, with the back-to-home button)
// and an overlay inside the photo studio (closed by its back button):
//
//     BuildGalleryScene(scene);                                        // the scene
//     eng::GameObject* gallery = BuildGalleryOverlay(studioCanvas);     // the studio's overlay, inactive
//     gallery->SetActive(true);                                        // each opening reloads the photos
//
// Damaged files never stop it nor delete anything by themselves: an unreadable thumbnail shows a placeholder
// cell that can still be deleted, a damaged "FrameData" is moved aside, a frame index the catalogue does not
// have shows the default frame, and frames smaller than the framed photo are refused (the default frame).
//
// The layout is in gallery_scene_builder.cpp.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/render/image.h"
#include "game/core/gallery_frame_data.h"
#include "game/items/scene_script_with_item_list.h"
#include "game/photo/framed_photo.h"
#include "game/photo/image_scroller.h"

namespace eng {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class Scene;
class Sprite;
class Texture;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class ConfirmPopupGameManager;

class GallerySceneScript : public SceneScriptWithItemList {
public:
    using FrameAction = std::function<void(std::shared_ptr<eng::Sprite>)>;

    static constexpr const char* kSceneName = "GalleryScene";
    static constexpr int kPhotosPerRow = 2;
    static constexpr const char* kSaveQuestion = "Do you want to save this photo ?";
    static constexpr const char* kDeleteQuestion = "Do you want to delete this photo ?";
    static constexpr const char* kAlbum = "Gallerys";
    static constexpr const char* kSaveNamePattern = "My img {0}.png";
    static constexpr const char* kShareFileName = "tailorcapture.png";
    /// Frame pictures the catalogue ships with the game (0..2) load without the loading indicator.
    static constexpr int kLastShippedFrame = 2;
    /// The two tabs.
    static constexpr int kPhotoTab = 0, kFrameTab = 1;
    /// Anchored x of the grid and the frame list when shown and when moved off screen.
    static constexpr float kShownX = -20, kHiddenX = 1920;
    static constexpr float kTabMoveTime = 0.3f;

    static inline eng::Ref<GallerySceneScript> instance;

    // ---- scene data ----

    eng::Ref<eng::GameObject> backButton;
    eng::Ref<eng::GameObject> backButton_ToHomeScene;
    eng::Ref<eng::RawImage> showRawImage;
    eng::Ref<eng::UIImage> frameImage;
    eng::Ref<eng::Button> frameButton, saveButton, shareButton, deleteButton;
    eng::Ref<ImageScroller> imageScroller;
    /// The grid's and the frame list's holders (they slide in and out with the tabs).
    eng::Ref<eng::RectTransform> photoGridPanel, frameListPanel;
    std::shared_ptr<eng::Sprite> defaultFrame;
    /// True for the studio's overlay: the studio stays the current scene.
    bool insideStudio = false;

    // ---- state ----

    eng::Event<int> OnPickGroupAction;
    std::vector<std::shared_ptr<ImageItemData>> imageDataList;
    /// The photos' full-size and small file paths, newest first (parallel to imageDataList).
    std::vector<std::string> fileInfos, fileInfosSmall;
    std::string dirInfo, dirInfoSmall;
    std::string selectedFileInfo, selectedFileInfoSmall;
    std::string currentImageName = "default";
    int currentImageIndex = -1;
    std::shared_ptr<eng::Texture> tempTexture;
    std::map<int, std::shared_ptr<eng::Sprite>> singleSpriteDict;
    GalleryFrameDataJson frameData;
    int currentFrameIndex = -1;
    /// The last framed photo made for saving or sharing.
    eng::Image tempMergeTexture;
    /// Where the last save and share went ("" when none or failed).
    std::string lastSavedPath, lastSharedPath;

    // ---- the player's operations ----

    void OnPickItemGroup(int GroupIndex, ResourceItemType ItemType);
    void ShowImage(int index);
    /// Frame list picks that need no loading (the none entry) end here; loaded frames through FrameLoadedSuccess.
    void ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                         std::shared_ptr<eng::Sprite> ItemSprite2) override;
    bool IsChoosenItem(int ItemIndex, int ItemIndexForCharacter) override;
    void FinishTutorial() override;
    void SaveImage();
    void SharePhoto();
    void DeleteImage();
    /// The studio's back button: "Back" logged, the button sound, the overlay closed (the scene goes home).
    void BtnBack();

    /// Delivers frame k's sprite (held once loaded); with showLoading and k beyond the shipped frames the
    /// loading indicator shows while it downloads. A failed load shows the network error and calls nothing.
    using SceneScriptWithItemList::LoadSingleSprite;
    void LoadSingleSprite(int k, FrameAction callback, bool showLoading);
    /// The frame for the photo shown has arrived (nullptr: the default frame).
    void FrameLoadedSuccess(std::shared_ptr<eng::Sprite> sprite);
    /// The framed photo of the photo shown (its file scaled to 920 x 680 in the frame shown); empty when it
    /// cannot be made (logged).
    const eng::Image& GetMergeTexture();
    /// Whether the device has a network for frame downloads.
    static bool IsInternetConnection();

    // ---- what the save and delete questions answer ----
    void ConfirmSave();
    void ConfirmDelete();
    void DeclineQuestion();

    // ---- list hooks ----
    void LoadFrameSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction pictureHandler,
                         bool IsShowLoading) override;
    void SetCurrentFrameIndex(int frameIndex) override { currentFrameIndex = frameIndex; }

    /// The photos' loading step (run one frame after each opening and after a delete).
    void LoadImageFromFolder();
    /// The frame list set-up (layout and the Frame list rebuilt).
    void SetupFrameList();
    /// The list icon of frame item k (list entry k + 1), or the none-entry picture.
    std::shared_ptr<eng::Sprite> FrameIconOf(int k) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LoadCacheStateDict() override;

private:
    eng::Routine OpenRoutine();
    void ShowFrame(const std::shared_ptr<eng::Sprite>& sprite);
    void SetPhotoButtonsUsable(bool usable);
    void ShowNoPhoto();
    /// Runs `action` once a grown-up has answered the parental gate, if a photo is still shown then.
    void AfterTheGate(void (GallerySceneScript::*action)());
    void AskSave();
    void ShareNow();
    bool AskQuestion(const char* question, const char* picture, void (GallerySceneScript::*onYes)());
    void UnsubscribeQuestion();
    /// The frame's pixels (the default frame's for -1 or a frame that is not there).
    std::optional<eng::Image> FramePixels() const;
    /// Writes the framed photo's PNG to the data folder's share file; its path, or "" (logged).
    std::string WriteShareFile();

    FramedPhotoCache mergeCache_;
    eng::Ref<ConfirmPopupGameManager> question_;
    eng::EventToken yesToken_ = 0, noToken_ = 0;
};

/// The gallery as the studio shows it: built under `parent` (the studio's canvas), inactive until the studio
/// shows it; its back button closes it. Returns the overlay's root object.
eng::GameObject* BuildGalleryOverlay(eng::Transform* parent);
/// Builds the gallery scene (registered as "GalleryScene").
void BuildGalleryScene(eng::Scene& scene);

} // namespace game
