/*
 * Sets up the studio's group tabs on top of ItemGroupButton. Build fills the kind, icon and
 * position tables that the base class keeps, and Start then brings a tab in line with a group
 * picked earlier.
 */
#include "game/photo/photo_group_button.h"

#include <array>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/photo/photo_scene_script.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

// The order defines the group index used by Build and the studio's picks, so reordering it changes
// which kind a tab opens.
constexpr std::array<ResourceItemType, PhotoGroupButton::kGroupCount> kGroupKinds = {
    ResourceItemType::Background, ResourceItemType::PhotoSticker, ResourceItemType::PoseAnim,
    ResourceItemType::ParticleEffect};

std::string TabIcon(ResourceItemType kind, CharacterType child, bool active) {
    return "Scenes/Photo/Tab_" + std::string(ResourceItemTypeName(kind)) +
           (child == CharacterType::babyBoy ? "_Boy" : "_Girl") + (active ? "_Active" : "_Inactive");
}

} // namespace

ResourceItemType PhotoGroupButton::GroupKind(int groupIndex) {
    // An index past the end wraps round: 4 gives Background again.
    return kGroupKinds[size_t(groupIndex) % kGroupKinds.size()];
}

void PhotoGroupButton::Start() {
    ItemGroupButton::Start();
    // A negative pickedGroup is passed over, leaving the tab's look as it was.
    if (auto* studio = dynamic_cast<PhotoSceneScript*>(owner.get()); studio && studio->pickedGroup() >= 0)
        OnChooseGroup(studio->pickedGroup());
}

PhotoGroupButton* PhotoGroupButton::Build(eng::Transform* bar, eng::Behaviour* studio, int index) {
    // The cast relies on the lambda, which makes the component a PhotoGroupButton.
    auto* tab = static_cast<PhotoGroupButton*>(
        MakeTab(bar, studio, index, {{0.5f, 1}, {kFirstTabX + kTabStep * float(index), kTabY}, kTabScale},
                [](eng::GameObject* go) { return go->AddComponent<PhotoGroupButton>(); }));
    const ResourceItemType kind = GroupKind(index);
    for (CharacterType child : {CharacterType::babyGirl, CharacterType::babyBoy}) {
        tab->photoItemTypeDict[child] = kind;
        tab->activeIconSpriteDict[child] = widgets::LoadSpriteOrNull(TabIcon(kind, child, true));
        tab->deactiveIconSpriteDict[child] = widgets::LoadSpriteOrNull(TabIcon(kind, child, false));
    }
    // One place is stored per possible chosen group, indexed by that group. Tab 1 has x = -735 +
    // 172 = -563 in all four entries, with y 66 in entry 1 and 52 in the others.
    for (int chosen = 0; chosen < kGroupCount; ++chosen)
        tab->positionList.push_back(
            {kFirstTabX + kTabStep * float(index), kTabY + (chosen == index ? kChosenRise : 0)});
    tab->gameObject()->SetActive(true);
    return tab;
}

} // namespace game
