/*
 * Runs the photo studio's stage: the backdrop, the item list, the model's poses and the background
 * effects. Choosing a group sets the list's layout and contents, and a click on an item arrives in
 * ClickButtonItem, which records the choice for that kind and passes it on to the backdrop,
 * sticker, pose or effect code. Item sprites load asynchronously and are cached per list entry,
 * while two timers lead a pose back to idle. The last effect is remembered so that it can be shown
 * again when the stage is re-enabled.
 */
#include "game/photo/photo_scene_script.h"

#include <algorithm>

#include "engine/assets/asset_system.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/character/char_scripts.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/game_manager.h"
#include "game/core/preference_keys.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/items/item_scroller.h"
#include "game/items/resource_item_data.h"
#include "game/photo/photo_sticker.h"
#include "game/photo/photo_store.h"
#include "game/ui/guided_first_visit.h"
#include "game/ui/tool_bar_slider.h"

namespace game {

const std::vector<PhotoGroupLayout>& PhotoSceneScript::GroupLayouts() {
    using RT = ResourceItemType;
    // Built once on the first call and kept for the life of the program, so the pointers that
    // GroupLayoutOf hands out stay valid.
    static const std::vector<PhotoGroupLayout> layouts = {
        {RT::Background, true, true, {1670, 230}, {308, 212}, {0, 50}, 9, 9, 50, 50},
        {RT::PhotoSticker, false, true, {1670, 230}, {252, 212}, {0, 50}, 9, 9, 50, 50},
        {RT::PoseAnim, true, false, {1810, 230}, {190, 212}, {0, 10}, 9, 9, 10, 10},
        {RT::ParticleEffect, true, true, {1670, 230}, {212, 212}, {0, 50}, 9, 9, 50, 50},
    };
    return layouts;
}

// Returns null for a kind without a row, which OnPickItemGroup takes as a sign to leave the
// present layout alone.
const PhotoGroupLayout* PhotoSceneScript::GroupLayoutOf(ResourceItemType kind) {
    for (const PhotoGroupLayout& layout : GroupLayouts())
        if (layout.kind == kind) return &layout;
    return nullptr;
}

// ---- lifecycle ----

void PhotoSceneScript::Awake() {
    // The first script to wake keeps the slot; OnDestroy empties it only if it still points to the
    // script being destroyed.
    if (!instance) instance = this;
    GameDataState::currentScene = SceneType::PHOTO_SCENE;
    StartRoutine(LoadDefaultBackground());
}

eng::Routine PhotoSceneScript::LoadDefaultBackground() {
    auto op = eng::AssetSystem::LoadAsync(ResourceItemData::GetItemAddress(ResourceItemType::Background, 0));
    co_await op;
    // A backdrop that cannot be loaded leaves the scene's own picture.
    if (std::shared_ptr<eng::Sprite> sprite = op->sprite())
        if (eng::UIImage* image = background.get()) image->SetSprite(std::move(sprite));
    // Done after the load whether or not it gave a sprite, so a missing backdrop cannot leave the
    // loading screen up.
    if (GameManager* manager = GameManager::instance) manager->HideLoadingScene();
}

void PhotoSceneScript::Start() {
    SceneScriptWithItemList::Start();
    if (eng::GameObject* shade = imgShadow.get()) shade->SetActive(false);
    OnPickItemGroup(0, ResourceItemType::Background);
    PhotoStore::EnsureFolders();
    StartRoutine(TutorialRoutine());
    UpdateGalleryButton();
    if (GameDataState* state = GameDataState::instance) state->OpenGalleryFromHomeScene = false;
    TakeStageModel();
    // ChangeRandomPoseAnim draws from this list and does nothing while it is empty.
    SetItemDataList(ResourceItemType::PoseAnim, poseAnimList);
    SetItemDataList(ResourceItemType::Background, backgroundList);
    if (ItemScroller* scroller = itemScroller.get()) scroller->ChooseItem(0, 0);
}

void PhotoSceneScript::OnEnable() {
    // Brings back the effect in lastEffect each time the stage is enabled.
    StartRoutine(ReshowEffectNextFrame());
}

void PhotoSceneScript::Update() {
    bool stored = false;
    // Goes through every result of the poll, so several photos stored at once lead to a single
    // refresh of the button.
    for (const PhotoSaveResult& result : PhotoStore::Poll())
        stored = stored || result.saved;
    if (stored) UpdateGalleryButton();
}

void PhotoSceneScript::OnDestroy() {
    SceneScriptWithItemList::OnDestroy();
    // The selected sticker is a static pointer that outlives this scene. It is cleared only when
    // the sticker belongs to this script, so another scene's selection is left alone.
    if (PhotoSticker::stickerSelected && PhotoSticker::stickerSelected->photoSceneScript.get() == this)
        PhotoSticker::stickerSelected = nullptr;
    if (instance == this) instance = nullptr;
}

void PhotoSceneScript::LoadCacheStateDict() {
    LoadCacheStateDictForResourceItemType(ResourceItemType::Background, false);
    LoadCacheStateDictForResourceItemType(ResourceItemType::PhotoSticker, false);
}

eng::Routine PhotoSceneScript::TutorialRoutine() {
    co_await eng::NextFrame();
    // On the first visit the hand points at the backdrops until one is picked.
    const bool guided = GuidedFirstVisit::OnSceneStart(SceneType::PHOTO_SCENE);
    if (eng::GameObject* hand = handOnItem.get()) hand->SetActive(guided);
}

eng::Routine PhotoSceneScript::ReshowEffectNextFrame() {
    co_await eng::NextFrame();
    OffAllEffectBG();
    // -1 means that no effect is remembered, and the stage then stays without one.
    if (lastEffect != -1) PlayBackgroundEffect(lastEffect);
}

void PhotoSceneScript::FinishTutorial() {
    SceneScriptWithItemList::FinishTutorial();
    const bool guided = GameDataState::instance && GameDataState::instance->IsOnTutorialMode;
    if (!guided) return;
    // A list press reports the workshop chain's first step; once a backdrop was picked on this visit, every
    // later press keeps the camera's step as the one enabled.
    guidedBackdropPicked_ = guidedBackdropPicked_ || lastListItemType == ResourceItemType::Background;
    // The flag only goes from false to true here, so pressing a sticker after a backdrop still
    // enters this branch.
    if (guidedBackdropPicked_)
        if (QuillButtonFlowController* hub = QuillButtonFlowController::instance)
            hub->SetTutorialStepDone(ToolEnum::Tool_ChangeBackground);
}

// Either the stored preference or a full-size photo on hand is enough. Start calls this once, and
// Update calls it again after a photo has been stored.
void PhotoSceneScript::UpdateGalleryButton() {
    if (eng::Button* button = galleryButton.get())
        button->SetInteractable(Pref::HasReachGalleryScene.Get() || PhotoStore::HasFullSizePhoto());
}

// Puts the dressed character on the stage in place of the scene's own model. Without a dressed
// one, the scene's model stays and goes on playing the poses.
void PhotoSceneScript::TakeStageModel() {
    CharScripts* characters = CharScripts::instance;
    eng::SkeletonAnimation* dressed = characters ? characters->GetSkeletonAnimation() : nullptr;
    if (!dressed) return;
    // The comparison matters when character already is the dressed model: destroying it would
    // remove the very object that is assigned next.
    if (eng::SkeletonAnimation* own = character.get(); own && own != dressed) eng::Destroy(own->gameObject());
    character = dressed;
}

// ---- groups and items ----

void PhotoSceneScript::OnPickItemGroup(int GroupIndex, ResourceItemType ItemType) {
    if (ToolBarSlider* bar = groupToggleButton.get()) bar->ShowAllTool();
    pickedGroup_ = GroupIndex;
    OnPickGroupAction.Invoke(GroupIndex);
    // A kind without a layout keeps the previous group's sizes and hand offset, but its items are
    // still loaded into the list below.
    if (const PhotoGroupLayout* layout = GroupLayoutOf(ItemType)) {
        ApplyGroupLayout(*layout);
        handOnItemOffset = kHandOnItemOffset;
    }
    ResetListItem(ItemType);
}

void PhotoSceneScript::ApplyGroupLayout(const PhotoGroupLayout& layout) {
    // Only the bar is put away; the selected sticker remains selected.
    if (layout.hidesToolBar) SetVisibleResizeBar(false);
    for (eng::GameObject* page : {nextButton.get(), backButton.get()})
        if (page) page->SetActive(layout.pageButtons);
    if (eng::RectTransform* rect = listRect.get()) rect->SetSizeDelta(layout.listSize);
    if (ItemScroller* scroller = itemScroller.get())
        scroller->SetLayout(layout.cellSize, layout.spacing, layout.paddingTop, layout.paddingBottom,
                            layout.paddingRight, layout.paddingLeft);
}

// Applies a picked item, after the base class has handled the click. The sprites may be null, as
// ChangeRandomPoseAnim passes them for a pose, and a null sprite leaves the backdrop unchanged.
void PhotoSceneScript::ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                                       std::shared_ptr<eng::Sprite> ItemSprite2) {
    SceneScriptWithItemList::ClickButtonItem(item, ItemSprite, ItemSprite2);
    // One entry per kind, holding the item's position in its list, so a backdrop and a pose can be
    // chosen side by side. IsChoosenItem reads it to mark the current item.
    currentSelectResourceItem[item.ItemType] = item.ItemIndexForCharacter;
    switch (item.ItemType) {
    case ResourceItemType::Background:
        if (SoundController* sounds = SoundController::instance) sounds->ChangeSoundBg();
        if (eng::UIImage* image = background.get(); image && ItemSprite) image->SetSprite(ItemSprite);
        break;
    case ResourceItemType::PhotoSticker:
        SelectSticker(ItemSprite, item.ItemIndex);
        break;
    case ResourceItemType::PoseAnim:
        // Poses go by list position, unlike stickers and effects, which are passed by ItemIndex.
        SelectPose(item.ItemIndexForCharacter);
        break;
    case ResourceItemType::ParticleEffect:
        // The none entry: no effect, also when the stage is shown again later.
        if (item.ItemIndex == -1)
            StopBackgroundEffect();
        else
            PlayBackgroundEffect(item.ItemIndex);
        break;
    default:
        break;
    }
}

bool PhotoSceneScript::IsChoosenItem(int ItemIndex, int ItemIndexForCharacter) {
    (void)ItemIndex;
    // A kind asked about for the first time is entered with -1. Positions in the lists built here
    // start at 0, so none of their items is marked until one is picked.
    auto [it, added] = currentSelectResourceItem.try_emplace(lastListItemType, -1);
    return ItemIndexForCharacter == it->second;
}

void PhotoSceneScript::SetItemDataList(ResourceItemType kind, std::vector<std::shared_ptr<InventoryItemData>>& list) {
    // Emptied before the catalogue is looked up, so without a catalogue the list ends up empty
    // rather than holding old entries.
    list.clear();
    std::shared_ptr<ResourceItemData> catalogue = CurrentCatalogue();
    if (!catalogue) return;
    const std::vector<ResourceItemProperty>& records =
        static_cast<const ResourceItemData&>(*catalogue).GetListItemByResourceItemType(kind);
    for (int p = 0; p < int(records.size()); ++p) {
        auto entry = std::make_shared<InventoryItemData>();
        entry->ItemName = records[size_t(p)].itemName;
        entry->ItemIndex = records[size_t(p)].itemIndex;
        // The position in this list, as opposed to the catalogue's own number above: a third
        // record with itemIndex 7 gets ItemIndex 7 and ItemIndexForCharacter 2.
        entry->ItemIndexForCharacter = p;
        entry->ToolType = ToolEnum::None;
        entry->ItemType = kind;
        entry->IsCurrentChosen = false;
        entry->ToolSprite = nullptr;
        entry->ItemEventType = records[size_t(p)].EventName;
        entry->IsDefaultItem = records[size_t(p)].IsDefaultItem;
        entry->CachedState = CacheStateEnum::HasCache;
        entry->UsedTimes = 0;
        entry->LastTimeUsedThisItemInSecond = 0;
        list.push_back(std::move(entry));
    }
}

void PhotoSceneScript::LoadSingleSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                                        bool IsShowLoading) {
    if (!itemData) return;
    // The cache is keyed by the entry's address, so two entries for the same item load separately.
    // On a hit scriptAction runs before this method returns; on a miss it runs once the load is
    // done.
    if (auto it = singleSpriteDict.find(itemData.get()); it != singleSpriteDict.end()) {
        if (scriptAction) scriptAction(it->second, itemData);
        return;
    }
    StartRoutine(LoadSprite(std::move(itemData), std::move(scriptAction), IsShowLoading));
}

eng::Routine PhotoSceneScript::LoadSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                                          bool IsShowLoading) {
    // Items 0-2 of every kind ship with the game and load without the indicator.
    const bool indicator = IsShowLoading && itemData->ItemIndex > 2 && GameManager::instance;
    if (indicator) GameManager::instance->ShowLoading();
    auto op = eng::AssetSystem::LoadAsync(ResourceItemData::GetItemAddress(itemData->ItemType, itemData->ItemIndex));
    co_await op;
    tempSingleSprite = op->sprite();
    if (tempSingleSprite) {
        // Two requests for one entry can both be under way before the first finishes. The later
        // one then finds the sprite already stored, and its callback receives that first sprite.
        auto [it, added] = singleSpriteDict.try_emplace(itemData.get(), tempSingleSprite);
        // The cache holds only a raw pointer. Keeping the entry alive prevents its address from
        // being reused by a new entry, which would then be given the wrong sprite.
        if (added) keepEntries_.push_back(itemData);
        if (scriptAction) scriptAction(it->second, itemData);
    } else if (!IsInternetConnection() && GameManager::instance) {
        // Shown only when the device is offline. A load that fails with a connection ends without
        // a popup, and in both cases scriptAction is not called.
        GameManager::instance->ShowErrorPopup(GameManager::kErrorTitle, GameManager::kNetworkErrorText);
    }
    if (IsShowLoading && GameManager::instance) GameManager::instance->HideLoading();
}

bool PhotoSceneScript::IsInternetConnection() {
    return GameManager::IsInternetConnection();
}

// ---- poses ----

void PhotoSceneScript::SelectPose(int index) {
    // Both timers of the previous pose are stopped first, or its idle would cut into the new pose.
    CancelInvoke(idlePoseTimer_);
    CancelInvoke(idleTimer_);
    item_Selected_Pose = index;
    // Indexes start at 0 and animation names at 1: index 2 plays chup_anh/3, and PlayIdlePose
    // later loops chup_anh/idle3.
    const std::string pose = "chup_anh/" + std::to_string(index + 1);
    PlayAnim(pose, false);
    idlePoseTimer_ = Invoke(GetTimeAnim(pose), [this] { PlayIdlePose(); });
    // Both delays count from now, so this one is not added to the length of the pose.
    idleTimer_ = Invoke(kIdleAfterPoseSeconds, [this] { PlayIdle(); });
}

void PhotoSceneScript::PlayIdlePose() {
    CancelInvoke(idlePoseTimer_);
    PlayAnim("chup_anh/idle" + std::to_string(item_Selected_Pose + 1), true);
}

void PhotoSceneScript::PlayIdle() {
    CancelInvoke(idleTimer_);
    PlayAnim("idle", true);
}

void PhotoSceneScript::PlayAnim(const std::string& name, bool loop) {
    // Asking for the animation already current does nothing, so a running loop is not thrown back
    // to its start.
    if (name == currentAnim) return;
    currentAnim = name;
    eng::SkeletonAnimation* model = character.get();
    if (!model || !model->valid()) return;
    model->state()->SetAnimation(0, name, loop, kAnimationMix);
}

// Gives 0 without a valid model, so SelectPose then sets its first timer with no delay.
float PhotoSceneScript::GetTimeAnim(const std::string& name) const {
    eng::SkeletonAnimation* model = character.get();
    return model && model->valid() ? model->skeleton()->data().AnimationDuration(name) : 0.0f;
}

void PhotoSceneScript::ChangeRandomPoseAnim() {
    if (poseAnimList.empty()) return;
    auto draw = [this] { return poseAnimList[size_t(eng::Random::Index(int(poseAnimList.size())))]; };
    std::shared_ptr<InventoryItemData> item = draw();
    auto chosen = currentSelectResourceItem.find(ResourceItemType::PoseAnim);
    // With a single pose the loop could never draw a different one and would not end. With three
    // poses and position 1 chosen, it draws until it gets 0 or 2.
    if (chosen != currentSelectResourceItem.end() && poseAnimList.size() >= 2)
        while (item->ItemIndexForCharacter == chosen->second)
            item = draw();
    ClickButtonItem(*item, nullptr, nullptr);
    // The scroller follows only while it lists poses; in another kind's list the same position
    // would be a different item.
    if (lastListItemType == ResourceItemType::PoseAnim)
        if (ItemScroller* scroller = itemScroller.get()) scroller->ChooseItem(item->ItemIndexForCharacter, 0);
}

// ---- background effects ----

void PhotoSceneScript::SelectEffect(int index) {
    // Here 0 means no effect and the rest are shifted by one: 1 shows effectBg[0] and 3 shows
    // effectBg[2].
    item_Selected_Effect = index;
    if (index == 0)
        OffAllEffectBG();
    else
        PlayBackgroundEffect(index - 1);
}

// Shows one effect and remembers it for ReshowEffectNextFrame. An index past the end of effectBg
// switches the others off and shows nothing, while -1 returns before anything changes.
void PhotoSceneScript::PlayBackgroundEffect(int effect) {
    if (effect == -1) return;
    lastEffect = effect;
    OffAllEffectBG();
    if (effect >= 0 && size_t(effect) < effectBg.size())
        if (eng::GameObject* shown = effectBg[size_t(effect)].get()) shown->SetActive(true);
}

// Also forgets the effect, so that enabling the stage again does not bring it back.
void PhotoSceneScript::StopBackgroundEffect() {
    lastEffect = -1;
    OffAllEffectBG();
}

// Leaves lastEffect untouched, which lets ReshowEffectNextFrame clear the stage first and then
// read it.
void PhotoSceneScript::OffAllEffectBG() {
    for (const eng::Ref<eng::GameObject>& effect : effectBg)
        if (eng::GameObject* go = effect.get()) go->SetActive(false);
}

} // namespace game
