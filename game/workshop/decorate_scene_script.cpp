/*
 * Runs the decorating step from choosing a picture to leaving with a saved garment. A list cell's
 * picture comes from the cache or an asynchronous load, and a click on it turns it into a
 * decoration on the garment canvas. The chosen decoration is held both here and in the control
 * bar, and the two references are changed together; a separate event tells listeners which one is
 * chosen. Saving runs as a routine across frames: clear the screen of highlights, photograph it,
 * cover it, then let the canvas write. Two canvas notifications, in either order, lead to one
 * scene change.
 */
#include "game/workshop/decorate_scene_script.h"

#include <utility>

#include "engine/assets/asset_system.h"
#include "engine/input/input.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/raw_image.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/game_manager.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/items/item_scroller.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/guided_first_visit.h"
#include "game/ui/popups/quill_ui_popup.h"
#include "game/workshop/clothes_mask.h"
#include "game/workshop/decorate_scene_parts.h"
#include "game/workshop/decorate_tabs.h"

namespace game {
namespace {

/// Items above this index may need a download (the first three of each kind ship with the game).
constexpr int kLastShippedIndex = 2;

} // namespace

// An instance that is already set is left alone, and OnDestroy clears the pointer only if it is
// this object's, so a second copy of the script cannot wipe out the first.
void DecorateSceneScript::Awake() {
    if (!instance) instance = this;
    GameDataState::currentScene = SceneType::DECORATE_SCENE;
    if (GameManager::instance) GameManager::instance->HideLoadingScene();
    if (SoundController::instance) SoundController::instance->PlaySoundBG(TypeSound::background_1);
}

void DecorateSceneScript::Start() {
    SceneScriptWithItemList::Start();
    SetTutorialState();
    // Set on entering rather than on leaving, so the flag is already up whichever way the scene
    // ends.
    if (GameDataState::instance) GameDataState::instance->IsBackFromDecorateScene = true;
    if (FlowMenuButton* next = nextButton.get(); next && next->selfButton)
        nextToken_ = next->selfButton->onClick.Subscribe(this, [this] { SaveAndLeave(); });
    // The decorations on the garment canvas take presses here (the canvas's own pieces take none).
    if (ClothesMask* canvas = ClothesMask::instance)
        if (eng::Transform* root = canvas->transform()->root();
            root && !root->gameObject()->GetComponent<eng::GraphicRaycaster>())
            root->gameObject()->AddComponent<eng::GraphicRaycaster>();
    // When the popup itself reports being hidden, the empty name ends the flashing.
    // SetVisibleResizeBar(false) bypasses this notification.
    if (Quill_UIPopup* bar = ResizeBar.get())
        barHideToken_ = bar->OnHidePopup.Subscribe(this, [this] { OnChosenItem.Invoke("", 0); });
    GameLogger::LogStepGameplay(kGameplayStep, kGameplayStepName);
}

// The handlers subscribed here and in SaveRoutine capture this object, so they must be removed
// from the button, the bar and the canvas before it goes away.
void DecorateSceneScript::OnDestroy() {
    if (FlowMenuButton* next = nextButton.get(); next && next->selfButton)
        next->selfButton->onClick.Unsubscribe(nextToken_);
    if (Quill_UIPopup* bar = ResizeBar.get()) bar->OnHidePopup.Unsubscribe(barHideToken_);
    if (ClothesMask* canvas = ClothesMask::instance) {
        canvas->OnScreenshotClothesSuccess.Unsubscribe(shotToken_);
        canvas->OnSaveClothesSuccess.Unsubscribe(savedToken_);
    }
    if (instance == this) instance = nullptr;
    SceneScriptWithItemList::OnDestroy();
}

// A guided visit enables just the decorate tool in the hub and leaves the next button untouched;
// FinishTutorial lifts that limit later. An ordinary visit unlocks both at once, and the button is
// unlocked even without a hub.
void DecorateSceneScript::SetTutorialState() {
    const bool guided = GuidedFirstVisit::OnSceneStart(SceneType::DECORATE_SCENE);
    QuillButtonFlowController* hub = QuillButtonFlowController::instance;
    if (guided && hub) hub->EnableTutorialToolType(ToolEnum::Tool_Decorate);
    if (!guided && hub) hub->EnableAllToolType();
    if (!guided)
        if (FlowMenuButton* next = nextButton.get()) next->OnEnableAllToolType();
}

void DecorateSceneScript::FinishTutorial() {
    SceneScriptWithItemList::FinishTutorial();
    GuidedFirstVisit::FinishTutorial(SceneType::DECORATE_SCENE);
    if (QuillButtonFlowController::instance)
        QuillButtonFlowController::instance->EnableAllToolType();
    else if (FlowMenuButton* next = nextButton.get())
        next->OnEnableAllToolType(); // a scene opened by itself has no hub: unlock its own button
}

void DecorateSceneScript::LoadCacheStateDict() {
    for (ResourceItemType kind : DecorateTabs::AllDecorationKinds())
        LoadCacheStateDictForResourceItemType(kind, false);
}

void DecorateSceneScript::OnPickItemGroup(int group, ResourceItemType type) {
    OnPickGroupAction.Invoke(group);
    if (ItemScroller* scroller = itemScroller.get())
        scroller->SetLayout(kCellSize, kCellSpacing, kListPadding, kListPadding, 0, 0);
    handOnItemOffset = kHandOnItemOffset;
    ResetListItem(type);
}

// ---- pictures ----

void DecorateSceneScript::LoadSingleSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                                           bool IsShowLoading) {
    // A cached picture runs the action before this call returns, while a missing one runs it some
    // frames later, so callers must cope with both.
    if (!itemData) return;
    if (auto it = singleSpriteDict.find(itemData->ItemName); it != singleSpriteDict.end()) {
        scriptAction(it->second, itemData);
        return;
    }
    StartRoutine(LoadPicture(std::move(itemData), std::move(scriptAction), IsShowLoading));
}

eng::Routine DecorateSceneScript::LoadPicture(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                                              bool IsShowLoading) {
    const std::string address =
        std::string(ResourceItemTypeName(itemData->ItemType)) + "_" + std::to_string(itemData->ItemIndex);
    // Index 2 skips the size query; index 3 asks for it. From here on the flag means "this load
    // put up the loading screen": it stays true only if bytes remain to be fetched and a
    // GameManager exists, so HideLoading below is paired with a ShowLoading made here.
    if (IsShowLoading && itemData->ItemIndex > kLastShippedIndex) {
        auto size = eng::AssetSystem::GetDownloadSize(address);
        co_await size;
        IsShowLoading = size->bytesToDownload() > 0 && GameManager::instance;
        if (IsShowLoading) GameManager::instance->ShowLoading();
    } else {
        IsShowLoading = false;
    }
    auto op = eng::AssetSystem::LoadAsync(address);
    co_await op;
    // This member is shared by all loads in progress. It is assigned after the last wait and used
    // without another, so a second load cannot swap the picture in between.
    tempSingleSprite = op->sprite();
    if (IsShowLoading && GameManager::instance) GameManager::instance->HideLoading();
    // On failure the action is not called and nothing is cached, so a later request for the item
    // tries the load again.
    if (!tempSingleSprite) {
        if (GameManager::instance)
            GameManager::instance->ShowErrorPopup(GameManager::kErrorTitle, GameManager::kNetworkErrorText);
        co_return;
    }
    // If two loads of the same item overlap, emplace keeps the first picture, and the second load
    // hands out that one too.
    auto [it, added] = singleSpriteDict.emplace(itemData->ItemName, tempSingleSprite);
    (void)added;
    scriptAction(it->second, itemData);
}

// ---- decorations ----

void DecorateSceneScript::ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                                          std::shared_ptr<eng::Sprite> ItemSprite2) {
    SceneScriptWithItemList::ClickButtonItem(item, ItemSprite, ItemSprite2);
    if (ItemSprite) PlaceDecoration(ItemSprite, item.ItemType, item.ItemIndex);
}

DecorateItemCAF* DecorateSceneScript::PlaceDecoration(const std::shared_ptr<eng::Sprite>& sprite, ResourceItemType kind,
                                                      int index) {
    ClothesMask* canvas = ClothesMask::instance;
    // Refusing while a save runs keeps late clicks from changing the garment.
    if (!canvas || !sprite || saving_) return nullptr;
    DecorateItemCAF* item = DecorateItemCAF::Create(canvas->decorateContainer.get(), sprite, kind, index);
    if (!item) return nullptr;
    currentSelectedItem = item;
    if (ControlDecorateAccessoriesItem* controls = resizeBarControls.get()) controls->CurItem = item;
    SetVisibleResizeBar(true);
    return item;
}

void DecorateSceneScript::SelectItem(DecorateItemCAF* item, ResourceItemType, const std::string& name,
                                     int siblingIndex) {
    // Both references are updated before the event goes out, so listeners already find the new
    // choice in place.
    currentSelectedItem = item;
    if (ControlDecorateAccessoriesItem* controls = resizeBarControls.get()) controls->CurItem = item;
    OnChosenItem.Invoke(name, siblingIndex);
}

void DecorateSceneScript::SetVisibleResizeBar(bool visible) {
    Quill_UIPopup* bar = ResizeBar.get();
    eng::Transform* panel = bar ? bar->popupTransform.get() : nullptr;
    if (!panel) return;
    // A slide still running would go on moving the panel after it was put away, so it is stopped
    // first in both directions.
    eng::Tweens::Kill(panel);
    if (visible) {
        bar->gameObject()->SetActive(true);
        bar->DoMoveX(kResizeBarShownX, kResizeBarSlideSeconds);
        return;
    }
    // Put away without the popup's hide notification: that one stops every flash, and a press that hides the
    // bar has just made the pressed decoration flash.
    panel->SetLocalPosition(bar->originalLocalPos);
}

void DecorateSceneScript::Remove() {
    currentSelectedItem = {};
    if (ControlDecorateAccessoriesItem* controls = resizeBarControls.get()) controls->CurItem = {};
    SetVisibleResizeBar(false);
}

// ---- saving ----

void DecorateSceneScript::SaveAndLeave() {
    // The flag is not lowered again, so repeated presses of the next button start one save per
    // scene.
    if (saving_) return;
    saving_ = true;
    // Flashing and the bar are ended before the routine starts, so neither shows in the still
    // picture.
    OnChosenItem.Invoke("", -1);
    SetVisibleResizeBar(false);
    StartRoutine(SaveRoutine());
}

eng::Routine DecorateSceneScript::SaveRoutine() {
    // The screen can be read once the frame is fully drawn. The wait after the picture gives the
    // cover a frame to appear before the canvas starts its work.
    co_await eng::EndOfFrame{};
    ShowStillPicture();
    co_await eng::NextFrame{};
    ClothesMask* canvas = ClothesMask::instance;
    if (!canvas) {
        // Nothing to save (the scene opened by itself): both steps at once.
        canChangeNextScene = true;
        OnScreenshotClothesSuccess();
        co_return;
    }
    // Subscribing comes before SaveClothes so that a notification raised during that call is not
    // missed.
    shotToken_ = canvas->OnScreenshotClothesSuccess.Subscribe(this, [this] { OnScreenshotClothesSuccess(); });
    savedToken_ = canvas->OnSaveClothesSuccess.Subscribe(this, [this] { OnSaveClothesSuccess(); });
    canvas->SaveClothes();
}

void DecorateSceneScript::ShowStillPicture() {
    eng::GraphicsDevice* device = eng::GraphicsDevice::current();
    const int w = eng::Input::screenWidth(), h = eng::Input::screenHeight();
    eng::Image still(0, 0, eng::PixelFormat::RGB24);
    // If the screen cannot be read, the cover stays off and the save continues without it.
    if (!device || w <= 0 || h <= 0 || !device->ReadScreenPixels(0, 0, w, h, still)) return;
    std::shared_ptr<eng::Texture> scratch;
    // This is a reference, so a texture created below is stored in GameManager itself and later
    // saves upload into it instead of creating another.
    std::shared_ptr<eng::Texture>& texture = GameManager::instance ? GameManager::instance->textureOverLay : scratch;
    if (!texture)
        texture = eng::Texture::FromImage(still);
    else
        texture->Upload(still);
    if (eng::RawImage* image = overlayImage.get()) image->SetTexture(texture);
    if (eng::GameObject* cover = overlayCamera.get()) cover->SetActive(true);
}

void DecorateSceneScript::OnScreenshotClothesSuccess() {
    if (eng::GameObject* cover = overlayCamera.get()) cover->SetActive(false);
    ChangeSceneOnSecondNotification();
}

void DecorateSceneScript::OnSaveClothesSuccess() {
    ChangeSceneOnSecondNotification();
}

void DecorateSceneScript::ChangeSceneOnSecondNotification() {
    // The first call finds false, sets true and returns; the second finds true, raises the counter
    // from 0 to 1 and changes the scene. It does not matter which notification comes first.
    if (!canChangeNextScene) {
        canChangeNextScene = true;
        return;
    }
    ++sceneChanges_;
    if (FlowMenuButton* next = nextButton.get()) next->ChangeScene();
}

} // namespace game
