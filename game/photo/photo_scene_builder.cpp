// The photo studio's layout. The stage is what the main camera draws (and what a photo holds): a camera canvas
// behind everything with the backdrop, the platform and the stickers behind the child; the child and its
// shadow as world objects; the background effects; a camera canvas in front with the stickers in front of
// the child. The controls are on an overlay canvas (never in a photo): the bottom bar with the group tabs on
// its top edge, the list and its page buttons; the capture button on the right, the gallery and home buttons
// in the top-right corner, back in the top-left; the sticker tool bar that slides in from the right edge; the
// photo's preview (shade, frame, accept and cancel) and the gallery overlay over everything.
//
// One canvas unit is 1/108 of a world unit at every screen shape (the camera keeps the 16:9 view whole, the
// canvas the 1920 x 1080 layout), so stage pictures are placed in canvas units from the middle of the view.
#include <algorithm>
#include <string>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_image.h"
#include "game/character/char_scripts.h"
#include "game/character/character_prefabs.h"
#include "game/core/game_data_state.h"
#include "game/core/game_enums.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/items/item_row_view.h"
#include "game/items/item_scroller.h"
#include "game/photo/background_effects.h"
#include "game/photo/item_cell_view_photo_scene.h"
#include "game/photo/photo_buttons.h"
#include "game/photo/photo_gallery_stand_in.h"
#include "game/photo/photo_group_button.h"
#include "game/photo/photo_scene_script.h"
#include "game/photo/photo_sticker.h"
#include "game/photo/take_screenshot_handler.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/hand_pointer.h"
#include "game/ui/popups/quill_ui_popup.h"
#include "game/ui/scene_widgets.h"
#include "game/ui/tool_bar_slider.h"

namespace game {
namespace {

constexpr eng::Color kStageFallback{0.84f, 0.90f, 0.99f, 1};
constexpr int kBackOrder = -100;
constexpr int kShadowOrder = -10;
constexpr int kFrontOrder = 50;
constexpr int kFlashOrder = 1000;
/// The backdrop's pictures are 1920 x 1080; the stage picture covers the canvas at every shape.
constexpr eng::Vec2 kBackdropSize{1920, 1080};

/// The child (as the character controller places it in the studio): feet at y -3.59, scale 0.4.
constexpr float kModelY = -3.59f;
constexpr float kModelScale = 0.4f;
constexpr float kCanvasUnitsPerWorldUnit = 108.0f;
/// The platform under the child (canvas units from the middle; its top face meets the feet).
constexpr eng::Vec2 kStageSize{1000, 260};
constexpr float kStageBelowFeet = 40;
constexpr float kShadowScale = 0.5f;
/// Stickers stay 40 units inside the stage's edges; a new one starts left of the child, at its waist (clear
/// of the bar's tabs at every screen shape).
constexpr float kLimitInset = 40;
constexpr eng::Vec2 kStickerStart{-420, 0};

/// The bottom bar (pivot on its bottom edge; the slider moves it to y -235 to put it away).
constexpr eng::Vec2 kBarSize{1900, 250};
constexpr float kBarMargin = 10;
constexpr eng::Vec4 kBarBorder{64, 64, 64, 64};
constexpr float kListY = 0;
constexpr float kPageButtonX = 892;
constexpr float kPageButtonSize = 100;
constexpr eng::Vec2 kTogglePosition{820, 45};
constexpr eng::Vec2 kToggleSize{120, 80};
/// The hand of the first visit points at the first backdrop cell.
constexpr eng::Vec2 kListHandFingertip{-640, 150};

constexpr float kCornerButtonSize = 150;
constexpr eng::Vec2 kBackInset{120, -120};
constexpr eng::Vec2 kHomeInset{-120, -120};
constexpr eng::Vec2 kGalleryInset{-300, -120};
/// The capture button on the right edge, just right of where the sticker tool bar stops.
constexpr eng::Vec2 kCapturePosition{-115, 40};
constexpr float kCaptureSize = 180;
constexpr eng::Vec2 kCaptureHandFingertip{-60, 70};

/// The sticker tool bar: waits beyond the right edge, slides to x -325 (PhotoSceneScript::kResizeBarShownX).
constexpr eng::Vec2 kToolBarSize{220, 540};
constexpr float kToolBarHiddenX = 240;
constexpr float kToolBarY = 40;
constexpr float kToolButtonSize = 96;
constexpr float kToolColumnX = 52;
constexpr float kToolRowY = 170;

/// The preview: the frame (1040 x 800 with a 920 x 680 window) and its buttons beside it.
constexpr eng::Vec2 kFrameSize{1040, 800};
constexpr eng::Vec2 kPhotoSize{920, 680};
constexpr eng::Vec2 kAcceptPosition{640, -180};
constexpr eng::Vec2 kCancelPosition{-640, -180};
constexpr float kPreviewButtonSize = 170;
constexpr eng::Color kShade{0.12f, 0.08f, 0.16f, 0.6f};

/// A canvas drawn by `camera` among its world objects, at `order`, taking taps (the stickers).
eng::Transform* StageCanvas(eng::Camera* camera, const std::string& name, int order) {
    eng::GameObject* go = eng::GameObject::CreateUI(name);
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->sortingOrder = order;
    go->AddComponent<eng::CanvasScaler>();
    go->AddComponent<eng::GraphicRaycaster>();
    return go->transform();
}

eng::Transform* StretchedLayer(eng::Transform* parent, const std::string& name, float inset = 0) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    go->rectTransform()->StretchToParent();
    go->rectTransform()->SetSizeDelta({-2 * inset, -2 * inset});
    return go->transform();
}

/// The backdrop picture, covering the canvas of this screen (cut at the sides or at the top and bottom).
eng::UIImage* BuildBackdrop(eng::Transform* back) {
    const eng::Vec2 canvas = eng::CanvasScaler::ReferenceCanvasSize(std::max(1, eng::Input::screenWidth()),
                                                                    std::max(1, eng::Input::screenHeight()));
    const float cover = std::max(canvas.x / kBackdropSize.x, canvas.y / kBackdropSize.y);
    return widgets::AddImage(back, "Backdrop", "Scenes/Photo/Backdrop", {}, kBackdropSize * cover, kStageFallback);
}

/// The scene's own model, for a studio opened without the character controller's child.
eng::SkeletonAnimation* BuildOwnModel() {
    if (CharScripts::instance && CharScripts::instance->GetSkeletonAnimation()) return nullptr;
    RegisterCharacterPrefabs();
    eng::GameObject* model = eng::Prefabs::Instantiate(kCharGirlPrefab, nullptr);
    if (!model) return nullptr;
    model->name = "StudioModel";
    model->transform()->SetLocalPosition({0, kModelY, 0});
    model->transform()->SetLocalScale({kModelScale, kModelScale, 1});
    auto* anim = model->GetComponent<eng::SkeletonAnimation>();
    if (!anim || !anim->valid()) return anim;
    anim->skeleton()->SetSkin("girl1");
    anim->skeleton()->SetSlotsToSetupPose();
    anim->state()->SetAnimation(0, "idle", true);
    return anim;
}

void BuildStage(eng::Camera* camera, PhotoSceneScript* script) {
    eng::Transform* back = StageCanvas(camera, "StageBack", kBackOrder);
    script->background = BuildBackdrop(back);
    const float feet = kModelY * kCanvasUnitsPerWorldUnit;
    widgets::AddImage(back, "Stage", "Scenes/Photo/Stage", {0, feet - kStageBelowFeet}, kStageSize, kStageFallback);
    // The effects play over the backdrop, under the stickers behind the child; object k shows effect k + 1.
    eng::Transform* effects = StretchedLayer(back, "BackgroundEffects");
    for (BackgroundEffectEnum kind : AllBackgroundEffects())
        script->effectBg.emplace_back(BuildBackgroundEffect(effects, kind));
    script->behindLayer = StretchedLayer(back, "BehindLayer");
    script->limit = StretchedLayer(back, "StickerLimit", kLimitInset)->gameObject()->rectTransform();

    eng::GameObject* shadow = eng::GameObject::Create("StageShadow");
    shadow->transform()->SetLocalPosition({0, kModelY, 0});
    shadow->transform()->SetLocalScale({kShadowScale, kShadowScale, 1});
    auto* renderer = shadow->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = widgets::LoadSpriteOrNull("Scenes/Photo/Shadow");
    renderer->sortingOrder = kShadowOrder;
    script->character = BuildOwnModel();

    eng::Transform* front = StageCanvas(camera, "StageFront", kFrontOrder);
    script->overLayer = StretchedLayer(front, "OverLayer");

    script->sticker_pref = [](eng::Transform* layer) -> PhotoSticker* {
        eng::GameObject* go = eng::GameObject::CreateUI("Sticker", layer);
        go->rectTransform()->SetAnchoredPosition(kStickerStart);
        auto* image = go->AddComponent<eng::UIImage>();
        image->SetRaycastTarget(true);
        return go->AddComponent<PhotoSticker>();
    };
    script->flashTemplate = [] {
        eng::GameObject* go = eng::GameObject::Create("Flash");
        auto* flash = go->AddComponent<eng::SpriteRenderer>();
        flash->sprite = widgets::LoadSpriteOrNull("Scenes/Photo/Flash");
        flash->sortingOrder = kFlashOrder;
        return go;
    };
}

eng::Button* AddButton(eng::Transform* parent, const std::string& name, const std::string& sprite, eng::Vec2 position,
                       float size, eng::Vec2 anchor = {0.5f, 0.5f}) {
    eng::UIImage* image = widgets::AddImage(parent, name, sprite, position, {size, size}, widgets::kWhite, anchor);
    image->SetRaycastTarget(true);
    return image->gameObject()->AddComponent<eng::Button>();
}

/// The horizontal list in the bar, one cell per column.
void BuildList(eng::Transform* bar, PhotoSceneScript* script) {
    eng::GameObject* go = eng::GameObject::CreateUI("ItemList", bar);
    eng::RectTransform* rt = go->rectTransform();
    rt->SetAnchoredPosition({0, kListY});
    rt->SetSizeDelta(PhotoSceneScript::GroupLayouts().front().listSize);
    auto* catcher = go->AddComponent<eng::UIImage>(); // a drag between cells still moves the list
    catcher->SetColor({1, 1, 1, 0});
    auto* list = go->AddComponent<eng::ScrollList>();
    list->direction = eng::ScrollListDirection::Horizontal;
    auto* scroller = go->AddComponent<ItemScroller>();
    scroller->listMemberScroller = list;
    scroller->popupController = script;
    scroller->itemInventoryCellView = [](eng::Transform* parent) {
        return ItemRowView::Build(parent, 1, ItemCellView_PhotoScene::Build);
    };
    script->itemScroller = scroller;
    script->itemCellPerRow = 1;
    script->listRect = rt;

    eng::Button* back = AddButton(bar, "ListBack", "UI/Icons/ScrollBack", {-kPageButtonX, kListY}, kPageButtonSize);
    eng::Button* next = AddButton(bar, "ListNext", "UI/Icons/ScrollForward", {kPageButtonX, kListY}, kPageButtonSize);
    back->onClick.Subscribe(scroller, [scroller] { scroller->DragBack(); });
    next->onClick.Subscribe(scroller, [scroller] { scroller->DragForward(); });
    script->backButton = back->gameObject();
    script->nextButton = next->gameObject();
}

eng::GameObject* BuildBar(eng::Transform* root, PhotoSceneScript* script) {
    eng::UIImage* bar =
        widgets::AddImage(root, "ItemBar", "Scenes/Photo/Bar", {}, kBarSize, widgets::kCream, {0.5f, 0});
    // The bar runs along the whole bottom edge (wider screens stretch its middle); its pieces stay centred.
    bar->rectTransform()->SetAnchors({0, 0}, {1, 0});
    bar->rectTransform()->SetPivot({0.5f, 0});
    bar->rectTransform()->SetSizeDelta({-kBarMargin * 2, kBarSize.y});
    bar->rectTransform()->SetAnchoredPosition({0, 0});
    bar->SetType(eng::UIImage::Type::Sliced);
    bar->SetBorder(kBarBorder);
    bar->SetRaycastTarget(true); // the bar takes the taps that miss its cells
    eng::Transform* inside = StretchedLayer(bar->transform(), "BarInside");
    BuildList(inside, script);
    for (int i = 0; i < PhotoGroupButton::kGroupCount; ++i)
        script->groupButtons.emplace_back(PhotoGroupButton::Build(bar->transform(), script, i));

    eng::Button* toggle = AddButton(bar->transform(), "BarToggle", "Scenes/Photo/BarToggle", {}, 0, {0.5f, 1});
    toggle->gameObject()->rectTransform()->SetAnchoredPosition(kTogglePosition);
    toggle->gameObject()->rectTransform()->SetSizeDelta(kToggleSize);
    widgets::AddImage(toggle->transform(), "Arrow", "Scenes/Photo/BarArrow", {}, {56, 40});
    auto* slider = bar->gameObject()->AddComponent<ToolBarSlider>();
    slider->but_Show_Hide = toggle;
    script->groupToggleButton = slider;

    eng::Transform* hand = HandPointer::Create(bar->transform(), "ListHand", kListHandFingertip);
    script->handOnItem = hand->gameObject();
    return bar->gameObject();
}

/// The sticker tool bar: a popup whose panel waits beyond the right edge.
void BuildToolBar(eng::Transform* root, PhotoSceneScript* script) {
    eng::GameObject* holder = eng::GameObject::CreateUI("ResizeBar", root);
    holder->rectTransform()->StretchToParent();
    eng::UIImage* panel = widgets::AddImage(holder->transform(), "ResizeBarPanel", "Scenes/Photo/ToolBar",
                                            {kToolBarHiddenX, kToolBarY}, kToolBarSize, widgets::kCream, {1, 0.5f});
    panel->SetRaycastTarget(true);
    auto* popup = holder->AddComponent<Quill_UIPopup>();
    popup->popupTransform = panel->transform();
    script->ResizeBar = popup;
    script->resizeBarHiddenX = kToolBarHiddenX;

    struct Tool {
        const char* name;
        const char* art;
        eng::Vec2 at;
        void (PhotoSceneScript::*act)();
    };
    const Tool tools[] = {
        {"ScaleUpItem", "Scenes/Photo/Tool_ScaleUp", {-kToolColumnX, kToolRowY}, &PhotoSceneScript::ScaleUpItem},
        {"ScaleDownItem", "Scenes/Photo/Tool_ScaleDown", {kToolColumnX, kToolRowY}, &PhotoSceneScript::ScaleDownItem},
        {"Rotate_left", "Scenes/Photo/Tool_RotateLeft", {-kToolColumnX, 0}, nullptr},
        {"Rotate_Right", "Scenes/Photo/Tool_RotateRight", {kToolColumnX, 0}, nullptr},
        {"LayerItem", "Scenes/Photo/Tool_Layer", {-kToolColumnX, -kToolRowY}, &PhotoSceneScript::LayerItem},
        {"Delete", "Scenes/Photo/Tool_Delete", {kToolColumnX, -kToolRowY}, &PhotoSceneScript::DeleteStickerItem},
    };
    eng::Ref<PhotoSceneScript> studio(script);
    for (const Tool& tool : tools) {
        eng::Button* button = AddButton(panel->transform(), tool.name, tool.art, tool.at, kToolButtonSize);
        const std::string name = tool.name;
        auto act = tool.act;
        button->onClick.Subscribe(script, [studio, act, name] {
            PhotoSceneScript* s = studio.get();
            if (!s) return;
            if (act)
                (s->*act)();
            else
                s->RotateItem(name == "Rotate_left" ? 10.0f : -10.0f);
        });
    }
    holder->SetActive(false);
}

/// The preview: the shade, and the frame with the photo and the two buttons.
void BuildPreview(eng::Transform* root, PhotoSceneScript* script) {
    eng::UIImage* shade = widgets::AddImage(root, "PhotoShade", "", {}, {}, kShade);
    shade->rectTransform()->StretchToParent();
    shade->SetColor(kShade);
    // The shade takes every tap that misses the preview's buttons, so nothing under it can be pressed.
    shade->SetRaycastTarget(true);
    shade->gameObject()->AddComponent<eng::Button>()->transition = eng::SelectableTransition::None;
    script->imgShadow = shade->gameObject();

    eng::UIImage* frame =
        widgets::AddImage(root, "PreviewFrame", "Scenes/Photo/PreviewFrame", {}, kFrameSize, widgets::kCream);
    script->khung = frame->rectTransform();
    eng::UIImage* photo = widgets::AddImage(frame->transform(), "PreviewPhoto", "", {}, kPhotoSize, widgets::kWhite);
    photo->transform()->SetAsFirstSibling();
    script->baseSprite = photo;
    frame->transform()->SetLocalScale({0, 0, 1});
    frame->gameObject()->SetActive(false); // until a photo is taken
    eng::Ref<PhotoSceneScript> studio(script);
    auto* accept = static_cast<AcceptPhoto*>(widgets::AddFlowButton(
        frame->transform(), "AceptCapture", "Scenes/Photo/Accept", kAcceptPosition, kPreviewButtonSize, {0.5f, 0.5f},
        {0.45f, 0.78f, 0.40f, 1}, "", [](eng::GameObject* go) { return go->AddComponent<AcceptPhoto>(); }));
    accept->studio = studio;
    auto* cancel = static_cast<CancelPhoto*>(widgets::AddFlowButton(
        frame->transform(), "CancelCapture", "Scenes/Photo/Cancel", kCancelPosition, kPreviewButtonSize, {0.5f, 0.5f},
        {0.92f, 0.45f, 0.45f, 1}, "", [](eng::GameObject* go) { return go->AddComponent<CancelPhoto>(); }));
    cancel->studio = studio;
}

void BuildCornerButtons(eng::Transform* root, PhotoSceneScript* script, eng::GameObject* bar) {
    FlowMenuButton* back =
        widgets::AddFlowButton(root, "BackToWardRobe", "UI/Icons/Back", kBackInset, kCornerButtonSize, {0, 1});
    back->UseChangeScene = true;
    back->targetScene = NameScene::WardRobeScene;
    FlowMenuButton* home = widgets::AddFlowButton(root, "Home", "UI/Icons/Home", kHomeInset, kCornerButtonSize, {1, 1});
    home->UseChangeScene = true;
    home->targetScene = NameScene::HomeScene;
    eng::Button* gallery =
        AddButton(root, "GalleryButton", "UI/Icons/Gallery", kGalleryInset, kCornerButtonSize, {1, 1});
    eng::Ref<PhotoSceneScript> studio(script);
    gallery->onClick.Subscribe(script, [studio] {
        if (PhotoSceneScript* s = studio.get()) s->BtnGallery();
    });
    script->galleryButton = gallery;

    auto* capture = static_cast<CapturePhoto*>(widgets::AddFlowButton(
        root, "CapturePhoto", "Scenes/Photo/Capture", kCapturePosition, kCaptureSize, {1, 0.5f},
        {0.30f, 0.62f, 0.92f, 1}, "", [](eng::GameObject* go) { return go->AddComponent<CapturePhoto>(); }));
    capture->studio = studio;
    // Guided only where the button hub runs the guided visit (a studio opened on its own takes photos).
    capture->UseOnTutorial = QuillButtonFlowController::instance != nullptr;
    capture->unlockStep = ToolEnum::Tool_Gallery; // the photo is taken: the gallery is next
    eng::Transform* hand = HandPointer::Create(capture->transform(), "CaptureHand", kCaptureHandFingertip);
    capture->tutorialHand = hand->gameObject();
    script->toolObjects = {bar, back->gameObject(), home->gameObject(), capture->gameObject()};
}

} // namespace

void BuildPhotoScene(eng::Scene&) {
    eng::Camera* camera = widgets::AddMainCamera(kStageFallback);
    camera->gameObject()->AddComponent<TakeScreenshotHandler>();
    auto* script = eng::GameObject::Create("PhotoSceneScript")->AddComponent<PhotoSceneScript>();
    script->inputCamera = camera;
    BuildStage(camera, script);

    eng::GameObject* canvas = widgets::CreateCanvas("Canvas");
    eng::Transform* root = canvas->transform();
    eng::GameObject* bar = BuildBar(root, script);
    BuildCornerButtons(root, script, bar);
    BuildToolBar(root, script);
    BuildPreview(root, script);
    script->objGalleryPopup = BuildPhotoGalleryStandIn(root);
}

} // namespace game
