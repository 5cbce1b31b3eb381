/*
 * Assembles a scrolling item list inside a panel placed at its hidden position, then connects it
 * to the scene script. Construction goes from the outside in: a stretched holder with the popup,
 * the panel and its ribbon, the list object, then the optional buttons. The list and its scroller
 * share one object; the scroller gets its row factory, list, owner and layout here, but no entries
 * are loaded, so the owner must fill its data and load the list afterwards. The returned pointers
 * are handles to the created parts.
 */
#include "game/items/item_list_panel.h"

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/items/item_scroller.h"
#include "game/items/scene_script_with_item_list.h"
#include "game/ui/popups/quill_ui_popup.h"
#include "game/ui/popups/ui_kit.h"

namespace game {
namespace {

constexpr eng::Vec4 kPanelBorder{64, 64, 64, 64};
/// The close button sits on the panel's top-right corner; the scroll buttons hang on its left edge.
constexpr float kCloseSize = 120;
constexpr eng::Vec2 kCloseInset{-18, -18};
constexpr float kScrollButtonSize = 128;
constexpr float kScrollButtonOut = 24;
constexpr float kScrollButtonY = 170;
constexpr float kArrowTurn = -90;

} // namespace

ItemListPanel BuildItemListPanel(eng::Transform* parent, SceneScriptWithItemList* owner,
                                 const ItemListPanelOptions& options) {
    ItemListPanel out;
    // The popup's own object covers the parent and draws nothing, so it never takes taps.
    eng::GameObject* holder = eng::GameObject::CreateUI("ItemListPopup", parent);
    holder->rectTransform()->StretchToParent();
    auto* popup = holder->AddComponent<Quill_UIPopup>();
    out.popup = popup;

    eng::UIImage* panelImage = ui::Picture(holder->transform(), "ItemListPanel", "UI/Panel", options.hiddenPosition,
                                           options.panelSize, eng::Color::White(), kPanelBorder);
    eng::RectTransform* panel = panelImage->rectTransform();
    // The popup is given the panel, not the stretched holder, which keeps covering the parent.
    popup->popupTransform = panel;
    out.panel = panel;
    eng::GameObject* ribbon =
        ui::Header(panel, options.panelSize.y, options.panelSize.x * 0.72f, options.title, &out.title);
    // The shadow is found by name among the ribbon's direct children, so renaming either text
    // object leaves titleShadow null.
    if (out.title)
        for (const auto& child : ribbon->children())
            if (child->name == out.title->gameObject()->name + "Shadow")
                out.titleShadow = child->GetComponent<eng::Text>();

    // The list fills the panel below the ribbon, inside the margin.
    const eng::Vec2 listSize{options.panelSize.x - 2 * options.margin,
                             options.panelSize.y - options.margin - options.headerRoom - options.margin};
    // With the default options the list is 720 x 776 and its centre sits 22 below the panel's,
    // because headerRoom (84) exceeds margin (40).
    const float listY = (options.margin - options.headerRoom) * 0.5f;
    eng::GameObject* listObject = ui::Node(panel, "ItemList", {0, listY}, listSize);
    // A clear backdrop, so a drag that starts between cells still moves the list.
    auto* catcher = listObject->AddComponent<eng::UIImage>();
    catcher->SetColor({1, 1, 1, 0});
    auto* list = listObject->AddComponent<eng::ScrollList>();
    list->direction = eng::ScrollListDirection::Vertical;
    auto* scroller = listObject->AddComponent<ItemScroller>();
    out.list = list;
    out.scroller = scroller;

    const int slots = options.cellsPerRow;
    // Copied because the row factory runs later, when the options the caller passed may no longer
    // exist.
    ItemRowView::CellFactory cells = options.cellFactory;
    scroller->itemInventoryCellView = [slots, cells](eng::Transform* rowParent) {
        return ItemRowView::Build(rowParent, slots, cells);
    };
    scroller->listMemberScroller = list;
    scroller->popupController = owner;
    // DragForward applies the negated velocity, so the minus here gives it a positive y speed and
    // DragBack a negative one.
    scroller->velocity = {0, -options.scrollButtonSpeed};
    const float rowWidth = float(slots) * options.cellSize.x + float(slots - 1) * options.spacing.x;
    // Centres the row: by default 3 x 200 + 2 x 28 = 656, leaving 32 on each side of 720. A row
    // wider than the list makes this negative.
    const float side = (listSize.x - rowWidth) * 0.5f;
    scroller->SetLayout(options.cellSize, options.spacing, options.paddingTop, options.paddingBottom, side, side);

    if (options.closeButton) {
        eng::Button* close = ui::IconButton(panel, "ListClose", "Close", {}, kCloseSize);
        eng::RectTransform* rect = close->gameObject()->rectTransform();
        // Pinned to the top-right corner first, so the inset below counts from that corner.
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetAnchoredPosition(kCloseInset);
        popup->closeButton = close;
        out.close = close;
    }
    if (options.scrollButtons) {
        const float x = -options.panelSize.x * 0.5f - kScrollButtonOut;
        out.scrollBack = ui::IconButton(panel, "ScrollBack", "ScrollBack", {x, kScrollButtonY}, kScrollButtonSize);
        out.scrollForward =
            ui::IconButton(panel, "ScrollForward", "ScrollForward", {x, -kScrollButtonY}, kScrollButtonSize);
        // The arrows point left and right; turned a quarter clockwise they point up and down the list.
        out.scrollBack->transform()->SetLocalRotation(kArrowTurn);
        out.scrollForward->transform()->SetLocalRotation(kArrowTurn);
        eng::Ref<ItemScroller> target(scroller);
        out.scrollBack->onClick.Subscribe(scroller, [target] {
            if (target) target->DragBack();
        });
        out.scrollForward->onClick.Subscribe(scroller, [target] {
            if (target) target->DragForward();
        });
    }

    if (owner) {
        owner->accessoriesPopup = popup;
        owner->itemScroller = scroller;
        // Must equal the slots built per row, or entries and cells would not match up.
        owner->itemCellPerRow = slots;
    }
    return out;
}

} // namespace game
