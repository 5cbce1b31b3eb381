#pragma once
// PhotoGroupButton: one group tab of the photo studio's bottom bar (backdrops, stickers, poses, effects). It is
// the garment scenes' tab (ItemGroupButton: hidden for a child it lists no kind for, chosen or plain look
// per pick, a place per chosen group, its object named after its kind, "Tab_PoseAnim") with the studio's own
// kinds, icons and row: the tabs stand in a row on the bar's top edge, and the chosen one rises.
//
//     for (int i = 0; i < PhotoGroupButton::kGroupCount; ++i)
//         studio->groupButtons.push_back(PhotoGroupButton::Build(bar, studio, i));
#include <map>

#include "game/character/item_group_button.h"

namespace game {

class PhotoGroupButton : public ItemGroupButton {
public:
    static constexpr int kGroupCount = 4;
    /// The row's start and step along the bar's top edge (bar units), the chosen tab's rise.
    static constexpr float kTabScale = 0.8f;
    static constexpr float kFirstTabX = -735;
    static constexpr float kTabStep = 172;
    static constexpr float kTabY = 52;
    static constexpr float kChosenRise = 14;

    /// The item kind this tab opens for each child (the same map the garment tabs use for their kinds).
    std::map<CharacterType, ResourceItemType>& photoItemTypeDict = clothesItemTypeDict;

    /// The kinds of the four groups, in group order (the same for both children).
    static ResourceItemType GroupKind(int groupIndex);
    /// Tab `index` under `bar` (the bottom bar, tabs anchored to its top edge), opening groups in `studio`.
    static PhotoGroupButton* Build(eng::Transform* bar, eng::Behaviour* studio, int index);

protected:
    /// Listens to the studio's picks, and takes the look of the group the studio opened before it started.
    void Start() override;
};

} // namespace game
