// The choose-character scene's layout: the theatre backdrop and its stage, the girl's card on the left and
// the boy's on the right under the two spotlights, each with its swap button at the lower-right corner, the
// back button in the top-left corner and the pointing hand of the first visit over the girl's card.
#include <array>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/character/character_prefabs.h"
#include "game/character/choose_char_scene_script.h"
#include "game/character/choose_character_button.h"
#include "game/core/game_enums.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/hand_pointer.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr eng::Vec2 kStageSize{1600, 300};
/// The stage's centre above the bottom edge (its front edge 20 units above it).
constexpr float kStageY = 170;
constexpr eng::Vec2 kCardSize{400, 520};
/// The cards stand under the backdrop's spotlights.
constexpr float kCardX = 400;
constexpr float kCardY = 30;
/// Nine-slice borders of the card backdrop (UI/CellUnselected, 200 x 200).
constexpr eng::Vec4 kCardBorder{56, 56, 56, 56};
/// The child's soles on the card, from its centre, and its size: one rig unit (0.01 world units as the rigs
/// load) is 35 canvas units, so the child stands about 370 units tall.
constexpr eng::Vec2 kSoles{0, -195};
constexpr float kPortraitScale = 35;
/// A soft light behind the child.
constexpr eng::Vec2 kGlowPosition{0, 30};
constexpr float kGlowSize = 340;
constexpr eng::Color kGlow{1, 1, 1, 0.5f};
constexpr eng::Vec2 kFloorShadowSize{230, 46};
constexpr eng::Color kFloorShadow{0.25f, 0.15f, 0.2f, 0.18f};
/// The swap button overlaps the card's lower-right corner.
constexpr eng::Vec2 kSwapOffset{170, -210};
constexpr float kSwapSize = 160;
constexpr float kBackSize = 170;
constexpr eng::Vec2 kBackInset{120, -120};
/// The hand's fingertip points at the girl's chest, clear of her swap button.
constexpr eng::Vec2 kHandFingertip{-345, 105};
/// Looks shown when the scene opens (the boy in his second look, so the two cards differ in colour).
constexpr int kGirlStartLook = 0;
constexpr int kBoyStartLook = 1;

/// Light tints of the card per look, after the colours each look wears.
constexpr std::array<eng::Color, ChooseCharacterButton::kLookCount> kGirlTints = {{
    {1.00f, 0.84f, 0.90f, 1}, // pink T-shirt
    {1.00f, 0.93f, 0.70f, 1}, // yellow top
    {0.90f, 0.84f, 1.00f, 1}, // lilac blouse
}};
constexpr std::array<eng::Color, ChooseCharacterButton::kLookCount> kBoyTints = {{
    {0.82f, 0.95f, 0.80f, 1}, // green T-shirt
    {1.00f, 0.84f, 0.82f, 1}, // red stripes
    {0.80f, 0.91f, 1.00f, 1}, // sky-blue polo
}};

struct Card {
    ChooseCharacterButton* button = nullptr;
    eng::SkeletonGraphic* portrait = nullptr;
};

/// One child's card with its portrait and swap button. The card is a flow button that takes part in the
/// guided first visit (usable at the step ChooseCharacter) and leads to the tailor shop.
Card BuildCard(eng::Transform* root, ChooseCharSceneScript* script, CharacterType type, float x) {
    const bool boy = type == CharacterType::babyBoy;
    const std::string who = boy ? "Boy" : "Girl";

    eng::GameObject* go = eng::GameObject::CreateUI("Choose" + who, root);
    go->SetActive(false); // set up before it wakes
    eng::RectTransform* rt = go->rectTransform();
    rt->SetAnchoredPosition({x, kCardY});
    rt->SetSizeDelta(kCardSize);
    auto* card = go->AddComponent<eng::UIImage>();
    if (auto sprite = widgets::LoadSpriteOrNull("UI/CellUnselected")) {
        card->SetSprite(std::move(sprite));
        card->SetType(eng::UIImage::Type::Sliced);
        card->SetBorder(kCardBorder);
    }
    auto* button = go->AddComponent<eng::Button>();

    eng::UIImage* glow = widgets::AddImage(go->transform(), "Glow", "", kGlowPosition, {kGlowSize, kGlowSize});
    glow->SetSprite(widgets::DiscSprite());
    glow->SetColor(kGlow);
    eng::UIImage* floor = widgets::AddImage(go->transform(), "FloorShadow", "", kSoles, kFloorShadowSize);
    floor->SetSprite(widgets::DiscSprite());
    floor->SetColor(kFloorShadow);

    eng::GameObject* portraitObject = eng::GameObject::CreateUI("Portrait", go->transform());
    portraitObject->rectTransform()->SetAnchoredPosition(kSoles);
    portraitObject->rectTransform()->SetSizeDelta({0, 0});
    auto* portrait = portraitObject->AddComponent<eng::SkeletonGraphic>();
    portrait->meshScale = kPortraitScale;
    portrait->SetRaycastTarget(false);
    if (auto rig = LoadChildRig(boy ? kCharBoyPrefab : kCharGirlPrefab)) portrait->Initialize(rig);

    eng::GameObject* swapObject = eng::GameObject::CreateUI("Swap" + who, root);
    swapObject->rectTransform()->SetAnchoredPosition(eng::Vec2{x, kCardY} + kSwapOffset);
    swapObject->rectTransform()->SetSizeDelta({kSwapSize, kSwapSize});
    auto* swapImage = swapObject->AddComponent<eng::UIImage>();
    if (auto sprite = widgets::LoadSpriteOrNull("Scenes/ChooseChar/Swap")) {
        swapImage->SetSprite(std::move(sprite));
    } else {
        swapImage->SetSprite(widgets::DiscSprite());
        swapImage->SetColor({0.98f, 0.74f, 0.25f, 1});
    }
    auto* swap = swapObject->AddComponent<eng::Button>();

    auto* choose = go->AddComponent<ChooseCharacterButton>();
    choose->selfButton = button;
    choose->chooseCharSceneScript = script;
    choose->characterType = type;
    choose->characterIndex = boy ? kBoyStartLook : kGirlStartLook;
    choose->swapCharacterButton = swap;
    choose->characterAnim = portrait;
    choose->cardImage = card;
    choose->cardTints = boy ? kBoyTints : kGirlTints;
    choose->UseChangeScene = true;
    choose->targetScene = NameScene::ShopScene;
    choose->UseOnTutorial = true;
    choose->unlockStep = ToolEnum::ChooseCharacter;
    // No press punch: the picked card steps forward instead (ChooseCharSceneScript).
    go->SetActive(true);
    return {choose, portrait};
}

} // namespace

void BuildChooseCharScene(eng::Scene&) {
    eng::GameObject* canvas = widgets::CreateCanvas("Canvas");
    eng::Transform* root = canvas->transform();
    widgets::AddBackdrop(root, "Scenes/ChooseChar/Backdrop", {0.93f, 0.90f, 0.98f, 1});
    widgets::AddImage(root, "Stage", "Scenes/ChooseChar/Stage", {0, kStageY}, kStageSize, {0.80f, 0.62f, 0.50f, 1},
                      {0.5f, 0});

    auto* script = eng::GameObject::Create("ChooseCharSceneScript")->AddComponent<ChooseCharSceneScript>();
    const Card girl = BuildCard(root, script, CharacterType::babyGirl, -kCardX);
    const Card boy = BuildCard(root, script, CharacterType::babyBoy, kCardX);
    script->btn_girl = girl.button;
    script->girl_anim = girl.portrait;
    script->btn_boy = boy.button;
    script->boy_anim = boy.portrait;

    FlowMenuButton* back = widgets::AddFlowButton(root, "Back", "UI/Icons/Back", kBackInset, kBackSize, {0, 1});
    back->UseChangeScene = true;
    back->targetScene = NameScene::HomeScene;

    // Shown for the first visit; the end of guided mode (every later visit) hides it again.
    eng::Transform* hand = HandPointer::Create(root, "ChooseCharHand", kHandFingertip);
    hand->gameObject()->SetActive(true);
    girl.button->tutorialHand = hand->gameObject();
}

} // namespace game
