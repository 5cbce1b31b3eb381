// The pattern scene's layout. The work table is the main camera's backdrop; the garment canvas (ClothesMask)
// is a camera canvas of its own that outlives the scene, made here only when no canvas lives yet; the UI
// canvas holds, left of the garment, the frame's tool buttons, and right of it the tabs, the item list, undo,
// accept and the next button. Every number below is in canvas units of the 1920-wide UI canvas; the shortest
// canvas (21:9, 823 high) is the one the vertical numbers are made for.
#include <array>
#include <string>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_enums.h"
#include "game/items/item_list_panel.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/scene_widgets.h"
#include "game/workshop/clothes_mask.h"
#include "game/workshop/pattern_interact_controller.h"
#include "game/workshop/pattern_scene_parts.h"
#include "game/workshop/pattern_scene_script.h"

namespace game {
namespace {

// Serves twice: as the main camera's colour and as the colour handed to the backdrop, so the table
// looks the same whether or not a picture is found.
constexpr eng::Color kTableFallback{0.96f, 0.88f, 0.80f, 1};
constexpr eng::Color kFrameColor{0.93f, 0.42f, 0.60f, 1};
constexpr eng::Color kHandleColor{1, 1, 1, 1};
// Lower than kGarmentOrder, so the table lies behind the garment canvas, which draws through the
// same camera.
constexpr int kBackdropOrder = -100;
constexpr int kGarmentOrder = 0;

/// The frame: its outline, handles (discs) and the sizes they are drawn at.
constexpr float kOutlineThinning = 2.5f;
constexpr float kCornerHandleSize = 64;
constexpr float kEdgeHandleSize = 52;
constexpr const char* kCornerPicture = "Scenes/Pattern/CornerHandle";
constexpr const char* kEdgePicture = "Scenes/Pattern/EdgeHandle";
/// Zoom limits of the tiles.
constexpr float kMinTileScale = 0.5f;
constexpr float kMaxTileScale = 2.0f;

/// Tool buttons: a column at the left edge.
constexpr float kToolSize = 112;
// Measured from the left edge of the UI canvas, as the tool buttons are anchored at {0, 0.5}.
constexpr float kToolColumnX = 95;
// Height of the first button above mid-screen. With kToolStep the five buttons stand at 180, 55,
// -70, -195 and -320. With centred pivots the last one reaches down to -376, still inside half of
// the shortest canvas (823 / 2 = 411.5). A sixth at -445 would fall outside it.
constexpr float kToolTopY = 180;
constexpr float kToolStep = 125;
/// The right side: the list panel, the tabs above it, the bottom row under it.
constexpr eng::Vec2 kPanelSize{640, 540};
// Offset from the middle of the right edge, where BuildList anchors the panel's parent. Negative x
// therefore goes left into the screen.
constexpr eng::Vec2 kPanelPosition{-360, -10};
constexpr float kTabY = 330;
// With kTabStep the four tabs stand at -590, -440, -290 and -140 from the right edge. A fifth
// would land at +10, past that edge.
constexpr float kFirstTabX = -590;
constexpr float kTabStep = 150;
// How much higher the chosen tab stands than the others: 340 against 330.
constexpr float kTabRise = 10;
constexpr float kTabScale = 0.7f;
constexpr float kTabIconSize = 110;
constexpr float kRowY = -340;
constexpr float kRowButton = 120;
constexpr float kUndoX = -600, kAcceptX = -450, kNextX = -150;
/// The trash bin right of the frame's top-right corner, clear of its handle.
constexpr float kTrashSize = 110;
// Relative to the frame's top-right corner. Half the bin is 55 and half a corner handle 32, so
// when both canvases scale alike, 105 - 55 - 32 leaves 18 units between them. Recheck this sum
// when changing kTrashSize or kCornerHandleSize.
constexpr eng::Vec2 kTrashOffset{105, -20};

// One tab of the item list: the kind of item it asks the scene for, its object name (also what a
// tap logs), its icon's resource path, and the heading the list shows for it.
struct TabInfo {
    ResourceItemType kind;
    const char* name;
    const char* icon;
    const char* title;
};
// The position in this table is the group index: BuildTabs numbers the tabs by it and BuildList
// stores the titles in the same order. Entry 0 is the group opened at start and gives the list its
// first title, so reordering the rows also changes what opens first.
constexpr std::array<TabInfo, 4> kTabs = {{
    {ResourceItemType::ClothesMaterial, "Tab_Material", "Scenes/Pattern/Tab_Material", "Cloth"},
    {ResourceItemType::ClothesColor, "Tab_Color", "Scenes/Pattern/Tab_Color", "Colours"},
    {ResourceItemType::ClothesTexture, "Tab_Texture", "Scenes/Pattern/Tab_Texture", "Textures"},
    {ResourceItemType::Pattern, "Tab_Pattern", "Scenes/Pattern/Tab_Pattern", "Patterns"},
}};

/// The frame's handles: corners (0,0) (1,0) (0,1) (1,1), then edge middles left, right, bottom, top.
constexpr std::array<eng::Vec2, 4> kCorners = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
// The order carries meaning: the two ends of one axis sit next to each other, so BuildFrame finds
// a partner by flipping the lowest bit of the index, and the first two are the ones that stretch
// the width.
constexpr std::array<eng::Vec2, 4> kEdges = {{{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0.5f, 1}}};

// Raycasts are off so that garment layers, previews and handles don't catch pointer events. The
// frame finds what was pressed from screen pixels instead.
eng::UIImage* AddCanvasImage(eng::Transform* parent, const std::string& name) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    auto* image = go->AddComponent<eng::UIImage>();
    image->SetRaycastTarget(false);
    return image;
}

// Starts inactive, so it stays out of the picture until something switches it on.
eng::RawImage* AddFinishImage(eng::Transform* parent, const std::string& name) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    auto* image = go->AddComponent<eng::RawImage>();
    image->SetRaycastTarget(false);
    go->SetActive(false);
    return image;
}

// An empty object that groups the pieces of one layer. Its sibling index fixes the layer's depth
// on the garment.
eng::Transform* AddContainer(eng::Transform* parent, const std::string& name) {
    return eng::GameObject::CreateUI(name, parent)->transform();
}

// The PatternImage sits on the same object as the image it drives, and takes its target size from
// `frame`, which is the preview's parent.
PatternImage* BuildPreview(eng::Transform* frame, const std::string& name) {
    eng::UIImage* image = AddCanvasImage(frame, name);
    image->SetType(eng::UIImage::Type::Tiled);
    auto* preview = image->gameObject()->AddComponent<PatternImage>();
    preview->selfImage = image;
    preview->frame = frame->gameObject()->rectTransform();
    preview->minScale = kMinTileScale;
    preview->maxScale = kMaxTileScale;
    return preview;
}

// Builds one handle and returns its rectangle, which the controller uses as the handle's identity
// in its partner tables. `at` is a normalised point of the frame, such as {1, 0.5} for the middle
// of the right edge.
eng::RectTransform* BuildHandle(eng::Transform* frame, const std::string& name, eng::Vec2 at, float size,
                                const char* picture) {
    eng::UIImage* handle = AddCanvasImage(frame, name);
    eng::RectTransform* rt = handle->rectTransform();
    // Both anchors at one point pin the handle to its corner or edge while the frame is stretched,
    // and keep its own size fixed at `size`.
    rt->SetAnchors(at, at);
    rt->SetSizeDelta({size, size});
    if (auto art = widgets::LoadSpriteOrNull(picture)) {
        handle->SetSprite(art);
        return rt;
    }
    // Without the art: a frame-coloured disc with a white dot.
    handle->SetSprite(widgets::DiscSprite());
    handle->SetColor(kFrameColor);
    eng::UIImage* inner = AddCanvasImage(handle->transform(), "Dot");
    inner->SetSprite(widgets::DiscSprite());
    inner->SetColor(kHandleColor);
    // The dot covers 55% of the disc: 35.2 units on a corner handle of 64, 28.6 on an edge handle
    // of 52.
    inner->rectTransform()->SetSizeDelta({size * 0.55f, size * 0.55f});
    return rt;
}

// Builds the frame from back to front: previews first, then the outline, then the handles, so the
// tiles never cover the parts the player grabs. Sibling order is draw order here, so insert new
// parts with that in mind.
PatternInteractController* BuildFrame(eng::Transform* canvas) {
    eng::GameObject* go = eng::GameObject::CreateUI("PatternFrame", canvas);
    auto* frame = go->AddComponent<PatternInteractController>();
    frame->selfRectTransform = go->rectTransform();
    frame->patternImage_Body = BuildPreview(go->transform(), "Preview_Body");
    frame->patternImage_Hand = BuildPreview(go->transform(), "Preview_Hand");
    eng::UIImage* outline = AddCanvasImage(go->transform(), "Outline");
    outline->SetSprite(widgets::LoadSpriteOrNull("UI/Panel"));
    outline->SetType(eng::UIImage::Type::Sliced);
    outline->SetBorder({40, 40, 40, 40});
    // The outline lies above the previews; a filled centre would hide the tiles.
    outline->SetFillCenter(false);
    outline->SetPixelsPerUnitMultiplier(kOutlineThinning);
    outline->SetColor(kFrameColor);
    outline->rectTransform()->StretchToParent();

    // All handles are made before the partner tables are filled, because an entry can point
    // forward: corner 0 needs corner 3.
    std::array<eng::RectTransform*, 4> corners{}, edges{};
    // The names follow the order of kCorners and kEdges; change them together.
    const char* cornerNames[] = {"Handle_BottomLeft", "Handle_BottomRight", "Handle_TopLeft", "Handle_TopRight"};
    const char* edgeNames[] = {"Handle_Left", "Handle_Right", "Handle_Bottom", "Handle_Top"};
    for (size_t i = 0; i < 4; ++i) {
        corners[i] = BuildHandle(go->transform(), cornerNames[i], kCorners[i], kCornerHandleSize, kCornerPicture);
        edges[i] = BuildHandle(go->transform(), edgeNames[i], kEdges[i], kEdgeHandleSize, kEdgePicture);
    }
    // Corner i's opposite is 3 - i; turned inside out across x it becomes i ^ 1, across y i ^ 2.
    for (size_t i = 0; i < 4; ++i)
        frame->vertexDict.push_back({corners[i], {corners[3 - i], corners[i ^ 1], corners[i ^ 2]}});
    // Flipping the lowest bit pairs left with right (0 and 1) and bottom with top (2 and 3).
    // Indices 0 and 1 get IsHorizontal = true.
    for (size_t i = 0; i < 4; ++i)
        frame->middleEdgeDict.push_back({edges[i], {edges[i ^ 1], i < 2}});
    // Hidden until a piece is opened, and the trash bin stays hidden with it.
    go->SetActive(false);
    return frame;
}

/// The garment canvas, made only when none lives (a second one would destroy itself at once anyway). Returns
/// the living canvas or the one just made (whose Awake, and so `instance`, comes only when the scene starts).
ClothesMask* BuildClothesMask(eng::Camera* camera) {
    // A living canvas is returned before anything is built, so `camera` and the layout below
    // matter only when the canvas is first made.
    if (ClothesMask::instance) return ClothesMask::instance;
    eng::GameObject* root = eng::GameObject::CreateUI("ClothesMaskCanvas");
    auto* canvas = root->AddComponent<eng::Canvas>();
    canvas->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->sortingOrder = kGarmentOrder;
    root->AddComponent<eng::CanvasScaler>();

    eng::GameObject* go = eng::GameObject::CreateUI("ClothesMask", root->transform());
    go->rectTransform()->SetAnchoredPosition(ClothesMask::kEditPosition);
    eng::Transform* t = go->transform();
    // The children added from here on are the garment's layers from back to front: garment,
    // material, textures, patterns, decorations, shadows, finish images, and the frame last.
    // Moving one of these calls changes what covers what.
    auto* mask = go->AddComponent<ClothesMask>();
    mask->layoutArea = AddContainer(t, "LayoutArea")->gameObject()->rectTransform();
    mask->selfImage_Body = AddCanvasImage(t, "Garment_Body");
    mask->selfImage_LeftHand = AddCanvasImage(t, "Garment_LeftHand");
    mask->selfImage_RightHand = AddCanvasImage(t, "Garment_RightHand");
    for (auto [field, name] : {std::pair{&mask->materialImage_Body, "Material_Body"},
                               std::pair{&mask->materialImage_Hand, "Material_Hand"}}) {
        eng::UIImage* image = AddCanvasImage(t, name);
        image->SetType(eng::UIImage::Type::Tiled);
        // Alpha 0 keeps the material layers invisible until a colour with some alpha is set on
        // them.
        image->SetColor({1, 1, 1, 0});
        *field = image;
    }
    mask->textureContainer = AddContainer(t, "TextureContainer");
    mask->patternContainer = AddContainer(t, "PatternContainer");
    mask->decorateContainer = AddContainer(t, "DecorateContainer");
    // A faint shade laid over garment, material and placed pieces alike, which is why these images
    // are created after the containers.
    constexpr eng::Color kShade{1, 1, 1, 0.22f};
    for (auto [field, name] : {std::pair{&mask->shadowLayerImage_Body, "Shadow_Body"},
                               std::pair{&mask->shadowLayerImage_LeftHand, "Shadow_LeftHand"},
                               std::pair{&mask->shadowLayerImage_RightHand, "Shadow_RightHand"}}) {
        eng::UIImage* image = AddCanvasImage(t, name);
        image->SetColor(kShade);
        *field = image;
    }
    mask->leftHandImage_Finish = AddFinishImage(t, "Finish_LeftHand");
    mask->rightHandImage_Finish = AddFinishImage(t, "Finish_RightHand");
    mask->bodyImage_Finish = AddFinishImage(t, "Finish_Body");
    PatternInteractController* frame = BuildFrame(t);
    mask->patternInteractController = frame;
    // Colours and textures go in under the patterns: the frame stands above the layer it places into.
    const int textureDepth = mask->textureContainer->GetSiblingIndex();
    // Both depths are read while the frame is still the last child, behind neither container in
    // the count. Once the frame has been moved below a container, that container's index shifts by
    // one.
    const int patternDepth = mask->patternContainer->GetSiblingIndex();
    // In the order built above, the texture container has index 6 and the pattern container 7, so
    // the frame goes to 7 for textures, between the two, and to 8 for patterns, just above both.
    // The numbers are stored once, so a child inserted later before the containers would make them
    // stale.
    frame->siblingIndexForMaskTypeDict = {{ClothesMaskType::Texture, textureDepth + 1},
                                          {ClothesMaskType::Pattern, patternDepth + 1}};
    // Must stay the frame's last child, since BuildPatternScene finds it by that place. As part of
    // the frame it moves, turns and hides with it.
    eng::GameObject* trashAnchor = eng::GameObject::CreateUI("TrashAnchor", frame->transform());
    trashAnchor->rectTransform()->SetAnchors({1, 1}, {1, 1});
    trashAnchor->rectTransform()->SetAnchoredPosition(kTrashOffset);
    return mask;
}

// `at` counts from `anchor`, a normalised point of the parent, so one helper serves both the left
// column and the right-hand row.
eng::Button* AddToolButton(eng::Transform* parent, const std::string& name, const std::string& icon, eng::Vec2 at,
                           eng::Vec2 anchor, float size) {
    eng::UIImage* image = widgets::AddImage(parent, name, icon, at, {size, size}, {0.93f, 0.42f, 0.60f, 1}, anchor);
    image->SetRaycastTarget(true);
    auto* button = image->gameObject()->AddComponent<eng::Button>();
    // Makes a press on the button switch off frame handling, even where the button lies over the
    // frame.
    image->gameObject()->AddComponent<UIInteractTrigger_PatternScene>();
    return button;
}

/// A button showing its own picture (no tint), fitted into a square of `size`.
eng::Button* AddPictureButton(eng::Transform* parent, const std::string& name, const std::string& picture, float size) {
    // The position is only a start value: TrashBinScript sets the world position each time it runs
    // with the bin shown.
    eng::UIImage* image = widgets::AddImage(parent, name, picture, {0, 0}, {size, size});
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(true);
    auto* button = image->gameObject()->AddComponent<eng::Button>();
    image->gameObject()->AddComponent<UIInteractTrigger_PatternScene>();
    return button;
}

// Creates one tab for each row of kTabs and gives it all it needs to restyle itself later; the
// tabs keep no list of each other and meet only through the script's pick event.
void BuildTabs(eng::Transform* root, PatternSceneScript* script) {
    for (size_t i = 0; i < kTabs.size(); ++i) {
        const TabInfo& info = kTabs[i];
        eng::GameObject* go = eng::GameObject::CreateUI(info.name, root);
        eng::RectTransform* rt = go->rectTransform();
        rt->SetAnchors({1, 0.5f}, {1, 0.5f});
        rt->SetAnchoredPosition({kFirstTabX + kTabStep * float(i), kTabY});
        // Scales the whole tab, children included, so the 110-unit icon shows at 77.
        go->transform()->SetLocalScale({kTabScale, kTabScale, 1});
        auto* image = go->AddComponent<eng::UIImage>();
        auto* button = go->AddComponent<eng::Button>();
        go->AddComponent<UIInteractTrigger_PatternScene>();
        eng::UIImage* icon = widgets::AddImage(go->transform(), "Icon", "", {0, 8}, {kTabIconSize, kTabIconSize});
        auto* tab = go->AddComponent<PatternGroupButton>();
        tab->patternSceneScript = script;
        tab->selfButton = button;
        tab->selfImage = image;
        tab->iconImage = icon;
        tab->groupIndex = int(i);
        tab->patternItemType = info.kind;
        tab->activeSprite = widgets::LoadSpriteOrNull("UI/TabActive");
        tab->deactiveSprite = widgets::LoadSpriteOrNull("UI/TabInactive");
        // One picture for both states: only the tab's background and height tell the chosen one
        // apart.
        tab->activeIconSprite = tab->deactiveIconSprite = widgets::LoadSpriteOrNull(info.icon);
        // One entry for each group that may be chosen, not for each tab. For tab 1 the heights are
        // 330, 340, 330, 330, all at x = -440.
        for (size_t chosen = 0; chosen < kTabs.size(); ++chosen)
            tab->positionList.push_back({kFirstTabX + kTabStep * float(i), kTabY + (chosen == i ? kTabRise : 0)});
        // Every tab starts plain; the first pick, one frame after start, marks the chosen one.
        image->SetSprite(tab->deactiveSprite);
        image->SetNativeSize();
        icon->SetSprite(tab->deactiveIconSprite);
        icon->rectTransform()->SetSizeDelta({kTabIconSize, kTabIconSize});
    }
}

// Builds the item list and hands the script what it needs to change the heading when another group
// is picked.
void BuildList(eng::Transform* root, PatternSceneScript* script) {
    ItemListPanelOptions options;
    options.title = kTabs[0].title;
    options.panelSize = kPanelSize;
    options.hiddenPosition = kPanelPosition; // the list stays in view: hiding it does not move it
    options.cellsPerRow = 3;
    // The cell measures come from the script's own constants, so the panel's layout and the
    // script's use of them can't drift apart.
    options.cellSize = PatternSceneScript::kCellSize;
    options.spacing = PatternSceneScript::kCellSpacing;
    options.paddingTop = options.paddingBottom = PatternSceneScript::kListPadding;
    options.closeButton = false;
    eng::GameObject* side = eng::GameObject::CreateUI("ListSide", root);
    side->rectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f});
    ItemListPanel panel = BuildItemListPanel(side->transform(), script, options);
    script->listTitle = panel.title;
    script->listTitleShadow = panel.titleShadow;
    for (const TabInfo& tab : kTabs)
        script->groupTitles.emplace_back(tab.title);
    // Presses and scrolls that begin on the panel must not grab the frame behind it.
    if (panel.panel) panel.panel->gameObject()->AddComponent<UIInteractTrigger_PatternScene>();
    script->panelShownY = kPanelPosition.y;
}

} // namespace

// Builds the scene in order of need: the camera before the canvas that draws through it, the
// garment before the trash bin that follows its frame, and the script before the buttons that are
// stored in its fields.
void BuildPatternScene(eng::Scene&) {
    eng::Camera* camera = widgets::AddMainCamera(kTableFallback);
    // The work table's picture when the content has one, else its colour.
    const std::string backdrop = "Scenes/Pattern/Backdrop";
    // The check uses the full file path with its extension, while the loader is given the resource
    // name without it.
    const bool hasBackdrop = eng::Files::Exists(eng::Resources::Root() + backdrop + ".png");
    widgets::AddCameraBackdrop(camera, hasBackdrop ? backdrop : "", kTableFallback, kBackdropOrder);
    ClothesMask* mask = BuildClothesMask(camera);

    eng::GameObject* canvas = widgets::CreateCanvas("Canvas");
    eng::Transform* root = canvas->transform();
    auto* script = eng::GameObject::Create("PatternSceneScript")->AddComponent<PatternSceneScript>();

    // Pointers to members let one loop create the buttons and fill the script's fields. The row
    // order is the order in the column, top to bottom.
    const struct {
        eng::Ref<eng::Button> PatternSceneScript::*field;
        const char* name;
        const char* icon;
    } tools[] = {
        {&PatternSceneScript::rotateLeftButton, "RotateLeft", "UI/Icons/RotateLeft"},
        {&PatternSceneScript::rotateRightButton, "RotateRight", "UI/Icons/RotateRight"},
        {&PatternSceneScript::zoomInButton, "ZoomIn", "UI/Icons/ZoomIn"},
        {&PatternSceneScript::zoomOutButton, "ZoomOut", "UI/Icons/ZoomOut"},
        {&PatternSceneScript::deleteButton, "Delete", "UI/Icons/Delete"},
    };
    for (size_t i = 0; i < std::size(tools); ++i)
        script->*tools[i].field = AddToolButton(root, tools[i].name, tools[i].icon,
                                                {kToolColumnX, kToolTopY - kToolStep * float(i)}, {0, 0.5f}, kToolSize);

    BuildTabs(root, script);
    BuildList(root, script);
    // This row is anchored to the middle of the right edge, so it keeps its place under the list
    // at every screen width.
    script->undoButton = AddToolButton(root, "Undo", "UI/Icons/Undo", {kUndoX, kRowY}, {1, 0.5f}, kRowButton);
    script->acceptButton = AddToolButton(root, "Accept", "UI/Icons/Accept", {kAcceptX, kRowY}, {1, 0.5f}, kRowButton);
    FlowMenuButton* next =
        widgets::AddFlowButton(root, "Next", "UI/Icons/Next", {kNextX, kRowY}, kRowButton + 30, {1, 0.5f});
    next->UseChangeScene = true;
    next->targetScene = NameScene::DecorateScene;
    script->nextButton = next;
    FlowMenuButton* back = widgets::AddFlowButton(root, "Back", "UI/Icons/Back", {90, -90}, 130, {0, 1});
    back->UseChangeScene = true;
    back->targetScene = NameScene::IronScene;

    {
        // The script sits on the holder, not on the button: it switches the button's object off
        // with the frame, and must itself stay active to switch it on again.
        eng::GameObject* holder = eng::GameObject::CreateUI("TrashBinHolder", root);
        eng::Button* trash = AddPictureButton(holder->transform(), "TrashBin", "Scenes/Pattern/TrashBin", kTrashSize);
        auto* bin = holder->AddComponent<TrashBinScript>();
        bin->selfButton = trash;
        // The last child is the TrashAnchor added in BuildClothesMask. The lookup works for a
        // reused canvas as well as a new one, but any child appended to the frame after the anchor
        // would be followed instead.
        if (PatternInteractController* frame = mask->patternInteractController.get())
            if (eng::Transform* frameT = frame->transform(); frameT->childCount() > 0)
                bin->anchorPosForTrashBin = frameT->GetChild(frameT->childCount() - 1);
    }
}

} // namespace game
