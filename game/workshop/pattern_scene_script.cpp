/*
 * Turns item picks into cloth on the garment. A pick reaches ClickButtonItem, which either
 * recolours the whole garment through SetMaterial and UnsetMaterial or opens the placement frame
 * through SetPattern. The wired buttons then adjust the frame until AddPatternToList copies it
 * with PlaceCopy and UnsetPattern hides it. Placed images, their data and the undo entries sit in
 * lists on ClothesMask, which Undo pops from the back, so they have to grow in step. Start must
 * fetch the frame and containers from that canvas before anything opens or closes a piece.
 */
#include "game/workshop/pattern_scene_script.h"

#include <cmath>
#include <utility>

#include "engine/assets/asset_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/game_manager.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/items/item_scroller.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/guided_first_visit.h"
#include "game/workshop/pattern_interact_controller.h"

namespace game {
namespace {

constexpr int kGameplayStep = 4;
constexpr const char* kGameplayStepName = "AddPattern";
/// Items above this index may need a download (the first three of each kind ship with the game).
constexpr int kLastShippedIndex = 2;

// An unset or vanished button is skipped, so callers needn't check their references first.
void SetReacting(const eng::Ref<eng::Button>& button, bool on) {
    if (eng::Button* b = button.get()) b->SetInteractable(on);
}

} // namespace

void PatternSceneScript::Awake() {
    instance = this;
    GameDataState::currentScene = SceneType::PATTERN_SCENE;
    if (GameManager::instance) GameManager::instance->HideLoadingScene();
    if (SoundController::instance) SoundController::instance->PlaySoundBG(TypeSound::background_1);
}

void PatternSceneScript::OnDestroy() {
    // The handlers capture this object, so they are removed before it goes away. A button may
    // already be gone by then, hence the check on each reference.
    for (auto& [button, token] : buttonTokens_)
        if (eng::Button* b = button.get()) b->onClick.Unsubscribe(token);
    buttonTokens_.clear();
    if (FlowMenuButton* next = nextButton.get(); next && next->selfButton)
        next->selfButton->onClick.Unsubscribe(nextToken_);
    // Another scene object may have put itself here in its own Awake already; clearing without the
    // test would wipe out that newer pointer.
    if (instance == this) instance = nullptr;
    SceneScriptWithItemList::OnDestroy();
}

// Order matters here: the canvas references are fetched first, then the buttons are wired, and
// UnsetPattern comes after both because it works on the frame and the buttons.
void PatternSceneScript::Start() {
    SceneScriptWithItemList::Start();
    const bool guided = GuidedFirstVisit::OnSceneStart(SceneType::PATTERN_SCENE);
    if (guided && QuillButtonFlowController::instance)
        QuillButtonFlowController::instance->EnableTutorialToolType(ToolEnum::Tool_Pattern);
    // Outside the guided visit the hub and the next button are both unlocked at once. In a guided
    // visit that waits for FinishTutorial.
    if (!guided && QuillButtonFlowController::instance) QuillButtonFlowController::instance->EnableAllToolType();
    if (!guided)
        if (FlowMenuButton* next = nextButton.get()) next->OnEnableAllToolType();

    if (FlowMenuButton* next = nextButton.get(); next && next->selfButton)
        nextToken_ = next->selfButton->onClick.Subscribe(this, [this] { GoToNextScene(); });

    if (ClothesMask* canvas = ClothesMask::instance) {
        patternInteractController = canvas->patternInteractController;
        textureContainer = canvas->textureContainer;
        patternContainer = canvas->patternContainer;
        // Masks already set on the scene win; the canvas's own masks only fill the gaps.
        if (!filterMaterialForPattern_Body) filterMaterialForPattern_Body = canvas->maskMaterial_Body;
        if (!filterMaterialForPattern_Hand) filterMaterialForPattern_Hand = canvas->maskMaterial_Hand;
    }
    // The frame's own delete goes through UnsetPattern, so the tool buttons follow it just as they
    // do for the delete button. The frame stays inactive as a tool until SetPattern turns it on.
    if (PatternInteractController* frame = patternInteractController.get()) {
        frame->onDelete = [this] { UnsetPattern(); };
        frame->toolActive = false;
    }
    WireButtons();
    // Gives the starting state: frame hidden, the piece buttons off, and undo on if the canvas
    // still holds entries from an earlier visit.
    UnsetPattern();
    GameLogger::LogStepGameplay(kGameplayStep, kGameplayStepName);
}

// The tokens kept here are what OnDestroy uses to unsubscribe, so a button added to the table is
// cleaned up without further code. The two rotate rows have no action because Rotate needs an
// angle, which the handler supplies.
void PatternSceneScript::WireButtons() {
    struct Wiring {
        eng::Ref<eng::Button> button;
        const char* logged;
        void (PatternSceneScript::*action)();
    };
    const Wiring wiring[] = {
        {zoomInButton, "ZoomIn", &PatternSceneScript::ZoomIn},
        {zoomOutButton, "ZoomOut", &PatternSceneScript::ZoomOut},
        {rotateLeftButton, "Rotate_Left", nullptr},
        {rotateRightButton, "Rotate_Right", nullptr},
        {acceptButton, "Accept", &PatternSceneScript::AddPatternToList},
        {deleteButton, "Delete", &PatternSceneScript::UnsetPattern},
        {undoButton, "Undo", &PatternSceneScript::Undo},
    };
    for (const Wiring& w : wiring) {
        eng::Button* button = w.button.get();
        if (!button) continue;
        // These values are worked out now and captured by copy, since the table is local and is
        // gone by the time a button is pressed.
        const bool isUndo = w.button == undoButton;
        const bool left = w.button == rotateLeftButton, right = w.button == rotateRightButton;
        auto action = w.action;
        const std::string logged = w.logged;
        const eng::EventToken token = button->onClick.Subscribe(this, [this, action, logged, isUndo, left, right] {
            GameLogger::LogButtonGame(logged);
            if (!isUndo) SoundController::Play(TypeSound::button); // undo plays it only when it undoes something
            // Left adds the step and right subtracts it: from 10 degrees, left gives 15 and right
            // gives 5.
            if (left) Rotate(kRotateStep);
            if (right) Rotate(-kRotateStep);
            if (action) (this->*action)();
        });
        buttonTokens_.emplace_back(w.button, token);
    }
}

// These are the same four kinds that ClickButtonItem acts on; a new kind needs an entry in both
// places.
void PatternSceneScript::LoadCacheStateDict() {
    for (ResourceItemType kind : {ResourceItemType::ClothesMaterial, ResourceItemType::ClothesColor,
                                  ResourceItemType::ClothesTexture, ResourceItemType::Pattern})
        LoadCacheStateDictForResourceItemType(kind, false);
}

// Listeners hear of any group number, but the title changes only when groupTitles has an entry for
// it: with four titles, group 3 shows the last one and group 4 leaves the old text standing. The
// list is reset last, once the layout and hand offset are in place.
void PatternSceneScript::OnPickItemGroup(int group, ResourceItemType type) {
    OnPickGroupAction.Invoke(group);
    if (group >= 0 && size_t(group) < groupTitles.size())
        for (eng::Text* text : {listTitle.get(), listTitleShadow.get()})
            if (text) text->SetText(groupTitles[size_t(group)]);
    if (ItemScroller* scroller = itemScroller.get())
        scroller->SetLayout(kCellSize, kCellSpacing, kListPadding, kListPadding, 0, 0);
    handOnItemOffset = kHandOnItemOffset;
    ResetListItem(type);
}

void PatternSceneScript::FinishTutorial() {
    SceneScriptWithItemList::FinishTutorial();
    GuidedFirstVisit::FinishTutorial(SceneType::PATTERN_SCENE);
    if (QuillButtonFlowController::instance)
        QuillButtonFlowController::instance->EnableAllToolType();
    else if (FlowMenuButton* next = nextButton.get())
        next->OnEnableAllToolType(); // a scene opened by itself has no hub: unlock its own button
}

void PatternSceneScript::ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                                         std::shared_ptr<eng::Sprite> ItemSprite2) {
    // Runs before the switch because the cases below move ItemSprite away, leaving it empty.
    SceneScriptWithItemList::ClickButtonItem(item, ItemSprite, ItemSprite2);
    switch (item.ItemType) {
    case ResourceItemType::Pattern:
        SetPattern(std::move(ItemSprite), ClothesMaskType::Pattern);
        break;
    case ResourceItemType::ClothesMaterial:
        // Index -1 stands for wearing no cloth, so it hides the material instead of setting a
        // picture.
        if (item.ItemIndex == -1)
            UnsetMaterial();
        else
            SetMaterial(std::move(ItemSprite));
        break;
    // Colours and textures share one layer, so they differ from patterns only in the mask type,
    // which later picks the container for the copy.
    case ResourceItemType::ClothesColor:
    case ResourceItemType::ClothesTexture:
        SetPattern(std::move(ItemSprite), ClothesMaskType::Texture);
        break;
    default:
        break;
    }
}

// With a cached picture the callback runs before this method returns; otherwise it runs later from
// the routine, or not at all if loading fails. Callers must cope with either timing.
void PatternSceneScript::LoadSingleSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                                          bool IsShowLoading) {
    if (!itemData) return;
    if (auto it = singleSpriteDict.find(itemData->ItemName); it != singleSpriteDict.end()) {
        scriptAction(it->second, itemData);
        return;
    }
    StartRoutine(LoadPicture(std::move(itemData), std::move(scriptAction), IsShowLoading));
}

// The parameters are taken by value so that they stay alive in the coroutine while it is
// suspended.
eng::Routine PatternSceneScript::LoadPicture(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                                             bool IsShowLoading) {
    const std::string address = itemData->ItemName;
    bool shown = false;
    // Only index 3 and up asks for a download size; 0 to 2 go straight to loading.
    if (IsShowLoading && itemData->ItemIndex > kLastShippedIndex) {
        auto size = eng::AssetSystem::GetDownloadSize(address);
        co_await size;
        if (size->bytesToDownload() > 0 && GameManager::instance) {
            GameManager::instance->ShowLoading();
            shown = true;
        }
    }
    auto op = eng::AssetSystem::LoadAsync(address);
    co_await op;
    // Hides the loading display only if this routine showed it, so one opened by someone else is
    // left alone.
    if (shown && GameManager::instance) GameManager::instance->HideLoading();
    std::shared_ptr<eng::Sprite> sprite = op->sprite();
    // On failure nothing is cached and the callback is not run, so picking the item again makes a
    // fresh attempt.
    if (!sprite) {
        if (GameManager::instance)
            GameManager::instance->ShowErrorPopup(GameManager::kErrorTitle, GameManager::kNetworkErrorText);
        co_return;
    }
    singleSpriteDict[address] = sprite;
    scriptAction(sprite, itemData);
}

// ---- the frame ----

bool PatternSceneScript::pieceOpen() const {
    // The frame object's active flag is the sole record of an open piece; there is no separate
    // flag to keep in step.
    const PatternInteractController* frame = patternInteractController.get();
    return frame && frame->gameObject()->activeSelf();
}

size_t PatternSceneScript::placedCount() const {
    return ClothesMask::instance ? ClothesMask::instance->patternImageList.size() : 0;
}

size_t PatternSceneScript::undoCount() const {
    return ClothesMask::instance ? ClothesMask::instance->undoList.size() : 0;
}

// Undo works opposite to the other six: it is off while a piece is open, and with the frame closed
// it is on only if something can be undone.
void PatternSceneScript::SetButtonsForOpenPiece(bool open) {
    for (const auto* button :
         {&acceptButton, &deleteButton, &rotateLeftButton, &rotateRightButton, &zoomInButton, &zoomOutButton})
        SetReacting(*button, open);
    SetReacting(undoButton, !open && undoCount() > 0);
}

void PatternSceneScript::SetPattern(std::shared_ptr<eng::Sprite> sprite, ClothesMaskType layer) {
    PatternInteractController* frame = patternInteractController.get();
    if (!frame || !frame->selfRectTransform) return;
    currentTool = ToolEnum::Tool_Pattern;
    frame->toolActive = true;
    // Each pick starts from the reset tile zoom, even when it replaces the picture of a piece that
    // is already open.
    for (PatternImage* preview : {frame->patternImage_Body.get(), frame->patternImage_Hand.get()})
        if (preview) preview->ResetScale();
    frame->SetSiblingIndexForMaskType(layer);
    frame->SetSprite(sprite);
    // Only a closed frame is centred, sized to the garment border and turned upright. If a piece
    // is open, a new pick swaps its picture and layer but keeps the place, size and angle the
    // player chose.
    if (!pieceOpen()) {
        const ClothesMask* canvas = ClothesMask::instance;
        const Vector2Int border = canvas && canvas->atlasHolder ? canvas->atlasHolder->borderSizeDelta : Vector2Int{};
        eng::RectTransform* rt = frame->selfRectTransform.get();
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({float(border.x), float(border.y)});
        rt->SetAnchoredPosition({0, 0});
        rt->SetLocalRotation(0);
        frame->gameObject()->SetActive(true);
    }
    // Also turns both zoom buttons back on, as one may have been switched off at a zoom limit
    // before the reset above.
    SetButtonsForOpenPiece(true);
    currentMaskType = layer;
}

// Drops the open piece without placing it; copies already on the garment stay. It may be called
// with nothing open, and then just refreshes the buttons.
void PatternSceneScript::UnsetPattern() {
    if (PatternInteractController* frame = patternInteractController.get()) {
        frame->gameObject()->SetActive(false);
        frame->currentInteractState = InteractState::NotInteract;
    }
    SetButtonsForOpenPiece(false);
}

// Makes one clipped copy of the open piece. Body and sleeve copies both take their geometry from
// the body preview and the frame, so they differ only in the mask. If the canvas, preview or
// container is missing it returns null and adds nothing.
eng::UIImage* PatternSceneScript::PlaceCopy(const std::shared_ptr<eng::Sprite>& sprite,
                                            const std::shared_ptr<eng::Material>& mask) {
    ClothesMask* canvas = ClothesMask::instance;
    PatternInteractController* frame = patternInteractController.get();
    PatternImage* preview = frame ? frame->patternImage_Body.get() : nullptr;
    eng::Transform* parent =
        currentMaskType == ClothesMaskType::Texture ? textureContainer.get() : patternContainer.get();
    if (!canvas || !preview || !parent || !preview->selfImage) return nullptr;
    eng::GameObject* go =
        eng::GameObject::CreateUI("Pattern_" + std::to_string(canvas->patternImageList.size()), parent);
    auto* image = go->AddComponent<eng::UIImage>();
    image->SetSprite(sprite);
    image->SetType(eng::UIImage::Type::Tiled);
    image->SetMaterial(mask);
    image->SetRaycastTarget(false);
    eng::RectTransform* rt = go->rectTransform();
    rt->SetSizeDelta(preview->selfImage->rectTransform()->sizeDelta());
    rt->SetAnchoredPosition(frame->position());
    rt->SetLocalRotation(frame->rotation());
    go->transform()->SetLocalScale({preview->currentScale, preview->currentScale, 1});
    // Image and data are pushed as a pair because Undo pops one from each list. The stored width
    // is rounded to a whole number: 240.6 becomes 241.
    canvas->patternImageList.push_back(image);
    canvas->patternDataList.push_back(
        {sprite, frame->rotation(), frame->position(), int(std::nearbyint(frame->size().x))});
    return image;
}

// An accept adds one undo entry however many copies it makes: two accepts on a garment with
// sleeves leave four images and two entries. With no open piece, or no picture in the body
// preview, nothing is placed and the frame is simply closed.
void PatternSceneScript::AddPatternToList() {
    if (pieceOpen()) {
        PatternInteractController* frame = patternInteractController.get();
        ClothesMask* canvas = ClothesMask::instance;
        const PatternImage* body = frame->patternImage_Body.get();
        const std::shared_ptr<eng::Sprite> sprite = body && body->selfImage ? body->selfImage->sprite() : nullptr;
        if (canvas && sprite) {
            if (canvas->clothesHasHand) PlaceCopy(sprite, filterMaterialForPattern_Hand);
            PlaceCopy(sprite, filterMaterialForPattern_Body);
            canvas->undoList.push_back(currentMaskType);
        }
    }
    UnsetPattern();
}

void PatternSceneScript::Undo() {
    ClothesMask* canvas = ClothesMask::instance;
    // Leaves before the sound, which is why WireButtons exempts undo from the common click.
    if (!canvas || canvas->undoList.empty()) return;
    SoundController::Play(TypeSound::button);
    // Must match the number of copies AddPatternToList makes, or one undo would take away part of
    // another piece.
    const int copies = canvas->clothesHasHand ? 2 : 1;
    for (int i = 0; i < copies && !canvas->patternImageList.empty(); ++i) {
        // The image may have been destroyed elsewhere; its list entry is removed all the same.
        if (eng::UIImage* image = canvas->patternImageList.back().get()) eng::Destroy(image->gameObject());
        canvas->patternImageList.pop_back();
        if (!canvas->patternDataList.empty()) canvas->patternDataList.pop_back();
    }
    canvas->undoList.pop_back();
    if (canvas->undoList.empty()) SetReacting(undoButton, false);
}

void PatternSceneScript::ZoomIn() {
    PatternInteractController* frame = patternInteractController.get();
    if (!frame) return;
    // A step in leaves room to step out again, so the opposite button is turned on before the
    // limit is tested.
    SetReacting(zoomOutButton, true);
    for (PatternImage* preview : {frame->patternImage_Body.get(), frame->patternImage_Hand.get()})
        if (preview) preview->ZoomIn();
    // The body preview alone decides the limit. The small tolerance absorbs rounding: with a
    // maximum of 2, a scale of 1.99995 already counts as reached.
    if (const PatternImage* body = frame->patternImage_Body.get(); body && body->currentScale >= body->maxScale - 1e-4f)
        SetReacting(zoomInButton, false);
}

void PatternSceneScript::ZoomOut() {
    PatternInteractController* frame = patternInteractController.get();
    if (!frame) return;
    SetReacting(zoomInButton, true);
    for (PatternImage* preview : {frame->patternImage_Body.get(), frame->patternImage_Hand.get()})
        if (preview) preview->ZoomOut();
    // Mirrors ZoomIn at the lower end: with a minimum of 0.5, a scale of 0.50005 counts as
    // reached.
    if (const PatternImage* body = frame->patternImage_Body.get(); body && body->currentScale <= body->minScale + 1e-4f)
        SetReacting(zoomOutButton, false);
}

void PatternSceneScript::Rotate(float degrees) {
    if (PatternInteractController* frame = patternInteractController.get(); frame && frame->selfRectTransform)
        frame->selfRectTransform->SetLocalRotation(frame->rotation() + degrees);
}

// A cloth covers everything at once and needs no frame, so an open piece is discarded, not
// accepted, and the frame stops being the active tool.
void PatternSceneScript::SetMaterial(std::shared_ptr<eng::Sprite> sprite) {
    UnsetPattern();
    currentTool = ToolEnum::None;
    if (PatternInteractController* frame = patternInteractController.get()) frame->toolActive = false;
    ClothesMask* canvas = ClothesMask::instance;
    if (!canvas) return;
    for (eng::UIImage* image : {canvas->materialImage_Body.get(), canvas->materialImage_Hand.get()}) {
        if (!image) continue;
        image->SetSprite(sprite);
        // Full white also restores the opacity that UnsetMaterial takes away.
        image->SetColor({1, 1, 1, 1});
    }
}

// Hides the cloth by making it transparent; the images keep their sprite until SetMaterial
// replaces it.
void PatternSceneScript::UnsetMaterial() {
    UnsetPattern();
    ClothesMask* canvas = ClothesMask::instance;
    if (!canvas) return;
    for (eng::UIImage* image : {canvas->materialImage_Body.get(), canvas->materialImage_Hand.get()})
        if (image) image->SetColor({1, 1, 1, 0});
}

// Settles the open piece so that it isn't lost; this handler does not itself switch scenes.
void PatternSceneScript::GoToNextScene() {
    AddPatternToList();
    UnsetPattern();
}

} // namespace game
