#pragma once
// PatternSceneScript: the pattern scene, where the player dresses the flat garment in cloth. Four tabs open
// the item list of cloths (ClothesMaterial), colours, cloth textures and patterns. A cloth covers the whole
// garment at once; a colour, texture or pattern opens the placement frame over the garment, filled with the
// picture as tiles. The frame is moved, stretched and turned (5 degrees a press), its tiles zoomed, and then
// accepted: one copy clipped to the body and, for garments with sleeves, one clipped to the sleeves, in the
// canvas's Texture layer (colours, textures) or its Pattern layer above. Accepted pieces are undone last
// first; everything placed lives in the garment canvas (ClothesMask) and so survives leaving the scene.
//
// The first visit runs guided ("HasReachPatternScene"); the scene logs gameplay step 4 "AddPattern", and
// every tool button its name ("btn_ZoomIn_PatternScene"). The next button accepts an open piece first.
//
//     PatternSceneScript::instance->SetPattern(sprite, ClothesMaskType::Pattern);   // a pattern was picked
//     PatternSceneScript::instance->AddPatternToList();                             // accept
//
// The layout is in pattern_scene_builder.cpp (BuildPatternScene).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/ui/text.h"
#include "game/core/game_enums.h"
#include "game/items/scene_script_with_item_list.h"
#include "game/workshop/clothes_mask.h"

namespace eng {
class Button;
class Material;
class Scene;
class Sprite;

class Transform;
class UIImage;
} // namespace eng

namespace game {

class FlowMenuButton;
class PatternInteractController;

class PatternSceneScript : public SceneScriptWithItemList {
public:
    static constexpr const char* kSceneName = "PatternScene";
    static constexpr float kRotateStep = 5;
    static constexpr eng::Vec2 kCellSize{176, 176};
    static constexpr eng::Vec2 kCellSpacing{30, 30};
    static constexpr float kListPadding = 20;
    static constexpr float kHandOnItemOffset = 200;

    static inline PatternSceneScript* instance = nullptr;

    eng::Ref<FlowMenuButton> nextButton;
    eng::Ref<eng::Button> rotateLeftButton, rotateRightButton, undoButton, acceptButton, zoomInButton, zoomOutButton,
        deleteButton;
    eng::Event<int> OnPickGroupAction;
    /// The list's title (and its shadow) and the title each tab's group shows there.
    eng::Ref<eng::Text> listTitle, listTitleShadow;
    std::vector<std::string> groupTitles;

    // ---- taken from the canvas when the scene starts ----
    eng::Ref<PatternInteractController> patternInteractController;
    eng::Ref<eng::Transform> textureContainer, patternContainer;

    ClothesMaskType currentMaskType = ClothesMaskType::Texture;
    /// The scene's current tool (the frame reacts only to the pattern tool).
    ToolEnum currentTool = ToolEnum::None;
    std::shared_ptr<eng::Material> filterMaterialForPattern_Body, filterMaterialForPattern_Hand;
    /// Loaded item pictures, by item name.
    std::map<std::string, std::shared_ptr<eng::Sprite>> singleSpriteDict;

    /// A tab showed its group: the tabs hear of it, the list takes the scene's layout and shows `type`.
    void OnPickItemGroup(int group, ResourceItemType type);
    void ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                         std::shared_ptr<eng::Sprite> ItemSprite2) override;
    void LoadSingleSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                          bool IsShowLoading) override;
    void FinishTutorial() override;

    void SetPattern(std::shared_ptr<eng::Sprite> sprite, ClothesMaskType layer);
    void UnsetPattern();
    void AddPatternToList();
    void SetMaterial(std::shared_ptr<eng::Sprite> sprite);
    void UnsetMaterial();
    void Undo();
    void ZoomIn();
    void ZoomOut();
    void Rotate(float degrees);
    /// The next button: an open piece is accepted first.
    void GoToNextScene();

    /// Whether a piece is open (the frame shown).
    bool pieceOpen() const;
    /// The canvas's lists (empty without a canvas).
    size_t placedCount() const;
    size_t undoCount() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LoadCacheStateDict() override;

private:
    void WireButtons();
    void SetButtonsForOpenPiece(bool open);
    eng::UIImage* PlaceCopy(const std::shared_ptr<eng::Sprite>& sprite, const std::shared_ptr<eng::Material>& mask);
    eng::Routine LoadPicture(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                             bool IsShowLoading);

    std::vector<std::pair<eng::Ref<eng::Button>, eng::EventToken>> buttonTokens_;
    eng::EventToken nextToken_ = 0;
};

/// Builds the pattern scene (registered as "PatternScene").
void BuildPatternScene(eng::Scene& scene);

} // namespace game
