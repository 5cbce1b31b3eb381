/*
 * Runs the gallery: reads the stored photos, shows one large in its frame, and handles framing,
 * saving, sharing and deleting. Each enabling starts OpenRoutine, which a frame later rebuilds the
 * frame list, fills imageDataList, fileInfos and fileInfosSmall in step, and hands over to
 * ShowImage or ShowNoPhoto. Those two set the current photo's index, name and paths, which the
 * later operations rely on; index -1 means no photo. Frame picks change the picture shown, the
 * thumbnail's entry and the record in frameData, which is then saved. Saving passes the parental
 * gate and then a question, sharing only the gate, deleting only a question.
 */
#include "game/photo/gallery_scene_script.h"

#include <algorithm>

#include "engine/assets/asset_system.h"
#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/platform_services.h"
#include "engine/render/pixel_readback.h"
#include "engine/render/png_codec.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/game_manager.h"
#include "game/core/preference_keys.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/items/item_asset_manager.h"
#include "game/items/item_scroller.h"
#include "game/items/resource_item_data.h"
#include "game/photo/photo_store.h"
#include "game/ui/guided_first_visit.h"
#include "game/ui/popups/confirm_popup_game_manager.h"
#include "game/ui/popups/parental_gate.h"

namespace game {
namespace {

/// The grid's and the frame list's layout: 320 x 240 cells, no gaps, 30 above and below, 10 at the sides.
constexpr eng::Vec2 kCellSize{320, 240};
constexpr float kPaddingTop = 30, kPaddingBottom = 30, kPaddingSide = 10;
constexpr float kHandOffset = 200;
/// Small photos are 243 x 180; a thumbnail file declaring more than this is not one of ours.
constexpr int kMaxSmallSide = 1024;
/// The questions' pictures, for a child who cannot read.
constexpr const char* kSavePicture = "Scenes/Gallery/Save";
constexpr const char* kDeletePicture = "UI/Icons/Delete";

/// A missing small file shows as an empty 2 x 2 picture.
std::shared_ptr<eng::Texture> EmptyThumbnail() {
    eng::Image empty(2, 2, eng::PixelFormat::RGB24);
    return eng::Texture::FromImage(empty);
}

// Turns a failed read into nullopt so that callers can go on with a placeholder or nothing.
// Full-size photos use the default limits, while thumbnails pass tighter ones.
std::optional<eng::Image> ReadPng(const std::string& path, const eng::PngLimits& limits = {}) {
    eng::Image image;
    if (!eng::LoadPng(path, image, nullptr, limits)) return std::nullopt; // one line logged
    return image;
}

// Null when there is no manager or its popup is of another type. AskQuestion takes null to mean
// that nobody can be asked.
ConfirmPopupGameManager* TheConfirmPopup() {
    return GameManager::instance ? dynamic_cast<ConfirmPopupGameManager*>(GameManager::instance->confirmPopup)
                                 : nullptr;
}

} // namespace

// ---- lifecycle ----

void GallerySceneScript::Awake() {
    // The first gallery alive keeps the slot, and OnDestroy empties it only for the gallery that
    // holds it.
    if (!instance) instance = this;
    if (!insideStudio && GameDataState::currentScene != SceneType::PHOTO_SCENE)
        GameDataState::currentScene = SceneType::GALLERY_SCENE;
    // The first visit runs guided (only the gallery's step is usable); later ones raise the guided progress.
    if (!GuidedFirstVisit::OnSceneStart(SceneType::GALLERY_SCENE))
        if (eng::GameObject* hand = handOnItem.get()) hand->SetActive(false);
    // Read once per object, not per opening. From here on the copy in memory is the one consulted,
    // and each change to it is followed by Save.
    frameData = GalleryFrameDataJson::LoadOrCreate();
    if (GameManager::instance) GameManager::instance->HideLoadingScene();
}

void GallerySceneScript::Start() {
    SceneScriptWithItemList::Start();
}

void GallerySceneScript::OnEnable() {
    StartRoutine(OpenRoutine());
}

void GallerySceneScript::OnDestroy() {
    // The popup's handlers hold a plain pointer to this object, so they must be gone before it is.
    UnsubscribeQuestion();
    SceneScriptWithItemList::OnDestroy();
    if (instance.get() == this) instance = nullptr;
}

void GallerySceneScript::LoadCacheStateDict() {
    LoadCacheStateDictForResourceItemType(ResourceItemType::Frame, false);
}

eng::Routine GallerySceneScript::OpenRoutine() {
    // One frame passes before any list is touched. ConfirmDelete relies on this too: it starts
    // this routine first and trims the lists afterwards.
    co_await eng::NextFrame();
    // The frame list comes before the photos, because LoadImageFromFolder looks up each recorded
    // frame's icon in itemDataList through FrameIconOf.
    SetupFrameList();
    LoadImageFromFolder();
    GameDataState* state = GameDataState::instance;
    const bool fromHome = state && state->OpenGalleryFromHomeScene;
    // Exactly one of the two back buttons is shown. Without a GameDataState, fromHome is false and
    // the plain one appears.
    if (eng::GameObject* back = backButton.get()) back->SetActive(!fromHome);
    if (eng::GameObject* home = backButton_ToHomeScene.get()) home->SetActive(fromHome);
}

// ---- the frame list ----

void GallerySceneScript::SetupFrameList() {
    handOnItemOffset = kHandOffset;
    if (ItemScroller* list = itemScroller.get())
        list->SetLayout(kCellSize, {0, 0}, kPaddingTop, kPaddingBottom, kPaddingSide, kPaddingSide);
    ResetListItem(ResourceItemType::Frame);
}

std::shared_ptr<eng::Sprite> GallerySceneScript::FrameIconOf(int k) const {
    // Matches on ItemIndex, not on the position in the list. A negative k or one without an entry
    // falls through to the none picture, and ShowImage compares against that picture to tell
    // whether a recorded frame still exists.
    for (const auto& entry : itemDataList)
        if (entry->ItemType == ResourceItemType::Frame && entry->ItemIndex == k && k >= 0) return entry->ToolSprite;
    return textureNoneSprite;
}

bool GallerySceneScript::IsChoosenItem(int, int) {
    return false;
}

// ---- the photos ----

void GallerySceneScript::LoadImageFromFolder() {
    // The three lists are emptied together and filled in one loop, so one index addresses the same
    // photo in each of them.
    imageDataList.clear();
    fileInfos.clear();
    fileInfosSmall.clear();
    dirInfo = PhotoStore::FolderPath(PhotoStore::kFullSizeFolder);
    dirInfoSmall = PhotoStore::FolderPath(PhotoStore::kSmallFolder);
    const std::vector<std::string> names = PhotoStore::ListSmallNewestFirst(); // none without the folder
    eng::PngLimits smallLimits;
    smallLimits.maxWidth = smallLimits.maxHeight = kMaxSmallSide;
    for (const std::string& name : names) {
        const std::string smallPath = PhotoStore::PhotoPath(PhotoStore::kSmallFolder, name);
        auto entry = std::make_shared<ImageItemData>();
        entry->ItemName = name;
        // The size before the push is the entry's own position, so the first photo gets 0. A
        // tapped cell later passes this number to ShowImage.
        entry->ItemIndex = int(imageDataList.size());
        entry->ToolType = ToolEnum::None;
        entry->FrameSprite = textureNoneSprite;
        // A file that cannot be decoded and a texture that cannot be made both leave ImageTex
        // empty, so the one check below covers both.
        std::optional<eng::Image> small = ReadPng(smallPath, smallLimits);
        if (small) entry->ImageTex = eng::Texture::FromImage(*small);
        if (!entry->ImageTex) {
            // Shown as an empty picture, still there to be chosen and deleted.
            eng::Log::Warning("gallery: the small photo %s cannot be read", name.c_str());
            entry->ImageTex = EmptyThumbnail();
        }
        // A photo with no record, or with a negative one, keeps the none picture set above.
        if (auto it = frameData.FrameDataDict.find(name); it != frameData.FrameDataDict.end() && it->second >= 0)
            entry->FrameSprite = FrameIconOf(it->second);
        imageDataList.push_back(std::move(entry));
        // Only the path is kept here. ShowImage decodes the full-size file when its photo is
        // chosen, so opening the gallery reads one large picture however many there are.
        fileInfos.push_back(PhotoStore::FullSizeTwinOf(name));
        fileInfosSmall.push_back(smallPath);
    }
    if (ImageScroller* grid = imageScroller.get()) {
        // The layout goes in before the list is loaded, since GetRowView passes the stored cell
        // size and spacing on to the rows it fills.
        grid->SetLayout(kCellSize, {0, 0}, kPaddingTop, kPaddingBottom, kPaddingSide, kPaddingSide);
        grid->LoadItemList(kPhotosPerRow);
        grid->JumpToFirst();
    }
    if (imageDataList.empty()) {
        ShowNoPhoto();
        return;
    }
    // ChooseItem only marks the cell and ShowImage only fills the large view, so both are needed.
    // Row 0, element 0 is photo 0, which keeps them in agreement.
    if (ImageScroller* grid = imageScroller.get()) grid->ChooseItem(0, 0);
    ShowImage(0);
}

void GallerySceneScript::ShowImage(int index) {
    // An index outside the list changes nothing, so the photo shown before stays current.
    if (index < 0 || index >= int(imageDataList.size())) return;
    // Dropped first, so that a failed read below ends with an empty view and not with the previous
    // photo under the new name.
    tempTexture = nullptr;
    const std::string& name = imageDataList[size_t(index)]->ItemName;
    selectedFileInfo = fileInfos[size_t(index)];
    selectedFileInfoSmall = fileInfosSmall[size_t(index)];
    currentImageIndex = index;
    currentImageName = name;
    if (std::optional<eng::Image> photo = ReadPng(selectedFileInfo)) tempTexture = eng::Texture::FromImage(*photo);
    if (!tempTexture) eng::Log::Warning("gallery: the photo %s cannot be read", name.c_str());
    if (eng::RawImage* view = showRawImage.get()) {
        view->SetTexture(tempTexture);
        view->SetEnabled(tempTexture != nullptr);
    }
    auto record = frameData.FrameDataDict.find(name);
    // No record and a negative record mean the same: the default frame.
    const int k = record != frameData.FrameDataDict.end() ? record->second : -1;
    // If the record says 7 and the catalogue has no entry 7, FrameIconOf(7) returns the none
    // picture and known is false. The default frame shows, but the record keeps its 7, so the
    // frame returns once the catalogue has it again.
    const bool known = k >= 0 && FrameIconOf(k) != textureNoneSprite;
    if (k >= 0 && !known)
        eng::Log::Warning("gallery: photo %s names frame %d, which is not in the catalogue", name.c_str(), k);
    if (known) {
        // Set before the load, because a sprite already held is delivered at once and
        // FrameLoadedSuccess records this index for the photo.
        currentFrameIndex = k;
        LoadSingleSprite(
            k, [this](std::shared_ptr<eng::Sprite> sprite) { FrameLoadedSuccess(std::move(sprite)); }, false);
    } else {
        ShowFrame(nullptr);
        currentFrameIndex = -1;
    }
    // Usable even when the full-size file could not be read, so that a damaged photo can still be
    // deleted.
    SetPhotoButtonsUsable(true);
}

void GallerySceneScript::ShowNoPhoto() {
    // The index -1 is what FrameLoadedSuccess, ClickButtonItem and the save, share and delete
    // steps test before they touch imageDataList.
    currentImageIndex = -1;
    currentImageName = "";
    selectedFileInfo.clear();
    selectedFileInfoSmall.clear();
    ShowFrame(nullptr);
    currentFrameIndex = -1;
    tempTexture = nullptr;
    if (eng::RawImage* view = showRawImage.get()) {
        view->SetTexture(nullptr);
        view->SetEnabled(false);
    }
    SetPhotoButtonsUsable(false);
}

void GallerySceneScript::SetPhotoButtonsUsable(bool usable) {
    for (const auto& button : {frameButton, saveButton, shareButton, deleteButton})
        if (eng::Button* b = button.get()) b->SetInteractable(usable);
}

void GallerySceneScript::ShowFrame(const std::shared_ptr<eng::Sprite>& sprite) {
    // Null stands for the default frame. FramePixels reads its sprite back from this same image,
    // so a saved photo carries the frame seen on screen.
    if (eng::UIImage* frame = frameImage.get()) frame->SetSprite(sprite ? sprite : defaultFrame);
}

// ---- frames ----

void GallerySceneScript::LoadSingleSprite(int k, FrameAction callback, bool showLoading) {
    // A held sprite is delivered before this method returns, any other one later. Callers must
    // therefore have their state ready before the call.
    if (auto it = singleSpriteDict.find(k); it != singleSpriteDict.end()) {
        if (callback) callback(it->second);
        return;
    }
    // Frames shipped with the game load without the indicator.
    StartRoutine(LoadItemPicture(ResourceItemData::GetItemAddress(ResourceItemType::Frame, k),
                                 showLoading && k > kLastShippedFrame,
                                 [this, k, callback = std::move(callback)](std::shared_ptr<eng::Sprite> sprite) {
                                     // If two loads of the same frame overlap, emplace keeps the
                                     // sprite stored first, and both callbacks receive that one.
                                     auto held = singleSpriteDict.emplace(k, std::move(sprite)).first;
                                     if (callback) callback(held->second);
                                 }));
}

void GallerySceneScript::LoadFrameSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction,
                                         bool IsShowLoading) {
    // The picture handler passed in is not used; the sprite goes to FrameLoadedSuccess. That
    // method records currentFrameIndex, which is not set here, so the index must be in place
    // through SetCurrentFrameIndex by the time the sprite arrives.
    if (!itemData) return;
    // The base's use counts and record for a frame loaded from the list.
    RecordAppliedItem(itemData->ItemType, itemData->ItemIndex, itemData->ItemEventType, DefaultItemString(*itemData));
    CountUse(itemData->ItemType, itemData->ItemIndex);
    LoadSingleSprite(
        itemData->ItemIndex, [this](std::shared_ptr<eng::Sprite> sprite) { FrameLoadedSuccess(std::move(sprite)); },
        IsShowLoading);
}

void GallerySceneScript::FrameLoadedSuccess(std::shared_ptr<eng::Sprite> sprite) {
    // A frame that is too small is turned into null, so it takes the same way out as a missing
    // one.
    if (sprite && !FramedPhoto::FrameFits(int(sprite->rect().width), int(sprite->rect().height))) {
        eng::Log::Warning("gallery: frame %d is %d x %d, smaller than a %d x %d photo; the default frame shows",
                          currentFrameIndex, int(sprite->rect().width), int(sprite->rect().height),
                          FramedPhoto::kPhotoWidth, FramedPhoto::kPhotoHeight);
        sprite = nullptr;
    }
    if (!sprite) {
        // The default frame shows and the photo's record is left as it was.
        ShowFrame(nullptr);
        currentFrameIndex = -1;
        return;
    }
    if (currentImageIndex < 0) return; // the photo went while its frame loaded
    ShowFrame(sprite);
    // This also runs when ShowImage brings back a recorded frame, and then it writes the same
    // index again.
    frameData.FrameDataDict[currentImageName] = currentFrameIndex;
    // The thumbnail wears the loaded frame itself until the folder is next read, when the list
    // icon from FrameIconOf takes its place. The grid shares this entry, so refreshing the visible
    // rows is enough.
    imageDataList[size_t(currentImageIndex)]->FrameSprite = sprite;
    if (ImageScroller* grid = imageScroller.get()) grid->ReloadDataNoChangePos();
    frameData.Save();
}

void GallerySceneScript::ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                                         std::shared_ptr<eng::Sprite> ItemSprite2) {
    SceneScriptWithItemList::ClickButtonItem(item, ItemSprite, ItemSprite2);
    if (currentImageIndex < 0) return;
    // For the none entry with index -1, the default frame shows, FrameIconOf(-1) gives the none
    // picture, and -1 is stored as the record, which ShowImage later reads as no frame.
    ShowFrame(item.ItemIndex < 0 ? nullptr : ItemSprite);
    currentFrameIndex = item.ItemIndex;
    imageDataList[size_t(currentImageIndex)]->FrameSprite = FrameIconOf(item.ItemIndex);
    if (ImageScroller* grid = imageScroller.get()) grid->ReloadDataNoChangePos();
    auto record = frameData.FrameDataDict.find(currentImageName);
    if (record != frameData.FrameDataDict.end()) {
        // The frame used until now is released by its old index, so this has to come before the
        // record is overwritten. A negative record names no frame to release.
        if (record->second >= 0 && ItemAssetManager::instance)
            ItemAssetManager::instance->ReleaseStackSprite(ResourceItemType::Frame, record->second);
        record->second = item.ItemIndex;
    } else {
        frameData.FrameDataDict[currentImageName] = item.ItemIndex;
    }
    frameData.Save();
}

// ---- tabs, tutorial, back ----

void GallerySceneScript::OnPickItemGroup(int GroupIndex, ResourceItemType ItemType) {
    OnPickGroupAction.Invoke(GroupIndex);
    const bool frames = ItemType == ResourceItemType::Frame;
    // The first time the frame tab opens nothing is chosen, both indices being -1, so its first
    // entry is picked. Later visits keep the choice already made.
    if (frames)
        if (ItemScroller* list = itemScroller.get())
            if (list->currentChosenItemRowIndex == -1 && list->currentChosenItemElementIndex == -1)
                list->ChooseItem(0, 0);
    // The panels trade places: for frames the grid goes to 1920 and the list to -20, and any other
    // item type reverses that.
    if (eng::RectTransform* grid = photoGridPanel.get())
        eng::Tweens::AnchorPosX(grid, frames ? kHiddenX : kShownX, kTabMoveTime);
    if (eng::RectTransform* list = frameListPanel.get())
        eng::Tweens::AnchorPosX(list, frames ? kShownX : kHiddenX, kTabMoveTime);
}

void GallerySceneScript::FinishTutorial() {
    // Thumbnail taps call this each time, not just during a tutorial, so anything added here must
    // bear being repeated.
    SceneScriptWithItemList::FinishTutorial();
    GuidedFirstVisit::FinishTutorial(SceneType::GALLERY_SCENE);
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance) hub->EnableAllToolType();
}

void GallerySceneScript::BtnBack() {
    GameLogger::LogButtonGame("Back");
    SoundController::Play(TypeSound::button);
    if (insideStudio) {
        gameObject()->SetActive(false);
        return;
    }
    // The gallery as a scene of its own has nothing under it to go back to but home.
    if (GameManager::instance) GameManager::instance->ShowLoadingScene(NameScene::HomeScene);
}

bool GallerySceneScript::IsInternetConnection() {
    return GameManager::IsInternetConnection();
}

// ---- the framed photo ----

std::optional<eng::Image> GallerySceneScript::FramePixels() const {
    const eng::UIImage* frame = frameImage.get();
    std::shared_ptr<eng::Sprite> sprite = frame && frame->sprite() ? frame->sprite() : defaultFrame;
    if (!sprite || !sprite->texture()) return std::nullopt;
    eng::Image whole;
    // The whole texture is read, since a sprite may cover just a part of it. A 900 x 700 sprite at
    // x 1000 of a larger texture is cut out below, while one that fills its texture is returned
    // without a second copy.
    if (!eng::ReadTexturePixels(*sprite->texture(), whole)) return std::nullopt;
    const eng::Rect r = sprite->rect();
    const int x = int(r.x), y = int(r.y), w = int(r.width), h = int(r.height);
    if (x == 0 && y == 0 && w == whole.width() && h == whole.height()) return whole;
    eng::Image block(w, h, whole.format());
    block.SetPixels32(whole.GetPixels32(x, y, w, h));
    return block;
}

const eng::Image& GallerySceneScript::GetMergeTexture() {
    // Emptied first, so an empty image is what callers get when there is no photo or the framing
    // fails. The returned reference is to this member and changes with the next call.
    tempMergeTexture = {};
    if (currentImageIndex < 0) return tempMergeTexture;
    const std::string path = selectedFileInfo;
    // The result is asked for by photo name and frame index, while FramePixels takes whatever
    // sprite is on screen. Code that changes the frame must therefore keep currentFrameIndex and
    // the shown sprite in step. The pixels are passed as functions, so nothing is decoded unless
    // the cache calls them.
    auto framed = mergeCache_.Make(
        currentImageName, [&path] { return ReadPng(path); }, currentFrameIndex, [this] { return FramePixels(); });
    if (framed) tempMergeTexture = std::move(*framed);
    return tempMergeTexture;
}

// ---- save, share, delete ----

bool GallerySceneScript::AskQuestion(const char* question, const char* picture, void (GallerySceneScript::*onYes)()) {
    ConfirmPopupGameManager* popup = TheConfirmPopup();
    if (!popup) return false; // nobody to ask (a scene run on its own): the answer is yes
    // Handlers of an earlier question are dropped first, otherwise one yes could answer both.
    UnsubscribeQuestion();
    // The manager is known to exist here, as the popup was reached through it.
    GameManager::instance->ShowConfirmPopup("", question, picture);
    question_ = popup;
    // The popup is shared, so each answer's handler starts by unsubscribing. Without that, a yes
    // to some later question would save or delete a photo here.
    yesToken_ = popup->OnConfirmAction.Subscribe(this, [this, onYes] { (this->*onYes)(); });
    noToken_ = popup->OnDeclineAction.Subscribe(this, [this] { DeclineQuestion(); });
    return true;
}

void GallerySceneScript::UnsubscribeQuestion() {
    // May be called with no question open: there is then no popup to leave, and only the tokens
    // are reset.
    if (ConfirmPopupGameManager* popup = question_.get()) {
        popup->OnConfirmAction.Unsubscribe(yesToken_);
        popup->OnDeclineAction.Unsubscribe(noToken_);
    }
    question_.Reset();
    yesToken_ = noToken_ = 0;
}

void GallerySceneScript::DeclineQuestion() {
    UnsubscribeQuestion();
}

void GallerySceneScript::AfterTheGate(void (GallerySceneScript::*action)()) {
    if (currentImageIndex < 0) return;
    // The gate answers later, when this gallery may be gone or its last photo deleted. The
    // reference and the second index check cover both cases.
    eng::Ref<GallerySceneScript> self(this);
    // Saving and sharing leave the game (into the device's pictures, to another program): a grown-up first.
    ParentalGate::Guard([self, action] {
        GallerySceneScript* gallery = self.get();
        if (gallery && gallery->currentImageIndex >= 0) (gallery->*action)();
    });
}

void GallerySceneScript::SaveImage() {
    AfterTheGate(&GallerySceneScript::AskSave);
}

void GallerySceneScript::AskSave() {
    // With nobody to ask, the confirming step runs directly.
    if (!AskQuestion(kSaveQuestion, kSavePicture, &GallerySceneScript::ConfirmSave)) ConfirmSave();
}

void GallerySceneScript::ConfirmSave() {
    UnsubscribeQuestion();
    // Cleared before the early returns, so each of them leaves "" as the result.
    lastSavedPath.clear();
    if (currentImageIndex < 0) return;
    const eng::Image& framed = GetMergeTexture();
    if (framed.empty()) return; // logged
    eng::PlatformServices& services = eng::PlatformServices::Current();
    // The answer to the permission request is not waited for. This press saves nothing, and the
    // next one checks again.
    if (!services.HasGalleryPermission()) {
        services.RequestGalleryPermission();
        return;
    }
    lastSavedPath = services.SaveImageToGallery(kAlbum, kSaveNamePattern, eng::EncodePng(framed));
}

std::string GallerySceneScript::WriteShareFile() {
    const eng::Image& framed = GetMergeTexture();
    if (framed.empty()) return "";
    // The name is fixed, so each share writes to the same path and no copies pile up.
    const std::string path = eng::DataFolder::Join(eng::DataFolder::Path(), kShareFileName);
    if (!eng::SavePng(path, framed)) {
        eng::Log::Warning("gallery: cannot write %s", path.c_str());
        return "";
    }
    return path;
}

void GallerySceneScript::SharePhoto() {
    AfterTheGate(&GallerySceneScript::ShareNow);
}

void GallerySceneScript::ShareNow() {
    // An empty path means the framed photo could not be made or written, and then the share call
    // is skipped.
    lastSharedPath = WriteShareFile();
    if (!lastSharedPath.empty()) eng::PlatformServices::Current().ShareFile(lastSharedPath);
}

void GallerySceneScript::DeleteImage() {
    if (currentImageIndex < 0) return;
    if (!AskQuestion(kDeleteQuestion, kDeletePicture, &GallerySceneScript::ConfirmDelete)) ConfirmDelete();
}

void GallerySceneScript::ConfirmDelete() {
    UnsubscribeQuestion();
    if (currentImageIndex < 0 || currentImageIndex >= int(imageDataList.size())) return;
    const std::string name = currentImageName;
    if (PhotoStore::DeletePhoto(name)) {
        // The stored count drops only when the store reports the deletion done, and never below
        // zero: 3 becomes 2, and 0 stays 0.
        const int photos = Pref::STT_PHOTO.Get();
        if (photos > 0) Pref::STT_PHOTO.Set(photos - 1);
    } else {
        eng::Log::Warning("gallery: the photo %s could not be deleted", name.c_str());
    }
    frameData.FrameDataDict.erase(name);
    frameData.Save();
    // Keeps the deleted photo's framed picture from being held any longer.
    mergeCache_.Clear();
    StartRoutine(OpenRoutine()); // everything read again a frame later

    // The lists are trimmed now so that the photo cannot be seen or tapped during the frame before
    // the folder is read again. All three lose the same position, which keeps them parallel.
    const size_t at = size_t(currentImageIndex);
    imageDataList.erase(imageDataList.begin() + std::ptrdiff_t(at));
    fileInfos.erase(fileInfos.begin() + std::ptrdiff_t(at));
    fileInfosSmall.erase(fileInfosSmall.begin() + std::ptrdiff_t(at));
    for (size_t i = 0; i < imageDataList.size(); ++i) {
        // After photo 1 of 0, 1, 2 is removed, the old 2 becomes 1. With its old number a tap
        // would ask ShowImage for index 2, which is now out of range.
        imageDataList[i]->ItemIndex = int(i);
        // LoadItemList takes its choice from these marks, so clearing them lets it start with none
        // before the first photo is chosen below.
        imageDataList[i]->IsCurrentChosen = false;
    }
    ImageScroller* grid = imageScroller.get();
    if (grid) grid->LoadItemList(kPhotosPerRow);
    if (imageDataList.empty()) {
        ShowNoPhoto();
        return;
    }
    if (grid) grid->ChooseItem(0, 0);
    ShowImage(0);
}

} // namespace game
