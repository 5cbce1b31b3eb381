/*
 * Builds the back button and the end screen under a mini-game's canvas and hands their references
 * to one MiniGameEndScreen. The holder is stretched over the canvas and takes the shade, the
 * confetti and the popup in that order. Missing pictures are replaced by plain colours or lettered
 * discs, so the buttons can still be used. The component finds the child's place by its index in
 * the popup, which makes the order of building part of the contract.
 */
#include "game/minigames/mini_game_end_screen_builder.h"

#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/minigames/mini_game_end_screen.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

// Measured from the canvas's top right corner, the {1, 1} anchor: 120 to the left and 120 down.
constexpr eng::Vec2 kBackInset{-120, -120};
constexpr float kBackSize = 170;
constexpr eng::Color kShade{0, 0, 0, 0.6f};
// The popup fits the shortest canvas (21:9: 1920 x 823) with room around it.
constexpr eng::Vec2 kPopupSize{1100, 680};
constexpr eng::Vec2 kTitlePosition{0, 235};
constexpr eng::Vec2 kTitleSize{760, 220};
constexpr eng::Vec2 kChildPosition{-240, -300};
// The two end buttons are 210 apart and 180 wide, which leaves 30 between them.
constexpr eng::Vec2 kReplayPosition{160, -110};
constexpr eng::Vec2 kAcceptPosition{370, -110};
constexpr float kEndButtonSize = 180;
constexpr int kConfettiPieces = 36;
constexpr eng::Vec2 kConfettiSize{26, 40};
// A piece falls from y 900 to 900 - 1800 = -900 before its loop starts again at the top.
constexpr float kConfettiTop = 900;
constexpr float kConfettiFall = 1800;
constexpr eng::Color kConfettiColours[] = {{0.93f, 0.30f, 0.28f, 1}, {1.00f, 0.82f, 0.25f, 1},
                                           {0.30f, 0.70f, 0.42f, 1}, {0.45f, 0.75f, 0.96f, 1},
                                           {0.58f, 0.42f, 0.85f, 1}, {0.98f, 0.58f, 0.74f, 1}};

/// A round picture button (`icon`, or a coloured disc with a letter).
eng::Button* AddRoundButton(eng::Transform* parent, const std::string& name, const std::string& icon,
                            eng::Vec2 position, float size, eng::Vec2 anchor, eng::Color fallback) {
    eng::UIImage* image = widgets::AddImage(parent, name, icon, position, {size, size}, fallback, anchor);
    image->SetRaycastTarget(true);
    // Without the icon the button becomes a disc with the first letter of its object name:
    // "CloseMiniGame" at size 170 shows a "C" in font size 76.
    if (!image->sprite()) {
        image->SetSprite(widgets::DiscSprite());
        widgets::AddLabel(image->transform(), "Letter", name.substr(0, 1), {}, {size, size}, int(size * 0.45f),
                          widgets::kWhite);
    }
    return image->gameObject()->AddComponent<eng::Button>();
}

/// Paper pieces raining down over the whole screen, each in a loop of its own length.
eng::GameObject* BuildConfetti(eng::Transform* root) {
    eng::GameObject* confetti = eng::GameObject::CreateUI("Confetti", root);
    confetti->rectTransform()->StretchToParent();
    for (int i = 0; i < kConfettiPieces; ++i) {
        const float x = float(eng::Random::Int(-1200, 1200));
        // The six colours are taken in turn, so the 36 pieces hold six of each.
        const eng::Color colour = kConfettiColours[size_t(i) % std::size(kConfettiColours)];
        eng::UIImage* piece =
            widgets::AddImage(confetti->transform(), "Piece", "", {x, kConfettiTop}, kConfettiSize, colour);
        // Fall time and start delay both vary in tenths of a second, which keeps the pieces from
        // falling as one row.
        const float seconds = 2.2f + float(eng::Random::Int(0, 16)) * 0.1f;
        const float delay = float(eng::Random::Int(0, 20)) * 0.1f;
        eng::Tweens::LocalMoveY(piece->transform(), kConfettiTop - kConfettiFall, seconds)
            .SetDelay(delay)
            .SetLoops(-1, eng::LoopType::Restart);
        // Odd pieces turn one way and even ones the other. A turn takes half the fall time, so a
        // piece that falls for 3 s turns once every 1.5 s. Incremental loops go on from the last
        // angle instead of jumping back.
        eng::Tweens::Rotate(piece->transform(), 360.0f * (i % 2 ? 1 : -1), seconds * 0.5f)
            .SetRelative()
            .SetLoops(-1, eng::LoopType::Incremental);
    }
    return confetti;
}

} // namespace

MiniGameEndScreen* BuildMiniGameEndScreen(eng::Transform* canvasRoot, const std::string& sceneName) {
    eng::GameObject* holder = eng::GameObject::CreateUI("EndScreen", canvasRoot);
    holder->rectTransform()->StretchToParent();
    // MiniGameEndScreen::Start subscribes to the buttons it finds set, so the references below
    // must be filled in before it runs.
    auto* end = holder->AddComponent<MiniGameEndScreen>();
    end->sceneName = sceneName;
    // A child of the canvas and not of the holder, because it belongs to the running game as well
    // as to the end screen.
    end->backButton = AddRoundButton(canvasRoot, "CloseMiniGame", "UI/Icons/Close", kBackInset, kBackSize, {1, 1},
                                     {0.90f, 0.35f, 0.35f, 1});

    eng::UIImage* shade = widgets::AddImage(holder->transform(), "EndShade", "", {}, {}, kShade);
    shade->rectTransform()->StretchToParent();
    // The shade takes the taps that would otherwise reach the game behind it.
    shade->SetRaycastTarget(true);
    end->shadow = shade->gameObject();
    end->effect_Confetti = BuildConfetti(holder->transform());

    eng::UIImage* popup =
        widgets::AddImage(holder->transform(), "EndGamePopup", "UI/Panel", {}, kPopupSize, {1.0f, 0.98f, 0.93f, 1});
    popup->SetType(eng::UIImage::Type::Sliced);
    popup->SetBorder({64, 64, 64, 64});
    popup->SetRaycastTarget(true);
    eng::Transform* body = popup->transform();
    end->endGamePopup = body;
    // The fallback colour is fully transparent, so a missing title picture shows nothing instead
    // of a coloured box. Open swaps in the picture for the result.
    end->text_endgame =
        widgets::AddImage(body, "EndTitle", "Scenes/MiniGames/TitleWin", kTitlePosition, kTitleSize, {0, 0, 0, 0});
    end->sp_text_endgame[0] = widgets::LoadSpriteOrNull("Scenes/MiniGames/TitleWin");
    end->sp_text_endgame[1] = widgets::LoadSpriteOrNull("Scenes/MiniGames/TitleLose");
    // MakeChildCopy puts the copy under GetChild(1), so the title must be added before this holder
    // and nothing may come between them.
    eng::GameObject* childHolder = eng::GameObject::CreateUI("ChildHolder", body); // the popup's second child
    childHolder->rectTransform()->SetAnchoredPosition(kChildPosition);
    end->replayButton = AddRoundButton(body, "Replay", "UI/Icons/StartOver", kReplayPosition, kEndButtonSize,
                                       {0.5f, 0.5f}, {0.98f, 0.62f, 0.22f, 1});
    end->acceptButton = AddRoundButton(body, "Accept", "UI/Icons/Accept", kAcceptPosition, kEndButtonSize, {0.5f, 0.5f},
                                       {0.45f, 0.78f, 0.40f, 1});
    return end;
}

} // namespace game
