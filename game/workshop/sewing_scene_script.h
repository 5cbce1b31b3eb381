#pragma once
// SewingMachineSceneScript: the sewing scene. A sewing machine stands still and the player pulls a piece of
// cloth under its needle along the seam (SewingMachineScript on the base); one of the prepared bases is
// drawn at random on every visit. The item table on the left has two tabs: needles (each a look of the
// machine, its skin "1", "2", ...) and clews (the thread colour of the stitches and of the machine's thread
// slots "chi1" and "chi2"). A hint hand shows which way to pull; at the last corner the congratulation sound
// and confetti. Nothing is kept for later scenes but the guided first visit's keys.
//
// The layout and the scene data are in sewing_scene_builder.cpp (BuildSewingScene).
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/tween_handle.h"
#include "game/items/scene_script_with_item_list.h"
#include "game/workshop/sewing_base.h"

namespace eng {
class GameObject;
class RectTransform;
class Scene;
class SkeletonGraphic;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class SewingMachineScript;

class SewingMachineSceneScript : public SceneScriptWithItemList {
public:
    static constexpr const char* kSceneName = "SewingScene";
    static constexpr const char* kIdleAnimation = "idle2";
    static constexpr const char* kThreadSlots[] = {"chi1", "chi2"};
    /// The list's layout when a tab opens.
    static constexpr eng::Vec2 kCellSize{172, 172};
    static constexpr eng::Vec2 kCellSpacing{0, 50};
    static constexpr float kPaddingTopBottom = 9;
    static constexpr float kPaddingSides = 50;
    static constexpr float kHandOnItemOffset = 200;
    /// The hint hand moves at most this far (canvas units) and takes this long for a pass.
    static constexpr float kHintLongest = 260;
    static constexpr float kHintSeconds = 1.2f;

    static inline SewingMachineSceneScript* instance = nullptr;

    // ---- scene data ----
    eng::Ref<eng::RectTransform> sewingPoint;
    std::vector<PreparedBase> baseTemplateList;
    eng::Ref<eng::Transform> toolCanvas;
    std::vector<eng::Color> list_color;
    eng::Ref<eng::SkeletonGraphic> sewingMachineAnim;
    /// The hint hand's holder (moved along the pull) and the tab buttons with their two pictures.
    eng::Ref<eng::RectTransform> hand_tutorial;
    std::vector<eng::Ref<eng::UIImage>> tap_scroll;
    std::vector<std::shared_ptr<eng::Sprite>> sp_Tap_selected, sp_Tap_unselected;
    eng::Ref<eng::GameObject> showhidetable;
    eng::Ref<eng::GameObject> effectConfetti;
    eng::Event<int> OnPickGroupAction;

    /// The base drawn for this visit (after Start).
    eng::Ref<SewingMachineScript> base;
    /// Which prepared base was drawn (-1 before).
    int pickedBase = -1;

    /// A tab: the button sound and SelectScroll.
    void SelectGroup(int index);
    /// Shows tab `index` (0 needles, 1 clews) and lists its kind.
    void SelectScroll(int index);
    void SelectClew(int index);
    void SelectNeedle(int index);
    void ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                         std::shared_ptr<eng::Sprite> ItemSprite2) override;
    bool IsChoosenItem(int ItemIndex, int ItemIndexForCharacter) override;
    /// The hint: the hand moves from the needle by `delta` (canvas units), over and over.
    void ShowHint(eng::Vec2 delta);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LoadCacheStateDict() override;

private:
    void PickBase();
    void OnCorner(int corner);
    void OnDone();
    /// Corner i minus corner i + 1 (the way the cloth moves along stretch i).
    eng::Vec2 PullOf(int i) const;

    eng::TweenHandle hint_;
    /// The clew picked last (a new needle look keeps its thread colour).
    int lastThread_ = 0;
    eng::EventToken cornerToken_ = 0, doneToken_ = 0;
};

/// Builds the sewing scene (registered as "SewingScene").
void BuildSewingScene(eng::Scene& scene);

} // namespace game
