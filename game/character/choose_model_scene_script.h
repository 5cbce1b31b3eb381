#pragma once
// ChooseModelSceneScript: the choose-model scene, where the player picks the garment to make. The child
// stands left of the book (the item list on the right); a tab per garment kind of the child opens that kind's
// catalogue garments in the book, and pressing one dresses the child in it (a Model change of the clothes
// loader, through the list cell and the character controller). The next button goes on to the measuring
// scene; it is unusable from the scene's start and from every garment press until that Model change has
// finished, which turns it on (GetClothesNextButton hands it to the change). A second button jumps to the wardrobe once
// the player has been there
// ("HasReachWardRobeScene"); the garment saved last is then forgotten, so the wardrobe does not put it on.
//
// When the scene starts: the choosing music, the loading screen hidden, the guided first visit (step
// ChooseModel; the hand over the list until the first press, then the next button's own hand), the child
// placed at scale 0.56 in the middle of the room left of the book, in its default clothes. The tab of the
// garment kind chosen before opens by itself; when no tab lists that kind (a kind of the other child), the
// first tab opens, so the book is never empty.
//
// The layout is in choose_model_scene_builder.cpp (BuildChooseModelScene).
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/character/item_group_button.h"
#include "game/items/scene_script_with_item_list.h"

namespace eng {
class Button;
class RectTransform;
class Scene;
class Transform;
} // namespace eng

namespace game {

class ChooseModelSceneScript : public SceneScriptWithItemList, public GroupTabOwner {
public:
    static constexpr const char* kSceneName = "ChooseModelScene";
    /// The child's size and feet, and its shadow's place, in world units (a 10-unit-high view).
    static constexpr float kModelScale = 0.56f;
    static constexpr float kModelY = -4.03f;
    static constexpr float kShadowY = -4.13f;
    /// The list's layout when a group opens.
    static constexpr eng::Vec2 kCellSize{172, 172};
    static constexpr eng::Vec2 kCellSpacing{50, 50};
    static constexpr float kListPaddingTopBottom = 50;
    static constexpr float kHandOnItemOffset = 200;

    /// The scene's script while its scene is loaded (the first one created).
    static inline ChooseModelSceneScript* instance = nullptr;

    /// Goes on to the measuring scene; unusable until a picked garment has loaded.
    eng::Ref<eng::Button> nextButton;
    /// The shortcut to the wardrobe (a flow button); shown once the wardrobe has been reached.
    eng::Ref<eng::Button> goToWardRobeButton;
    /// The shadow under the child (a world object).
    eng::Ref<eng::Transform> shadowOfCharacter;
    /// The item-list panel (the book) on the right.
    eng::Ref<eng::RectTransform> bookRectTrans;
    /// Raised with the group index when a garment tab is picked.
    eng::Event<int> OnPickGroupAction;
    /// The garment tabs, in group order (the first one shown opens when no tab lists the kind chosen before).
    std::vector<eng::Ref<ItemGroupButton>> groupButtons;

    /// A tab picked group `GroupIndex` listing `ItemType`: the tabs hear of it, the list takes the scene's
    /// layout and shows that kind.
    void OnPickItemGroup(int GroupIndex, ResourceItemType ItemType) override;
    eng::Event<int>& PickGroupEvent() override { return OnPickGroupAction; }
    /// The garment chosen before (kind and index for the child) starts marked when its list opens.
    bool IsChoosenItem(int ItemIndex, int ItemIndexForCharacter) override;
    /// The list cell's hint ended: the base's, the guided progress raised to 3, guided mode over.
    void FinishTutorial() override;
    eng::Ref<eng::Button> GetClothesNextButton() const override { return nextButton; }
    /// The next button: "Next" logged, the button sound, not a wardrobe shortcut, the measuring scene.
    void ButtonNext();
    /// Whether the wardrobe is entered by the shortcut (GameDataState::IsBackToModelScene).
    void SetFlagJumpToWardRobeScene(bool isShortCutToWardRobe);

    /// The child's x in world units: the middle of the screen left of the book, on a 1920 reference width.
    static float ModelX(float screenWidth, float screenHeight, float bookWidth, float bookScale);
    /// The group picked last (-1 before any).
    int pickedGroup() const { return pickedGroup_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The download states of the child's garment kinds.
    void LoadCacheStateDict() override;

private:
    void SetTutorialState();
    void PlaceModel();
    eng::Routine OpenAGroupIfNoneOpened();

    int pickedGroup_ = -1;
    eng::EventToken nextToken_ = 0;
    eng::EventToken wardrobeToken_ = 0;
    eng::EventToken chosenToken_ = 0;
};

/// Builds the choose-model scene (registered as "ChooseModelScene").
void BuildChooseModelScene(eng::Scene& scene);

} // namespace game
