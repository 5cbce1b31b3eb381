#pragma once
// CharScripts: the one long-lived component that owns the child model the player dresses. It creates the
// model for the chosen child (GameDataState::characterType and SelectedCharacterIndex) with that look's skin
// and default clothes, hands it to the clothes loader, places, shows or hides it as the scenes change,
// brings it back to "idle" when an animation completes, and starts the garment preview of the choose-model
// list. The model is a child of the controller's object, so it survives scene changes with it.
//
//     CharScripts::instance->CreateCharacter();             // invisible (scale 0) until a scene places it
//     CharScripts::instance->ChangeClothes_ByIndex(item, nextButton, true, nullptr, false);
//
// Scene arrival (on every scene load, by the scene's name): ChooseCharScene deletes the model;
// ChooseModelScene and WardRobeScene show it (the wardrobe also plays "idle"); MeasureScene puts the default
// clothes on, plays "idle" and places it at scale 0.3; PhotoScene places it at scale 0.4 and plays "idle";
// DrawAndCutScene, PatternScene, DecorateScene, ShopScene and GalleryScene hide it; any other scene leaves it.
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/persistent_singleton.h"
#include "game/character/atlas_region_loader.h"
#include "game/items/item_types.h"

namespace eng {
class Button;
class GameObject;
class Scene;
class SkeletonAnimation;
class TrackEntry;
} // namespace eng

namespace game {

class CharScripts : public eng::PersistentSingleton<CharScripts> {
public:
    /// The model now alive (a child of this object), or none.
    eng::Ref<eng::GameObject> currentCharacter;
    /// The model's animation component (reads as none once that model is destroyed).
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;

    /// Makes a new model for the current child, replacing the one alive. A child whose rig or look is
    /// refused gets the first other look that loads, else the other child: the error popup shows, one line
    /// is logged, and the game state names the child shown.
    void CreateCharacter();
    eng::SkeletonAnimation* GetSkeletonAnimation() const;
    /// Deactivates / activates the model if there is one (mini-games are laid over the scene).
    void HideCharacterWhenOpenMiniGame();
    void ShowCharacterWhenCloseMiniGame();
    /// Plays the animation once on track 0, mixing over 0.25 s.
    void PlayAnimation(const std::string& animationName);
    /// Plays one of the nine photo poses, drawn at random, once on track 0.
    void PlayAnimWhenChangeClothes();
    /// Garment preview: a catalogue garment model starts the clothes loader's Model change on this controller
    /// (any other kind starts nothing); with IsPlayAnim a random pose plays at once. `FailedAction` is called
    /// when the garment cannot be put on.
    void ChangeClothes_ByIndex(std::shared_ptr<InventoryItemData> ItemData, eng::Ref<eng::Button> btnNext,
                               bool IsPlayAnim, AtlasRegionLoader::ItemAction ScriptAction, bool ShowLoadingPanel,
                               AtlasRegionLoader::ItemAction FailedAction = nullptr);
    void ShowCharacterWhenChangeScene() {}
    void CacheCharacterData() {}

    /// Mix of PlayAnimation and PlayAnimWhenChangeClothes, seconds.
    static constexpr float kAnimationMix = 0.25f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(eng::Scene& scene);
    void OnAnimationComplete(eng::TrackEntry& entry);
    void DeleteCharacter();
    void SetActiveModel(bool active);
    void PlayIdle();
    void Place(float scale, float x, float y);
    void PutDefaultClothes();
    /// A model of the boy or the girl under this object in `look` or, failing that, another look of the same
    /// rig (`madeLook` says which); nullptr (logged) when the rig is refused or has none of the looks.
    eng::GameObject* MakeModel(bool boy, int look, int& madeLook);

    eng::EventToken sceneLoadedToken_ = 0;
    eng::EventToken completeToken_ = 0;
};

} // namespace game
