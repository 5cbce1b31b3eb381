// The home scene's layout: the backdrop, the title, the big play button in the middle, the gallery and
// mini-game buttons in the bottom corners, the settings row in the top-left corner (with the info panel it
// opens), the mini-game popup and the card that offers to go on with an unfinished garment.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_enums.h"
#include "game/home/home_scene_script.h"
#include "game/home/resume_card.h"
#include "game/minigames/mini_game_popup_builder.h"
#include "game/minigames/mini_game_popup_manager.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/popups/popup_builders.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr eng::Vec2 kTitlePosition{0, 232};
constexpr eng::Vec2 kTitleSize{1020, 340};
constexpr eng::Vec2 kPlayPosition{0, -190};
constexpr float kPlaySize = 330;
constexpr float kPlayPulse = 1.06f;
constexpr float kPlayPulseSeconds = 0.8f;
constexpr float kCornerButtonSize = 200;
constexpr eng::Vec2 kCornerInset{160, 160};

} // namespace

void BuildHomeScene(eng::Scene&) {
    eng::GameObject* canvas = widgets::CreateCanvas("Canvas");
    eng::Transform* root = canvas->transform();
    widgets::AddBackdrop(root, "Scenes/Home/Backdrop", {0.99f, 0.89f, 0.80f, 1});

    if (auto probe = widgets::LoadSpriteOrNull("Scenes/Home/Title")) { // held: the image shares its texture
        eng::UIImage* title = widgets::AddImage(root, "Title", "Scenes/Home/Title", kTitlePosition, kTitleSize);
        eng::Tweens::LocalMoveY(title->transform(), 16, 1.6f)
            .SetRelative()
            .SetEase(eng::Ease::InOutSine)
            .SetLoops(-1, eng::LoopType::Yoyo);
    } else {
        widgets::AddLabel(root, "Title", "Tailor", kTitlePosition, kTitleSize, 200, {0.82f, 0.33f, 0.38f, 1});
    }

    // The play button pulses gently on a holder, so its own press punch stays clean.
    eng::GameObject* holder = eng::GameObject::CreateUI("PlayHolder", root);
    holder->rectTransform()->SetAnchoredPosition(kPlayPosition);
    holder->rectTransform()->SetSizeDelta({kPlaySize, kPlaySize});
    eng::Tweens::Scale(holder->transform(), kPlayPulse, kPlayPulseSeconds)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
    FlowMenuButton* play = widgets::AddFlowButton(holder->transform(), "Play", "UI/Icons/Play", {}, kPlaySize,
                                                  {0.5f, 0.5f}, {0.45f, 0.78f, 0.40f, 1});
    play->UseChangeScene = true;
    play->targetScene = NameScene::ChooseCharScene;

    FlowMenuButton* gallery =
        widgets::AddFlowButton(root, "Gallery", "UI/Icons/Gallery", {-kCornerInset.x, kCornerInset.y},
                               kCornerButtonSize, {1, 0}, {0.40f, 0.66f, 0.95f, 1});
    gallery->UseChangeScene = true;
    gallery->targetScene = NameScene::GalleryScene;

    FlowMenuButton* miniGames = widgets::AddFlowButton(root, "MiniGames", "UI/Icons/MiniGames", kCornerInset,
                                                       kCornerButtonSize, {0, 0}, {0.97f, 0.66f, 0.30f, 1});
    miniGames->gameObject()->SetActive(false); // the script shows it when the scene starts

    auto* script = eng::GameObject::Create("HomeSceneScript")->AddComponent<HomeSceneScript>();
    script->galleryButton = gallery->selfButton;
    script->miniGameButton = miniGames->selfButton;

    // The settings row in the top-left corner and the info panel it opens, in front of the home screen.
    InfoPanel info = BuildInfoPanel(root);
    BuildSettingsPanel(root, info);
    script->infoTable = info.infoTable;
    script->protectShadow = info.protectShadow;
    script->infoCloseButton = info.closeButton;

    // The mini-game popup last: its grey layer dims (and takes the taps of) everything else, the settings
    // row included. Siblings draw in order, so anything built after it would show undimmed above the grey
    // (only the card for an unfinished garment, which asks before anything else can be tapped).
    script->miniGamePopup = BuildMiniGamePopup(root);
    // The card for a garment left unfinished, in front of everything (shown only when there is one).
    BuildResumeCard(root);
}

} // namespace game
