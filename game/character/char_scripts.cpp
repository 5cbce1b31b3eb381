/*
 * Keeps one child model in step with the game state and the scenes. CreateCharacter builds it
 * through MakeModel, falls back to another look or the other child, hands it to the clothes loader
 * and leaves it at zero scale. Scene loads and mini-game events then show, hide, place, animate or
 * delete that model, and a finished animation leads back to idle. The completion subscription
 * belongs to the model's own animation state, so completeToken_ is released before a model is
 * replaced or deleted.
 */
#include "game/character/char_scripts.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/character/character_anim_name.h"
#include "game/character/character_prefabs.h"
#include "game/character/choose_character_button.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"
#include "game/core/scene_controller.h"
#include "game/items/scene_script_with_item_list.h"
#include "game/ui/popups/localization_manager.h"

namespace game {
namespace {

// Without a game state, this and CharacterIndex fall back to the girl's first look, so a model can
// still be made.
bool IsBoy() {
    return GameDataState::instance && GameDataState::instance->characterType == CharacterType::babyBoy;
}

int CharacterIndex() {
    return GameDataState::instance ? GameDataState::instance->SelectedCharacterIndex : 0;
}

} // namespace

void CharScripts::Awake() {
    // When registration is refused nothing below runs, so that object neither reacts to mini-games
    // nor replaces garmentWearer.
    if (!RegisterInstance()) return;
    // The scene controller (below the character) announces mini-games; the model hides and shows with them.
    SceneController::OnHideCharacter.Subscribe(this, [this] { HideCharacterWhenOpenMiniGame(); });
    SceneController::OnShowCharacter.Subscribe(this, [this] { ShowCharacterWhenCloseMiniGame(); });
    // The item lists (below the character) hand picked garment models to the child through this.
    SceneScriptWithItemList::garmentWearer =
        [self = eng::Ref<CharScripts>(this)](std::shared_ptr<InventoryItemData> item, eng::Ref<eng::Button> next,
                                             SceneScriptWithItemList::ClothesAction onWorn, bool showLoading,
                                             SceneScriptWithItemList::ClothesAction onFailed) {
            // The stored function can outlive this controller, so it asks the reference on each
            // call and does nothing once the controller is gone.
            if (CharScripts* chars = self.get())
                chars->ChangeClothes_ByIndex(std::move(item), std::move(next), true, std::move(onWorn), showLoading,
                                             std::move(onFailed));
        };
}

void CharScripts::Start() {
    sceneLoadedToken_ = eng::SceneManager::sceneLoaded.Subscribe(
        this, [this](eng::Scene& scene, eng::LoadSceneMode) { OnSceneLoaded(scene); });
}

void CharScripts::OnDestroy() {
    if (sceneLoadedToken_) eng::SceneManager::sceneLoaded.Unsubscribe(sceneLoadedToken_);
    sceneLoadedToken_ = 0;
    // The model may have been destroyed first; its reference then reads as none and there is no
    // event left to unsubscribe from.
    if (eng::SkeletonAnimation* model = skeletonAnimation.get(); model && completeToken_)
        model->state()->OnComplete.Unsubscribe(completeToken_);
    completeToken_ = 0;
    // Only the registered instance clears the hook. A duplicate being destroyed would otherwise
    // cut the item lists off from the controller still in use.
    if (instance == this) SceneScriptWithItemList::garmentWearer = nullptr;
    PersistentSingleton::OnDestroy();
}

eng::SkeletonAnimation* CharScripts::GetSkeletonAnimation() const {
    return skeletonAnimation.get();
}

eng::GameObject* CharScripts::MakeModel(bool boy, int look, int& madeLook) {
    const char* path = boy ? kCharBoyPrefab : kCharGirlPrefab;
    // Registered on first need, so making a model does not depend on other code having registered
    // the prefabs earlier.
    if (!eng::Prefabs::Has(path)) RegisterCharacterPrefabs();
    eng::GameObject* go = eng::Prefabs::Instantiate(path, transform());
    eng::SkeletonAnimation* model = go ? go->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!model || !model->valid()) {
        eng::Log::Error("character: the rig %s is refused (see the lines above)", path);
        if (go) eng::Destroy(go);
        return nullptr;
    }
    // The chosen look first, then the others.
    for (int step = 0; step < ChooseCharacterButton::kLookCount; ++step) {
        // Wraps round so that each look is tried once, beginning with the wanted one: with three
        // looks and look 1 the order is 1, 2, 0. Skin names count from one, so candidate 0 of the
        // girl is "girl1".
        const int candidate = (look + step) % ChooseCharacterButton::kLookCount;
        const std::string skin = std::string(boy ? "boy" : "girl") + std::to_string(candidate + 1);
        if (model->skeleton()->SetSkin(skin)) {
            madeLook = candidate;
            return go;
        }
        eng::Log::Error("character: the rig %s has no look %s", path, skin.c_str());
    }
    // The rig loaded but none of its looks did, so it is removed here; otherwise it would stay
    // behind as a child of this object.
    eng::Destroy(go);
    return nullptr;
}

void CharScripts::CreateCharacter() {
    if (eng::GameObject* old = currentCharacter.get()) {
        if (eng::SkeletonAnimation* model = skeletonAnimation.get(); model && completeToken_)
            model->state()->OnComplete.Unsubscribe(completeToken_);
        completeToken_ = 0;
        eng::Destroy(old);
        // Cleared at once, so that a failure further down does not leave currentCharacter naming
        // the old model.
        currentCharacter = nullptr;
    }
    // A child whose rig or look is refused is replaced by one that loads, and the player is told: the scenes
    // never go on without a child.
    const bool boy = IsBoy();
    // A stored index below the range becomes 0 and one above it becomes the last look. The result
    // is compared with this clamped value later, so clamping alone does not raise the popup.
    const int look = std::clamp(CharacterIndex(), 0, ChooseCharacterButton::kLookCount - 1);
    int madeLook = 0;
    bool madeBoy = boy;
    eng::GameObject* go = MakeModel(boy, look, madeLook);
    if (!go) {
        madeBoy = !boy;
        go = MakeModel(madeBoy, 0, madeLook);
    }
    if (!go) {
        eng::Log::Error("character: neither child's model can be made");
        if (GameManager::instance)
            GameManager::instance->ShowErrorPopup(FixedText::kErrorTitle, FixedText::kUnexpectedError);
        return;
    }
    if (madeBoy != boy || madeLook != look) {
        eng::Log::Error("character: %s look %d cannot be shown; %s look %d instead", boy ? "the boy's" : "the girl's",
                        look + 1, madeBoy ? "the boy's" : "the girl's", madeLook + 1);
        // The state must name the child really shown before PutDefaultClothes runs below, because
        // that picks boy or girl clothes from the state. Left unchanged, it would dress the
        // replacement in the other child's clothes.
        if (GameDataState* state = GameDataState::instance) {
            state->characterType = madeBoy ? CharacterType::babyBoy : CharacterType::babyGirl;
            state->SelectedCharacterIndex = madeLook;
        }
        if (GameManager::instance)
            GameManager::instance->ShowErrorPopup(FixedText::kErrorTitle, FixedText::kUnexpectedError);
    }
    eng::SkeletonAnimation* model = go->GetComponent<eng::SkeletonAnimation>();
    currentCharacter = go;
    skeletonAnimation = model;
    go->transform()->SetLocalScale({0, 0, 1});

    eng::Skeleton* skeleton = model->skeleton();
    // The slots go back to the setup pose before the clothes are put on; done afterwards, this
    // would reset the slots the clothes had just filled.
    skeleton->SetSlotsToSetupPose();
    skeleton->UpdateWorldTransform();

    completeToken_ = model->state()->OnComplete.Subscribe(this, [this](eng::TrackEntry& e) { OnAnimationComplete(e); });
    if (AtlasRegionLoader* loader = AtlasRegionLoader::instance) {
        // The loader must be aimed at the new model first, since the default clothes calls name no
        // model and work on the one it holds.
        loader->SetSkeletonAnim(model);
        PutDefaultClothes();
    }
}

void CharScripts::PutDefaultClothes() {
    AtlasRegionLoader* loader = AtlasRegionLoader::instance;
    if (!loader) return;
    if (IsBoy())
        loader->SetDefaultClothes_Boy();
    else
        loader->SetDefaultClothes_Girl();
}

void CharScripts::DeleteCharacter() {
    if (eng::SkeletonAnimation* model = skeletonAnimation.get(); model && completeToken_)
        model->state()->OnComplete.Unsubscribe(completeToken_);
    completeToken_ = 0;
    if (eng::GameObject* go = currentCharacter.get()) eng::Destroy(go);
    currentCharacter = nullptr;
}

void CharScripts::SetActiveModel(bool active) {
    if (eng::GameObject* go = currentCharacter.get()) go->SetActive(active);
}

void CharScripts::HideCharacterWhenOpenMiniGame() {
    SetActiveModel(false);
}

void CharScripts::ShowCharacterWhenCloseMiniGame() {
    SetActiveModel(true);
}

void CharScripts::PlayIdle() {
    if (eng::SkeletonAnimation* model = skeletonAnimation.get())
        model->state()->SetAnimation(0, CharacterAnimName::Get(AnimEnum::Idle), true);
}

void CharScripts::Place(float scale, float x, float y) {
    if (eng::GameObject* go = currentCharacter.get()) {
        go->transform()->SetLocalScale({scale, scale, 1});
        go->transform()->SetLocalPosition({x, y, 0});
    }
}

void CharScripts::PlayAnimation(const std::string& animationName) {
    // Not looped, so its completion reaches OnAnimationComplete, which returns the child to idle
    // except in the two scenes named there.
    if (eng::SkeletonAnimation* model = skeletonAnimation.get())
        model->state()->SetAnimation(0, animationName, false, kAnimationMix);
}

void CharScripts::PlayAnimWhenChangeClothes() {
    // A draw of 4 plays "chup_anh/4", so the rig needs a pose under each number that can be drawn.
    PlayAnimation("chup_anh/" + std::to_string(eng::Random::Int(1, 9)));
}

void CharScripts::ChangeClothes_ByIndex(std::shared_ptr<InventoryItemData> ItemData, eng::Ref<eng::Button> btnNext,
                                        bool IsPlayAnim, AtlasRegionLoader::ItemAction ScriptAction,
                                        bool ShowLoadingPanel, AtlasRegionLoader::ItemAction FailedAction) {
    (void)ShowLoadingPanel; // the preview asks for no panel; the loader shows one when it must download
    AtlasRegionLoader* loader = AtlasRegionLoader::instance;
    const int type = ItemData ? int(ItemData->ItemType) : 0;
    // The test relies on the garment kinds standing together in the enum from Boy_Shirt to
    // Girl_Skirt. A kind added inside that run must also be known to GarmentKindOf, whose result
    // is dereferenced below.
    if (loader && type >= int(ResourceItemType::Boy_Shirt) && type <= int(ResourceItemType::Girl_Skirt))
        StartRoutine(loader->ChangeClothes(
            *GarmentKindOf(ItemData->ItemType),
            AtlasRegionLoader::FromModel{ItemData, std::move(ScriptAction), false, btnNext, std::move(FailedAction)}));
    // Outside the condition above, so the pose plays even when no garment change was started, and
    // it does not wait for one that was.
    if (IsPlayAnim) PlayAnimWhenChangeClothes();
}

void CharScripts::OnAnimationComplete(eng::TrackEntry&) {
    eng::Scene* active = eng::SceneManager::GetActiveScene();
    // With no active scene the name is empty, matches neither exception, and the child goes to
    // idle.
    const std::string name = active ? active->name() : std::string();
    if (name == "MeasureScene" || name == "PhotoScene") return; // they drive their own animations
    PlayIdle();
}

void CharScripts::OnSceneLoaded(eng::Scene& scene) {
    // Branches match exact scene names, so a renamed scene falls through and leaves the model as
    // it was. SetActiveModel, PlayIdle and Place do nothing without a model, which lets branches
    // call them unconditionally.
    const std::string& name = scene.name();
    const bool model = currentCharacter.get() != nullptr;
    if (name == "ChooseCharScene") {
        DeleteCharacter();
    } else if (name == "ChooseModelScene") {
        SetActiveModel(true);
    } else if (name == "MeasureScene") {
        PutDefaultClothes();
        PlayIdle();
        // Place overwrites both scale and position, so a model still at zero scale from
        // CreateCharacter gets a visible size here.
        Place(0.3f, 4.7f, -3.75f);
    } else if (name == "DrawAndCutScene" || name == "PatternScene" || name == "DecorateScene" || name == "ShopScene") {
        // Hidden, not deleted, so the same model in its clothes can be shown again by a later
        // scene such as WardRobeScene.
        SetActiveModel(false);
    } else if (name == "WardRobeScene") {
        SetActiveModel(true);
        PlayIdle();
    } else if (name == "PhotoScene") {
        if (!model) return;
        SetActiveModel(true);
        Place(0.4f, 0.0f, -3.59f);
        PlayIdle();
    } else if (name == "GalleryScene") {
        if (model) SetActiveModel(false);
    }
}

} // namespace game
