// Stand-ins for the scenes that are not built yet. Each row of kScenes is one scene; remove a row when its
// scene lands (registering the real scene first is enough, the row is then skipped).
#include "game/home/placeholder_scenes.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/game_enums.h"
#include "game/core/game_manager.h"
#include "game/core/scene_controller.h"
#include "game/core/sound_controller.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr float kFlowButtonSize = 190;
constexpr eng::Vec2 kCornerInset{170, 170};
constexpr eng::Vec2 kTitlePosition{0, -200};
constexpr eng::Vec2 kRibbonSize{1100, 150};
// The title is 140 narrower than the ribbon, which leaves 70 free on each side, more than the 40
// of the ribbon's sliced border.
constexpr eng::Vec2 kTitleSize{960, 130};
constexpr int kTitleFont = 80;
constexpr eng::Color kRibbonFallback{0.93f, 0.45f, 0.62f, 1};

/// What a stand-in scene does and which buttons it has.
struct PlaceholderScene {
    // Serves as the registration key, the name to unload and the source of the backdrop path, so
    // it has to be the exact scene name.
    const char* name = "";
    const char* title = "";
    /// The flat colour shown until the scene's own backdrop picture exists.
    eng::Color backdrop{};
    /// The value it records in GameDataState::currentScene; none leaves the previous one.
    std::optional<SceneType> sets;
    // With none, Start makes no sound call and leaves the music as it is.
    TypeSound music = TypeSound::none;
    // A target without a value means that the button is not built; the same holds for next.
    std::optional<NameScene> back;
    std::optional<NameScene> next;
    bool startOver = false;
    bool home = false;
    // Switches several things at once: the subtitle, a backdrop that takes taps, a close button,
    // the separate music call, and no hiding of the loading scene at start.
    bool miniGame = false;
};

// Rows are filled by position, so a new field in the middle of PlaceholderScene shifts every value
// after it. Trailing fields left out keep their defaults: the last true of the Sewing row is
// startOver, while the Wardrobe row stops after next and so gets no StartOver button.
const PlaceholderScene kScenes[] = {
    {"SewingScene",
     "Sewing",
     {0.99f, 0.91f, 0.80f, 1},
     SceneType::SEWING_SCENE,
     TypeSound::background_2,
     NameScene::DrawAndCutScene,
     NameScene::IronScene,
     true},
    {"IronScene",
     "Ironing",
     {0.85f, 0.95f, 0.96f, 1},
     std::nullopt,
     TypeSound::background_2,
     NameScene::SewingScene,
     NameScene::PatternScene,
     true},
    {"PatternScene",
     "Patterns",
     {0.99f, 0.90f, 0.94f, 1},
     SceneType::PATTERN_SCENE,
     TypeSound::background_1,
     NameScene::IronScene,
     NameScene::DecorateScene,
     true},
    {"WardRobeScene",
     "Wardrobe",
     {0.90f, 0.86f, 0.98f, 1},
     SceneType::WARDROBE_SCENE,
     TypeSound::background_2,
     NameScene::DecorateScene,
     NameScene::PhotoScene},
};

/// The stand-in's scene script: what the real scene script does towards the shell when it starts.
class PlaceholderSceneScript : public eng::Behaviour {
public:
    // Points into kScenes. BuildPlaceholder sets it right after adding the component, and Start
    // reads it without a null check, so it must be set before Start runs.
    const PlaceholderScene* info = nullptr;

protected:
    void Start() override {
        // A row with nullopt keeps the value of the scene before it: going from Sewing to Ironing
        // leaves SEWING_SCENE recorded.
        if (info->sets) GameDataState::currentScene = *info->sets;
        if (SoundController::instance && info->music != TypeSound::none) {
            if (info->miniGame)
                SoundController::instance->PlaySoundBGMinigame(info->music);
            else
                SoundController::instance->PlaySoundBG(info->music);
        }
        if (!info->miniGame && GameManager::instance) GameManager::instance->HideLoadingScene();
    }
};

// Adds a corner button that changes to the target scene when used; the fallback colour is handed
// on to the widget helper together with the icon path.
FlowMenuButton* AddFlowTo(eng::Transform* root, const char* name, const char* icon, eng::Vec2 anchor,
                          eng::Vec2 position, NameScene target, eng::Color fallback) {
    FlowMenuButton* button = widgets::AddFlowButton(root, name, icon, position, kFlowButtonSize, anchor, fallback);
    button->UseChangeScene = true;
    button->targetScene = target;
    return button;
}

/// "Scenes/ChooseChar/Backdrop" for "ChooseCharScene" when that picture exists, else "".
std::string BackdropArtOf(const std::string& sceneName) {
    std::string stem = sceneName;
    // Cuts the five letters of "Scene": "SewingScene" becomes "Sewing" and gives
    // "Scenes/Sewing/Backdrop". A name without that ending is used whole.
    if (stem.ends_with("Scene")) stem.resize(stem.size() - 5);
    const std::string path = "Scenes/" + stem + "/Backdrop";
    // The check needs the file's full name with ".png", but the returned resource path goes
    // without root and extension.
    return eng::Files::Exists(eng::Resources::Root() + path + ".png") ? path : "";
}

// Keeps the address of info in the scene's script, so the row must outlive the scene; the static
// kScenes table does.
void BuildPlaceholder(const PlaceholderScene& info) {
    eng::GameObject* canvas = widgets::CreateCanvas("Canvas", info.miniGame ? 10 : 0);
    eng::Transform* root = canvas->transform();
    widgets::AddBackdrop(root, BackdropArtOf(info.name), info.backdrop)
        ->SetRaycastTarget(info.miniGame); // a mini-game takes every tap
    eng::UIImage* ribbon = widgets::AddImage(root, "TitleRibbon", "UI/PanelHeader", kTitlePosition, kRibbonSize,
                                             kRibbonFallback, {0.5f, 1});
    ribbon->SetType(eng::UIImage::Type::Sliced);
    ribbon->SetBorder({40, 0, 40, 0});
    widgets::AddLabel(ribbon->transform(), "Title", info.title, {0, 6}, kTitleSize, kTitleFont, widgets::kWhite);
    // Sits 135 below the ribbon's position, at (0, -335) from the top centre, since both use the
    // anchor {0.5, 1}.
    widgets::AddLabel(root, "Subtitle", info.miniGame ? "mini-game" : "coming soon",
                      kTitlePosition + eng::Vec2{0, -135}, {900, 80}, 52, widgets::kInk.WithAlpha(0.6f), {0.5f, 1});

    // Insets point from the corner into the screen, so x changes sign at the right edge: (170,
    // 170) on the left becomes (-170, 170) on the right.
    const eng::Vec2 bottomLeft{kCornerInset.x, kCornerInset.y};
    const eng::Vec2 bottomRight{-kCornerInset.x, kCornerInset.y};
    if (info.back) AddFlowTo(root, "Back", "UI/Icons/Back", {0, 0}, bottomLeft, *info.back, {0.55f, 0.62f, 0.90f, 1});
    if (info.next) {
        AddFlowTo(root, "Next", "UI/Icons/Next", {1, 0}, bottomRight, *info.next, {0.45f, 0.78f, 0.40f, 1});
    }
    // Home uses the same corner and position as Next, so a row should set just one of them.
    if (info.home)
        AddFlowTo(root, "Home", "UI/Icons/Home", {1, 0}, bottomRight, NameScene::HomeScene, {0.97f, 0.66f, 0.30f, 1});
    if (info.startOver) {
        FlowMenuButton* startOver =
            AddFlowTo(root, "StartOver", "UI/Icons/StartOver", {1, 1}, {-kCornerInset.x, -kCornerInset.y},
                      NameScene::ShopScene, {0.92f, 0.45f, 0.45f, 1});
        startOver->IsBackToTheShop = true;
    }
    if (info.miniGame) {
        FlowMenuButton* close =
            widgets::AddFlowButton(root, "CloseMiniGame", "UI/Icons/Close", {-kCornerInset.x, -kCornerInset.y},
                                   kFlowButtonSize, {1, 1}, {0.90f, 0.35f, 0.35f, 1});
        std::string scene = info.name;
        // The handler owns a copy of the scene name. The controller and the sound are dealt with
        // first, each only if it exists, and the unloading of the scene that holds this button is
        // requested last.
        close->selfButton->onClick.Subscribe(close, [scene] {
            if (SceneController::instance) SceneController::instance->UnLoadMiniGames();
            if (SoundController::instance) SoundController::instance->ReplaySoundBG();
            eng::SceneManager::UnloadSceneAsync(scene);
        });
    }

    eng::GameObject::Create(std::string(info.name) + "Script")->AddComponent<PlaceholderSceneScript>()->info = &info;
}

} // namespace

void RegisterPlaceholderScenes() {
    for (const PlaceholderScene& info : kScenes) {
        // Skipping registered names is what lets a real scene win, and it also makes a second call
        // of this function harmless.
        if (eng::SceneManager::IsRegistered(info.name)) continue;
        // The captured reference is to the element of kScenes, not to a loop copy, so it stays
        // valid when the scene is built long after the loop.
        eng::SceneManager::Register(info.name, [&info](eng::Scene&) { BuildPlaceholder(info); });
    }
}

std::vector<std::string> PlaceholderSceneNames() {
    std::vector<std::string> names;
    // Goes through the table without asking the scene manager, so rows skipped at registration are
    // listed too.
    for (const PlaceholderScene& info : kScenes)
        names.emplace_back(info.name);
    return names;
}

} // namespace game
