// The layout of "list-test": the backdrop of the choose-model room, a card on the left with the picked item,
// three kind tabs over it, an "Open list" button under it, and the item-list panel sliding in on the right.
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"
#include "game/core/item_used_times_log.h"
#include "game/core/keep_across_scenes.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/items/item_asset_manager.h"
#include "game/items/item_list_panel.h"
#include "game/items/list_test_scene_script.h"
#include "game/ui/popups/error_popup_game_manager.h"
#include "game/ui/popups/popup_builders.h"
#include "game/ui/popups/ui_kit.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr const char* kBackdrop = "Scenes/ChooseModel/Backdrop";
constexpr eng::Color kBackdropFallback{0.80f, 0.92f, 0.93f, 1};
// Applies to the overlay canvas alone; the scene's own canvas is created without an explicit
// order.
constexpr int kOverlayOrder = 100;

// The card with the picked item.
constexpr eng::Vec2 kCardPosition{-480, -60};
constexpr eng::Vec2 kCardSize{700, 680};
constexpr eng::Vec4 kCardBorder{64, 64, 64, 64};
constexpr float kPreviewSize = 380;
constexpr float kPreviewY = 40;
constexpr eng::Vec2 kPreviewFrameSize{430, 430};
constexpr eng::Vec4 kPreviewFrameBorder{48, 48, 48, 48};
constexpr float kPickedNameY = -222;
constexpr float kPickedUsesY = -278;

// The tabs over the card and the button under it.
constexpr eng::Vec2 kTabSize{170, 120};
constexpr float kTabY = 440;
// A step of 176 against a tab width of 170 leaves a gap of 6 between neighbouring tabs.
constexpr float kTabStep = 176;
constexpr eng::Vec2 kOpenListPosition{-480, -470};
constexpr eng::Vec2 kOpenListSize{400, 104};

// The list panel: hidden below the screen, shown on the right.
constexpr eng::Vec2 kPanelSize{800, 940};
// The script is handed only a shown y, -40 against -1120 here, so the x of 500 has to suit both
// the hidden and the shown panel.
constexpr eng::Vec2 kPanelHidden{500, -1120};
constexpr float kPanelShownY = -40;

constexpr float kIndicatorSize = 128;
constexpr eng::Color kIndicatorDim{0, 0, 0, 0.25f};

} // namespace

// Each service is tested on its own, so a run that has some of them gets just the others, gathered
// under a new root object. The early return keeps a repeat build from leaving another empty root
// behind.
void EnsureListTestServices() {
    if (GameDataState::instance && GameManager::instance && QuillButtonFlowController::instance &&
        SoundController::instance && ItemAssetManager::instance)
        return;
    eng::Transform* services = eng::GameObject::Create("ListTestServices")->transform();
    if (!GameDataState::instance) eng::GameObject::Create("GameDataState", services)->AddComponent<GameDataState>();
    // The overlay with its indicator and error popup is made only together with a new manager,
    // because it exists to fill that manager's two fields.
    if (!GameManager::instance) {
        auto* manager = eng::GameObject::Create("GameManager", services)->AddComponent<GameManager>();
        eng::GameObject* overlay = widgets::CreateCanvas("ListTestOverlay", kOverlayOrder);
        // The manager keeps pointers into this canvas, which is not a child of the services root,
        // so the canvas has to outlast a scene load by itself.
        overlay->AddComponent<KeepAcrossScenes>();
        eng::UIImage* indicator =
            widgets::AddImage(overlay->transform(), "LoadingIndicator", "UI/Shadow", {}, {}, kIndicatorDim);
        indicator->SetColor(kIndicatorDim);
        indicator->rectTransform()->StretchToParent();
        eng::UIImage* spinner = widgets::AddImage(indicator->transform(), "IndicatorSpinner", "UI/LoadingIndicator", {},
                                                  {kIndicatorSize, kIndicatorSize});
        // A full turn ends at the angle where it began, so each restart joins without a jump, and
        // linear easing keeps the speed even across the join. The loop count of -1 repeats it
        // without end.
        eng::Tweens::LocalRotate(spinner->transform(), -360, 1.2f)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::Restart);
        indicator->gameObject()->SetActive(false);
        manager->loadingPanel = indicator->gameObject();
        manager->errorPopup = BuildErrorPopup(overlay->transform());
    }
    if (!QuillButtonFlowController::instance)
        eng::GameObject::Create("QuillButtonFlowController", services)->AddComponent<QuillButtonFlowController>();
    if (!SoundController::instance) CreateSoundController(eng::GameObject::Create("SoundController", services));
    if (!ItemAssetManager::instance)
        eng::GameObject::Create("ItemAssetManager", services)->AddComponent<ItemAssetManager>();
    // The log is a static tested apart from the instances, so one that is already loaded is kept.
    // The card's use count is read from it.
    if (!GameDataState::itemUsedTimes) ItemUsedTimesLog::LoadIntoGameState();
}

// The script object is created before the widgets because they are stored in its fields and their
// handlers capture it. The panel builder takes the script as well, so it also has to come after
// it.
void BuildListTestScene(eng::Scene&) {
    EnsureListTestServices();

    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    // The same colour as the backdrop's fallback, so whatever the backdrop leaves uncovered
    // matches it.
    cameraObject->AddComponent<eng::Camera>()->backgroundColor = kBackdropFallback;

    eng::GameObject* canvasObject = widgets::CreateCanvas("Canvas");
    eng::Transform* canvas = canvasObject->transform();
    widgets::AddBackdrop(canvas, kBackdrop, kBackdropFallback);

    auto* script = eng::GameObject::Create("ListTestSceneScript")->AddComponent<ListTestSceneScript>();
    script->textureNoneSprite = eng::Resources::LoadSprite("Items/None");
    script->emptyPreview = script->textureNoneSprite;
    script->tabActiveSprite = eng::Resources::LoadSprite("UI/TabActive");
    script->tabInactiveSprite = eng::Resources::LoadSprite("UI/TabInactive");

    // The card: a panel with a ribbon, the picked item on a cell backdrop, its name and uses.
    eng::UIImage* card =
        ui::Picture(canvas, "PickedCard", "UI/Panel", kCardPosition, kCardSize, eng::Color::White(), kCardBorder);
    // The card, its frame and the preview are for display only; with raycasts off they don't catch
    // taps.
    card->SetRaycastTarget(false);
    ui::Header(card->transform(), kCardSize.y, kCardSize.x * 0.7f, "Your pick");
    eng::UIImage* frame = ui::Picture(card->transform(), "PreviewFrame", "UI/CellUnselected", {0, kPreviewY},
                                      kPreviewFrameSize, eng::Color::White(), kPreviewFrameBorder);
    frame->SetRaycastTarget(false);
    // A square of 380 inside the 430 frame leaves 25 free on each side for the frame's border.
    eng::UIImage* preview = ui::Picture(frame->transform(), "Preview", "Items/None", {}, {kPreviewSize, kPreviewSize});
    preview->SetPreserveAspect(true);
    preview->SetRaycastTarget(false);
    script->preview = preview;
    script->pickedName =
        ui::Label(card->transform(), "PickedName", "Pick an item", 60, {0, kPickedNameY}, {kCardSize.x - 80, 80});
    script->pickedUses = ui::Label(card->transform(), "PickedUses", "", 40, {0, kPickedUsesY}, {kCardSize.x - 80, 60},
                                   ui::kInk.WithAlpha(0.7f));

    // The kind tabs.
    const float firstTabX = kCardPosition.x - kTabStep * float(script->kinds.size() - 1) * 0.5f;
    for (size_t i = 0; i < script->kinds.size(); ++i) {
        const ResourceItemType kind = script->kinds[i];
        const std::string name = "Tab" + std::string(ResourceItemTypeName(kind));
        eng::UIImage* tab =
            ui::Picture(canvas, name, "UI/TabInactive", {firstTabX + kTabStep * float(i), kTabY}, kTabSize);
        // Without its picture the tab gets a plain colour so that it can still be told from the
        // backdrop.
        if (!tab->sprite()) tab->SetColor(ui::kSun);
        ui::Label(tab->transform(), "Label", ListTestSceneScript::KindTitle(kind), 32, {0, 2}, kTabSize, ui::kInk);
        auto* button = tab->gameObject()->AddComponent<eng::Button>();
        // The handler tests this reference before using it, so a tap that comes when the script is
        // gone does nothing. The kind is captured by value, which gives each tab its own.
        eng::Ref<ListTestSceneScript> target(script);
        button->onClick.Subscribe(script, [target, kind] {
            if (target) target->ShowKind(kind);
        });
        // ShowKind pairs tabs with kinds by index, so every kind has to add exactly one tab, in
        // the same order.
        script->tabs.emplace_back(tab);
    }
    eng::Button* open = ui::TextButton(canvas, "OpenList", "Open list", kOpenListPosition, kOpenListSize);
    eng::Ref<ListTestSceneScript> target(script);
    // The kind is read at the tap rather than captured here, so the button follows whatever
    // lastListItemType holds by then.
    open->onClick.Subscribe(script, [target] {
        if (target) target->ClickButtonMenuItem(target->lastListItemType);
    });

    ItemListPanelOptions options;
    // Matches the kind that Start opens, so the title is right from the beginning.
    options.title = ListTestSceneScript::KindTitle(script->kinds.front());
    options.panelSize = kPanelSize;
    options.hiddenPosition = kPanelHidden;
    ItemListPanel panel = BuildItemListPanel(canvas, script, options);
    script->panelShownY = kPanelShownY;
    // One panel serves all the kinds; ShowKind rewrites both texts through these, and they must
    // change together or the shadow would show another word.
    script->panelTitle = panel.title;
    script->panelTitleShadow = panel.titleShadow;
}

void RegisterListTestScene() {
    eng::SceneManager::Register(ListTestSceneScript::kSceneName, BuildListTestScene);
}

} // namespace game
