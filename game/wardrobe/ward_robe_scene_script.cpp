/*
 * Runs the wardrobe scene: lists the garments of a kind, puts the picked entry on the child and
 * deletes the player's own garments by way of a bin. Picking a new kind reads its icon files into
 * fileInfos and, the first time, builds the entries with the player's garments ahead of the
 * samples, so a list position doubles as an index into fileInfos. currentRequestDeleteItemIndex
 * carries that position from the drag or the bin to the confirmation popup and on to DeleteItem.
 * Clothes and tuck changes go through AtlasRegionLoader, whose event in turn redraws the civil
 * button. Awake has to fill dicGroup before a tab is picked, because SetTrashBinForGroup refuses
 * groups it does not hold.
 */
#include "game/wardrobe/ward_robe_scene_script.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen_point.h"
#include "engine/ui/ui_image.h"
#include "game/character/atlas_region_loader.h"
#include "game/character/char_scripts.h"
#include "game/character/choose_model_scene_script.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/game_manager.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/ui/guided_first_visit.h"
#include "game/wardrobe/confirm_delete_ward_robe_item.h"
#include "game/wardrobe/custom_scale_popup.h"
#include "game/wardrobe/trash_item_script.h"
#include "game/wardrobe/ward_robe_item_scroller.h"
#include "game/wardrobe/wardrobe_files.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr eng::Vec2 kCellSize{172, 172};
/// The bin grows to this and back while a garment is dragged towards it.
constexpr float kBinPulseScale = 1.15f;
// One way of the pulse; growing and shrinking back takes twice this, 0.8.
constexpr float kBinPulseTime = 0.4f;
constexpr eng::Vec2 kCellSpacing{50, 50};
constexpr float kListPadding = 50;

// Looks a texture up by its full path and reads it from disk only on the first request. A null
// result of ReadTexture is stored as well, so later requests return null without decoding the file
// or logging again.
std::shared_ptr<eng::Texture> CachedRead(std::map<std::string, std::shared_ptr<eng::Texture>>& cache,
                                         const fs::path& path) {
    std::error_code error;
    // The disk is asked before the cache, so a file deleted during the visit gives null even while
    // its texture is still in the map.
    if (!fs::exists(path, error)) return nullptr;
    auto it = cache.find(path.string());
    if (it != cache.end()) return it->second;
    std::shared_ptr<eng::Texture> texture = WardrobeFiles::ReadTexture(path);
    cache[path.string()] = texture; // a damaged file is read once per visit too
    return texture;
}

} // namespace

void WardRobeSceneScript::Awake() {
    if (!instance) instance = this;
    // Exactly one of the two back buttons is meant to stay: with IsBackToModelScene set,
    // backButton is hidden, and otherwise, also when there is no game state,
    // backButton_ToModelScene is.
    const bool toModel = GameDataState::instance && GameDataState::instance->IsBackToModelScene;
    if (eng::Button* back = (toModel ? backButton : backButton_ToModelScene).get())
        back->gameObject()->SetActive(false);
    if (GameManager* manager = GameManager::instance) manager->HideLoadingScene();
    if (SoundController* sounds = SoundController::instance) sounds->PlaySoundBG(TypeSound::background_2);
    // Creates the keys 0 to 3 with "nothing picked"; SetTrashBinForGroup checks a group against
    // these keys.
    for (int group = 0; group < kGroupCount; ++group)
        dicGroup[group] = -1;
}

// Sets the scene up and dresses the child by where it came from: a garment just saved goes first,
// the default clothes follow only on arrival from the choose-model scene, and otherwise the outfit
// stays as it is.
void WardRobeSceneScript::Start() {
    SetTutorialState();
    PlaceModel();
    HideTrashItem(-1);
    if (CustomScalePopup* fit = customScalePopup.get()) fit->gameObject()->SetActive(true);
    if (eng::Button* civil = civilButton.get())
        civilToken_ = civil->onClick.Subscribe(this, [this] { OnClickCivil(); });
    AtlasRegionLoader* loader = AtlasRegionLoader::instance;
    if (loader) {
        // The current state is shown at once, because the subscription below only tells of later
        // changes.
        SetCivilState(loader->isCivil);
        civilStateToken_ = loader->OnChangeCivilState.Subscribe(this, [this](bool civil) { SetCivilState(civil); });
    }
    const ResourceItemType made = GameDataState::currentSelectedClothesItemType;
    if (!GameDataState::lastSaveClothesName.empty()) {
        // The same rule as in ClickButtonItemClothes: the tuck cannot be switched while the
        // garment is a suit.
        if (eng::Button* civil = civilButton.get())
            civil->SetInteractable(GetClothesPart(made) != ClothesPartType::Suit);
        // The name is copied and then cleared, so the garment is put on once and not again on the
        // next visit to the scene.
        const std::string name = GameDataState::lastSaveClothesName;
        GameDataState::lastSaveClothesName.clear();
        WearOwnGarment(made, name);
        if (auto names = WardrobeFiles::NamesOf(name)) GameLogger::LogTailorDone(made, names->garmentIndex);
    } else if (GameDataState::currentScene == SceneType::CHOOSE_MODEL_SCENE && loader) {
        const bool boy = GameDataState::instance && GameDataState::instance->characterType == CharacterType::babyBoy;
        if (boy)
            loader->SetDefaultClothes_Boy();
        else
            loader->SetDefaultClothes_Girl();
    }
    // Set last, because the branch above still needs the scene the child came from.
    GameDataState::currentScene = SceneType::WARDROBE_SCENE;
}

// Both callbacks capture this object, so they are removed before it goes. The loader is looked up
// again instead of being kept from Start, as it may already be gone.
void WardRobeSceneScript::OnDestroy() {
    if (eng::Button* civil = civilButton.get()) civil->onClick.Unsubscribe(civilToken_);
    if (AtlasRegionLoader* loader = AtlasRegionLoader::instance)
        loader->OnChangeCivilState.Unsubscribe(civilStateToken_);
    if (instance == this) instance = nullptr;
}

void WardRobeSceneScript::Update() {
    if (eng::Input::GetPointerDown()) TapModel();
    WatchDragToBin();
}

// Runs every frame and turns a held press on one of the player's garments into a drag to the bin.
// The press is stored in its first frame; later frames measure the distance from it until the drag
// begins or the pointer is released.
void WardRobeSceneScript::WatchDragToBin() {
    eng::EventSystem* events = eng::EventSystem::current;
    if (eng::Input::GetPointerDown() && events) {
        // The list takes the press over once it moves, so the cell is remembered as it went down.
        eng::GameObject* pressed = events->pointerEventData().pointerPress.get();
        pressedCell_ = pressed ? pressed->GetComponent<WardRobeItemCellView>() : nullptr;
        pressPosition_ = eng::Input::pointerPosition();
    }
    // Without this a cell pressed earlier could start a drag after the finger has lifted.
    if (!eng::Input::GetPointer()) pressedCell_ = nullptr;
    WardRobeItemCellView* cell = pressedCell_.get();
    TrashItemScript* proxy = trashItem.get();
    // An active proxy means a drag is already under way, so a second one must not begin.
    if (!cell || !proxy || proxy->gameObject()->activeSelf()) return;
    if (confirmDeletePopup && confirmDeletePopup->isShown()) return;
    if (!cell->itemData || !cell->itemData->IsUserCustomItem) return;
    const eng::Vec2 pointer = eng::Input::pointerPosition();
    const eng::Vec2 moved = pointer - pressPosition_;
    // With the threshold at 40, a move of (50, 30) counts as sideways; (50, 60) does not, as it is
    // more vertical and scrolls the list, and (40, 0) does not, as the limit must be exceeded.
    const bool sideways = std::abs(moved.x) > dragToBinThreshold && std::abs(moved.x) > std::abs(moved.y);
    if (sideways || !OverList(pointer)) {
        // Forgetting the cell first makes one press start at most one drag.
        pressedCell_ = nullptr;
        BeginDragToBin(*cell->itemData);
    }
}

// Without a list or its rect the answer is true, so a drag can then start only by the sideways
// rule. A pointer that cannot be converted to local coordinates counts as off the list.
bool WardRobeSceneScript::OverList(eng::Vec2 pointer) const {
    WardRobeItemScroller* list = wardRobeItemController.get();
    eng::RectTransform* rect = list ? list->gameObject()->rectTransform() : nullptr;
    eng::Vec2 local{};
    return !rect || (eng::ScreenPointToLocal(*rect, pointer, local) && rect->rect().Contains(local));
}

// Everything switched on here stays on until CancelDeleteItem undoes it: the endless pulse, the
// stopped scrolling and the visible proxy. The entry's position becomes the one DeleteItem will
// act on.
void WardRobeSceneScript::BeginDragToBin(const InventoryItemData& entry) {
    ShowTrashItem(entry.ItemIndex);
    if (WardRobeItemScroller* list = wardRobeItemController.get()) list->DisableDragging();
    if (eng::GameObject* bin = trashBin.get()) {
        // An earlier pulse is ended and the scale put back to 1 first; otherwise two tweens could
        // work on the same scale, or the new one start from a half-grown bin.
        eng::Tweens::Kill(bin->transform());
        bin->transform()->SetLocalScale({1, 1, 1});
        eng::Tweens::Scale(bin->transform(), kBinPulseScale, kBinPulseTime).SetLoops(-1, eng::LoopType::Yoyo);
    }
    if (TrashItemScript* proxy = trashItem.get()) proxy->Begin(entry.ToolTexture);
}

void WardRobeSceneScript::TapModel() {
    // Buttons and panels take their own taps; a ray through the pointer finds the child's tap area.
    if (GameManager::IsPointerOverUI()) return;
    const eng::Camera* camera = eng::Camera::main();
    CharScripts* characters = CharScripts::instance;
    if (!camera || !characters) return;
    // The ray can meet several colliders, so the hits are filtered by the tag and anything else at
    // that point is ignored.
    for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastFromScreen(*camera, eng::Input::pointerPosition()))
        if (hit.collider && hit.collider->gameObject()->CompareTag(kModelTag)) characters->PlayAnimWhenChangeClothes();
}

void WardRobeSceneScript::SetTutorialState() {
    // The first visit is guided: the hand points at the list's first garment until one is picked.
    if (GuidedFirstVisit::OnSceneStart(SceneType::WARDROBE_SCENE)) return;
    if (eng::GameObject* hand = tutorialHand.get()) hand->SetActive(false);
}

// Ends the guided visit in one go: hides the hand, reports the scene as done, leaves tutorial mode
// and gives the other tools back. Each manager is optional, so the scene also works without it.
void WardRobeSceneScript::FinishTutorial() {
    if (eng::GameObject* hand = tutorialHand.get()) hand->SetActive(false);
    GuidedFirstVisit::FinishTutorial(SceneType::WARDROBE_SCENE);
    if (GameDataState* state = GameDataState::instance) state->IsOnTutorialMode = false;
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance) hub->EnableAllToolType();
}

// Places the child, its shadow and its tap area at one common x, so that they stay together for
// any screen shape. Without a book, a width of 0 and a scale of 1 go into the calculation.
void WardRobeSceneScript::PlaceModel() {
    float bookWidth = 0, bookScale = 1;
    if (eng::RectTransform* book = bookRectTrans.get()) {
        bookWidth = book->size().x;
        bookScale = book->localScale().x;
    }
    const float x = ChooseModelSceneScript::ModelX(float(eng::Input::screenWidth()), float(eng::Input::screenHeight()),
                                                   bookWidth, bookScale);
    constexpr float kScale = ChooseModelSceneScript::kModelScale;
    if (CharScripts* characters = CharScripts::instance)
        if (eng::GameObject* model = characters->currentCharacter.get()) {
            model->SetActive(true);
            model->transform()->SetLocalScale({kScale, kScale, 1});
            model->transform()->SetLocalPosition({x, ChooseModelSceneScript::kModelY, 0});
        }
    if (eng::Transform* shadow = shadowOfCharacter.get()) shadow->SetPosition({x, ChooseModelSceneScript::kShadowY, 0});
    if (eng::Transform* area = modelTapArea.get()) area->SetPosition({x, ChooseModelSceneScript::kModelY, 0});
}

// Body and hands each have a map of their own, all filled through CachedRead, so picking a garment
// again does not decode its pictures again.
std::shared_ptr<eng::Texture> WardRobeSceneScript::LoadTextureBody(const fs::path& path) {
    return CachedRead(dicTexturesBody, path);
}
std::shared_ptr<eng::Texture> WardRobeSceneScript::LoadTextureLeftHand(const fs::path& path) {
    return CachedRead(dicTexturesLeftHand, path);
}
std::shared_ptr<eng::Texture> WardRobeSceneScript::LoadTextureRightHand(const fs::path& path) {
    return CachedRead(dicTexturesRightHand, path);
}

// Derives the three piece files from the icon's name, loads them and starts the change. An icon
// "3_Icon_17.png" leads to garment index 3 and the pieces "3_Body_17.png", "3_LeftHand_17.png" and
// "3_RightHand_17.png" in the kind's clothes folder.
void WardRobeSceneScript::WearOwnGarment(ResourceItemType kind, const std::string& iconName) {
    const std::optional<WardrobeFiles::Names> names = WardrobeFiles::NamesOf(iconName);
    const std::optional<ClothesType> clothes = GarmentKindOf(kind);
    AtlasRegionLoader* loader = AtlasRegionLoader::instance;
    if (!names || !clothes || !loader) {
        eng::Log::Warning("wardrobe: %s names no garment of the player", iconName.c_str());
        return;
    }
    AtlasRegionLoader::FromCustom garment{names->garmentIndex,
                                          LoadTextureBody(WardrobeFiles::PiecePath(kind, names->body)),
                                          LoadTextureLeftHand(WardrobeFiles::PiecePath(kind, names->leftHand)),
                                          LoadTextureRightHand(WardrobeFiles::PiecePath(kind, names->rightHand))};
    // Only the body is required; a hand picture that could not be loaded is passed on as null.
    if (!garment.BodyTexture) {
        // Nothing is put on and nothing deleted: the cell stays so the child can still delete it.
        eng::Log::Warning("wardrobe: %s has no readable body picture", iconName.c_str());
        return;
    }
    // The custom change runs as a routine on the loader, so it belongs to the loader and not to
    // this scene script.
    loader->StartRoutine(loader->ChangeClothes(*clothes, std::move(garment)));
}

// Listeners hear of every pick, even a repeated one. For a new kind the order matters:
// lastListItemType and fileInfos are the input of LoadItemListFromFileInfos, and
// SetTrashBinForGroup then looks into the list it produced.
void WardRobeSceneScript::OnPickItemGroup(int groupIndex, ResourceItemType itemType) {
    OnPickGroupAction.Invoke(groupIndex);
    // The kind is already loaded, so the scroller is just refreshed and the disk is not read
    // again.
    if (itemType == lastListItemType) {
        if (WardRobeItemScroller* list = wardRobeItemController.get()) list->LoadItemList();
        return;
    }
    lastListItemType = itemType;
    fileInfos = WardrobeFiles::IconFiles(itemType);
    LoadItemListFromFileInfos(false);
    SetTrashBinForGroup(groupIndex);
}

// Marks are kept per clothes part as a list position; a part without a mark leaves its entries
// unchosen.
bool WardRobeSceneScript::IsChosenItem(const InventoryItemData& entry) const {
    auto it = currentSelectItemDict.find(GetClothesPart(entry.ItemType));
    return it != currentSelectItemDict.end() && it->second == entry.ItemIndex;
}

// Makes the list of lastListItemType current. Entries are built the first time a kind is seen and
// again after a deletion; otherwise the stored ones are reused, which saves decoding all the icons
// when the child returns to a tab.
void WardRobeSceneScript::LoadItemListFromFileInfos(bool isDeleted) {
    std::vector<std::shared_ptr<InventoryItemData>>& list = listItemData[lastListItemType];
    const bool known = std::find(listType.begin(), listType.end(), lastListItemType) != listType.end();
    if (isDeleted || !known) {
        if (!known) listType.push_back(lastListItemType);
        list.clear();
        auto add = [&](std::string name, std::shared_ptr<eng::Texture> icon, bool own, int forCharacter) {
            auto entry = std::make_shared<InventoryItemData>();
            entry->ItemName = std::move(name);
            // The size before the insertion is the entry's own position: 0 for the first, 1 for
            // the second.
            entry->ItemIndex = int(list.size());
            // Samples are numbered from 0 on their own, as the loader expects their sample number.
            // With 3 garments of the player, the first sample has ItemIndex 3 but
            // ItemIndexForCharacter 0.
            entry->ItemIndexForCharacter = own ? entry->ItemIndex : forCharacter;
            entry->ItemType = lastListItemType;
            entry->ToolTexture = std::move(icon);
            entry->IsDefaultItem = true;
            entry->CachedState = CacheStateEnum::HasCache;
            entry->IsUserCustomItem = own;
            entry->IsCurrentChosen = IsChosenItem(*entry);
            list.push_back(std::move(entry));
        };
        // An icon that cannot be read still gets an entry, with a null texture; skipping it would
        // shift the later positions away from fileInfos and make DeleteItem hit the wrong file.
        for (const fs::path& file : fileInfos)
            add(file.filename().string(), WardrobeFiles::ReadTexture(file), true, 0);
        auto samples = clothesSampleDataDict.find(lastListItemType);
        if (samples != clothesSampleDataDict.end())
            for (size_t i = 0; i < samples->second.size(); ++i)
                add(samples->second[i], eng::Resources::LoadTexture(samples->second[i]), false, int(i));
    }
    // This copies the shared pointers, so both lists refer to the same entries.
    clothesItemDataList = list;
    // A kind that is no garment leaves the scroller as it was.
    if (!GarmentKindOf(lastListItemType)) return;
    if (WardRobeItemScroller* scroller = wardRobeItemController.get()) {
        scroller->SetLayout(kCellSize, kCellSpacing, kListPadding, kListPadding);
        scroller->LoadItemList();
    }
}

// Makes the group current and shows the bin if the entry last picked in it is one of the player's
// garments. An unknown group changes nothing, so groupCurrent keeps its last valid value.
void WardRobeSceneScript::SetTrashBinForGroup(int Group) {
    auto it = dicGroup.find(Group);
    if (it == dicGroup.end()) {
        eng::Log::Error("not exits group");
        return;
    }
    groupCurrent = Group;
    const int position = it->second;
    // The position was stored at an earlier pick and is -1 before the first one, so it is checked
    // against the list now loaded.
    if (position >= 0 && position < int(clothesItemDataList.size()) &&
        clothesItemDataList[size_t(position)]->IsUserCustomItem)
        ShowTrashItem(position);
    else
        HideTrashItem(-1);
}

// Puts the entry on and remembers the pick twice: per group for the bin, and per clothes part for
// the mark in the list. A null entry is ignored.
void WardRobeSceneScript::ClickButtonItemClothes(const std::shared_ptr<InventoryItemData>& ItemData) {
    if (!ItemData) return;
    dicGroup[groupCurrent] = ItemData->ItemIndex;
    indexCurrent = groupCurrent;
    if (eng::Button* civil = civilButton.get())
        civil->SetInteractable(GetClothesPart(ItemData->ItemType) != ClothesPartType::Suit);
    if (ItemData->IsUserCustomItem) {
        currentWearItemIndex = ItemData->ItemIndex;
        WearOwnGarment(ItemData->ItemType, ItemData->ItemName);
    } else if (const std::optional<ClothesType> kind = GarmentKindOf(ItemData->ItemType)) {
        // Samples are addressed by their own number, not by the list position, which also counts
        // the player's garments before them.
        if (AtlasRegionLoader* loader = AtlasRegionLoader::instance)
            loader->ChangeClothes(*kind, AtlasRegionLoader::FromSample{ItemData->ItemIndexForCharacter});
    }
    currentSelectItemDict[GetClothesPart(ItemData->ItemType)] = ItemData->ItemIndex;
}

// Showing the bin also chooses what it deletes: ShowConfirmDeletePopup and DeleteItem both read
// the position stored here.
void WardRobeSceneScript::ShowTrashItem(int ItemIndex) {
    currentRequestDeleteItemIndex = ItemIndex;
    if (eng::GameObject* bin = trashBin.get()) bin->SetActive(true);
}

// Callers pass -1, which makes ShowConfirmDeletePopup and DeleteItem return without effect.
void WardRobeSceneScript::HideTrashItem(int ItemIndex) {
    currentRequestDeleteItemIndex = ItemIndex;
    if (eng::GameObject* bin = trashBin.get()) bin->SetActive(false);
}

void WardRobeSceneScript::ShowConfirmDeletePopup() {
    ConfirmDeleteWardRobeItem* popup = confirmDeletePopup.get();
    const int position = currentRequestDeleteItemIndex;
    if (!popup || position < 0 || position >= int(clothesItemDataList.size())) return;
    // The drag asks every frame it stays by the bin: the popup grows in once.
    if (popup->isShown()) return;
    popup->Show(clothesItemDataList[size_t(position)]->ToolTexture);
}

// Only the loader's state is flipped here; the button's picture follows through the SetCivilState
// subscription made in Start.
void WardRobeSceneScript::OnClickCivil() {
    const double now = eng::Time::realtimeSinceStartup;
    // Ignored presses do not restart the wait. With a limit of 1, after a press at 10.0 one at
    // 10.6 is dropped and one at 11.0 counts. The very early start value of lastCivilClick_ lets
    // the first press through.
    if (now - lastCivilClick_ < disableDoubleClickTime) return;
    lastCivilClick_ = now;
    SoundController::Play(TypeSound::button);
    if (AtlasRegionLoader* loader = AtlasRegionLoader::instance) loader->SetCivil(!loader->isCivil);
}

void WardRobeSceneScript::SetCivilState(bool IsCivil) {
    if (eng::Button* civil = civilButton.get())
        if (auto* image = civil->GetComponent<eng::UIImage>())
            image->SetSprite(IsCivil ? civilOnSprite : civilOffSprite);
}

// Undoes what BeginDragToBin switched on. The requested position and the bin's visibility are left
// alone, so a confirmation opened by the drag still knows its garment.
void WardRobeSceneScript::CancelDeleteItem() {
    if (eng::GameObject* bin = trashBin.get()) {
        eng::Tweens::Kill(bin->transform());
        // Ending the tween stops it at any size between 1 and 1.15, so the scale is put back by
        // hand.
        bin->transform()->SetLocalScale({1, 1, 1});
    }
    if (WardRobeItemScroller* list = wardRobeItemController.get()) list->EnableDragging();
    if (TrashItemScript* proxy = trashItem.get()) proxy->gameObject()->SetActive(false);
}

// Deletes the requested garment's files, then rebuilds the list and sets the bin for what is left.
void WardRobeSceneScript::DeleteItem() {
    const int position = currentRequestDeleteItemIndex;
    // Samples come after the player's files and so lie beyond this range: with 3 files, position 3
    // is the first sample and is refused.
    if (position < 0 || position >= int(fileInfos.size())) return;
    // If the icon could not be removed, the list stays as it is and the entry can be tried again.
    if (!WardrobeFiles::DeleteGarment(lastListItemType, fileInfos[size_t(position)])) return;
    fileInfos.erase(fileInfos.begin() + position);
    // The marks were list positions, which moved: no entry is marked until row 0 is.
    currentSelectItemDict.erase(GetClothesPart(lastListItemType));
    // Has to follow both erasures, since the new entries take their positions from fileInfos and
    // their marks from currentSelectItemDict.
    LoadItemListFromFileInfos(true);
    WardRobeItemScroller* list = wardRobeItemController.get();
    if (position != currentWearItemIndex) {
        HideTrashItem(-1);
        return;
    }
    // The first row takes over. The bin stays only if that row is another garment of the player; a
    // sample there cannot be deleted.
    if (!clothesItemDataList.empty() && clothesItemDataList[0]->IsUserCustomItem)
        ShowTrashItem(0);
    else
        HideTrashItem(-1);
    if (list && !clothesItemDataList.empty()) list->ChooseItem(0, 0);
    dicGroup[groupCurrent] = 0;
    if (groupCurrent != 0 && indexCurrent != 0 && !clothesItemDataList.empty())
        ClickButtonItemClothes(clothesItemDataList[0]);
}

} // namespace game
