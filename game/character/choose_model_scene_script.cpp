/*
 * Runs the scene where a garment is chosen for the child: it places the model beside the book,
 * fills the list from the picked tab and leads on to measuring or to the wardrobe. Start wires the
 * buttons and the list, then a routine opens a first tab if none has opened by itself. Tab picks
 * pass through OnPickItemGroup, which tells the subscribers and rebuilds the list. The child's
 * type and the selected garment are read from GameDataState, which other scenes share.
 */
#include "game/character/choose_model_scene_script.h"

#include "engine/input/input.h"
#include "engine/render/camera_fit.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "game/character/atlas_region_loader.h"
#include "game/character/char_scripts.h"
#include "game/character/item_group_button.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/game_manager.h"
#include "game/core/preference_keys.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/save_and_load_data.h"
#include "game/core/sound_controller.h"
#include "game/items/item_scroller.h"
#include "game/ui/guided_first_visit.h"

namespace game {
namespace {} // namespace

// Gives the world x of the middle of the space left of the book. With a canvas 1920 wide and a
// book of 640 at 0.95 (608), the free part is 1312 and its middle 656; 656 / 1920 - 0.5 is about
// -0.158, so the model stands 15.8% of the view's width left of centre. A screen size of zero or
// less returns 0 before anything is divided.
float ChooseModelSceneScript::ModelX(float screenWidth, float screenHeight, float bookWidth, float bookScale) {
    if (screenHeight <= 0 || screenWidth <= 0) return 0;
    // The view is the camera rule's (eng::CameraFit), the canvas the scaler's: both fit the 16:9 layout.
    const float aspect = screenWidth / screenHeight;
    const float viewWidth = 2 * eng::CameraFit::SizeFor(aspect, eng::CameraFit::kDefaultView) * aspect;
    const float canvasWidth = eng::CanvasScaler::ReferenceCanvasSize(int(screenWidth), int(screenHeight)).x;
    return viewWidth * (((canvasWidth - bookWidth * bookScale) * 0.5f) / canvasWidth - 0.5f);
}

void ChooseModelSceneScript::Awake() {
    // The first script keeps the pointer; a second one alive at the same time does not replace it.
    if (!instance) instance = this;
    GameDataState::currentScene = SceneType::CHOOSE_MODEL_SCENE;
    if (GameManager* manager = GameManager::instance) manager->HideLoadingScene();
    if (SoundController* sounds = SoundController::instance) sounds->PlaySoundBG(TypeSound::background_2);
}

void ChooseModelSceneScript::Start() {
    SceneScriptWithItemList::Start();
    if (Pref::HasReachWardRobeScene.Get()) {
        if (eng::Button* wardrobe = goToWardRobeButton.get()) {
            wardrobe->gameObject()->SetActive(true);
            wardrobe->SetInteractable(true);
        }
        GameDataState::lastSaveClothesName.clear();
    }
    SetTutorialState();
    PlaceModel();
    if (eng::Button* next = nextButton.get()) nextToken_ = next->onClick.Subscribe(this, [this] { ButtonNext(); });
    if (eng::Button* wardrobe = goToWardRobeButton.get())
        wardrobeToken_ = wardrobe->onClick.Subscribe(this, [this] { SetFlagJumpToWardRobeScene(true); });
    // Every garment press starts a Model change: the next button waits for it again, so it never leads on
    // while the garment picked last is still downloading.
    if (ItemScroller* scroller = itemScroller.get())
        chosenToken_ = scroller->OnChosenItem.Subscribe(this, [this](int, int) {
            // A list whose kind is not a garment leaves the button alone, as no Model change would
            // follow to turn it on again.
            if (GarmentKindOf(lastListItemType))
                if (eng::Button* next = nextButton.get()) next->SetInteractable(false);
        });
    if (AtlasRegionLoader* loader = AtlasRegionLoader::instance) {
        // Without a GameDataState the child counts as the girl, as in LoadCacheStateDict.
        const bool boy = GameDataState::instance && GameDataState::instance->characterType == CharacterType::babyBoy;
        if (boy)
            loader->SetDefaultClothes_Boy();
        else
            loader->SetDefaultClothes_Girl();
    }
    StartRoutine(OpenAGroupIfNoneOpened());
}

void ChooseModelSceneScript::OnDestroy() {
    // The buttons and the list may be gone before this script, so each reference is checked before
    // its token is handed back.
    if (eng::Button* next = nextButton.get()) next->onClick.Unsubscribe(nextToken_);
    if (eng::Button* wardrobe = goToWardRobeButton.get()) wardrobe->onClick.Unsubscribe(wardrobeToken_);
    if (ItemScroller* scroller = itemScroller.get()) scroller->OnChosenItem.Unsubscribe(chosenToken_);
    SceneScriptWithItemList::OnDestroy();
    if (instance == this) instance = nullptr;
}

// On the first visit this returns early, leaving the hand over the list visible and the next
// button as the builder set it, unusable.
void ChooseModelSceneScript::SetTutorialState() {
    const bool firstVisit = GuidedFirstVisit::OnSceneStart(SceneType::CHOOSE_MODEL_SCENE);
    if (firstVisit) return;
    if (eng::GameObject* hand = handOnItem.get()) hand->SetActive(false);
    // Usable again once a picked garment has loaded (the Model change turns it on).
    if (eng::Button* next = nextButton.get()) next->SetInteractable(false);
}

void ChooseModelSceneScript::PlaceModel() {
    // Without a book the width stays 0, which makes ModelX return the centre of the view.
    float bookWidth = 0, bookScale = 1;
    if (eng::RectTransform* book = bookRectTrans.get()) {
        bookWidth = book->size().x;
        bookScale = book->localScale().x;
    }
    const float x = ModelX(float(eng::Input::screenWidth()), float(eng::Input::screenHeight()), bookWidth, bookScale);
    if (CharScripts* characters = CharScripts::instance)
        if (eng::GameObject* model = characters->currentCharacter.get()) {
            model->transform()->SetLocalScale({kModelScale, kModelScale, 1});
            model->transform()->SetLocalPosition({x, kModelY, 0});
        }
    // The shadow takes the same x as the model, and is placed even when there is no current model.
    if (eng::Transform* shadow = shadowOfCharacter.get()) shadow->SetPosition({x, kShadowY, 0});
}

eng::Routine ChooseModelSceneScript::OpenAGroupIfNoneOpened() {
    // The tabs open the kind chosen before one frame after they start; this looks one frame later.
    co_await eng::NextFrame();
    co_await eng::NextFrame();
    // OnPickItemGroup stores the tab's index here, so a value of 0 or more means a tab has already
    // opened its list.
    if (pickedGroup_ >= 0) co_return;
    for (const eng::Ref<ItemGroupButton>& ref : groupButtons) {
        ItemGroupButton* tab = ref.get();
        if (!tab || !tab->gameObject()->activeInHierarchy()) continue;
        // A tab without a kind for this child is passed over. In the builder's order the first
        // candidate is tab 0, which holds Boy_Shirt for the boy and Girl_Dress for the girl.
        if (auto kind = tab->CurrentKind()) {
            OnPickItemGroup(tab->groupIndex, *kind);
            co_return;
        }
    }
}

// The index is stored first, so the opening routine sees the pick. The list is reset last, once
// its layout and the hand's offset are in place.
void ChooseModelSceneScript::OnPickItemGroup(int GroupIndex, ResourceItemType ItemType) {
    pickedGroup_ = GroupIndex;
    OnPickGroupAction.Invoke(GroupIndex);
    if (ItemScroller* scroller = itemScroller.get())
        scroller->SetLayout(kCellSize, kCellSpacing, kListPaddingTopBottom, kListPaddingTopBottom, 0, 0);
    handOnItemOffset = kHandOnItemOffset;
    ResetListItem(ItemType);
}

bool ChooseModelSceneScript::IsChoosenItem(int ItemIndex, int ItemIndexForCharacter) {
    (void)ItemIndex;
    // Indexes repeat from kind to kind, so the kind must match too: with garment 2 of Boy_Shirt
    // selected, garment 2 of Boy_Trouser is not marked.
    return lastListItemType == GameDataState::currentSelectedClothesItemType &&
           ItemIndexForCharacter == GameDataState::currentSelectedClothesItemIndex;
}

// Covers the kinds of the current child only, three for the boy and four for the girl. They are
// the same kinds the builder assigns to the tabs, so a change to one list needs the other changed
// as well.
void ChooseModelSceneScript::LoadCacheStateDict() {
    const bool boy = GameDataState::instance && GameDataState::instance->characterType == CharacterType::babyBoy;
    using RT = ResourceItemType;
    if (boy) {
        for (RT kind : {RT::Boy_Shirt, RT::Boy_Suit, RT::Boy_Trouser})
            LoadCacheStateDictForResourceItemType(kind, false);
    } else {
        for (RT kind : {RT::Girl_Dress, RT::Girl_Shirt, RT::Girl_Skirt, RT::Girl_Trouser})
            LoadCacheStateDictForResourceItemType(kind, false);
    }
}

void ChooseModelSceneScript::FinishTutorial() {
    SceneScriptWithItemList::FinishTutorial();
    GuidedFirstVisit::FinishTutorial(SceneType::CHOOSE_MODEL_SCENE);
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance) hub->EnableAllToolType();
}

void ChooseModelSceneScript::ButtonNext() {
    GameLogger::LogButtonGame("Next");
    SoundController::Play(TypeSound::button);
    // The wardrobe shortcut may have set this flag earlier, so the normal way on resets it.
    SetFlagJumpToWardRobeScene(false);
    // A new garment is started: the one left unfinished before is given up.
    SaveAndLoadData::Delete(GameDataState::GarmentInProgressDataName);
    // One change of scene per visit: the measuring scene loads on a later frame.
    if (eng::Button* next = nextButton.get()) next->SetInteractable(false);
    GameLogger::DisplayLoadScene(NameScene::MeasureScene);
    if (GameManager* manager = GameManager::instance) manager->ShowLoadingScene(NameScene::MeasureScene);
}

// Records which way the player left: true for the wardrobe shortcut, false for the next button. It
// only stores the flag; the wardrobe button's own flow settings name its target scene.
void ChooseModelSceneScript::SetFlagJumpToWardRobeScene(bool isShortCutToWardRobe) {
    if (GameDataState* state = GameDataState::instance) state->IsBackToModelScene = isShortCutToWardRobe;
}

} // namespace game
