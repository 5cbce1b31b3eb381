#pragma once
// WardRobeSceneScript: the wardrobe, at the end of the design flow and behind the choose-model scene's
// shortcut. The child stands left of the book as in the choose-model scene; the book lists, per garment kind
// (a tab each), every garment the player made, newest first, then the built-in samples of that kind. A tap
// on an entry puts it on (a Custom change from the saved pieces, or a Sample change). Arriving from the
// decorate scene the child wears the garment just finished; arriving by the shortcut, its default clothes.
// The player's own garments are deleted by dragging one from the list to the bin (or tapping the bin shown
// for the garment picked last) and accepting the confirmation; the civil button tucks the shirt in or out;
// the fit panel sets the outfit's proportions by hand; tapping the child makes it pose; the next button goes
// on to the photo studio.
//
// Damaged or missing files never crash the scene nor delete anything by themselves: an unreadable icon shows
// a placeholder cell the child can still delete, an unreadable body file puts nothing on (one log line).
//
// The layout is in ward_robe_scene_builder.cpp (BuildWardRobeScene).
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "game/character/item_group_button.h"
#include "game/items/item_types.h"

namespace eng {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class Sprite;
class Scene;
class Texture;
class Transform;
} // namespace eng

namespace game {

class ConfirmDeleteWardRobeItem;
class CustomScalePopup;
class TrashItemScript;
class WardRobeItemCellView;
class WardRobeItemScroller;

class WardRobeSceneScript : public eng::Behaviour, public GroupTabOwner {
public:
    static constexpr const char* kSceneName = "WardRobeScene";
    static constexpr int kGroupCount = 4;
    /// The tag of the child's tap area (a world collider the scene places at the child's feet).
    static constexpr const char* kModelTag = "Player";

    static inline WardRobeSceneScript* instance = nullptr;

    eng::Ref<eng::Transform> shadowOfCharacter;
    /// The child's tap area (tagged kModelTag): a press on it makes the child pose.
    eng::Ref<eng::Transform> modelTapArea;
    eng::Ref<eng::Button> backButton, backButton_ToModelScene;
    eng::Ref<eng::GameObject> tutorialHand;
    eng::Ref<eng::Button> civilButton;
    /// The flow button on to the photo studio.
    eng::Ref<eng::Button> nextButton;
    /// Per garment kind, the built-in resource paths of the samples' icons, in list order.
    std::map<ResourceItemType, std::vector<std::string>> clothesSampleDataDict;
    /// Per group tab, the list position of the entry last picked in it; -1 = none.
    std::map<int, int> dicGroup;
    int groupCurrent = 0;
    int indexCurrent = 0;
    int currentWearItemIndex = -1;
    std::vector<std::shared_ptr<InventoryItemData>> clothesItemDataList;
    eng::Ref<WardRobeItemScroller> wardRobeItemController;
    eng::Event<int> OnPickGroupAction;
    ResourceItemType lastListItemType = ResourceItemType::Background;
    std::vector<std::filesystem::path> fileInfos;
    std::vector<ResourceItemType> listType;
    std::map<ResourceItemType, std::vector<std::shared_ptr<InventoryItemData>>> listItemData;
    std::map<std::string, std::shared_ptr<eng::Texture>> dicTexturesBody, dicTexturesLeftHand, dicTexturesRightHand;
    std::map<ClothesPartType, int> currentSelectItemDict;
    eng::Ref<eng::RectTransform> bookRectTrans;
    eng::Ref<ConfirmDeleteWardRobeItem> confirmDeletePopup;
    /// The garment's picture that follows the finger on the way to the bin.
    eng::Ref<TrashItemScript> trashItem;
    /// Pixels a press on one of the player's garments must move sideways (more than up or down) before it
    /// becomes a drag towards the bin rather than a scroll of the list; leaving the list's page in any
    /// direction makes it one too.
    float dragToBinThreshold = 40;
    /// The civil button's look when the shirt is tucked in and when it is not.
    std::shared_ptr<eng::Sprite> civilOnSprite, civilOffSprite;
    /// Presses of the civil button closer together than this (real seconds) count once.
    float disableDoubleClickTime = 1;
    /// The fit panel with its button; it switches itself off when created and the scene's start offers it.
    eng::Ref<CustomScalePopup> customScalePopup;
    int currentRequestDeleteItemIndex = -1;
    eng::Ref<eng::GameObject> trashBin;
    std::vector<eng::Ref<ItemGroupButton>> groupButtons;

    void OnPickItemGroup(int groupIndex, ResourceItemType itemType) override;
    eng::Event<int>& PickGroupEvent() override { return OnPickGroupAction; }
    void ClickButtonItemClothes(const std::shared_ptr<InventoryItemData>& ItemData);
    bool IsChosenItem(const InventoryItemData& entry) const;
    static ClothesPartType GetClothesPart(ResourceItemType type) { return ClothesPartOf(type); }
    void ShowTrashItem(int ItemIndex);
    void HideTrashItem(int ItemIndex);
    void ShowConfirmDeletePopup();
    /// The civil button: flips the tuck (once per disableDoubleClickTime) through the clothes loader.
    void OnClickCivil();
    /// The civil button shows the loader's state.
    void SetCivilState(bool IsCivil);
    /// Starts the drag of a listed garment of the player towards the bin: the bin is shown for it and
    /// pulses, the list stops scrolling, the garment's picture follows the finger.
    void BeginDragToBin(const InventoryItemData& entry);
    void DeleteItem();
    /// The drag towards the bin ended (the finger lifted): the bin stops pulsing, the list scrolls again.
    void CancelDeleteItem();
    void FinishTutorial();
    /// Writes "not exits group" to the log for a group that is not 0 to 3.
    void SetTrashBinForGroup(int Group);

    std::shared_ptr<eng::Texture> LoadTextureBody(const std::filesystem::path& path);
    std::shared_ptr<eng::Texture> LoadTextureLeftHand(const std::filesystem::path& path);
    std::shared_ptr<eng::Texture> LoadTextureRightHand(const std::filesystem::path& path);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetTutorialState();
    void PlaceModel();
    void LoadItemListFromFileInfos(bool isDeleted);
    /// Starts the kind's Custom change with the pieces of the icon named `iconName`.
    void WearOwnGarment(ResourceItemType kind, const std::string& iconName);
    void TapModel();
    /// A press that started on one of the player's garments and went sideways (or off the list's page)
    /// becomes a drag to the bin.
    void WatchDragToBin();
    bool OverList(eng::Vec2 pointer) const;

    eng::Ref<WardRobeItemCellView> pressedCell_;
    eng::Vec2 pressPosition_{};
    eng::EventToken civilToken_ = 0;
    eng::EventToken civilStateToken_ = 0;
    double lastCivilClick_ = -1e9;
};

/// Builds the wardrobe scene (registered as "WardRobeScene").
void BuildWardRobeScene(eng::Scene& scene);

} // namespace game
