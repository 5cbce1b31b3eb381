// The draw-and-cut scene's objects: in the world the table, the cloth (tinted with the garment kind's colour),
// the tracing controller with the outline inside it, the chalk and the scissors that follow the path with the
// chalk-dust trail, the hint hand, the grey backdrop and the celebration of the cut garment; on the screen
// canvas the chalk and scissors pictures at the right edge and the flow buttons. The tools' tips come from the
// art's layout (Scenes/DrawCut/layout.json); a picture that is not there leaves its piece blank.
#include <string>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/game_enums.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/scene_widgets.h"
#include "game/ui/tool_type_button.h"
#include "game/ui/touch_controller.h"
#include "game/workshop/cut_tools.h"
#include "game/workshop/draw_and_cut_scene_script.h"
#include "game/workshop/drawn_and_cut_line_transform.h"
#include "game/workshop/move_tutorial_hand.h"
#include "game/workshop/workshop_scene_parts.h"

namespace game {
namespace {

constexpr const char* kArt = "Scenes/DrawCut/";
constexpr eng::Color kWall{0.93f, 0.86f, 0.76f, 1};
constexpr float kWorldPixelsPerUnit = 100;
/// The table and the grey backdrop are drawn at half the detail (they cover the widest screen).
constexpr float kBackdropPixelsPerUnit = 50;

// Sorting orders, back to front.
constexpr int kTableOrder = 0, kGreyOrder = 1, kEffectOrder = 2, kClothOrder = 3, kGarmentOrder = 4;
constexpr int kTrailOrder = 8, kToolOrder = 9, kHandOrder = 10;

/// Where the outline is centred (world): a little below the middle, clear of the top buttons.
constexpr eng::Vec3 kCutCentre{0, -0.15f, 0};
/// The celebration behind the cut garment, and its sparkles round it.
constexpr float kEffectScale = 1.5f;
constexpr eng::Vec2 kSparkles[] = {{-2.6f, 1.7f}, {2.7f, 2.1f}, {-2.2f, -2.0f}, {2.4f, -1.4f}, {0.2f, 3.0f}};

// The hint hand (the shared hand picture, fingertip at its top-left) in the world.
constexpr float kHandPixelsPerUnit = 170;
constexpr eng::Vec2 kHandFingertip{0.1f, 0.9f};
constexpr eng::Vec3 kHandOffset{0, 0, -3};

// The chalk-dust trail.
constexpr float kTrailWidth = 0.14f;
constexpr eng::Color kTrailOld{1, 1, 1, 0.05f}, kTrailNew{1, 1, 1, 0.65f};

// The canvas: flow buttons in three corners and the dock of the tool pictures at the right edge's middle.
constexpr float kDockInset = 170;
constexpr eng::Vec2 kToolPictureSize{240, 240};

/// The cloth's colour for each garment kind.
eng::Color ClothColor(ResourceItemType kind) {
    switch (kind) {
    case ResourceItemType::Boy_Shirt:
        return {0.62f, 0.80f, 0.97f, 1};
    case ResourceItemType::Boy_Trouser:
        return {0.55f, 0.64f, 0.90f, 1};
    case ResourceItemType::Boy_Suit:
        return {0.70f, 0.72f, 0.86f, 1};
    case ResourceItemType::Girl_Dress:
        return {0.99f, 0.72f, 0.82f, 1};
    case ResourceItemType::Girl_Trouser:
        return {0.78f, 0.70f, 0.95f, 1};
    case ResourceItemType::Girl_Shirt:
        return {1.00f, 0.84f, 0.55f, 1};
    case ResourceItemType::Girl_Skirt:
        return {0.98f, 0.66f, 0.62f, 1};
    default:
        return {0.95f, 0.92f, 0.86f, 1};
    }
}

struct ToolTips {
    eng::Vec2 chalk{0.5f, 0.1f};
    eng::Vec2 scissors{0.5f, 0.5f};
};

ToolTips LoadTips() {
    ToolTips tips;
    const auto json = eng::Resources::LoadJson(std::string(kArt) + "layout");
    if (!json || !json->is_object()) return tips;
    auto read = [&](const char* key, eng::Vec2& out) {
        const auto it = json->find(key);
        if (it != json->end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
            out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    };
    read("chalkTip", tips.chalk);
    read("scissorsTip", tips.scissors);
    return tips;
}

std::shared_ptr<eng::Sprite> Art(const std::string& name, eng::Vec2 pivot = {0.5f, 0.5f},
                                 float ppu = kWorldPixelsPerUnit) {
    return eng::Resources::LoadSprite(kArt + name, pivot, ppu);
}

eng::SpriteRenderer* AddSprite(eng::Transform* parent, const std::string& name, std::shared_ptr<eng::Sprite> sprite,
                               eng::Vec3 at, int order) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

eng::GameObject* AddEffect() {
    eng::GameObject* effect = AddSprite(nullptr, "FinishEffect", Art("Effect"), kCutCentre, kEffectOrder)->gameObject();
    effect->transform()->SetLocalScale({kEffectScale, kEffectScale, 1});
    for (size_t i = 0; i < std::size(kSparkles); ++i) {
        eng::Transform* sparkle =
            AddSprite(effect->transform(), "Sparkle" + std::to_string(i), Art("Sparkle"),
                      {kSparkles[i].x / kEffectScale, kSparkles[i].y / kEffectScale, 0}, kGarmentOrder + 1)
                ->transform();
        Twinkle(sparkle, int(i));
    }
    effect->SetActive(false);
    return effect;
}

struct World {
    eng::SpriteRenderer* cloth = nullptr;
    eng::Transform* cutCentre = nullptr;
    DrawnAndCutLine_Transform* controller = nullptr;
    eng::GameObject* grey = nullptr;
    eng::GameObject* effect = nullptr;
    eng::LineRenderer* trail = nullptr;
};

World BuildWorld(const ToolTips& tips) {
    World w;
    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<eng::Camera>()->backgroundColor = kWall;

    AddSprite(nullptr, "Table", Art("Table", {0.5f, 0.5f}, kBackdropPixelsPerUnit), {0, 0, 0}, kTableOrder);
    w.grey = AddSprite(nullptr, "GreyBackground", Art("FinishBackdrop", {0.5f, 0.5f}, kBackdropPixelsPerUnit),
                       {0, 0, 0}, kGreyOrder)
                 ->gameObject();
    w.grey->SetActive(false);
    w.effect = AddEffect();
    w.cloth = AddSprite(nullptr, "Cloth", Art("Cloth"), kCutCentre, kClothOrder);
    w.cloth->color = ClothColor(GameDataState::currentSelectedClothesItemType);
    w.cutCentre = eng::GameObject::Create("SafeAreaForCut")->transform();
    w.cutCentre->SetPosition(kCutCentre);

    w.controller = eng::GameObject::Create("DrawnAndCutLine")->AddComponent<DrawnAndCutLine_Transform>();
    auto* hand =
        AddSprite(w.controller->transform(), "HintHand",
                  eng::Resources::LoadSprite("UI/HandPointer", kHandFingertip, kHandPixelsPerUnit), {}, kHandOrder)
            ->gameObject()
            ->AddComponent<MoveTutorialHand>();
    hand->offsetPosition = kHandOffset;
    hand->gameObject()->SetActive(false);
    w.controller->tutorialHand = hand;

    eng::SpriteRenderer* chalk = AddSprite(nullptr, "Chalk", Art("Chalk", tips.chalk), kToolOutOfView, kToolOrder);
    AddSprite(chalk->transform(), "ChalkDust", Art("Dust"), {0, 0, 0.1f}, kToolOrder - 1);
    w.controller->chalkTransform = chalk->gameObject()->AddComponent<ChalkUIScript>();
    w.controller->scissorTransform =
        AddSprite(nullptr, "Scissors", Art("Scissors", tips.scissors), kToolOutOfView, kToolOrder)
            ->gameObject()
            ->AddComponent<ScissorsUIScript>();

    eng::GameObject* trailObject = eng::GameObject::Create("ChalkTrail");
    w.trail = trailObject->AddComponent<eng::LineRenderer>();
    w.trail->SetWidth(kTrailWidth);
    w.trail->startColor = kTrailOld;
    w.trail->endColor = kTrailNew;
    w.trail->sortingOrder = kTrailOrder;
    return w;
}

/// A tool's picture at the screen's edge; it is also the tool's button (a press picks the tool again and
/// starts its stretch over from the first dash).
eng::RectTransform* AddToolPicture(eng::Transform* dock, const char* name, const char* art, float x, ToolEnum tool) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, dock);
    eng::RectTransform* rect = go->rectTransform();
    rect->SetSizeDelta(kToolPictureSize);
    rect->SetAnchoredPosition({x, 0});
    auto* image = go->AddComponent<eng::UIImage>();
    if (auto sprite = Art(art))
        image->SetSprite(std::move(sprite));
    else
        image->SetColor(eng::Color(1, 1, 1, 0));
    go->AddComponent<eng::Button>();
    auto* button = go->AddComponent<ToolTypeButton>();
    button->toolType = tool;
    button->imageListOfButton = {image};
    // The picture slides in and out with its tool: no bobbing of its own.
    button->canPlayAnim = false;
    return rect;
}

} // namespace

void BuildDrawAndCutScene(eng::Scene&) {
    const ToolTips tips = LoadTips();
    World world = BuildWorld(tips);

    eng::GameObject* canvasObject = widgets::CreateCanvas("Canvas");
    eng::Transform* canvas = canvasObject->transform();
    // On the first visit the next step waits until the garment is cut.
    const WorkshopFlowButtons buttons =
        AddWorkshopFlowButtons(canvas, NameScene::MeasureScene, NameScene::SewingScene,
                               QuillButtonFlowController::NextTutorialStep(ToolEnum::Tool_Scissors));

    eng::GameObject* dock = eng::GameObject::CreateUI("ToolDock", canvas);
    dock->rectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f});
    dock->rectTransform()->SetSizeDelta({0, 0});
    dock->rectTransform()->SetAnchoredPosition({-kDockInset, 0});
    eng::RectTransform* chalkPicture = AddToolPicture(dock->transform(), "ChalkPicture", "ChalkIcon",
                                                      DrawAndCutSceneScript::kPictureRestX, ToolEnum::Tool_Chalk);
    eng::RectTransform* scissorsPicture = AddToolPicture(dock->transform(), "ScissorsPicture", "ScissorsIcon",
                                                         DrawAndCutSceneScript::kPictureAwayX, ToolEnum::Tool_Scissors);

    auto* touch = eng::GameObject::Create("TouchController")->AddComponent<TouchController>();
    for (FlowMenuButton* button : {buttons.back, buttons.next, buttons.startOver})
        touch->listBlockTransform.push_back(button->gameObject()->rectTransform());
    for (eng::RectTransform* picture : {chalkPicture, scissorsPicture})
        touch->listBlockTransform.push_back(picture);
    touch->drawLineRenderer = world.trail;

    auto* script = eng::GameObject::Create("DrawAndCutSceneScript")->AddComponent<DrawAndCutSceneScript>();
    script->clothImage = world.cloth;
    script->safeAreaForCut = world.cutCentre;
    script->drawOutlineContainer = world.controller;
    script->chalkRectTrans = chalkPicture;
    script->scissorRectTrans = scissorsPicture;
    script->greyBackground = world.grey;
    script->effectWhenFinish = world.effect;
    script->nextButton = buttons.next;
    script->outlineSprites = {Art("Dash"), Art("Corner"), kGarmentOrder};
}

} // namespace game
