/*
 * Reacts to taps in the list-test scene by switching the list panel between kinds and showing the
 * picked item on the card. Start runs the base class first and then goes through ShowKind, the
 * same path a tab tap takes, which ends in the inherited ClickButtonMenuItem. A picked cell
 * arrives in ClickButtonItem, which lets the base handle it before the card is updated. The
 * widgets are set from outside and tested before each use, so an absent one is skipped.
 */
#include "game/items/list_test_scene_script.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/item_used_times_log.h"
#include "game/items/resource_item_data.h"

namespace game {
namespace {

std::string UsesText(int uses) {
    if (uses <= 0) return "Never used";
    if (uses == 1) return "Used once";
    return "Used " + std::to_string(uses) + " times";
}

} // namespace

std::string ListTestSceneScript::KindTitle(ResourceItemType kind) {
    switch (kind) {
    case ResourceItemType::Pattern:
        return "Patterns";
    case ResourceItemType::ClothesMaterial:
        return "Cloths";
    case ResourceItemType::ClothesColor:
        return "Colours";
    case ResourceItemType::Frame:
        return "Frames";
    // A kind without a title of its own falls back to its type name, so adding one to the tabs
    // needs no change here.
    default:
        return std::string(ResourceItemTypeName(kind));
    }
}

void ListTestSceneScript::Start() {
    SceneScriptWithItemList::Start();
    if (!kinds.empty()) ShowKind(kinds.front());
}

void ListTestSceneScript::LoadCacheStateDict() {
    for (ResourceItemType kind : kinds)
        LoadCacheStateDictForResourceItemType(kind, false);
}

void ListTestSceneScript::ShowKind(ResourceItemType kind) {
    // Stops at the shorter of the two lists. When the wanted sprite is null the tab keeps the
    // picture it has.
    for (size_t i = 0; i < tabs.size() && i < kinds.size(); ++i)
        if (eng::UIImage* tab = tabs[i].get())
            if (auto& sprite = kinds[i] == kind ? tabActiveSprite : tabInactiveSprite) tab->SetSprite(sprite);
    if (eng::Text* title = panelTitle.get()) title->SetText(KindTitle(kind));
    if (eng::Text* shadow = panelTitleShadow.get()) shadow->SetText(KindTitle(kind));
    ClickButtonMenuItem(kind);
}

void ListTestSceneScript::ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                                          std::shared_ptr<eng::Sprite> ItemSprite2) {
    SceneScriptWithItemList::ClickButtonItem(item, ItemSprite, ItemSprite2);
    const ResourceItemType ItemType = item.ItemType;
    const int ItemIndex = item.ItemIndex;
    if (eng::UIImage* image = preview.get()) {
        // A null picture gives way to the empty one; if that is null too, the image is switched
        // off.
        image->SetSprite(ItemSprite ? ItemSprite : emptyPreview);
        image->SetEnabled(image->sprite() != nullptr);
    }
    // A negative index is the none entry; otherwise the card shows the address, such as
    // "Pattern_12".
    if (eng::Text* name = pickedName.get())
        name->SetText(ItemIndex < 0 ? std::string("Nothing") : ResourceItemData::GetItemAddress(ItemType, ItemIndex));
    // Neither a missing log nor an item absent from it is an error: both count as 0 uses.
    const ItemUseCount* use =
        GameDataState::itemUsedTimes ? GameDataState::itemUsedTimes->Find(ItemType, ItemIndex) : nullptr;
    if (eng::Text* uses = pickedUses.get()) uses->SetText(UsesText(use ? use->Item1 : 0));
}

} // namespace game
