#pragma once
// PhotoSceneScript: the photo studio, the last step of the design flow. The dressed child (the character
// controller's model) stands on a stage; a bar at the bottom lists one group of items at a time (backdrops,
// stickers, poses, background effects; one tab per group, the tabs list the kinds of the child being
// dressed), and a press applies the item: a backdrop replaces the stage's picture, a sticker is added behind
// the child (PhotoSticker: touched, dragged, and changed with the sticker tool bar), a pose plays once,
// is then held, and after 15 s the child goes back to idle, an effect is shown (the none entry switches
// every effect off). The capture button photographs the stage without the buttons (Screenshot), shows the
// photo with a flash and a preview; accepting it stores it (PhotoStore) and opens the gallery.
//
//     PhotoSceneScript* studio = PhotoSceneScript::instance;
//     studio->SelectPose(2);            // "chup_anh/3" once, then "chup_anh/idle3", then "idle" at 15 s
//     studio->PlayBackgroundEffect(4);  // effect object 4 on, every other off
//     studio->Screenshot(920, 680);     // the capture runs at the end of the frame
//
// The layout is in photo_scene_builder.cpp (BuildPhotoScene); the stage is drawn by `inputCamera` (the main
// camera: backdrop canvas, stickers behind, the child, effects, stickers in front), the controls by an
// overlay canvas, so a capture of that camera holds the stage and nothing else.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/render/image.h"
#include "game/character/item_group_button.h"
#include "game/items/scene_script_with_item_list.h"

namespace eng {
class Button;
class Camera;
class GameObject;
class RectTransform;
class RenderTarget;
class Scene;
class SkeletonAnimation;
class Sprite;
class Texture;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class PhotoGroupButton;
class PhotoSticker;
class ToolBarSlider;

/// The studio's layout of one group's list.
struct PhotoGroupLayout {
    ResourceItemType kind = ResourceItemType::Background;
    bool hidesToolBar = true;
    bool pageButtons = true;
    eng::Vec2 listSize{};
    eng::Vec2 cellSize{};
    eng::Vec2 spacing{};
    float paddingTop = 0, paddingBottom = 0, paddingRight = 0, paddingLeft = 0;
};

class PhotoSceneScript : public SceneScriptWithItemList, public GroupTabOwner {
public:
    static constexpr const char* kSceneName = "PhotoScene";
    /// The photo's shape (the capture button asks for it).
    static constexpr int kPhotoWidth = 920;
    static constexpr int kPhotoHeight = 680;
    /// Pose timing: the plain idle this long after a pose was chosen; the animation mix.
    static constexpr float kIdleAfterPoseSeconds = 15.0f;
    static constexpr float kAnimationMix = 0.25f;
    /// The sticker tool bar's shown x, and the time it slides.
    static constexpr float kResizeBarShownX = -325.0f;
    static constexpr float kResizeBarSlideTime = 0.5f;
    /// The flash's fade and the preview's pop in and out.
    static constexpr float kFlashTime = 0.5f;
    static constexpr float kPreviewOpenTime = 0.5f;
    static constexpr float kPreviewCloseTime = 0.35f;
    static constexpr float kHandOnItemOffset = 200.0f;

    /// The list layouts of the four groups (any other kind keeps the list as it is).
    static const std::vector<PhotoGroupLayout>& GroupLayouts();
    static const PhotoGroupLayout* GroupLayoutOf(ResourceItemType kind);

    /// The live studio (the first one created), or nullptr.
    static inline PhotoSceneScript* instance = nullptr;

    // ---- scene data ----
    eng::Ref<eng::Transform> behindLayer;
    eng::Ref<eng::Transform> overLayer;
    eng::Ref<eng::Button> galleryButton;
    /// The area stickers may be dragged in (centred on the stickers' parents).
    eng::Ref<eng::RectTransform> limit;
    eng::Ref<eng::GameObject> objGalleryPopup;
    /// The sticker tool bar (its panel slides in from beyond the right edge to kResizeBarShownX).
    eng::Ref<Quill_UIPopup> ResizeBar;
    /// The panel's anchored x while put away.
    float resizeBarHiddenX = 240;
    eng::Ref<eng::Camera> inputCamera;
    /// Makes the white flash shown after a capture (a world object on the stage).
    std::function<eng::GameObject*()> flashTemplate;
    eng::Ref<eng::GameObject> imgShadow;
    eng::Ref<eng::UIImage> baseSprite;
    eng::Ref<eng::UIImage> background;
    eng::Ref<eng::RectTransform> khung;
    eng::Ref<eng::SkeletonAnimation> character;
    /// The background effect objects, one per effect item (object k shows effect item k + 1).
    std::vector<eng::Ref<eng::GameObject>> effectBg;
    /// Makes one sticker under a layer (the object carries a PhotoSticker and a UIImage).
    std::function<PhotoSticker*(eng::Transform* layer)> sticker_pref;
    eng::Ref<ToolBarSlider> groupToggleButton;
    eng::Ref<eng::GameObject> nextButton, backButton;
    /// The list's own rectangle (sized per group).
    eng::Ref<eng::RectTransform> listRect;
    /// The controls hidden while a capture runs when there is no button hub to hide them (a studio opened
    /// on its own).
    std::vector<eng::Ref<eng::GameObject>> toolObjects;
    /// The tabs, in group order.
    std::vector<eng::Ref<PhotoGroupButton>> groupButtons;

    // ---- state ----
    int limitNumberOfImages = 50;
    std::shared_ptr<eng::Sprite> mySprite;
    std::shared_ptr<eng::Texture> screenImage;
    std::shared_ptr<eng::RenderTarget> renderTexture;
    /// The last capture's pixels (rows from the bottom), what accepting stores.
    eng::Image frameColorArray;
    std::vector<std::shared_ptr<InventoryItemData>> poseAnimList;
    std::vector<std::shared_ptr<InventoryItemData>> backgroundList;
    int item_Selected_Pose = -1;
    std::string currentAnim;
    int item_Selected_Effect = -1;
    /// The effect object shown (index into effectBg), -1 for none.
    int lastEffect = -1;
    int item_Selected_Sticker = -1;
    eng::Event<int> OnPickGroupAction;
    std::map<ResourceItemType, int> currentSelectResourceItem;
    eng::Ref<eng::GameObject> currentSelectedSticker;
    std::map<const InventoryItemData*, std::shared_ptr<eng::Sprite>> singleSpriteDict;
    std::shared_ptr<eng::Sprite> tempSingleSprite;
    /// The name of the photo accepted last ("" before any), for the gallery.
    std::string lastSavedPhoto;

    // ---- groups and items ----
    void OnPickItemGroup(int GroupIndex, ResourceItemType ItemType) override;
    eng::Event<int>& PickGroupEvent() override { return OnPickGroupAction; }
    /// The group opened last (-1 before any).
    int pickedGroup() const { return pickedGroup_; }
    void ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                         std::shared_ptr<eng::Sprite> ItemSprite2) override;
    bool IsChoosenItem(int ItemIndex, int ItemIndexForCharacter) override;
    void LoadSingleSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                          bool IsShowLoading) override;
    /// The catalogue's items of `kind` for the current child, as list entries.
    void SetItemDataList(ResourceItemType kind, std::vector<std::shared_ptr<InventoryItemData>>& list);
    static bool IsInternetConnection();

    // ---- poses ----
    void SelectPose(int index);
    void PlayIdlePose();
    void PlayIdle();
    void PlayAnim(const std::string& name, bool loop);
    float GetTimeAnim(const std::string& name) const;
    void ChangeRandomPoseAnim();

    // ---- background effects ----
    void SelectEffect(int index);
    void PlayBackgroundEffect(int effect);
    void StopBackgroundEffect();
    void OffAllEffectBG();

    // ---- stickers ----
    void SelectSticker(std::shared_ptr<eng::Sprite> sprite, int itemIndex);
    PhotoSticker* InsSticker(std::shared_ptr<eng::Sprite> sprite);
    void ShowResizeBar();
    void SetVisibleResizeBar(bool visible);
    void DeleteStickerItem();
    /// The tool bar's buttons on currentSelectedSticker (nothing without one).
    void ScaleUpItem();
    void ScaleDownItem();
    void RotateItem(float degrees);
    void LayerItem();

    // ---- capture ----
    void Screenshot(int width, int height);
    void SaveCapturePhotoAndGoToGallery();
    void IsBtnCancelClicked();
    void ShowPopupGallery();
    void BtnGallery();
    void BtnAceptCapture();
    /// A capture or its flash is under way; the preview is open.
    bool capturing() const { return capturing_; }
    bool previewOpen() const { return previewOpen_; }
    /// The list's hint ended: on the first visit, a backdrop picked is the guided step done (the capture
    /// button is next).
    void FinishTutorial() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void LoadCacheStateDict() override;

private:
    eng::Routine LoadDefaultBackground();
    eng::Routine LoadSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction, bool IsShowLoading);
    eng::Routine TutorialRoutine();
    eng::Routine ReshowEffectNextFrame();
    eng::Routine CaptureRoutine(int width, int height);
    void TakeStageModel();
    void ApplyGroupLayout(const PhotoGroupLayout& layout);
    void ShowTools(bool visible);
    /// The stage drawn once by inputCamera into a screen-sized target, read back (RGB).
    eng::Image RenderStage();
    void ShowFlash();
    void OpenPreview();
    void UpdateGalleryButton();
    PhotoSticker* SelectedSticker() const;
    eng::RectTransform* ResizeBarPanel() const;

    std::vector<std::shared_ptr<InventoryItemData>> keepEntries_; // the entries singleSpriteDict is keyed by
    int pickedGroup_ = -1;
    eng::RoutineHandle idlePoseTimer_;
    eng::RoutineHandle idleTimer_;
    bool capturing_ = false;
    bool previewOpen_ = false;
    bool resizeBarWasShown_ = false;
    bool guidedBackdropPicked_ = false; ///< the first visit's backdrop step is done
};

/// Builds the photo studio (registered as "PhotoScene").
void BuildPhotoScene(eng::Scene& scene);

} // namespace game
