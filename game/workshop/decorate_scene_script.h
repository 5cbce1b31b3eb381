#pragma once
// DecorateSceneScript: the decorate scene, the last step of making a garment. The garment canvas
// (ClothesMask), with everything the pattern scene put on it, stands beside an item list of the decoration
// kinds the garment kind offers (DecorateTabs). A picked decoration is placed on the canvas at 0.75 and
// chosen; the player drags it, and the control bar, sliding in beside the list, scales, turns, flips or
// deletes the chosen one. The touched decoration flashes; the others stop.
//
// The next button freezes the screen behind a still picture of itself, then the canvas writes the garment's
// files; the scene changes to the wardrobe when both of the canvas's notifications have come (once, even when
// a file could not be written: the canvas then keeps the earlier garments and the one in progress).
//
// The first visit runs guided ("HasReachDecorateScene"); the scene logs gameplay step 5 "Decoration".
//
//     DecorateSceneScript::instance->PlaceDecoration(sprite, ResourceItemType::DecorateItem_Face, 3);
//     DecorateSceneScript::instance->SaveAndLeave();      // the next button's click
//
// The layout is in decorate_scene_builder.cpp (BuildDecorateScene).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "game/items/scene_script_with_item_list.h"

namespace eng {
class GameObject;
class RawImage;
class Scene;
class Sprite;
} // namespace eng

namespace game {

class ControlDecorateAccessoriesItem;
class DecorateItemCAF;
class DecorateGroupButton;
class FlowMenuButton;
class Quill_UIPopup;

class DecorateSceneScript : public SceneScriptWithItemList {
public:
    static constexpr const char* kSceneName = "DecorateScene";
    static constexpr int kGameplayStep = 5;
    static constexpr const char* kGameplayStepName = "Decoration";
    static constexpr eng::Vec2 kCellSize{176, 176};
    static constexpr eng::Vec2 kCellSpacing{30, 30};
    static constexpr float kListPadding = 20;
    static constexpr float kHandOnItemOffset = 200;
    /// Where the control bar slides to (its local x), and how long it takes.
    static constexpr float kResizeBarShownX = -840;
    static constexpr float kResizeBarSlideSeconds = 0.25f;

    static inline DecorateSceneScript* instance = nullptr;

    eng::Ref<FlowMenuButton> nextButton;
    /// Set by the first of the canvas's two notifications; the second changes the scene.
    bool canChangeNextScene = false;
    /// The control bar (a sliding popup) and its buttons.
    eng::Ref<Quill_UIPopup> ResizeBar;
    eng::Ref<ControlDecorateAccessoriesItem> resizeBarControls;
    /// (item name, sibling index): which decoration is chosen ("" chooses none).
    eng::Event<const std::string&, int> OnChosenItem;
    eng::Ref<DecorateItemCAF> currentSelectedItem;
    eng::Event<int> OnPickGroupAction;
    /// The cover over the whole screen that shows the still picture while the garment is saved.
    eng::Ref<eng::GameObject> overlayCamera;
    eng::Ref<eng::RawImage> overlayImage;
    std::vector<eng::Ref<DecorateGroupButton>> groupButtons;

    /// Loaded decoration pictures, by item name, for the life of the scene; the last one loaded.
    std::map<std::string, std::shared_ptr<eng::Sprite>> singleSpriteDict;
    std::shared_ptr<eng::Sprite> tempSingleSprite;

    void OnPickItemGroup(int group, ResourceItemType type);
    void ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                         std::shared_ptr<eng::Sprite> ItemSprite2) override;
    void LoadSingleSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                          bool IsShowLoading) override;
    void FinishTutorial() override;

    /// Puts a decoration on the canvas, chooses it and shows the control bar; nullptr without a canvas.
    DecorateItemCAF* PlaceDecoration(const std::shared_ptr<eng::Sprite>& sprite, ResourceItemType kind, int index);
    /// A decoration was pressed: it becomes the chosen one and flashes.
    void SelectItem(DecorateItemCAF* item, ResourceItemType type, const std::string& name, int siblingIndex);
    /// Slides the control bar in (to x -840) or puts it away.
    void SetVisibleResizeBar(bool visible);
    /// The chosen decoration was deleted.
    void Remove();

    /// The next button: nothing flashes, the still picture covers the screen, the canvas saves the garment.
    void SaveAndLeave();
    void OnScreenshotClothesSuccess();
    void OnSaveClothesSuccess();
    bool saving() const { return saving_; }
    /// Scene changes asked for by the save (tests: it must be exactly one).
    int sceneChangesAsked() const { return sceneChanges_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LoadCacheStateDict() override;

private:
    eng::Routine LoadPicture(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                             bool IsShowLoading);
    eng::Routine SaveRoutine();
    /// Reads the screen just drawn into GameManager's textureOverLay and shows it over everything.
    void ShowStillPicture();
    void ChangeSceneOnSecondNotification();
    void SetTutorialState();

    bool saving_ = false;
    int sceneChanges_ = 0;
    eng::EventToken nextToken_ = 0, barHideToken_ = 0, shotToken_ = 0, savedToken_ = 0;
};

/// Builds the decorate scene (registered as "DecorateScene").
void BuildDecorateScene(eng::Scene& scene);

} // namespace game
