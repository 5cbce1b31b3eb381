/*
 * Runs one tab as both sender and listener of the group event. A pick, from a click or from the
 * automatic opening, goes to the scene script, and the tab changes its look only when the pick
 * comes back through OnChooseGroup. The click subscription follows enable and disable, while the
 * group subscription lasts from Start to OnDestroy.
 */
#include "game/character/item_group_button.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/character/choose_model_scene_script.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/sound_controller.h"

namespace game {

std::optional<ResourceItemType> ItemGroupButton::CurrentKind() const {
    // With no game state the child counts as babyGirl, the same fallback as in OnChooseGroup, so
    // the kind and the icon are looked up for the same child.
    const CharacterType child =
        GameDataState::instance ? GameDataState::instance->characterType : CharacterType::babyGirl;
    auto it = clothesItemTypeDict.find(child);
    if (it == clothesItemTypeDict.end()) return std::nullopt;
    return it->second;
}

void ItemGroupButton::OnEnable() {
    const std::optional<ResourceItemType> kind = CurrentKind();
    if (!kind) {
        // A tab without a kind leaves before the renaming below, which reads the kind without
        // another check.
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->name = "Tab_" + std::string(ResourceItemTypeName(*kind));
    if (!selfImage) selfImage = GetComponent<eng::UIImage>();
    if (!selfButton) selfButton = GetComponent<eng::Button>();
    if (eng::Button* button = selfButton.get()) {
        // Dropping the old token first keeps a repeated enable from leaving two handlers, which
        // would pick the group twice per click.
        button->onClick.Unsubscribe(clickToken_);
        clickToken_ = button->onClick.Subscribe(this, [this] { OnClickButton(); });
    }
}

void ItemGroupButton::OnDisable() {
    if (eng::Button* button = selfButton.get()) button->onClick.Unsubscribe(clickToken_);
    clickToken_ = 0;
}

void ItemGroupButton::Start() {
    if (ChooseModelSceneScript* scene = chooseModelSceneScript.get())
        groupToken_ = scene->OnPickGroupAction.Subscribe(this, [this](int group) { OnChooseGroup(group); });
    StartRoutine(OpenIfChosenBefore());
}

void ItemGroupButton::OnDestroy() {
    if (ChooseModelSceneScript* scene = chooseModelSceneScript.get()) scene->OnPickGroupAction.Unsubscribe(groupToken_);
}

eng::Routine ItemGroupButton::OpenIfChosenBefore() {
    // One frame later, so every tab has subscribed before the first pick is announced.
    co_await eng::NextFrame();
    // Calls PickThisGroup rather than OnClickButton, so the automatic opening is neither logged as
    // a tap nor heard as a button press.
    if (CurrentKind() == GameDataState::currentSelectedClothesItemType) PickThisGroup();
}

void ItemGroupButton::OnClickButton() {
    GameLogger::LogButtonGame(gameObject()->name);
    SoundController::Play(TypeSound::button);
    PickThisGroup();
}

void ItemGroupButton::PickThisGroup() {
    const std::optional<ResourceItemType> kind = CurrentKind();
    if (ChooseModelSceneScript* scene = chooseModelSceneScript.get(); scene && kind)
        scene->OnPickItemGroup(groupIndex, *kind);
}

void ItemGroupButton::OnChooseGroup(int GroupIndex) {
    const bool chosen = GroupIndex == groupIndex;
    const CharacterType child =
        GameDataState::instance ? GameDataState::instance->characterType : CharacterType::babyGirl;
    if (eng::UIImage* image = selfImage.get()) {
        image->SetSprite(chosen ? activeSprite : deactiveSprite);
        image->SetNativeSize();
    }
    if (eng::UIImage* icon = iconImage.get()) {
        const auto& icons = chosen ? activeIconSpriteDict : deactiveIconSpriteDict;
        auto it = icons.find(child);
        // A child without an entry gets a null sprite instead of keeping the icon of an earlier
        // pick.
        icon->SetSprite(it != icons.end() ? it->second : nullptr);
        icon->SetNativeSize();
    }
    // The index is that of the picked group, not of this tab: when group 2 is picked, the tab
    // moves to its own positionList[2]. If the list is too short for that index, the tab stays
    // where it is.
    if (GroupIndex >= 0 && size_t(GroupIndex) < positionList.size())
        if (eng::RectTransform* rt = gameObject()->rectTransform())
            rt->SetAnchoredPosition(positionList[size_t(GroupIndex)]);
    // The chosen tab stands in front of its neighbours.
    if (chosen) transform()->SetAsLastSibling();
}

} // namespace game
