/*
 * Builds the home screen's mini-game popup and connects its parts to a MiniGamePopupManager. A
 * full-screen grey layer lies under a panel that starts at the manager's hidden height, and the
 * panel carries a title, four game cards and a close button. The cards handle just their own press
 * animation here; starting a game and sliding the panel are left to the manager, which gets
 * references to the buttons, the panel and the grey layer.
 */
#include "game/minigames/mini_game_popup_builder.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/minigames/mini_game_names.h"
#include "game/minigames/mini_game_popup_manager.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr eng::Vec2 kPanelSize{1360, 700};
constexpr eng::Vec2 kCardSize{280, 340};
// Distance between card centres: with cards 280 wide it leaves 30 between them. The outer edges
// lie at 1.5 * 310 + 140 = 605, inside the panel's half width of 680.
constexpr float kCardGap = 310;
constexpr float kCardY = -30;
constexpr eng::Vec2 kTitlePosition{0, 265};
constexpr float kCloseSize = 130;
constexpr eng::Color kGrey{0, 0, 0, 0.55f};
constexpr eng::Color kPanelFallback{1.0f, 0.98f, 0.93f, 1};
// Negative, so a pressed card first shrinks, by up to about 12 percent, and then swings back.
constexpr eng::Vec3 kCardPunch{-0.12f, -0.12f, 0};

// The caption and the colour are used for a card whose picture is missing.
struct CardInfo {
    const char* scene;
    const char* caption;
    eng::Color fallback;
};
// The order must match `slots` in BuildMiniGamePopup. Changing one list alone would put a card's
// button in another game's field, and the tap would start the wrong game.
constexpr CardInfo kCards[] = {
    {MINIGAME_CATCHING, "Skeins", {0.95f, 0.55f, 0.45f, 1}},
    {MINIGAME_DELIVERY, "Delivery", {0.40f, 0.70f, 0.95f, 1}},
    {MINIGAME_MATCHING, "Matching", {0.55f, 0.80f, 0.45f, 1}},
    {MINIGAME_DESIGN, "Design", {0.80f, 0.55f, 0.90f, 1}},
};

/// One game's card: its picture (a coloured card with the caption until the picture exists) as a button
/// that punches when pressed. The manager logs the press and starts the game.
eng::Button* AddCard(eng::Transform* panel, const CardInfo& info, float x) {
    const std::string scene = info.scene;
    eng::UIImage* image = widgets::AddImage(panel, "PlayMiniGame_" + scene, "Scenes/MiniGames/Card_" + scene,
                                            {x, kCardY}, kCardSize, info.fallback);
    image->SetRaycastTarget(true);
    if (!image->sprite()) widgets::AddLabel(image->transform(), "Caption", info.caption, {0, 0}, kCardSize, 50);
    auto* button = image->gameObject()->AddComponent<eng::Button>();
    eng::Transform* card = image->transform();
    // This subscription belongs to the button and sits beside the one the manager adds in its
    // Start, so a press both animates the card and starts the game.
    button->onClick.Subscribe(button, [card] {
        // Ends a punch that is still running, so that quick taps don't add their scale changes
        // together.
        eng::Tweens::Kill(card, true);
        eng::Tweens::PunchScale(card, kCardPunch, 0.3f, 6, 0.6f);
    });
    return button;
}

} // namespace

MiniGamePopupManager* BuildMiniGamePopup(eng::Transform* root) {
    eng::GameObject* holder = eng::GameObject::CreateUI("MiniGamePopupHolder", root);
    holder->rectTransform()->StretchToParent();

    eng::UIImage* grey = widgets::AddImage(holder->transform(), "MiniGamePopup", "UI/Shadow", {}, {}, kGrey);
    // AddImage takes the colour as a fallback for a missing picture; setting it again tints the
    // loaded picture as well.
    grey->SetColor(kGrey);
    grey->rectTransform()->StretchToParent();
    grey->SetRaycastTarget(true); // the home screen takes no taps while the popup is open

    eng::UIImage* panel = widgets::AddImage(holder->transform(), "MiniGamePanel", "UI/Panel",
                                            {0, MiniGamePopupManager::kHiddenY}, kPanelSize, kPanelFallback);
    panel->SetType(eng::UIImage::Type::Sliced);
    panel->SetBorder({64, 64, 64, 64});
    panel->SetRaycastTarget(true);
    eng::Transform* body = panel->transform();
    widgets::AddLabel(body, "MiniGameTitle", "Mini Games", kTitlePosition, {900, 110}, 76);

    auto* manager = holder->AddComponent<MiniGamePopupManager>();
    manager->greyBackground = grey->gameObject();
    manager->popupTransform = body;
    // One field for each entry of kCards, in the same order; the loop below pairs them by index.
    eng::Ref<eng::Button>* slots[] = {&manager->catchGameButton, &manager->deliveryGameButton,
                                      &manager->matchingGameButton, &manager->designGameButton};
    // Subtracting 1.5 centres the four cards on the panel: their x positions are -465, -155, 155
    // and 465.
    for (size_t i = 0; i < std::size(kCards); ++i)
        *slots[i] = AddCard(body, kCards[i], (float(i) - 1.5f) * kCardGap);

    // Placed 40 in from the panel's top right corner: 1360 / 2 - 40 = 640 and 700 / 2 - 40 = 310.
    FlowMenuButton* close = widgets::AddFlowButton(body, "MiniGameClose", "UI/Icons/Close",
                                                   {kPanelSize.x * 0.5f - 40, kPanelSize.y * 0.5f - 40}, kCloseSize,
                                                   {0.5f, 0.5f}, {0.90f, 0.35f, 0.35f, 1});
    manager->closeButton = close->selfButton;
    return manager;
}

} // namespace game
