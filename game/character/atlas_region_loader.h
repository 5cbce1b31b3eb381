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
// After a shirt, trousers or a skirt goes on, the other half of the outfit is put back (the remembered one,
// or its default) and the tuck state and proportions are looked up for the outfit.
//
//     loader->SetSkeletonAnim(model);                        // the character controller, for each new model
//     loader->SetDefaultClothes_Girl();
//     using Loader = AtlasRegionLoader;
//     auto shirt = Loader::FromModel{item, nullptr, false, nextButton, nullptr};
//     behaviour->StartRoutine(loader->ChangeClothes(ClothesType::Girl_Shirt, shirt));
//     loader->ChangeClothes_Girl_Skirt_Sample(2);    // ChangeClothes(ClothesType::Girl_Skirt, Loader::FromSample{2})
//
// The work is done by four parts, each with one job: GarmentSlotLists (where a kind goes on the rig and the
// slot list made from it), GarmentTemplates (templates by address, kept one per kind, and their release),
// OutfitCache (the remembered top and bottom) and TuckAndFit (the tuck and proportion tables and bones).
// The names per kind below are the game's entry points; each forwards to the one call in one line.
//
// Two cases the game's flows never reach are settled here: a remembered half that came from a catalogue
// model (it has no holder to re-apply) counts as no remembered garment, so its default goes on; a Custom
// garment given no picture for a sleeve its template has shows nothing in that sleeve, as a template
// without that sleeve does.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/scene/persistent_singleton.h"
#include "game/character/data_scale_civil.h"
#include "game/character/garment_slot_lists.h"
#include "game/character/garment_templates.h"
#include "game/character/outfit_cache.h"
#include "game/character/scale_bone_enum.h"
#include "game/character/skeleton_atlas_asset_holder.h"
#include "game/character/slot_region_pair.h"
#include "game/character/tuck_and_fit.h"
#include "game/items/item_types.h"

namespace eng {
class Bone;
class Button;
class Skeleton;
class SkeletonAnimation;
class Texture;
} // namespace eng

namespace game {

class AtlasRegionLoader : public eng::PersistentSingleton<AtlasRegionLoader> {
public:
    using Texture = std::shared_ptr<eng::Texture>;
    using Holder = std::shared_ptr<SkeletonAtlasAssetHolder>;
    using Prefixes = AttachmentPrefixes;
    /// Called with the list entry once a Model change has loaded its template.
    using ItemAction = std::function<void(std::shared_ptr<InventoryItemData>)>;

    /// Custom: the player's garment made from catalogue garment `ItemIndex` (the index for the character)
    /// of the kind, and its saved pieces; a sleeve may be none when the garment has no such sleeve.
    struct FromCustom {
        int ItemIndex = 0;
        Texture BodyTexture, LeftHandTexture, RightHandTexture;
    };
    /// Model: the catalogue garment of a list entry. Once its template is loaded, `btnNext` becomes
    /// interactable and `ScriptAction` is called; the other half of the outfit gets its default. When the
    /// template cannot be loaded or built, `FailedAction` is called instead.
    struct FromModel {
        std::shared_ptr<InventoryItemData> ItemData;
        ItemAction ScriptAction;
        bool ShowLoadingPanel = false;
        eng::Ref<eng::Button> btnNext;
        ItemAction FailedAction;
    };
    /// Sample `index` (from 0) of the kind among the built-in resources.
    struct FromSample {
        int index = 0;
    };

    // ---- the model ----

    /// Takes the model to dress (its animation component, which also draws it) and finds the proportion bones.
    void SetSkeletonAnim(eng::SkeletonAnimation* animation);
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;
    /// The model's skeleton, and the component that draws it (the animation component); null without a model.
    eng::Skeleton* skeleton() const;
    eng::SkeletonAnimation* skeletonRenderer() const;

    /// The holder of the garment put on last (after a Model change, the template the workshop works on).
    Holder atlasHolder;
    /// Whether the last template load succeeded.
    bool isLoaded() const { return templates_.isLoaded(); }
    /// The newest template kept for a kind (and the shirt samples under their _Sample kinds), or none.
    const Holder& HolderOf(ResourceItemType kind) const { return templates_.HolderOf(kind); }
    /// The remembered top and bottom.
    const OutfitCache& outfit() const { return outfit_; }
    /// The tuck and proportion tables as read.
    const TuckAndFit& tuckAndFit() const { return fit_; }

    // ---- putting garments on ----

    /// A garment of the kind from one source: a routine for Custom and Model (start it on a behaviour); at
    /// once for Sample, false when the sample is not among the built-in resources (the garments of that sex
    /// have then been taken off and atlasHolder is none). A failed template load, or a bundle that arrived
    /// but whose picture, atlas or holder cannot be built, shows the network error popup and leaves the
    /// model as it was.
    eng::Routine ChangeClothes(ClothesType kind, FromCustom garment);
    eng::Routine ChangeClothes(ClothesType kind, FromModel garment);
    bool ChangeClothes(ClothesType kind, FromSample garment);

    eng::Routine ChangeClothes_Boy_Suit_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                               Texture RightHandTexture) {
        return ChangeClothes(
            ClothesType::Boy_Suit,
            FromCustom{ItemIndex, std::move(BodyTexture), std::move(LeftHandTexture), std::move(RightHandTexture)});
    }
    eng::Routine ChangeClothes_Boy_Shirt_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                                Texture RightHandTexture) {
        return ChangeClothes(
            ClothesType::Boy_Shirt,
            FromCustom{ItemIndex, std::move(BodyTexture), std::move(LeftHandTexture), std::move(RightHandTexture)});
    }
    eng::Routine ChangeClothes_Boy_Trouser_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                                  Texture RightHandTexture) {
        return ChangeClothes(
            ClothesType::Boy_Trouser,
            FromCustom{ItemIndex, std::move(BodyTexture), std::move(LeftHandTexture), std::move(RightHandTexture)});
    }
    eng::Routine ChangeClothes_Girl_Dress_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                                 Texture RightHandTexture) {
        return ChangeClothes(
            ClothesType::Girl_Dress,
            FromCustom{ItemIndex, std::move(BodyTexture), std::move(LeftHandTexture), std::move(RightHandTexture)});
    }
    eng::Routine ChangeClothes_Girl_Shirt_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                                 Texture RightHandTexture) {
        return ChangeClothes(
            ClothesType::Girl_Shirt,
            FromCustom{ItemIndex, std::move(BodyTexture), std::move(LeftHandTexture), std::move(RightHandTexture)});
    }
    eng::Routine ChangeClothes_Girl_Skirt_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                                 Texture RightHandTexture) {
        return ChangeClothes(
            ClothesType::Girl_Skirt,
            FromCustom{ItemIndex, std::move(BodyTexture), std::move(LeftHandTexture), std::move(RightHandTexture)});
    }
    eng::Routine ChangeClothes_Girl_Trouser_Custom(int ItemIndex, Texture BodyTexture, Texture LeftHandTexture,
                                                   Texture RightHandTexture) {
        return ChangeClothes(
            ClothesType::Girl_Trouser,
            FromCustom{ItemIndex, std::move(BodyTexture), std::move(LeftHandTexture), std::move(RightHandTexture)});
    }

    eng::Routine ChangeClothes_Boy_Suit_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                              bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext) {
        return ChangeClothes(ClothesType::Boy_Suit, FromModel{std::move(ItemData), std::move(ScriptAction),
                                                              ShowLoadingPanel, btnNext, nullptr});
    }
    eng::Routine ChangeClothes_Boy_Shirt_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                               bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext) {
        return ChangeClothes(ClothesType::Boy_Shirt, FromModel{std::move(ItemData), std::move(ScriptAction),
                                                               ShowLoadingPanel, btnNext, nullptr});
    }
    eng::Routine ChangeClothes_Boy_Trouser_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                                 bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext) {
        return ChangeClothes(ClothesType::Boy_Trouser, FromModel{std::move(ItemData), std::move(ScriptAction),
                                                                 ShowLoadingPanel, btnNext, nullptr});
    }
    eng::Routine ChangeClothes_Girl_Dress_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                                bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext) {
        return ChangeClothes(ClothesType::Girl_Dress, FromModel{std::move(ItemData), std::move(ScriptAction),
                                                                ShowLoadingPanel, btnNext, nullptr});
    }
    eng::Routine ChangeClothes_Girl_Shirt_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                                bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext) {
        return ChangeClothes(ClothesType::Girl_Shirt, FromModel{std::move(ItemData), std::move(ScriptAction),
                                                                ShowLoadingPanel, btnNext, nullptr});
    }
    eng::Routine ChangeClothes_Girl_Skirt_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                                bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext) {
        return ChangeClothes(ClothesType::Girl_Skirt, FromModel{std::move(ItemData), std::move(ScriptAction),
                                                                ShowLoadingPanel, btnNext, nullptr});
    }
    eng::Routine ChangeClothes_Girl_Trouser_Model(std::shared_ptr<InventoryItemData> ItemData, ItemAction ScriptAction,
                                                  bool ShowLoadingPanel, eng::Ref<eng::Button> btnNext) {
        return ChangeClothes(ClothesType::Girl_Trouser, FromModel{std::move(ItemData), std::move(ScriptAction),
                                                                  ShowLoadingPanel, btnNext, nullptr});
    }

    bool ChangeClothes_Boy_Suit_Sample(int index) { return ChangeClothes(ClothesType::Boy_Suit, FromSample{index}); }
    bool ChangeClothes_Boy_Shirt_Sample(int index) { return ChangeClothes(ClothesType::Boy_Shirt, FromSample{index}); }
    bool ChangeClothes_Boy_Trouser_Sample(int index) {
        return ChangeClothes(ClothesType::Boy_Trouser, FromSample{index});
    }
    bool ChangeClothes_Girl_Dress_Sample(int index) {
        return ChangeClothes(ClothesType::Girl_Dress, FromSample{index});
    }
    bool ChangeClothes_Girl_Shirt_Sample(int index) {
        return ChangeClothes(ClothesType::Girl_Shirt, FromSample{index});
    }
    bool ChangeClothes_Girl_Skirt_Sample(int index) {
        return ChangeClothes(ClothesType::Girl_Skirt, FromSample{index});
    }
    bool ChangeClothes_Girl_Trouser_Sample(int index) {
        return ChangeClothes(ClothesType::Girl_Trouser, FromSample{index});
    }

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

    /// Empties a garment kind's slots.
    void Hide(ClothesType kind);
    void Hide_Boy_Suit() { Hide(ClothesType::Boy_Suit); }
    void Hide_Boy_Shirt() { Hide(ClothesType::Boy_Shirt); }
    void Hide_Boy_Trouser() { Hide(ClothesType::Boy_Trouser); }
    void Hide_Girl_Dress() { Hide(ClothesType::Girl_Dress); }
    void Hide_Girl_Shirt() { Hide(ClothesType::Girl_Shirt); }
    void Hide_Girl_Skirt() { Hide(ClothesType::Girl_Skirt); }
    void Hide_Girl_Trouser() { Hide(ClothesType::Girl_Trouser); }

    /// Puts the remembered half back on as a garment of the kind (nothing when it has no template).
    void ChangeCacheClothes(ClothesType kind);
    void ChangeCacheClothes_Boy_Shirt() { ChangeCacheClothes(ClothesType::Boy_Shirt); }
    void ChangeCacheClothes_Boy_Pant() { ChangeCacheClothes(ClothesType::Boy_Trouser); }
    void ChangeCacheClothes_Girl_Shirt() { ChangeCacheClothes(ClothesType::Girl_Shirt); }
    void ChangeCacheClothes_Girl_Skirt() { ChangeCacheClothes(ClothesType::Girl_Skirt); }
    void ChangeCacheClothes_Girl_Pant() { ChangeCacheClothes(ClothesType::Girl_Trouser); }

    /// Builds the slot list for garment `index` of the kind from a holder and its prefixes
    /// (GarmentSlotLists::Build); ChangeClothesAfterLoadHolder applies it to the model in list order.
    void SetSlotList(ClothesType kind, const SkeletonAtlasAssetHolder* holder, int index, const Prefixes& prefixes,
                     bool wearLeft = true, bool wearRight = true);
    void SetSlotList_Boy_Suit(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
        SetSlotList(ClothesType::Boy_Suit, h, i, p);
    }
    void SetSlotList_Boy_Shirt(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
        SetSlotList(ClothesType::Boy_Shirt, h, i, p);
    }
    void SetSlotList_Boy_Trouser(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
        SetSlotList(ClothesType::Boy_Trouser, h, i, p);
    }
    void SetSlotList_Girl_Dress(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
        SetSlotList(ClothesType::Girl_Dress, h, i, p);
    }
    void SetSlotList_Girl_Shirt(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
        SetSlotList(ClothesType::Girl_Shirt, h, i, p);
    }
    void SetSlotList_Girl_Skirt(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
        SetSlotList(ClothesType::Girl_Skirt, h, i, p);
    }
    void SetSlotList_Girl_Trouser(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
        SetSlotList(ClothesType::Girl_Trouser, h, i, p);
    }
    void ChangeClothesAfterLoadHolder();

    /// Loads the template of (kind, index for the character) by address and keeps it under the kind (a
    /// routine; the catalogue index is not used): GarmentTemplates::Load.
    eng::Routine LoadSkeletonAtlasHolder(ResourceItemType kind, int catalogueIndex, int indexForCharacter,
                                         bool showLoading);

    // ---- tuck and proportions (TuckAndFit) ----

    /// Whether the shirt is worn tucked in now ("civil" is the game's word for tucked in).
    bool isCivil = false;
    /// Raised with the new state each time the tuck state is set.
    eng::Event<bool> OnChangeCivilState;
    /// Raised when the game (not the fit panel) sets a proportion.
    eng::Event<float, ScaleBoneEnum> OnScaleAction;

    /// The model's bones "ao" (shirt size), "L_day" and "R_day" (leg placing); null when missing.
    eng::Bone* shirtBone() const { return fit_.BoneOf(skeleton(), ScaleBoneEnum::ShirtBone); }
    eng::Bone* leftPantBone() const { return fit_.BoneOf(skeleton(), ScaleBoneEnum::LeftPantBone); }
    eng::Bone* rightPantBone() const { return fit_.BoneOf(skeleton(), ScaleBoneEnum::RightPantBone); }

    /// Uses other tables than the shipped ones (read when the loader is created).
    void LoadTables(DataScaleCivil tables) { fit_.UseTables(std::move(tables)); }
    /// "topKind,topIndex,bottomKind,bottomIndex" of the outfit cache.
    std::string OutfitKey() const { return outfit_.Key(); }
    /// Looks the outfit's tuck state up (untucked when the table does not list it).
    void AutoSetCivilState();
    void SetCivilState(bool value);
    /// Sets and shows the tuck state: the shirt in "shirt" (tucked, cut by the mask) or "shirt2" (outside).
    void SetCivil(bool IsCivil);
    /// Looks the outfit's proportions up and sets them.
    void AutoSetScale();
    /// Sets one proportion; raises OnScaleAction unless it came from the fit panel.
    void SetBoneScaleRatio(float ScaleRatio, bool IsForce, ScaleBoneEnum BoneName, bool ForceFromCustomPopup);

    /// Makes the textures the main textures of the holder's materials (a sleeve only when both are there).
    static void WearTextures(const SkeletonAtlasAssetHolder& holder, const std::array<Texture, 3>& textures);
    /// The template's own pieces (body, sleeves).
    static std::array<Texture, 3> OwnPieces(const SkeletonAtlasAssetHolder& holder);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class GarmentSource { Custom, Model, Sample };
    /// Puts atlasHolder on as garment `index` of the kind from a source, wearing `pieces` (body, sleeves),
    /// then remembers it and puts the other half back (Custom, Sample) or its default (Model), and fits the
    /// outfit. Suits and dresses stop after the slot list. The one body of every garment change.
    void Wear(ClothesType kind, GarmentSource source, int index, std::array<Texture, 3> pieces, int rememberedIndex);
    /// Takes off what a change of the kind replaces (the bow for a girl's dress or shirt, then every garment
    /// kind of that sex).
    void TakeOffFor(ClothesType kind);
    /// Puts the other half back after a Custom or Sample change: the remembered one, or the default.
    void PutBackOtherHalf(ClothesType changed);
    /// Puts the other half's default on (after a Model change, and when nothing can be put back).
    void PutDefaultOtherHalf(ClothesType changed);
    void DefaultBottomOfGirl();
    /// Tuck lookup, tuck state, proportions.
    void FitOutfit();
    bool IsGirl() const;
    int CharacterIndex() const;

    /// The slot list being applied.
    std::vector<SlotRegionPair> slotList_;
    /// Model changes started so far; a change that is no longer the latest one leaves the child as it is.
    int modelChangeCount_ = 0;
    GarmentTemplates templates_;
    OutfitCache outfit_;
    TuckAndFit fit_;
};

} // namespace game
