#pragma once
// "list-test": a scene for trying the item lists out and for their tests (tailor --scene list-test). It
// shows the pattern list of the generated catalogue (shipped and remote items) in the sliding panel, with
// tabs for cloths, colours and frames (a picked frame stays marked in its list), and a card on the left with the
// picture of the item picked last. When the run has none of the shell's services (game state, game manager with its
// indicator and error popup, button hub, sounds, item picture loader) the scene makes them, so it also runs on its own.
//
// Tappable objects: the cells (named after their items, "Pattern_4"), "TabPattern", "TabClothesMaterial",
// "TabClothesColor", "TabFrame", "OpenList", "ListClose", "ScrollBack", "ScrollForward"; texts "PickedName",
// "PickedUses".
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "game/items/scene_script_with_item_list.h"

namespace eng {
class Scene;
class Text;
class UIImage;
} // namespace eng

namespace game {

class ListTestSceneScript : public SceneScriptWithItemList {
public:
    static constexpr const char* kSceneName = "list-test";
    /// A tab's and the panel's title for a kind ("Patterns").
    static std::string KindTitle(ResourceItemType kind);

    /// The kinds of the tabs, in tab order; the first opens when the scene starts.
    std::vector<ResourceItemType> kinds{ResourceItemType::Pattern, ResourceItemType::ClothesMaterial,
                                        ResourceItemType::ClothesColor, ResourceItemType::Frame};
    /// The tab images (as many as kinds) and their pictures.
    std::vector<eng::Ref<eng::UIImage>> tabs;
    std::shared_ptr<eng::Sprite> tabActiveSprite;
    std::shared_ptr<eng::Sprite> tabInactiveSprite;
    /// The card showing the item picked last.
    eng::Ref<eng::UIImage> preview;
    eng::Ref<eng::Text> pickedName;
    eng::Ref<eng::Text> pickedUses;
    eng::Ref<eng::Text> panelTitle;
    eng::Ref<eng::Text> panelTitleShadow;
    /// The picture the card shows for the none entry and before any pick.
    std::shared_ptr<eng::Sprite> emptyPreview;

    /// Opens the list of the tab's kind.
    void ShowKind(ResourceItemType kind);

    void ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                         std::shared_ptr<eng::Sprite> ItemSprite2) override;

protected:
    void Start() override;
    void LoadCacheStateDict() override;
};

/// Makes the shell's services the lists need (game state with the item-use log, game manager with a loading
/// indicator and the error popup on a canvas of their own, button hub, sounds, item picture loader), each only
/// when the run has none; they stay across scene loads.
void EnsureListTestServices();
/// Builds the scene (registered as "list-test").
void BuildListTestScene(eng::Scene& scene);
/// Registers "list-test" with the SceneManager.
void RegisterListTestScene();

} // namespace game
