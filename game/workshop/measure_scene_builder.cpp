// The measuring scene's objects, placed as the art's layout says (measure_layout.h): in the world the
// backdrop, the scale with its dial, needle, two counting displays and lamps, the height gauge that slides
// in the scale's column, the celebration, and the walking copy of the child (the model itself comes with the
// character controller); on the screen canvas the notebook (two lines, three answer buttons, the hint hand,
// the pen) and the flow buttons. A picture that is not there leaves its piece blank.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/character/character_prefabs.h"
#include "game/core/game_data_state.h"
#include "game/core/game_enums.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/hand_pointer.h"
#include "game/ui/scene_widgets.h"
#include "game/workshop/balance.h"
#include "game/workshop/balance_pointer_script.h"
#include "game/workshop/measure_char_scipt.h"
#include "game/workshop/measure_layout.h"
#include "game/workshop/measure_note_book.h"
#include "game/workshop/measure_scene_script.h"
#include "game/workshop/pen_script.h"
#include "game/workshop/ruler.h"
#include "game/workshop/workshop_scene_parts.h"

namespace game {
namespace {

/// Behind everything, where the backdrop does not reach.
constexpr eng::Color kWall{1.0f, 0.93f, 0.84f, 1};
/// Digits stand about this share of a font's em high.
constexpr float kDigitShareOfEm = 0.7f;
/// The celebration's sparkles: where they twinkle round the effect's centre, and how.
constexpr eng::Vec2 kSparkles[] = {{-1.3f, 0.9f}, {1.35f, 1.2f}, {-0.9f, -0.9f}, {1.1f, -0.5f}, {0.1f, 1.9f}};

// The notebook's texts and the flow buttons (canvas units).
constexpr int kQuestionFont = 46;
/// A written result ("115Cm") is longer than an answer: a smaller font than the buttons' fits its field.
constexpr float kWrittenFontShare = 1.05f;
constexpr eng::Color kQuestionInk{0.45f, 0.33f, 0.28f, 1};
constexpr eng::Color kAnswerInk{0.20f, 0.33f, 0.70f, 1};
constexpr float kCanvasWidth = 1920;
constexpr float kFlowButtonSize = WorkshopFlowButtons::kSize;
/// The notebook stands between the back button (top-left) and the screen's foot: at most this large, with
/// these gaps, smaller on screens wider than 16:9 (where the 1920-wide canvas is lower).
constexpr float kNotebookLargest = 0.88f;
constexpr float kNotebookGapBelowBack = 12;
constexpr float kNotebookGapAtFoot = 40;
constexpr eng::Vec2 kCornerInset = WorkshopFlowButtons::kCornerInset;
/// The hand at the end of the first visit: its fingertip on the next button's upper-left rim.
constexpr eng::Vec2 kNextHandFingertip{-kCornerInset.x - 75, kCornerInset.y + 45};
constexpr float kNextHandTurn = 90;

const char* const kAnswerNames[MeasureNoteBook::kAnswerCount] = {"Answer0", "Answer1", "Answer2"};

std::shared_ptr<eng::Sprite> LoadPicture(const MeasureLayout::Picture& p) {
    return eng::Resources::LoadSprite(p.sprite, p.pivot, p.pixelsPerUnit);
}

eng::SpriteRenderer* AddWorldPicture(eng::Transform* parent, const std::string& name,
                                     const MeasureLayout::Picture& picture, eng::Vec2 position, int order) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({position.x, position.y, 0});
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = LoadPicture(picture);
    renderer->sortingOrder = order;
    return renderer;
}

eng::TextMesh* AddDisplay(const std::string& name, const MeasureLayout::Display& d) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetPosition({d.position.x, d.position.y, 0});
    auto* text = go->AddComponent<eng::TextMesh>();
    text->SetText("0");
    text->SetFontSize(d.height / kDigitShareOfEm);
    text->SetAnchor(eng::TextAnchor::MiddleCenter);
    text->color = d.color;
    text->sortingOrder = d.sortingOrder;
    return text;
}

eng::GameObject* AddLamp(const std::string& name, const MeasureLayout& layout, const MeasureLayout::Placed& at) {
    eng::GameObject* lamp =
        AddWorldPicture(nullptr, name, layout.lightPicture, at.position, at.sortingOrder)->gameObject();
    lamp->SetActive(false);
    return lamp;
}

/// The celebration: the burst and a few sparkles that twinkle while it shows.
eng::GameObject* AddEffect(const MeasureLayout& layout) {
    eng::GameObject* effect =
        AddWorldPicture(nullptr, "Effect", layout.effectPicture, layout.effect.position, layout.effect.sortingOrder)
            ->gameObject();
    for (size_t i = 0; i < std::size(kSparkles); ++i) {
        eng::Transform* sparkle = AddWorldPicture(effect->transform(), "Sparkle" + std::to_string(i),
                                                  layout.sparklePicture, kSparkles[i], layout.sparkleOrder)
                                      ->transform();
        Twinkle(sparkle, int(i));
    }
    effect->SetActive(false);
    return effect;
}

MeasureCharScipt* AddWalkingChild(const MeasureLayout& layout, bool boy) {
    const char* path = boy ? kCharBoyPrefab : kCharGirlPrefab;
    if (!eng::Prefabs::Has(path)) RegisterCharacterPrefabs();
    eng::GameObject* go = eng::Prefabs::Instantiate(path);
    if (!go) return nullptr; // the rig did not load (logged): the model simply appears by the scale
    go->name = "WalkingChild";
    go->transform()->SetLocalScale({layout.modelScale, layout.modelScale, 1});
    if (auto* anim = go->GetComponent<eng::SkeletonAnimation>()) anim->sortingOrder = layout.modelOrderBesideScale;
    return go->AddComponent<MeasureCharScipt>();
}

struct World {
    Balance* balance = nullptr;
    Ruler* ruler = nullptr;
    eng::TextMesh* weightText = nullptr;
    eng::TextMesh* heightText = nullptr;
    eng::GameObject* lightWeight = nullptr;
    eng::GameObject* lightHeight = nullptr;
    eng::GameObject* effect = nullptr;
    MeasureCharScipt* walker = nullptr;
};

World BuildWorld(const MeasureLayout& layout, bool boy, int lookIndex) {
    World w;
    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<eng::Camera>()->backgroundColor = kWall;
    cameraObject->AddComponent<eng::PhysicsRaycaster2D>(); // the gauge, when it may be dragged

    AddWorldPicture(nullptr, "Backdrop", layout.backdropPicture, layout.backdrop.position,
                    layout.backdrop.sortingOrder);

    eng::SpriteRenderer* scale =
        AddWorldPicture(nullptr, "Scale", layout.scalePicture, layout.scale.position, layout.scale.sortingOrder);
    w.balance = scale->gameObject()->AddComponent<Balance>();
    eng::SpriteRenderer* needle = AddWorldPicture(nullptr, "ScalePointer", layout.pointerPicture,
                                                  layout.pointer.position, layout.pointer.sortingOrder);
    w.balance->pointer = needle->gameObject()->AddComponent<BalancePointerScript>();
    w.weightText = AddDisplay("WeightText", layout.weightText);
    w.heightText = AddDisplay("HeightText", layout.heightText);
    w.lightWeight = AddLamp("LightWeight", layout, layout.lightWeight);
    w.lightHeight = AddLamp("LightHeight", layout, layout.lightHeight);

    // The gauge: a root above the model, scaled like it, so the ruler's local heights are the scene's resting heights.
    eng::GameObject* root = eng::GameObject::Create("Gauge");
    root->transform()->SetPosition({layout.gaugeRoot.x, layout.gaugeRoot.y, 0});
    root->transform()->SetLocalScale({layout.gaugeScale, layout.gaugeScale, 1});
    eng::SpriteRenderer* rulerPicture = AddWorldPicture(root->transform(), "Ruler", layout.rulerPicture,
                                                        {layout.rulerX, layout.rulerStartY}, layout.rulerOrder);
    w.ruler = rulerPicture->gameObject()->AddComponent<Ruler>();
    w.ruler->pos_ruler_girl = layout.rulerRestGirl;
    w.ruler->pos_ruler_boy = layout.rulerRestBoy;
    w.ruler->limit_top = layout.rulerLimitTop;
    w.ruler->limit_bot = w.ruler->RestingHeight(boy ? CharacterType::babyBoy : CharacterType::babyGirl, lookIndex);
    w.ruler->canDrag = false; // it comes down by itself when the height is measured
    auto* grip = rulerPicture->gameObject()->AddComponent<eng::BoxCollider2D>();
    grip->size = layout.rulerBox.size;
    grip->offset = layout.rulerBox.center;
    w.balance->ruler = w.ruler;

    w.effect = AddEffect(layout);
    w.walker = AddWalkingChild(layout, boy);
    return w;
}

// ---- the notebook ----

eng::UIImage* AddUiPicture(eng::Transform* parent, const std::string& name, const MeasureLayout::Picture& picture,
                           eng::Vec2 position, eng::Vec2 size) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    eng::RectTransform* rect = go->rectTransform();
    rect->SetSizeDelta(size);
    rect->SetPivot(picture.pivot);
    rect->SetAnchoredPosition(position);
    auto* image = go->AddComponent<eng::UIImage>();
    image->SetRaycastTarget(false);
    if (auto sprite = LoadPicture(picture)) {
        // Without a size the picture shows at its own: pixelsPerUnit pixels a canvas unit.
        if (size == eng::Vec2{}) rect->SetSizeDelta(sprite->rect().size() / picture.pixelsPerUnit);
        image->SetSprite(std::move(sprite));
    } else {
        image->SetColor(eng::Color(1, 1, 1, 0)); // blank rather than a white block
    }
    return image;
}

int FontFor(float digitHeight) {
    return int(digitHeight / kDigitShareOfEm + 0.5f);
}

/// One line: the marker behind it, the question's word and the field the answer is written into.
eng::Text* AddLine(eng::Transform* book, const MeasureLayout& layout, const MeasureLayout::Row& row,
                   const std::string& prefix, const std::string& word, eng::GameObject*& marker) {
    eng::UIImage* mark = AddUiPicture(book, prefix + "Marker", layout.rowMarkerPicture, row.marker, {});
    mark->gameObject()->SetActive(false);
    marker = mark->gameObject();
    widgets::AddLabel(book, prefix + "Question", word, row.question.center, row.question.size, kQuestionFont,
                      kQuestionInk);
    eng::Text* value = widgets::AddLabel(book, prefix + "Value", "", row.answer.center, row.answer.size,
                                         int(layout.answerTextHeight * kWrittenFontShare), kAnswerInk);
    // The digits fill the field; the font's line is a little taller than the field.
    value->SetVerticalOverflow(eng::VerticalWrapMode::Overflow);
    value->SetHorizontalOverflow(eng::HorizontalWrapMode::Overflow);
    return value;
}

/// The notebook's scale and height (centre y) on a canvas `canvasHeight` units high.
std::pair<float, float> NotebookFit(const MeasureLayout& layout, float canvasHeight) {
    const float top = canvasHeight / 2 - (kCornerInset.y + kFlowButtonSize / 2) - kNotebookGapBelowBack;
    const float bottom = -canvasHeight / 2 + kNotebookGapAtFoot;
    const float room = layout.notebookSize.y > 0 ? (top - bottom) / layout.notebookSize.y : kNotebookLargest;
    const float scale = std::clamp(room, 0.1f, kNotebookLargest);
    return {scale, (top + bottom) / 2};
}

MeasureNoteBook* BuildNoteBook(eng::Transform* canvas, const MeasureLayout& layout, float canvasHeight) {
    eng::UIImage* page =
        AddUiPicture(canvas, "NoteBook", layout.notebookPicture, layout.notebookPosition, layout.notebookSize);
    eng::Transform* book = page->transform();
    const auto [scale, y] = NotebookFit(layout, canvasHeight);
    book->SetLocalScale({scale, scale, 1});
    page->rectTransform()->SetAnchoredPosition({layout.notebookPosition.x, y});
    auto* noteBook = page->gameObject()->AddComponent<MeasureNoteBook>();

    eng::GameObject* marker = nullptr;
    noteBook->text_weight = AddLine(book, layout, layout.weightRow, "Weight", "Weight", marker);
    noteBook->selected_weight = marker;
    noteBook->text_height = AddLine(book, layout, layout.heightRow, "Height", "Height", marker);
    noteBook->selected_high = marker;

    for (int i = 0; i < MeasureNoteBook::kAnswerCount; ++i) {
        const MeasureLayout::Box& box = layout.answerButtons[i];
        eng::UIImage* face = AddUiPicture(book, kAnswerNames[i], layout.answerButtonPicture, box.center, box.size);
        face->SetRaycastTarget(true);
        widgets::AddLabel(face->transform(), std::string(kAnswerNames[i]) + "Text", "", {0, 4}, box.size,
                          FontFor(layout.answerTextHeight), layout.answerTextColor)
            ->SetVerticalOverflow(eng::VerticalWrapMode::Overflow);
        noteBook->btn_answer[i] = face->gameObject()->AddComponent<eng::Button>();
        face->gameObject()->SetActive(false);
    }

    // The hint hand: a holder the notebook puts by the right button, the bobbing hand inside it.
    eng::GameObject* guide = eng::GameObject::CreateUI("AnswerGuide", book);
    guide->rectTransform()->SetSizeDelta({0, 0});
    HandPointer::Create(guide->transform(), "AnswerHand", {0, 0})->gameObject()->SetActive(true);
    guide->SetActive(false);
    noteBook->guide = guide;

    auto* pen =
        AddUiPicture(book, "Pen", layout.penPicture, PenScript::kAway, {})->gameObject()->AddComponent<PenScript>();
    pen->offsetVector = layout.penOffsets;
    pen->speed = layout.penSpeed;
    noteBook->pen = pen;
    return noteBook;
}

} // namespace

void BuildMeasureScene(eng::Scene&) {
    const MeasureLayout layout = MeasureLayout::Load();
    GameDataState* state = GameDataState::instance;
    const bool boy = state && state->characterType == CharacterType::babyBoy;
    World world = BuildWorld(layout, boy, state ? state->SelectedCharacterIndex : 0);

    eng::GameObject* canvasObject = widgets::CreateCanvas("Canvas");
    eng::Transform* canvas = canvasObject->transform();
    // The canvas is 1920 wide and as high as the screen's shape makes it.
    const eng::Camera* camera = eng::Camera::main();
    const float aspect = camera && camera->aspect() > 0 ? camera->aspect() : 16.0f / 9;
    MeasureNoteBook* noteBook = BuildNoteBook(canvas, layout, kCanvasWidth / aspect);

    // The notebook fills the left: back sits in the top-left corner above it, next and start-over on the right.
    // On the first visit the next step waits until measuring is done.
    FlowMenuButton* next =
        AddWorkshopFlowButtons(canvas, NameScene::ChooseModelScene, NameScene::DrawAndCutScene, ToolEnum::Tool_Texture)
            .next;
    // The hand that shows the next button: a holder by the button, turned so the hand points down-left onto
    // it from above (the picture points up-left), with the bobbing hand inside.
    eng::GameObject* nextHand = eng::GameObject::CreateUI("NextHand", canvas);
    nextHand->rectTransform()->SetAnchors({1, 0}, {1, 0});
    nextHand->rectTransform()->SetSizeDelta({0, 0});
    nextHand->rectTransform()->SetAnchoredPosition(kNextHandFingertip);
    nextHand->transform()->SetLocalRotation(kNextHandTurn);
    HandPointer::Create(nextHand->transform(), "NextHandPointer", {0, 0})->gameObject()->SetActive(true);
    nextHand->SetActive(false);

    auto* script = eng::GameObject::Create("MeasureSceneScript")->AddComponent<MeasureSceneScript>();
    script->weightText = world.weightText;
    script->heightText = world.heightText;
    script->tutorialHand = nextHand;
    script->noteBook = noteBook;
    script->measureChar34 = world.walker;
    script->blance = world.balance;
    script->effect = world.effect;
    script->light_weight = world.lightWeight;
    script->light_height = world.lightHeight;
    script->nextButton = next;
    script->walkStart = {layout.walkFrom.x, layout.walkFrom.y, 0};
    // The copy is the model's own rig at the model's scale: it ends its walk where the model stands, so the
    // two trade places without a jump.
    script->walkEndX = layout.modelPosition.x;
    script->modelPosition = {layout.modelPosition.x, layout.modelPosition.y, 0};
    script->modelScale = layout.modelScale;
    script->dialDegreesPerKg = layout.degreesPerKg;
    script->orderBehindScale = layout.modelOrderBesideScale;
    script->orderOnScale = layout.modelOrderOnScale;
    script->orderInFront = layout.modelOrderDone;
    noteBook->measureScene = script;
    noteBook->guideOffset = layout.guideOffset;
    world.ruler->measureScene = script;
}

} // namespace game
