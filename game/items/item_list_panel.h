#pragma once
// BuildItemListPanel: the sliding item-list panel of a design scene, wired to its scene script. It makes a
// Quill_UIPopup whose panel (the rounded UI kit panel with a title ribbon) waits at its hidden place, the
// recycling list with its ItemScroller, rows of standard cells, a close button and the two scroll buttons,
// and hands them to the script (accessoriesPopup, itemScroller, itemCellPerRow):
//
//     ItemListPanelOptions options;
//     options.title = "Patterns";
//     ItemListPanel panel = BuildItemListPanel(canvas, script, options);
//     script->panelShownY = options.hiddenPosition.y + 1100;   // where ClickButtonMenuItem slides it to
//
// The panel's layout numbers are the options; every scene picks its own.
#include <string>

#include "engine/base/math.h"
#include "game/items/item_row_view.h"

namespace eng {
class Button;
class RectTransform;
class ScrollList;
class Text;
class Transform;
} // namespace eng

namespace game {

class ItemScroller;
class Quill_UIPopup;
class SceneScriptWithItemList;

struct ItemListPanelOptions {
    std::string title = "Items";
    /// The panel's size and its local position (from the parent's centre) while hidden.
    eng::Vec2 panelSize{800, 940};
    eng::Vec2 hiddenPosition{500, -1100};
    /// Cells per row, the size of a cell, the gaps between cells (x) and rows (y).
    int cellsPerRow = 3;
    eng::Vec2 cellSize{200, 200};
    eng::Vec2 spacing{28, 28};
    /// Space inside the list above the first row and below the last.
    float paddingTop = 24;
    float paddingBottom = 24;
    /// The list's margin inside the panel (sides and bottom) and the room left under the ribbon.
    float margin = 40;
    float headerRoom = 84;
    /// Speed the scroll buttons give the list (units per second).
    float scrollButtonSpeed = 1800;
    bool closeButton = true;
    bool scrollButtons = true;
    /// Makes the cells of a row (the standard cell when empty).
    ItemRowView::CellFactory cellFactory;
};

/// What BuildItemListPanel made.
struct ItemListPanel {
    Quill_UIPopup* popup = nullptr;
    eng::RectTransform* panel = nullptr;
    eng::ScrollList* list = nullptr;
    ItemScroller* scroller = nullptr;
    eng::Text* title = nullptr;
    /// The soft shadow under the title (the UI kit draws light labels with one); change both together.
    eng::Text* titleShadow = nullptr;
    eng::Button* close = nullptr;
    eng::Button* scrollBack = nullptr;
    eng::Button* scrollForward = nullptr;
};

/// Builds the panel under `parent` (a canvas or a full-screen node) for `owner`.
ItemListPanel BuildItemListPanel(eng::Transform* parent, SceneScriptWithItemList* owner,
                                 const ItemListPanelOptions& options = {});

} // namespace game
