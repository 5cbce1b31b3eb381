#pragma once
// AtlasRegionLoader: the one long-lived component that dresses the child model. A garment is put on by
// hiding what the model wears on that half of the body, pointing each slot of the garment kind at the rig's
// attachment named after the garment (kind prefix + garment number, the index + 1) and, where the garment
// brings its own atlas, replacing that attachment by a copy that samples the garment's region. Four sources:
//
//   Custom   a garment the player made: its saved pieces become the main textures of the catalogue
//            template's materials (a routine: the template is loaded by address first)
//   Model    a catalogue garment with its own texture (a routine); its template stays in atlasHolder for the
//            workshop scenes
//   Sample   a built-in sample garment (at once)
//   Default  the rig's own clothes numbered 0, which differ by look
//
// The outfit cache remembers the top and the bottom now worn, so changing one half puts the other back
// (or its default). After every change of a shirt, trousers or a skirt the tuck and proportion steps run
// (atlas_region_loader_civil.cpp): whether the shirt is tucked in, the shirt's size and the legs' placing,
// from the shipped tables keyed by the outfit.
//
//     loader->SetSkeletonAnim(model);                        // the character controller, for each new model
//     loader->SetDefaultClothes_Girl();
//     behaviour->StartRoutine(loader->ChangeClothes_Girl_Shirt_Model(item, nullptr, false, nextButton));
//     loader->ChangeClothes_Girl_Skirt_Sample(2);
//
// Garment templates are loaded by address ("Girl_Shirt_3") through the asset system; a failed load, or a
// bundle that arrived but whose picture, atlas or holder cannot be built, shows the network error popup and
// leaves the model as it was. Each kind keeps its newest template in
// atlasHolderDict; a newer load of the kind releases the older one.
//
// Two cases the game's flows never reach are settled here: a remembered half that came from a catalogue
// model (it has no holder to re-apply) counts as no remembered garment, so its default goes on; a Custom
// garment given no picture for a sleeve its template has shows nothing in that sleeve, as a template
// without that sleeve does.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/scene/persistent_singleton.h"
#include "game/character/data_scale_civil.h"
#include "game/character/scale_bone_enum.h"
#include "game/character/skeleton_atlas_asset_holder.h"
#include "game/character/slot_region_pair.h"
#include "game/items/item_types.h"

namespace eng {
class Atlas;
class Bone;
class Button;
class Skeleton;
class SkeletonAnimation;
class Slot;
class Texture;
} // namespace eng

namespace game {

class AtlasRegionLoader : public eng::PersistentSingleton<AtlasRegionLoader> {
public:
    using Texture = std::shared_ptr<eng::Texture>;
    using Holder = std::shared_ptr<SkeletonAtlasAssetHolder>;
    /// Called with the list entry once a Model change has loaded its template.
    using ItemAction = std::function<void(std::shared_ptr<InventoryItemData>)>;

    /// A loaded garment template: its holder (none when the object loaded is not one) and the addresses it
    /// holds references on (none for samples, which come from the built-in resources).
    struct TemplateObject {
        Holder holder;
        std::vector<std::string> addresses;
    };

    /// Attachment-name prefixes of a garment: body, left sleeve, right sleeve.
    using Prefixes = std::array<std::string_view, 3>;

    // ---- the model ----

    /// Takes the model to dress (its animation component, which also draws it) and finds the proportion bones.
    void SetSkeletonAnim(eng::SkeletonAnimation* animation);
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;
    /// The model's skeleton, and the component that draws it (the animation component); null without a model.
    eng::Skeleton* skeleton() const;
    eng::SkeletonAnimation* skeletonRenderer() const;

    /// The slot list being applied.
    std::vector<SlotRegionPair> slotList;
    /// The holder of the garment put on last (after a Model change, the template the workshop works on).
    Holder atlasHolder;
    /// Whether the last template load succeeded.
    bool isLoaded = false;
    /// The newest template per garment kind (and the shirt samples under their _Sample kinds).
    std::map<ResourceItemType, TemplateObject> atlasHolderDict;

    // ---- the outfit cache ----

    ResourceItemType cacheTopType = ResourceItemType::None;
    /// Negative: no remembered top (a default top stores -(k + 1), k the look).
    int cacheShirtIndex = -1;
    Holder cacheAtlasHolder_Shirt;
    std::string cacheRegionBodyName, cacheRegionLeftHandName, cacheRegionRightHandName;
    Texture cacheBodyTexture, cacheLeftHandTexture, cacheRightHandTexture;
    ResourceItemType cacheBottomType = ResourceItemType::Girl_Skirt;
    /// Negative: no remembered bottom.
    int cacheSkirtPantIndex = -1;
    Holder cacheAtlasHolder_SkirtPant;
    std::string cacheRegionBodyBotName;
    Texture cacheSkirtPantTexture;

    // ---- putting garments on ----

    /// Custom: the player's garment made from catalogue garment `ItemIndex` of the kind (a routine; start it
    /// on a behaviour). A sleeve texture may be none when the garment has no such sleeve.
    eng::Routine ChangeClothes_Custom(ClothesType kind, int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                      Texture RightHandTexture);
    eng::Routine ChangeClothes_Boy_Suit_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                               Texture RightHandTexture);
    eng::Routine ChangeClothes_Boy_Shirt_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                                Texture RightHandTexture);
    eng::Routine ChangeClothes_Boy_Trouser_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                                  Texture RightHandTexture);
    eng::Routine ChangeClothes_Girl_Dress_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                                 Texture RightHandTexture);
    eng::Routine ChangeClothes_Girl_Shirt_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                                 Texture RightHandTexture);
    eng::Routine ChangeClothes_Girl_Skirt_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                                 Texture RightHandTexture);
    eng::Routine ChangeClothes_Girl_Trouser_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                                   Texture RightHandTexture);

    /// Model: the catalogue garment of a list entry with its own texture (a routine). Once the template is
    /// loaded, `btnNext` becomes interactable and `ScriptAction` is called; the other half gets its default.
    /// When the template cannot be loaded or built, the error popup shows, the model stays as it was and
    /// `FailedAction` is called.
    eng::Routine ChangeClothes_Model(ClothesType kind, std::shared_ptr<InventoryItemData> ItemData,
                                     ItemAction ScriptAction, bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext,
                                     ItemAction FailedAction = nullptr);
    eng::Routine ChangeClothes_Boy_Suit_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                              bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext);
    eng::Routine ChangeClothes_Boy_Shirt_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                               bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext);
    eng::Routine ChangeClothes_Boy_Trouser_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                                 bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext);
    eng::Routine ChangeClothes_Girl_Dress_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                                bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext);
    eng::Routine ChangeClothes_Girl_Shirt_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                                bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext);
    eng::Routine ChangeClothes_Girl_Skirt_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                                bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext);
    eng::Routine ChangeClothes_Girl_Trouser_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                                  bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext);

    /// Sample `index` (from 0) of the kind, at once. False when the sample is not among the built-in
    /// resources (the garments of that sex have then been taken off and atlasHolder is none).
    bool ChangeClothes_Sample(ClothesType kind, int index);
    bool ChangeClothes_Boy_Suit_Sample(int index) { return ChangeClothes_Sample(ClothesType::Boy_Suit, index); }
    bool ChangeClothes_Boy_Shirt_Sample(int index) { return ChangeClothes_Sample(ClothesType::Boy_Shirt, index); }
    bool ChangeClothes_Boy_Trouser_Sample(int index) { return ChangeClothes_Sample(ClothesType::Boy_Trouser, index); }
    bool ChangeClothes_Girl_Dress_Sample(int index) { return ChangeClothes_Sample(ClothesType::Girl_Dress, index); }
    bool ChangeClothes_Girl_Shirt_Sample(int index) { return ChangeClothes_Sample(ClothesType::Girl_Shirt, index); }
    bool ChangeClothes_Girl_Skirt_Sample(int index) { return ChangeClothes_Sample(ClothesType::Girl_Skirt, index); }
    bool ChangeClothes_Girl_Trouser_Sample(int index) { return ChangeClothes_Sample(ClothesType::Girl_Trouser, index); }

    /// The look's whole default outfit, then the tuck state and proportions.
    void SetDefaultClothes_Boy();
    void SetDefaultClothes_Girl();
    /// One default garment, remembered in the outfit cache, with the tuck lookup.
    void ShowClothesDefault_Boy_Shirt();
    void ShowClothesDefault_Boy_Trouser();
    void ShowClothesDefault_Girl_Shirt();
    void ShowClothesDefault_Girl_Trouser();
    void ShowClothesDefault_Girl_Skirt();

    /// The bow of the girl with look 2: shown for true, taken off for false; nobody else's "bow0" is touched.
    void ShowHideBowForGirl(bool IsHide);

    /// Empty a garment group's slots.
    void Hide_Boy_Suit();
    void Hide_Boy_Shirt();
    void Hide_Boy_Trouser();
    void Hide_Girl_Dress();
    void Hide_Girl_Shirt();
    void Hide_Girl_Skirt();
    void Hide_Girl_Trouser();

    /// Put the remembered half back on.
    void ChangeCacheClothes_Boy_Shirt();
    void ChangeCacheClothes_Boy_Pant();
    void ChangeCacheClothes_Girl_Shirt();
    void ChangeCacheClothes_Girl_Skirt();
    void ChangeCacheClothes_Girl_Pant();

    /// Builds slotList for garment `index` of the kind from a holder and its prefixes. A sleeve shows only
    /// when the holder has its atlas and the wear flag is set; otherwise it shows "clothes/nothing".
    void SetSlotList(ClothesType kind, const SkeletonAtlasAssetHolder* holder, int index, const Prefixes& prefixes,
                     bool wearLeft = true, bool wearRight = true);
    void SetSlotList_Boy_Suit(const SkeletonAtlasAssetHolder* holder, int index, const Prefixes& prefixes);
    void SetSlotList_Boy_Shirt(const SkeletonAtlasAssetHolder* holder, int index, const Prefixes& prefixes);
    void SetSlotList_Boy_Trouser(const SkeletonAtlasAssetHolder* holder, int index, const Prefixes& prefixes);
    void SetSlotList_Girl_Dress(const SkeletonAtlasAssetHolder* holder, int index, const Prefixes& prefixes);
    void SetSlotList_Girl_Shirt(const SkeletonAtlasAssetHolder* holder, int index, const Prefixes& prefixes);
    void SetSlotList_Girl_Skirt(const SkeletonAtlasAssetHolder* holder, int index, const Prefixes& prefixes);
    void SetSlotList_Girl_Trouser(const SkeletonAtlasAssetHolder* holder, int index, const Prefixes& prefixes);
    /// Applies slotList to the model, in list order.
    void ChangeClothesAfterLoadHolder();

    /// Loads the template of (kind, index for the character) by address into atlasHolderDict and sets
    /// isLoaded; shows the loading indicator only while a download is needed, the error popup on failure.
    eng::Routine LoadSkeletonAtlasHolder(ResourceItemType kind, int catalogueIndex, int indexForCharacter,
                                         bool showLoading);
    /// The holder stored for a kind, or none.
    Holder HolderOf(ResourceItemType kind) const;

    /// The attachment-name prefixes of a kind for Custom and Model changes, and for samples.
    static Prefixes CustomPrefixes(ClothesType kind);
    static Prefixes SamplePrefixes(ClothesType kind);
    /// The region an attachment samples: its name with every "clothes/" and then every "macdinh/" removed.
    static std::string RegionNameOf(std::string_view attachmentName);

    // ---- tuck and proportions (atlas_region_loader_civil.cpp) ----

    /// The shipped tables (read when the loader is created).
    DataScaleCivil dataScaleCivil;
    std::unordered_map<std::string, bool> dicCivil;
    std::unordered_map<std::string, std::string> dicScaleBone;
    /// Whether the shirt is worn tucked in now.
    bool isCivil = false;
    /// Raised with the new state each time the tuck state is set.
    eng::Event<bool> OnChangeCivilState;
    /// Raised when the game (not the fit panel) sets a proportion.
    eng::Event<float, ScaleBoneEnum> OnScaleAction;
    /// Leg placing by bottom garment for an outfit without its own proportion entry.
    std::map<std::pair<ResourceItemType, int>, std::pair<float, float>> ScaleBoneSettingDefault = {
        {{ResourceItemType::Boy_Trouser, 0}, {-0.4843885f, 0.4861729f}},
        {{ResourceItemType::Boy_Trouser, 5}, {-0.4843885f, 0.4861729f}},
        {{ResourceItemType::Boy_Trouser, 7}, {-0.4f, 0.43f}},
        {{ResourceItemType::Girl_Skirt, -1}, {-0.3615495f, 0.3935509f}},
        {{ResourceItemType::Girl_Trouser, -1}, {-0.3615495f, 0.3935509f}},
        {{ResourceItemType::Girl_Trouser, 2}, {-0.3615495f, 0.3935509f}},
        {{ResourceItemType::Girl_Trouser, 22}, {-0.3615495f, 0.3935509f}},
    };

    /// The model's bones "ao" (shirt size), "L_day" and "R_day" (leg placing); null when missing.
    eng::Bone* shirtBone() const;
    eng::Bone* leftPantBone() const;
    eng::Bone* rightPantBone() const;

    /// Reads dataScaleCivil into dicCivil and dicScaleBone.
    void LoadTables();
    /// "topKind,topIndex,bottomKind,bottomIndex" of the outfit cache.
    std::string OutfitKey() const;
    /// Looks the outfit's tuck state up (untucked when the table does not list it).
    void AutoSetCivilState();
    void SetCivilState(bool value);
    /// Sets and shows the tuck state: the shirt in "shirt" (tucked, cut by the mask) or "shirt2" (outside).
    void SetCivil(bool IsCivil);
    /// Looks the outfit's proportions up and sets them.
    void AutoSetScale();
    /// Sets one proportion; raises OnScaleAction unless it came from the fit panel.
    void SetBoneScaleRatio(float ScaleRatio, bool IsForce, ScaleBoneEnum BoneName, bool ForceFromCustomPopup);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Takes off what a change of the kind replaces (the bow for a girl's dress or shirt, then every garment
    /// group of the kind's sex).
    void TakeOffFor(ClothesType kind);
    /// Makes the textures the main textures of the holder's materials (a sleeve only when both are there).
    static void WearTextures(const SkeletonAtlasAssetHolder& holder, const Texture& body, const Texture& left,
                             const Texture& right);
    void Remember(ClothesType kind, ResourceItemType type, Holder holder, int index, const Prefixes& prefixes,
                  Texture body, Texture left, Texture right);
    /// Puts the other half back after a Custom or Sample change: the remembered one, or the default.
    void PutBackOtherHalf(ClothesType changed);
    /// Puts the other half's default on after a Model change.
    void PutDefaultOtherHalf(ClothesType changed);
    void DefaultBottomOfGirl();
    /// Tuck lookup, tuck state, proportions.
    void FitOutfit();
    void ReapplyTop(ClothesType kind);
    void ReapplyBottom(ClothesType kind);
    /// Replaces the slot's attachment by a copy sampling the atlas's region for `attachmentName`.
    void RepointSlot(eng::Slot& slot, const eng::Atlas& atlas, std::string_view attachmentName);
    void ReleaseTemplate(const TemplateObject& object);
    void HideSlots(std::initializer_list<const char*> slots);
    bool IsGirl() const;
    int CharacterIndex() const;
    eng::Bone* BoneAt(int index) const;

    int shirtBoneIndex_ = -1;
    int leftPantBoneIndex_ = -1;
    int rightPantBoneIndex_ = -1;
    /// Sample holders by kind and index: built-in, loaded once, never released.
    std::map<std::pair<ClothesType, int>, Holder> sampleHolders_;
};

} // namespace game
