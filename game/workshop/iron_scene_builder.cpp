// The iron scene's objects. The main canvas holds the backdrop (an ironing board), the grey backdrop of the
// finish, the garment with its creases (IronScript), the steam, the spray's flight canvas, the tool bar on
// the right (the spray button, and the iron button waiting off screen) and the flow buttons. A second canvas
// drawn above holds what passes over the garment once it is drawn above its neighbours: the iron, the puffs
// of smoke, the finishing effect and the progress bar.
#include <string>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/character/character_prefabs.h"
#include "game/core/game_enums.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/hand_pointer.h"
#include "game/ui/scene_widgets.h"
#include "game/workshop/iron_scene_script.h"
#include "game/workshop/iron_script.h"
#include "game/workshop/workshop_scene_parts.h"

namespace game {
namespace {

constexpr eng::Color kWall{0.85f, 0.95f, 0.96f, 1};
constexpr const char* kSprayRig = "Scenes/Iron/Spray";
/// The garment's centre, and where the spray's flight is measured from (canvas units from the centre).
constexpr eng::Vec2 kGarmentCenter{-120, -20};
constexpr eng::Vec2 kSprayCanvas{-560, 20};
constexpr eng::Vec2 kSteamSize{260, 320};
/// The tool bar on the right: the spray button, and the iron button 800 units out until it slides in.
constexpr eng::Vec2 kToolBar{-190, -40};
constexpr float kToolButtonSize = 230;
constexpr eng::Vec2 kIronSize{300, 220};
constexpr eng::Vec2 kProgressSize{620, 56};
constexpr float kProgressTop = 70;
constexpr int kOverlayOrder = 3;

eng::GameObject* AddHolder(eng::Transform* parent, const std::string& name, eng::Vec2 at) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchoredPosition(at);
    go->rectTransform()->SetSizeDelta({0, 0});
    return go;
}

eng::UIImage* AddPicture(eng::Transform* parent, const std::string& name, const std::string& path, eng::Vec2 at,
                         eng::Vec2 size, eng::Color color = widgets::kWhite) {
    eng::UIImage* image = widgets::AddImage(parent, name, path, at, size, color);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

template <class T>
T* AddToolButton(eng::Transform* parent, const std::string& name, const std::string& picture, eng::Vec2 at,
                 ToolEnum tool) {
    eng::UIImage* face = widgets::AddImage(parent, name, picture, at, {kToolButtonSize, kToolButtonSize});
    face->SetRaycastTarget(true);
    face->gameObject()->AddComponent<eng::Button>();
    auto* button = face->gameObject()->AddComponent<T>();
    button->toolType = tool;
    button->imageListOfButton = {face};
    button->tutorialHand = HandPointer::Create(face->transform(), name + "Hand", {-30, 40});
    return button;
}

eng::SkeletonGraphic* AddSpray(eng::Transform* parent) {
    eng::GameObject* go = AddHolder(parent, "WaterSpray", {0, 0});
    auto* spray = go->AddComponent<eng::SkeletonGraphic>();
    spray->SetRaycastTarget(false);
    spray->meshScale = 100; // loaded at 0.01, like every rig; one rig unit is a canvas unit
    if (auto rig = LoadChildRig(kSprayRig)) {
        spray->Initialize(rig);
        spray->state()->SetAnimation(0, "idle", false);
    }
    return spray;
}

eng::Slider* AddProgressBar(eng::Transform* root) {
    eng::UIImage* track = widgets::AddImage(root, "ProgressBar", "Scenes/Iron/ProgressTrack", {0, -kProgressTop},
                                            kProgressSize, widgets::kCream, {0.5f, 1});
    track->SetRaycastTarget(false);
    eng::GameObject* area = eng::GameObject::CreateUI("FillArea", track->transform());
    area->rectTransform()->StretchToParent();
    area->rectTransform()->SetSizeDelta({-28, -24}); // a rim of the track round the fill
    eng::UIImage* fill =
        AddPicture(area->transform(), "ProgressFill", "Scenes/Iron/ProgressFill", {}, {0, 0}, {0.45f, 0.78f, 0.40f, 1});
    fill->rectTransform()->StretchToParent();
    auto* slider = track->gameObject()->AddComponent<eng::Slider>();
    slider->fillRect = fill->rectTransform();
    slider->SetInteractable(false);
    slider->SetRange(0, 1);
    slider->SetValueWithoutNotify(0);
    return slider;
}

} // namespace

void BuildIronScene(eng::Scene&) {
    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<eng::Camera>()->backgroundColor = kWall;

    eng::Transform* root = widgets::CreateCanvas("Canvas")->transform();
    eng::Transform* over = widgets::CreateCanvas("IronCanvas", kOverlayOrder)->transform();
    widgets::AddBackdrop(root, "Scenes/Iron/Backdrop", kWall)->SetRaycastTarget(false);
    auto* script = eng::GameObject::Create("IronSceneScript")->AddComponent<IronSceneScript>();

    eng::UIImage* grey = widgets::AddBackdrop(root, "", {0.35f, 0.36f, 0.40f, 0.45f});
    grey->gameObject()->name = "GreyBackground";
    grey->SetRaycastTarget(false);
    grey->gameObject()->SetActive(false);
    script->greyBackground = grey->gameObject();

    eng::UIImage* garment = AddPicture(root, "MaskImage", "Scenes/Iron/Garment", kGarmentCenter, {600, 700});
    script->maskImage = garment;
    eng::UIImage* creases = AddPicture(garment->transform(), "Creases", "Scenes/Iron/Creases", {}, {0, 0},
                                       {1, 1, 1, IronProgress::kStartAlpha});
    creases->rectTransform()->StretchToParent();
    // Placed over the garment once its size is known (IronSceneScript).
    for (size_t i = 0; i < std::size(IronSceneScript::kSteamShare); ++i)
        script->list_Steam.push_back(AddPicture(root, "Steam" + std::to_string(i), "Scenes/Iron/Steam", kGarmentCenter,
                                                kSteamSize, {1, 1, 1, 0}));
    script->tool_Canvas = AddHolder(root, "SprayCanvas", kSprayCanvas)->transform();

    eng::GameObject* bar = AddHolder(root, "ToolBar", kToolBar);
    bar->rectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f});
    auto* spray = AddToolButton<SprayButtonScript>(bar->transform(), "Spray", "Scenes/Iron/SprayButton", {0, 0},
                                                   ToolEnum::Tool_Spray);
    spray->ironSceneScript = script;
    eng::GameObject* rest = AddHolder(spray->transform(), "SprayRest", {0, 0});
    rest->transform()->SetAsFirstSibling();
    script->waterSprayAnim = AddSpray(rest->transform());
    script->but_waterSpray = spray;
    auto* ironButton = AddToolButton<ToolTypeButton>(bar->transform(), "IronButton", "Scenes/Iron/IronButton",
                                                     {IronSceneScript::kButtonsOutX, 0}, ToolEnum::Tool_IronMachine);
    script->but_Iron = ironButton;

    // Over the garment: the puffs, the iron, the finishing effect, the progress bar.
    eng::GameObject* smoke = AddHolder(over, "SmokeLayer", {0, 0});
    auto* ironUi = AddPicture(over, "IronMachine", "Scenes/Iron/Iron", IronUIScript::kAwayLeft, kIronSize)
                       ->gameObject()
                       ->AddComponent<IronUIScript>();
    eng::UIImage* effect = AddPicture(over, "FinishEffect", "Scenes/Iron/FinishEffect", kGarmentCenter, {900, 900});
    eng::Tweens::LocalRotate(effect->transform(), 360, 8).SetLoops(-1, eng::LoopType::Restart);
    effect->gameObject()->SetActive(false);
    script->effectWhenFinish = effect->gameObject();

    auto* iron = garment->gameObject()->AddComponent<IronScript>();
    iron->creasedImage = creases;
    iron->maskRectTrans = garment->rectTransform();
    iron->ironMachine = ironUi;
    iron->ironButton = ironButton->gameObject()->rectTransform();
    iron->steam = script->list_Steam;
    iron->smokeLayer = smoke->rectTransform();
    iron->progressBar = AddProgressBar(over);
    script->iron = iron;

    const WorkshopFlowButtons flow =
        AddWorkshopFlowButtons(root, NameScene::SewingScene, NameScene::PatternScene, ToolEnum::Tool_Pattern);
    for (FlowMenuButton* b : {flow.next, flow.startOver})
        iron->blocked.listBlockTransform.push_back(b->gameObject()->rectTransform());
    iron->blocked.listBlockTransform.push_back(bar->rectTransform());
    iron->blocked.listBlockTransform.push_back(spray->gameObject()->rectTransform());
    iron->blocked.listBlockTransform.push_back(ironButton->gameObject()->rectTransform());
}

} // namespace game
