// The matching scene's layout: the board with its ten garment places in two rows (three pairs of them may
// swap), the strip of slots below it, the clock in the top-left corner, the back button and the end screen.
// Everything is on one 1920-wide canvas: the board sits above the middle and the strip at the bottom edge,
// which keeps both clear of each other down to a 21:9 screen (823 canvas units high).
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/minigames/matching_controller.h"
#include "game/minigames/matching_garments.h"
#include "game/minigames/matching_piece.h"
#include "game/minigames/matching_scene.h"
#include "game/minigames/mini_game_end_screen.h"
#include "game/minigames/mini_game_end_screen_builder.h"
#include "game/minigames/mini_game_world.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr const char* kArt = "Scenes/Matching/";
constexpr eng::Color kWall{0.99f, 0.90f, 0.84f, 1};
constexpr eng::Vec2 kBoardPosition{0, 150};
constexpr eng::Vec2 kBoardSize{1500, 470};
constexpr float kColumnGap = 290;
constexpr float kRowY = 105;
constexpr int kColumns = 5;
/// An outline not matched yet: the garment as a soft grey shadow.
constexpr eng::Color kUnmatched{0.30f, 0.26f, 0.30f, 0.45f};
/// Board places that may swap, in pairs.
constexpr int kSwapPlaces[] = {0, 6, 2, 8, 4, 7};
constexpr eng::Vec2 kStripPosition{0, 160};
constexpr eng::Vec2 kStripSize{1560, 300};
constexpr eng::Vec2 kViewSize{1500, 280};
constexpr eng::Vec2 kSlotSize{220, 260};
constexpr eng::Vec2 kClockPosition{190, -90};
constexpr eng::Vec2 kClockSize{280, 120};

void BuildBoard(eng::Transform* root, MatchingController* game) {
    eng::UIImage* board = widgets::AddImage(root, "Board", std::string(kArt) + "Board", kBoardPosition, kBoardSize,
                                            {0.90f, 0.74f, 0.52f, 1});
    std::vector<eng::RectTransform*> places;
    for (int i = 0; i < kMatchingGarments; ++i) {
        const std::string name = kMatchingGarmentNames[i];
        eng::GameObject* place = eng::GameObject::CreateUI("Place" + std::to_string(i), board->transform());
        const int column = i % kColumns, row = i / kColumns;
        place->rectTransform()->SetAnchoredPosition({(float(column) - 2) * kColumnGap, row == 0 ? kRowY : -kRowY});
        places.push_back(place->rectTransform());
        eng::UIImage* outline =
            widgets::AddImage(place->transform(), name + "Answer", std::string(kArt) + "OutlineA/" + name, {},
                              {kMatchingPieceSizeA, kMatchingPieceSizeA});
        outline->SetColor(kUnmatched);
        outline->SetRaycastTarget(false);
        game->img_Answer.push_back(outline);
        game->sp_Answer.push_back(widgets::LoadSpriteOrNull(std::string(kArt) + "OutlineA/" + name));
        game->sp_Answer2.push_back(widgets::LoadSpriteOrNull(std::string(kArt) + "OutlineB/" + name));
        game->spriteImage.push_back(widgets::LoadSpriteOrNull(std::string(kArt) + "PieceA/" + name));
        game->spriteImage2.push_back(widgets::LoadSpriteOrNull(std::string(kArt) + "PieceB/" + name));
    }
    for (int place : kSwapPlaces)
        game->rect_random_swap.push_back(places[size_t(place)]);
}

void BuildStrip(eng::Transform* root, MatchingController* game) {
    eng::UIImage* strip = widgets::AddImage(root, "Strip", std::string(kArt) + "Strip", kStripPosition, kStripSize,
                                            {0.45f, 0.75f, 0.96f, 1}, {0.5f, 0});
    eng::UIImage* view =
        widgets::AddImage(strip->transform(), "StripView", "", {}, kViewSize, {1, 1, 1, 0}); // takes strip drags
    view->gameObject()->AddComponent<eng::RectMask>();
    eng::GameObject* content = eng::GameObject::CreateUI("StripContent", view->transform());
    eng::RectTransform* rt = content->rectTransform();
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetPivot({0, 0.5f});
    rt->SetAnchoredPosition({});
    auto* scroll = view->gameObject()->AddComponent<eng::ScrollRect>();
    scroll->content = rt;
    scroll->vertical = false;
    game->scrollRect = scroll;
    for (int i = 0; i < kMatchingGarments; ++i) {
        eng::UIImage* slot = widgets::AddImage(content->transform(), "Slot" + std::to_string(i),
                                               std::string(kArt) + "Slot", {}, kSlotSize, widgets::kCream, {0, 0.5f});
        slot->SetRaycastTarget(false);
        eng::UIImage* piece =
            widgets::AddImage(slot->transform(), "Piece", "", {}, {kMatchingPieceSizeA, kMatchingPieceSizeA});
        piece->SetRaycastTarget(true);
        piece->gameObject()->AddComponent<MatchingPiece>()->game = game;
        game->cloneItemPlay.push_back(slot->gameObject());
    }
}

} // namespace

void BuildMatchingScene(eng::Scene&) {
    AddMiniGameCamera(kWall, 8, 5);
    eng::GameObject* canvas = widgets::CreateCanvas("Canvas", 10);
    eng::Transform* root = canvas->transform();
    widgets::AddBackdrop(root, std::string(kArt) + "Backdrop", kWall);
    auto* game = eng::GameObject::Create("MatchingController")->AddComponent<MatchingController>();
    BuildBoard(root, game);
    BuildStrip(root, game);
    // A dragged piece is drawn here, above the strip and the board.
    eng::GameObject* layer = eng::GameObject::CreateUI("DragLayer", root);
    layer->rectTransform()->StretchToParent();
    game->bg = layer->transform();

    eng::UIImage* clock = widgets::AddImage(root, "ClockBadge", std::string(kArt) + "Clock", kClockPosition, kClockSize,
                                            {1.0f, 0.82f, 0.25f, 1}, {0, 1});
    game->timeCountDownText = widgets::AddLabel(clock->transform(), "Clock", "0:21", {34, 4}, {180, 110}, 70);
    game->endScreen = BuildMiniGameEndScreen(root, MatchingController::kSceneName);
}

} // namespace game
