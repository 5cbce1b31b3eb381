// The sewing scene's objects: the backdrop (a table top), the tool canvas with the machine's bed, the drawn
// sewing base (put third among the tool canvas's children), the machine (a UI skeleton whose origin is the
// needle's tip) and the hint hand; the item table on the left with its two tabs; the confetti; the flow
// buttons. The machine is scaled by (H / W) x 4 / 3, so it fills the same share of the screen's height on
// every shape.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_image.h"
#include "game/character/character_prefabs.h"
#include "game/core/game_enums.h"
#include "game/items/item_row_view.h"
#include "game/items/item_scroller.h"
#include "game/ui/hand_pointer.h"
#include "game/ui/scene_widgets.h"
#include "game/workshop/sewing_layout.h"
#include "game/workshop/sewing_scene_script.h"
#include "game/workshop/workshop_scene_parts.h"

namespace game {
namespace {

constexpr eng::Color kWall{0.99f, 0.91f, 0.80f, 1};
constexpr float kCanvasWidth = 1920;
constexpr const char* kMachineRig = "Scenes/Sewing/SewingMachine";
/// The needle's tip on the canvas (from the canvas centre); the machine stands on it.
constexpr eng::Vec2 kNeedle{300, -10};
/// The rig is drawn at this many canvas units per rig unit on a 4:3 screen.
constexpr float kMachineScale = 0.75f;
/// The item table: on the left, below the back button, two cells a row.
constexpr eng::Vec2 kTableSize{480, 640};
constexpr float kTableInset = 30;
constexpr float kTableTop = 215; // below the back button
constexpr int kCellsPerRow = 2;
constexpr eng::Vec2 kTabSize{200, 110};
/// The confetti: pieces that rain from above the screen while they spin and sway, a burst at once and then a
/// steady fall, with a seed of its own (the game's random sequence stays as it was).
constexpr int kConfettiKinds = 4;
constexpr uint64_t kConfettiSeed = 28;

eng::EmitterSettings ConfettiRain() {
    eng::EmitterSettings s;
    s.capacity = 48;
    s.rate = 11;
    s.bursts = {{0, 12, 0}};
    s.areaInFrame = true;
    s.area = {0.02f, 1.03f, 0.96f, 0.02f};
    s.lifetime = {3.4f, 3.8f}; // past the bottom of the tallest canvas (1440 units at 4:3)
    s.speed = {420, 560};
    s.direction = -90;
    s.spread = 10;
    s.swayAmplitude = {10, 30};
    s.swayFrequency = {0.6f, 1.2f};
    s.size = {42, 50};
    s.rotation = {0, 360};
    s.spin = {180, 360};
    s.frameCount = kConfettiKinds;
    return s;
}

/// Marks for scripted pulls (docs/AUTOMATION.md): eight points round one, on the cloth's side of the screen.
constexpr eng::Vec2 kPullCentre{315, 60};
constexpr float kPullRadius = 180;
constexpr int kPullMarks = 8;

void AddPullMarks(eng::Transform* root) {
    eng::GameObject* marks = eng::GameObject::CreateUI("PullMarks", root);
    marks->rectTransform()->SetSizeDelta({0, 0});
    for (int k = 0; k < kPullMarks; ++k) {
        const float a = 6.2831853f * float(k) / kPullMarks;
        eng::GameObject* mark = eng::GameObject::CreateUI("Pull_" + std::to_string(k), marks->transform());
        mark->rectTransform()->SetAnchoredPosition(kPullCentre + eng::Vec2{std::cos(a), std::sin(a)} * kPullRadius);
        mark->rectTransform()->SetSizeDelta({8, 8});
    }
}

float MachineScale(float w, float h) {
    return w > 0 ? kMachineScale * (h / w) * 4 / 3 : kMachineScale;
}

eng::GameObject* AddHolder(eng::Transform* parent, const std::string& name, eng::Vec2 at, float scale) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchoredPosition(at);
    go->rectTransform()->SetSizeDelta({0, 0});
    go->transform()->SetLocalScale({scale, scale, 1});
    return go;
}

eng::SkeletonGraphic* AddMachine(eng::Transform* parent, const SewingLayout& layout) {
    eng::GameObject* go = eng::GameObject::CreateUI("SewingMachine", parent);
    go->rectTransform()->SetSizeDelta(layout.machineSize);
    auto* machine = go->AddComponent<eng::SkeletonGraphic>();
    machine->SetRaycastTarget(false);
    machine->meshScale = 100; // the rig loads at 0.01 (the character rigs' scale); one rig unit is a canvas unit
    if (auto rig = LoadChildRig(kMachineRig)) {
        machine->Initialize(rig);
        machine->skeleton()->SetSkin("1");
        machine->skeleton()->SetSlotsToSetupPose();
        machine->state()->SetAnimation(0, SewingMachineSceneScript::kIdleAnimation, false);
    }
    return machine;
}

eng::GameObject* BuildTable(eng::Transform* root, SewingMachineSceneScript* script, float canvasHeight) {
    const float room = canvasHeight - kTableTop - kTableInset - kTabSize.y;
    const float scale = std::min(1.0f, room / kTableSize.y);
    eng::UIImage* table = widgets::AddImage(root, "ItemTable", "Scenes/Sewing/Table", {kTableInset, kTableInset},
                                            kTableSize, widgets::kCream, {0, 0});
    table->rectTransform()->SetPivot({0, 0});
    table->transform()->SetLocalScale({scale, scale, 1});
    table->SetRaycastTarget(true);

    eng::GameObject* go = eng::GameObject::CreateUI("ItemList", table->transform());
    go->rectTransform()->StretchToParent();
    go->AddComponent<eng::UIImage>()->SetColor({1, 1, 1, 0});
    auto* list = go->AddComponent<eng::ScrollList>();
    list->direction = eng::ScrollListDirection::Vertical;
    auto* scroller = go->AddComponent<ItemScroller>();
    scroller->listMemberScroller = list;
    scroller->popupController = script;
    scroller->itemInventoryCellView = [](eng::Transform* parent) { return ItemRowView::Build(parent, kCellsPerRow); };
    script->itemScroller = scroller;
    script->itemCellPerRow = kCellsPerRow;

    const char* names[] = {"Tab_Needle", "Tab_Clew"};
    const char* icons[] = {"Scenes/Sewing/TabNeedle", "Scenes/Sewing/TabClew"};
    for (int i = 0; i < 2; ++i) {
        eng::UIImage* tab = widgets::AddImage(table->transform(), names[i], "Scenes/Sewing/TabOff",
                                              {40 + kTabSize.x * (float(i) + 0.5f) + 10 * float(i), kTabSize.y / 2 - 6},
                                              kTabSize, widgets::kCream, {0, 1});
        tab->SetRaycastTarget(true);
        widgets::AddImage(tab->transform(), std::string(names[i]) + "Icon", icons[i], {0, 4}, {84, 84});
        auto* button = tab->gameObject()->AddComponent<eng::Button>();
        button->onClick.Subscribe(script, [script, i] { script->SelectGroup(i); });
        script->tap_scroll.push_back(tab);
        script->sp_Tap_selected.push_back(widgets::LoadSpriteOrNull("Scenes/Sewing/TabOn"));
        script->sp_Tap_unselected.push_back(widgets::LoadSpriteOrNull("Scenes/Sewing/TabOff"));
    }
    return table->gameObject();
}

eng::GameObject* BuildConfetti(eng::Transform* root) {
    eng::GameObject* confetti = eng::GameObject::CreateUI("Confetti", root);
    confetti->SetActive(false);
    confetti->rectTransform()->StretchToParent();
    // The four pieces packed on one page: the whole rain is one draw.
    std::vector<eng::Image> images;
    for (int k = 0; k < kConfettiKinds; ++k)
        if (auto image = eng::Resources::LoadImage("Scenes/Sewing/Confetti_" + std::to_string(k)))
            images.push_back(std::move(*image));
    std::vector<eng::SpriteAtlasEntry> entries;
    for (const eng::Image& image : images)
        entries.push_back({.name = "Confetti", .image = &image});
    auto atlas = eng::SpriteAtlas::Create(entries);
    if (!atlas) return confetti;
    auto* rain = confetti->AddComponent<eng::ParticleSystem>();
    rain->seed = kConfettiSeed;
    rain->SetSheet(eng::ParticleSheet::FromSprites(atlas->sprites()));
    rain->AddEmitter(ConfettiRain());
    return confetti;
}

} // namespace

void BuildSewingScene(eng::Scene&) {
    const SewingLayout layout = SewingLayout::Load();
    const float w = float(eng::Input::screenWidth()), h = float(eng::Input::screenHeight());
    const float canvasHeight = w > 0 ? kCanvasWidth * h / w : 1080;
    const float scale = MachineScale(w, h);

    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<eng::Camera>()->backgroundColor = kWall;

    eng::GameObject* canvasObject = widgets::CreateCanvas("Canvas");
    eng::Transform* root = canvasObject->transform();
    widgets::AddBackdrop(root, "Scenes/Sewing/Backdrop", kWall)->SetRaycastTarget(false);

    auto* script = eng::GameObject::Create("SewingMachineSceneScript")->AddComponent<SewingMachineSceneScript>();
    eng::GameObject* tools = eng::GameObject::CreateUI("ToolCanvas", root);
    tools->rectTransform()->SetSizeDelta({0, 0});
    // [0] the table's shadow line and [1] the machine's bed go under the cloth, the machine over it.
    eng::GameObject* shadow = AddHolder(tools->transform(), "BedShadow", kNeedle * scale, scale);
    widgets::AddImage(shadow->transform(), "BedShadowImage", "Scenes/Sewing/BedShadow",
                      layout.bedCenter + eng::Vec2{0, -40}, layout.bedSize + eng::Vec2{80, 40}, {0, 0, 0, 0})
        ->SetRaycastTarget(false);
    eng::GameObject* bed = AddHolder(tools->transform(), "MachineBed", kNeedle * scale, scale);
    widgets::AddImage(bed->transform(), "MachineBedImage", "Scenes/Sewing/Bed", layout.bedCenter, layout.bedSize,
                      {0.80f, 0.86f, 0.92f, 1})
        ->SetRaycastTarget(false);
    eng::GameObject* head = AddHolder(tools->transform(), "MachineHolder", kNeedle * scale, scale);
    script->sewingMachineAnim = AddMachine(head->transform(), layout);
    eng::GameObject* needle = AddHolder(head->transform(), "SewingPoint", {0, 0}, 1);
    script->sewingPoint = needle->rectTransform();
    eng::GameObject* hint = AddHolder(tools->transform(), "SewingHint", kNeedle * scale, 1);
    HandPointer::Create(hint->transform(), "SewingHintHand", {0, 0})->gameObject()->SetActive(true);
    script->hand_tutorial = hint->rectTransform();
    script->toolCanvas = tools->transform();
    script->baseTemplateList = LoadSewingBases();
    script->list_color = layout.threadColors;

    script->showhidetable = BuildTable(root, script, canvasHeight);
    script->effectConfetti = BuildConfetti(root);
    AddPullMarks(root);

    AddWorkshopFlowButtons(root, NameScene::DrawAndCutScene, NameScene::IronScene, ToolEnum::Tool_Spray);
}

} // namespace game
