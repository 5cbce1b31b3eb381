/*
 * Builds the garment tabs and turns a tap into a pick that goes through the owning scene. A tap
 * calls the owner's OnPickItemGroup and leaves the tab's look alone; look, place and stacking
 * change in OnChooseGroup, when the owner's pick event comes back. Which kind a tab stands for
 * depends on the child in GameDataState, read again at each use. A tab must have its kinds before
 * it is shown, because OnEnable hides one that has none for that child.
 */
#include "game/character/item_group_button.h"

#include <array>
#include <string>
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/sound_controller.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

/// The tabs (UI/TabActive 200 x 120 at 0.75) above the book's top edge, from the canvas's right edge; the
/// chosen one stands 10 units higher.
constexpr float kTabScale = 0.75f;
constexpr float kFirstTabX = -505;
// Less than a tab's width on screen (200 x 0.75 = 150), so neighbours overlap by 15 units and
// their drawing order matters.
constexpr float kTabStep = 135;
constexpr float kTabY = 469;
constexpr float kChosenTabRise = 10;
constexpr float kTabIconScale = 0.8f;

/// Each tab's garment kind for the boy and for the girl (the girl's fourth tab only).
struct TabKinds {
    std::optional<ResourceItemType> boy, girl;
};
// Indexed by tab number. An empty kind becomes a missing entry in clothesItemTypeDict, which is
// how the fourth tab stays hidden for the boy.
constexpr std::array<TabKinds, ItemGroupButton::kTabCount> kTabKinds = {{
    {ResourceItemType::Boy_Shirt, ResourceItemType::Girl_Dress},
    {ResourceItemType::Boy_Suit, ResourceItemType::Girl_Shirt},
    {ResourceItemType::Boy_Trouser, ResourceItemType::Girl_Skirt},
    {std::nullopt, ResourceItemType::Girl_Trouser},
}};

// The sprite path follows the kind's name: Girl_Skirt when active gives
// "Scenes/ChooseModel/Tab_Girl_Skirt_Active".
std::string TabIcon(ResourceItemType kind, bool active) {
    return "Scenes/ChooseModel/Tab_" + std::string(ResourceItemTypeName(kind)) + (active ? "_Active" : "_Inactive");
}

} // namespace

ItemGroupButton* ItemGroupButton::MakeTab(eng::Transform* parent, eng::Behaviour* scene, int index, TabPlace place,
                                          const TabMaker& make) {
    // Hidden while it sets up; it shows itself only for a child it lists a kind for.
    eng::GameObject* go = eng::GameObject::CreateUI("Tab_" + std::to_string(index), parent);
    go->SetActive(false);
    eng::RectTransform* rt = go->rectTransform();
    rt->SetAnchors(place.anchor, place.anchor);
    rt->SetAnchoredPosition(place.position);
    rt->SetSizeDelta({200, 120});
    go->transform()->SetLocalScale({place.scale, place.scale, 1});
    auto* image = go->AddComponent<eng::UIImage>();
    auto* button = go->AddComponent<eng::Button>();
    eng::UIImage* icon = widgets::AddImage(go->transform(), "Icon", "", {0, 0}, {120, 120});
    icon->transform()->SetLocalScale({kTabIconScale, kTabIconScale, 1});

    // A maker must return a component, as the result is used at once. The object is still inactive
    // here, so the fields below and the caller's kinds can be filled in before OnEnable needs
    // them.
    ItemGroupButton* tab = make ? make(go) : go->AddComponent<ItemGroupButton>();
    tab->owner = scene;
    tab->selfButton = button;
    tab->selfImage = image;
    tab->iconImage = icon;
    tab->groupIndex = index;
    tab->activeSprite = widgets::LoadSpriteOrNull("UI/TabActive");
    tab->deactiveSprite = widgets::LoadSpriteOrNull("UI/TabInactive");
    // Until the first pick: the plain look.
    image->SetSprite(tab->deactiveSprite);
    return tab;
}

ItemGroupButton* ItemGroupButton::BuildTab(eng::Transform* parent, eng::Behaviour* scene, int index) {
    // The index must lie in 0 to kTabCount - 1, since it also picks the row of kTabKinds without a
    // check. Tab 3 starts at x = -505 + 3 x 135 = -100.
    ItemGroupButton* tab =
        MakeTab(parent, scene, index, {{1, 0.5f}, {kFirstTabX + kTabStep * float(index), kTabY}, kTabScale});
    const TabKinds& kinds = kTabKinds[size_t(index)];
    const std::array<std::pair<CharacterType, std::optional<ResourceItemType>>, 2> perChild = {
        {{CharacterType::babyBoy, kinds.boy}, {CharacterType::babyGirl, kinds.girl}}};
    for (const auto& [child, kind] : perChild) {
        if (!kind) continue;
        tab->clothesItemTypeDict[child] = *kind;
        tab->activeIconSpriteDict[child] = widgets::LoadSpriteOrNull(TabIcon(*kind, true));
        tab->deactiveIconSpriteDict[child] = widgets::LoadSpriteOrNull(TabIcon(*kind, false));
    }
    // One place for each group that may be chosen; only y differs. For tab 1 all four have x =
    // -370, with y 469, 479, 469, 469, so it rises only when group 1 is chosen.
    for (int chosen = 0; chosen < kTabCount; ++chosen)
        tab->positionList.push_back(
            {kFirstTabX + kTabStep * float(index), kTabY + (chosen == index ? kChosenTabRise : 0)});
    // Comes last: OnEnable looks up the kind in the entries filled above.
    tab->gameObject()->SetActive(true);
    return tab;
}

// Null when there is no owner or when it is not a GroupTabOwner, so callers test the result before
// using it.
GroupTabOwner* ItemGroupButton::Owner() const {
    return dynamic_cast<GroupTabOwner*>(owner.get());
}

std::optional<ResourceItemType> ItemGroupButton::CurrentKind() const {
    // Without a GameDataState the girl is assumed, as in OnChooseGroup; the two must agree or a
    // tab would show another child's icon.
    const CharacterType child =
        GameDataState::instance ? GameDataState::instance->characterType : CharacterType::babyGirl;
    auto it = clothesItemTypeDict.find(child);
    if (it == clothesItemTypeDict.end()) return std::nullopt;
    return it->second;
}

// Decides each time the tab is enabled whether it belongs to the current child. The early return
// leaves a tab without a kind unnamed and without a click subscription.
void ItemGroupButton::OnEnable() {
    const std::optional<ResourceItemType> kind = CurrentKind();
    if (!kind) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->name = "Tab_" + std::string(ResourceItemTypeName(*kind));
    if (!selfImage) selfImage = GetComponent<eng::UIImage>();
    if (!selfButton) selfButton = GetComponent<eng::Button>();
    if (eng::Button* button = selfButton.get()) {
        // Dropping the earlier subscription first keeps one tap from running OnClickButton twice.
        button->onClick.Unsubscribe(clickToken_);
        clickToken_ = button->onClick.Subscribe(this, [this] { OnClickButton(); });
    }
}

void ItemGroupButton::OnDisable() {
    if (eng::Button* button = selfButton.get()) button->onClick.Unsubscribe(clickToken_);
    clickToken_ = 0;
}

// The pick subscription is made here and held until OnDestroy, unlike the click subscription,
// which ends with each OnDisable. A tab disabled after its start therefore still follows picks.
void ItemGroupButton::Start() {
    if (GroupTabOwner* scene = Owner())
        groupToken_ = scene->PickGroupEvent().Subscribe(this, [this](int group) { OnChooseGroup(group); });
    StartRoutine(OpenIfChosenBefore());
}

void ItemGroupButton::OnDestroy() {
    if (GroupTabOwner* scene = Owner()) scene->PickGroupEvent().Unsubscribe(groupToken_);
}

eng::Routine ItemGroupButton::OpenIfChosenBefore() {
    // One frame later, so every tab has subscribed before the first pick is announced.
    co_await eng::NextFrame();
    // Compares kinds rather than group numbers, because the same group lists different kinds for
    // the boy and the girl.
    if (CurrentKind() == GameDataState::currentSelectedClothesItemType) PickThisGroup();
}

void ItemGroupButton::OnClickButton() {
    GameLogger::LogButtonGame(gameObject()->name);
    SoundController::Play(TypeSound::button);
    PickThisGroup();
}

// Shared by a tap and by the opening pick. It does nothing without an owner or a kind, and hands
// the owner both the group number, which moves the tabs, and the kind, which selects the list.
void ItemGroupButton::PickThisGroup() {
    const std::optional<ResourceItemType> kind = CurrentKind();
    if (GroupTabOwner* scene = Owner(); scene && kind) scene->OnPickItemGroup(groupIndex, *kind);
}

void ItemGroupButton::OnChooseGroup(int GroupIndex) {
    const bool chosen = GroupIndex == groupIndex;
    const CharacterType child =
        GameDataState::instance ? GameDataState::instance->characterType : CharacterType::babyGirl;
    if (eng::UIImage* image = selfImage.get()) {
        image->SetSprite(chosen ? activeSprite : deactiveSprite);
        // The size follows the sprite just set, so this has to come after SetSprite; the same
        // holds for the icon below.
        image->SetNativeSize();
    }
    if (eng::UIImage* icon = iconImage.get()) {
        const auto& icons = chosen ? activeIconSpriteDict : deactiveIconSpriteDict;
        auto it = icons.find(child);
        // A child without an icon entry gets no sprite, which clears the icon left from an earlier
        // pick.
        icon->SetSprite(it != icons.end() ? it->second : nullptr);
        icon->SetNativeSize();
    }
    // A group number outside the list leaves the tab where it stands.
    if (GroupIndex >= 0 && size_t(GroupIndex) < positionList.size())
        if (eng::RectTransform* rt = gameObject()->rectTransform())
            rt->SetAnchoredPosition(positionList[size_t(GroupIndex)]);
    // The chosen tab stands in front of its neighbours.
    if (chosen) transform()->SetAsLastSibling();
}

} // namespace game
