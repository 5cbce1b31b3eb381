// The design scene's layout on one 1920-wide canvas: the player's girl on the left, the tab column and the
// list of the open tab on the right, the clock and the looks button in the top-left corner, the check button in
// the bottom-right corner, the model panel over the lists, and the result panel over everything. The numbers
// keep every control clear of the others down to a 21:9 screen (823 canvas units high).
#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/character/atlas_region_loader_design_mini_game.h"
#include "game/character/character_prefabs.h"
#include "game/character/design_outfits.h"
#include "game/minigames/design_game_manager.h"
#include "game/minigames/design_girls.h"
#include "game/minigames/design_scene.h"
#include "game/minigames/mini_game_end_screen.h"
#include "game/minigames/mini_game_end_screen_builder.h"
#include "game/minigames/mini_game_world.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr const char* kArt = "Scenes/Design/";
constexpr eng::Color kWall{0.95f, 0.90f, 0.98f, 1};
constexpr eng::Vec2 kGirlFeet{-430, -330};
// Rig units to canvas units, like kModelScale. OnCheckAnswer later replaces both with
// kResultScale, so the girls match in the result panel.
constexpr float kGirlScale = 62;
constexpr eng::Vec2 kStagePosition{-430, -335};
constexpr eng::Vec2 kStageSize{520, 120};
// TabPlace's positions are relative to this point: the first tab's 260 lands at y 280 on the
// canvas.
constexpr eng::Vec2 kTabsPosition{130, 20};
constexpr float kTabSize = 90;
constexpr eng::Vec2 kListPosition{500, -40};
constexpr eng::Vec2 kListSize{500, 500};
constexpr float kCellSize = 140;
// The step from one cell's centre to the next, not the space between them: 140-unit cells leave 20
// units free, and three of them span 460 of the list's 500.
constexpr float kCellGap = 160;
// Measured from the top-left corner, as is kEyePosition, so negative y goes down from the top edge
// and the badge stays in its corner on any screen shape.
constexpr eng::Vec2 kClockPosition{190, -90};
constexpr eng::Vec2 kClockSize{280, 120};
constexpr eng::Vec2 kEyePosition{130, -250};
constexpr float kEyeSize = 150;
// Measured from the bottom-right corner, so negative x goes left from the right edge.
constexpr eng::Vec2 kCheckPosition{-110, 110};
constexpr float kCheckSize = 170;
// Large enough to cover the open list: centred here, it spans x 190 to 750 and y -380 to 340,
// against the list's 250 to 750 and -290 to 210.
constexpr eng::Vec2 kModelPanelPosition{470, -20};
constexpr eng::Vec2 kModelPanelSize{560, 720};
constexpr eng::Vec2 kModelFeet{0, -300};
constexpr float kModelScale = 58;
// The height of 780 fits in the 823 units of the lowest screen the layout allows for.
constexpr eng::Vec2 kResultSize{1500, 780};
// Relative to the result panel's centre, like kPercentPosition. The bar ends at -80 + 380 = 300,
// and the 240-wide percentage label starts at 430 - 120 = 310.
constexpr eng::Vec2 kBarPosition{-80, 300};
constexpr eng::Vec2 kBarSize{760, 64};
constexpr eng::Vec2 kPercentPosition{430, 300};
/// The nine outfit colours, soft enough that a dress's own print still shows under them.
constexpr eng::Color kOutfitColours[kDesignChoices] = {
    {1, 1, 1, 1},
    {1.0f, 0.78f, 0.86f, 1},
    {0.74f, 0.88f, 1.0f, 1},
    {0.82f, 0.95f, 0.70f, 1},
    {1.0f, 0.93f, 0.62f, 1},
    {0.86f, 0.78f, 1.0f, 1},
    {1.0f, 0.82f, 0.70f, 1},
    {0.72f, 0.95f, 0.90f, 1},
    {1.0f, 0.70f, 0.66f, 1},
};
// The order is the tab number used by SelectTap, CellPicture and the click switch in BuildList, so
// a reorder has to change them together. The names also form the tab picture paths.
constexpr const char* kTabNames[DesignGameManager::kTabs] = {"Dress", "Color", "Sticker", "Belt", "Lace"};

/// A girl of the game's rig as a UI skeleton at `feet` under `parent`, with its component.
template <typename Girl>
Girl* AddGirl(eng::Transform* parent, const std::string& name, eng::Vec2 feet, float scale, DesignGameManager* game) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchoredPosition(feet);
    auto* graphic = go->AddComponent<eng::SkeletonGraphic>();
    graphic->meshScale = scale;
    // She is only a picture here, so touches pass through her to whatever lies beneath.
    graphic->SetRaycastTarget(false);
    // Without a rig the girl is still created, but SetSkinIndex finds no skeleton and returns.
    if (auto rig = LoadChildRig(kCharGirlPrefab)) graphic->Initialize(rig);
    auto* girl = go->AddComponent<Girl>();
    // Set before SetSkinIndex below, which reaches the skeleton through this field.
    girl->skeletonAnimation = graphic;
    girl->designGameManager = game;
    girl->SetSkinIndex(1); // the rig's first look until the game draws hers
    return girl;
}

// Adds a picture that takes touches and puts a Button on it. The position counts from the anchor,
// by default the parent's middle.
eng::Button* AddPictureButton(eng::Transform* parent, const std::string& name, const std::string& path,
                              eng::Vec2 position, eng::Vec2 size, eng::Color fallback,
                              eng::Vec2 anchor = {0.5f, 0.5f}) {
    eng::UIImage* image = widgets::AddImage(parent, name, path, position, size, fallback, anchor);
    image->SetRaycastTarget(true);
    return image->gameObject()->AddComponent<eng::Button>();
}

// Loads one atlas per choice and keeps whatever Load returns, so entry i of the result stays
// choice i even if a load fails.
std::vector<std::shared_ptr<eng::Atlas>> LoadAtlases(std::string (*path)(int)) {
    std::vector<std::shared_ptr<eng::Atlas>> atlases;
    for (int i = 0; i < kDesignChoices; ++i)
        atlases.push_back(eng::Atlas::Load(eng::Resources::Root() + path(i) + ".atlas"));
    return atlases;
}

/// What cell i of list `tab` shows.
std::string CellPicture(int tab, int i) {
    // Tab 0 goes through kDressIndexList, as the game's Dress does, so the thumbnail shows the
    // dress a click puts on. Tabs 2 to 4 use the same paths as LoadAtlases, without the ".atlas"
    // ending. Tab 1 falls to the default, as BuildList gives its cells a disc.
    switch (tab) {
    case 0:
        return "Items/Girl_Dress/Thumbnail/Girl_Dress_" + std::to_string(kDressIndexList[i]);
    case 2:
        return DesignStickerAtlas(i);
    case 3:
        return DesignBeltAtlas(i);
    case 4:
        return DesignLaceAtlas(i);
    default:
        return "";
    }
}

// Builds one tab's panel with its nine cells and registers it in list_scroll under the tab's
// number. The five panels lie on the same spot, so SelectTap has to keep just one active.
void BuildList(eng::Transform* lists, int tab, DesignGameManager* game) {
    eng::UIImage* panel =
        widgets::AddImage(lists, std::string("List_") + kTabNames[tab], "UI/Panel", {}, kListSize, widgets::kCream);
    panel->SetType(eng::UIImage::Type::Sliced);
    panel->SetBorder({64, 64, 64, 64});
    game->list_scroll[size_t(tab)] = panel->gameObject();
    for (int i = 0; i < kDesignChoices; ++i) {
        // Fills rows of three from the top left, around the panel's centre: cell 0 sits at (-160,
        // 160), and cell 5, in column 2 of row 1, at (160, 0).
        const eng::Vec2 at{(float(i % 3) - 1) * kCellGap, (1 - float(i / 3)) * kCellGap};
        eng::Button* cell = AddPictureButton(panel->transform(), std::string(kTabNames[tab]) + "_" + std::to_string(i),
                                             std::string(kArt) + "Cell", at, {kCellSize, kCellSize}, widgets::kWhite);
        const std::string picture = CellPicture(tab, i);
        eng::UIImage* image = widgets::AddImage(cell->transform(), "Picture", picture, {},
                                                {kCellSize - 30, kCellSize - 30}, kOutfitColours[i]);
        // The picture lies on top of its cell, so it must let touches through to the button.
        image->SetRaycastTarget(false);
        image->SetPreserveAspect(true);
        // A colour cell shows a plain disc in its outfit colour, taken from the same table and
        // position as the tint SelectColor applies.
        if (tab == 1) image->SetSprite(widgets::DiscSprite());
        // tab and i are captured by value because the loop moves on before any click. The sound
        // plays first, so it is heard even when the game refuses the choice, such as a lace before
        // a dress. Tab 4 is the default case.
        cell->onClick.Subscribe(game, [game, tab, i] {
            game->PlaySoundSelectItemOnClick();
            switch (tab) {
            case 0:
                return game->SelectDress(i);
            case 1:
                return game->SelectColor(i);
            case 2:
                return game->SelectSticker(i);
            case 3:
                return game->SelectBelt(i);
            default:
                return game->SelectVoan(i);
            }
        });
    }
}

void BuildTabsAndLists(eng::Transform* root, DesignGameManager* game) {
    eng::GameObject* lists = eng::GameObject::CreateUI("Lists", root);
    lists->rectTransform()->SetAnchoredPosition(kListPosition);
    for (int t = 0; t < DesignGameManager::kTabs; ++t)
        BuildList(lists->transform(), t, game);
    eng::GameObject* tabs = eng::GameObject::CreateUI("Tabs", root);
    tabs->rectTransform()->SetAnchoredPosition(kTabsPosition);
    // The tabs are all created at the same point; SelectTap(0) in the game's Start spreads them
    // out through btn_Tap.
    for (int t = 0; t < DesignGameManager::kTabs; ++t) {
        eng::Button* tab = AddPictureButton(tabs->transform(), std::string("Tab_") + kTabNames[t],
                                            std::string(kArt) + "Tab_" + kTabNames[t], {}, {kTabSize, kTabSize},
                                            {0.98f, 0.58f, 0.74f, 1});
        tab->onClick.Subscribe(game, [game, t] {
            game->PlaySoundOnClick();
            game->SelectTap(t);
        });
        game->btn_Tap[size_t(t)] = tab;
    }
}

void BuildCorners(eng::Transform* root, DesignGameManager* game) {
    eng::UIImage* clock = widgets::AddImage(root, "ClockBadge", std::string(kArt) + "Clock", kClockPosition, kClockSize,
                                            {0.58f, 0.42f, 0.85f, 1}, {0, 1});
    // The text matches what Start writes for limitTime 31, so the label does not change when the
    // game begins.
    game->textTime =
        widgets::AddLabel(clock->transform(), "TimeText", "00:30", {34, 4}, {200, 110}, 62, widgets::kWhite);
    eng::Button* eye = AddPictureButton(root, "ShowModel", std::string(kArt) + "Eye", kEyePosition,
                                        {kEyeSize, kEyeSize}, {0.20f, 0.70f, 0.72f, 1}, {0, 1});
    // Clicks go through ShowModel, which counts the looks, so the button needs no limit of its
    // own.
    eye->onClick.Subscribe(game, [game] {
        game->PlaySoundOnClick();
        game->ShowModel();
    });
    // The "3" is the number left once DressModel has spent the first of the four looks.
    game->textShow = widgets::AddLabel(eye->transform(), "TextShow", "3", {52, -52}, {70, 70}, 54, widgets::kInk);
    eng::Button* check = AddPictureButton(root, "CheckAnswer", std::string(kArt) + "Check", kCheckPosition,
                                          {kCheckSize, kCheckSize}, {0.30f, 0.70f, 0.42f, 1}, {1, 0});
    check->onClick.Subscribe(game, [game] {
        game->PlaySoundOnClick();
        game->CheckAnswer();
    });
}

void BuildModelPanel(eng::Transform* root, DesignGameManager* game) {
    eng::UIImage* panel = widgets::AddImage(root, "PanelModel", std::string(kArt) + "ModelPanel", kModelPanelPosition,
                                            kModelPanelSize, {0.58f, 0.42f, 0.85f, 1});
    panel->SetRaycastTarget(true); // the lists under it wait while the model shows
    eng::GameObject* holder = eng::GameObject::CreateUI("ModelHolder", panel->transform()); // its first child
    // The girl goes into the holder, not straight into the panel: DressModel shifts the holder to
    // hide her, and her own place at kModelFeet stays as it is.
    game->model = AddGirl<DesginModel>(holder->transform(), "ModelGirl", kModelFeet, kModelScale, game);
    game->panelModel = panel->gameObject();
}

// Builds the popup that CheckAnswer opens. It is left active here, and the game's Start hides it.
void BuildResultPanel(eng::Transform* root, DesignGameManager* game) {
    eng::UIImage* shade = widgets::AddImage(root, "CheckAnswerPopup", "", {}, {}, {0, 0, 0, 0.45f});
    shade->rectTransform()->StretchToParent();
    // Takes the touches meant for the controls below, so they cannot be used while the result
    // shows.
    shade->SetRaycastTarget(true);
    // The shade's first child: the girls come into it.
    eng::UIImage* panel = widgets::AddImage(shade->transform(), "ResultPanel", std::string(kArt) + "ResultPanel", {},
                                            kResultSize, {0.45f, 0.75f, 0.96f, 1});
    eng::UIImage* back = widgets::AddImage(panel->transform(), "BarBack", std::string(kArt) + "BarBack", kBarPosition,
                                           kBarSize, widgets::kCream);
    eng::UIImage* fill = widgets::AddImage(back->transform(), "Percent", std::string(kArt) + "BarFill", {}, kBarSize,
                                           {0.3f, 0.7f, 0.42f, 1});
    // A filled picture shows only the share set by SetFillAmount, from the left or right edge
    // inward, so ShowResult can grow the bar without resizing it. It starts at 0 to agree with the
    // "0%" label.
    fill->SetType(eng::UIImage::Type::Filled);
    fill->SetFillMethod(eng::UIImage::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    game->percent = fill;
    game->textPercent = widgets::AddLabel(panel->transform(), "TextPercent", "0%", kPercentPosition, {240, 110}, 80);
    game->popupCheckAnswer = shade->gameObject();
}

} // namespace

// Builds the canvas from back to front, since later children are drawn over earlier ones:
// backdrop, stage, player's girl, lists and tabs, corner controls, model panel, result popup, end
// screen. Moving a call changes what covers what.
void BuildDesignScene(eng::Scene&) {
    AddMiniGameCamera(kWall, 8, 5);
    eng::GameObject* canvas = widgets::CreateCanvas("Canvas", 10);
    eng::Transform* root = canvas->transform();
    widgets::AddBackdrop(root, std::string(kArt) + "Backdrop", kWall);

    auto* loaderObject = eng::GameObject::Create("AtlasRegionLoader_DesignMiniGame");
    auto* loader = loaderObject->AddComponent<AtlasRegionLoader_DesignMiniGame>();
    // Entry i of each list belongs to choice i of its tab, the number the game hands to the loader
    // for stickers, belts and laces.
    loader->stickerAtlasList = LoadAtlases(DesignStickerAtlas);
    loader->beltAtlasList = LoadAtlases(DesignBeltAtlas);
    loader->laceAtlasList = LoadAtlases(DesignLaceAtlas);
    auto* game = eng::GameObject::Create("DesignGameManager")->AddComponent<DesignGameManager>();
    // The game's Start uses the loader, the girls, the tabs and the panels, so these fields have
    // to be filled before it runs.
    game->atlasRegionLoader = loader;
    // Copies the table the colour cells are painted from, so a cell's disc and the tint it gives
    // agree.
    game->colors.assign(std::begin(kOutfitColours), std::end(kOutfitColours));

    // Added before the girl so that she stands on it, and closed to touches because it is only
    // scenery.
    widgets::AddImage(root, "Stage", std::string(kArt) + "Stage", kStagePosition, kStageSize)->SetRaycastTarget(false);
    game->character = AddGirl<DesginCharacter>(root, "DesignGirl", kGirlFeet, kGirlScale, game);
    BuildTabsAndLists(root, game);
    BuildCorners(root, game);
    BuildModelPanel(root, game);
    BuildResultPanel(root, game);
    // Comes last so that it covers the result popup, which is still open when ShowResult opens the
    // end screen.
    game->endScreen = BuildMiniGameEndScreen(root, DesignGameManager::kSceneName);
}

} // namespace game
