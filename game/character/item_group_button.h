#pragma once
// ItemGroupButton: one garment tab of the choose-model scene. Each tab lists one garment kind per child
// (clothesItemTypeDict: the boy's tab 0 lists shirts, the girl's dresses); a tab with no kind for the child
// being dressed is never shown. Tapping a tab opens its kind's list (ChooseModelSceneScript::OnPickItemGroup);
// every tab hears every pick and shows itself chosen or not (its backdrop and icon) and moves to its place for
// the chosen group (positionList[chosen group], so the chosen tab can stand raised). When the scene opens, the
// tab of the garment kind chosen before opens by itself one frame after the tabs start.
//
// The tab renames its object after the kind it lists ("Tab_Girl_Skirt"), so scripts and the usage log name
// what the player tapped. The tabs serve any scene that lists garments by kind (a GroupTabOwner: the
// choose-model scene and the wardrobe); BuildTab makes one tab in the shared look:
//
//     for (int i = 0; i < ItemGroupButton::kTabCount; ++i) tabs.push_back(ItemGroupButton::BuildTab(parent, owner, i));
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "game/items/item_types.h"

namespace eng {
class Button;
class GameObject;
class Sprite;
class Transform;
class UIImage;
} // namespace eng

namespace game {

/// A scene whose garment tabs open its lists: it opens a group's kind and announces every pick.
class GroupTabOwner {
public:
    virtual ~GroupTabOwner() = default;
    /// A tab picked group `GroupIndex` listing `ItemType`.
    virtual void OnPickItemGroup(int GroupIndex, ResourceItemType ItemType) = 0;
    /// Raised with the group index when a tab is picked.
    virtual eng::Event<int>& PickGroupEvent() = 0;
};

class ItemGroupButton : public eng::Behaviour {
public:
    /// The four tabs of a garment scene: the boy's three kinds, the girl's four.
    static constexpr int kTabCount = 4;

    /// The scene the tab opens lists in (a behaviour that is a GroupTabOwner).
    eng::Ref<eng::Behaviour> owner;
    eng::Ref<eng::Button> selfButton;
    /// The tab's backdrop and its icon.
    eng::Ref<eng::UIImage> selfImage;
    eng::Ref<eng::UIImage> iconImage;
    int groupIndex = 0;
    /// The garment kind this tab lists for each child.
    std::map<CharacterType, ResourceItemType> clothesItemTypeDict;
    std::shared_ptr<eng::Sprite> activeSprite;
    std::shared_ptr<eng::Sprite> deactiveSprite;
    std::map<CharacterType, std::shared_ptr<eng::Sprite>> activeIconSpriteDict;
    std::map<CharacterType, std::shared_ptr<eng::Sprite>> deactiveIconSpriteDict;
    /// The tab's anchored position for each chosen group index.
    std::vector<eng::Vec2> positionList;

    /// The tab was tapped: logged under the object's name, the button sound, then this tab's group opens.
    void OnClickButton();
    /// A group was picked (by any tab): chosen or plain look, and the place for that group.
    void OnChooseGroup(int GroupIndex);

    /// The kind this tab lists for the child being dressed (GameDataState::characterType); none when the tab
    /// has no entry for that child.
    std::optional<ResourceItemType> CurrentKind() const;

    /// Where a tab stands in its parent: the anchor, the anchored position, the scale.
    struct TabPlace {
        eng::Vec2 anchor{0.5f, 0.5f};
        eng::Vec2 position{};
        float scale = 1;
    };
    /// Adds a tab's component to its object (a scene's own kind of tab); an ItemGroupButton when empty.
    using TabMaker = std::function<ItemGroupButton*(eng::GameObject*)>;
    /// A tab's object in the shared look (the backdrop image, the button, the icon, the plain look) with
    /// its component, left hidden: the caller gives it its kinds, icons and places, then shows it.
    static ItemGroupButton* MakeTab(eng::Transform* parent, eng::Behaviour* scene, int index, TabPlace place,
                                    const TabMaker& make = {});
    /// Tab `index` (0 to kTabCount - 1) in the shared look under `parent` (a stretched holder in the canvas,
    /// tabs anchored to its right edge), opening its lists in `scene`.
    static ItemGroupButton* BuildTab(eng::Transform* parent, eng::Behaviour* scene, int index);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    GroupTabOwner* Owner() const;
    void PickThisGroup();
    eng::Routine OpenIfChosenBefore();

    eng::EventToken clickToken_ = 0;
    eng::EventToken groupToken_ = 0;
};

} // namespace game
