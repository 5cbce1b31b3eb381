// The clothes loader's entry points put together from its parts: one garment change for every kind and
// source (Wear), the other half of the outfit, default clothes and the bow, and the tuck and proportion
// steps around TuckAndFit.
#include "game/character/atlas_region_loader.h"

#include "engine/base/log.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "game/core/game_data_state.h"

namespace game {

using Slots = GarmentSlotLists;

// ---------------------------------------------------------------------------------------------------------------
// Lifecycle and the model

void AtlasRegionLoader::Awake() {
    // A loader that RegisterInstance turns down stops here, so its fit_ never receives the size
    // tables.
    if (!RegisterInstance()) return;
    fit_.UseTables(DataScaleCivil::Load());
}

void AtlasRegionLoader::OnDestroy() {
    // The templates are released only by the registered loader; one that was turned down in Awake
    // skips this when it goes.
    if (instance == this) templates_.ReleaseAll();
    PersistentSingleton::OnDestroy();
}

void AtlasRegionLoader::SetSkeletonAnim(eng::SkeletonAnimation* animation) {
    // The animation must be stored before the bones are looked up, because skeleton() reads it.
    // Whenever the child's animation is replaced, this has to run again so that fit_ does not keep
    // bones of the previous skeleton.
    skeletonAnimation = animation;
    fit_.FindBones(skeleton());
}

eng::Skeleton* AtlasRegionLoader::skeleton() const {
    eng::SkeletonAnimation* animation = skeletonAnimation.get();
    // Null when no animation is set or it no longer exists. Callers ask again for each step and
    // skip the drawing part on null, while the outfit is still remembered.
    return animation ? animation->skeleton() : nullptr;
}

eng::SkeletonAnimation* AtlasRegionLoader::skeletonRenderer() const {
    return skeletonAnimation.get();
}

bool AtlasRegionLoader::IsGirl() const {
    // Without a GameDataState the child counts as a girl, and CharacterIndex gives 0, so both fall
    // back to the first girl.
    return !GameDataState::instance || GameDataState::instance->characterType == CharacterType::babyGirl;
}

int AtlasRegionLoader::CharacterIndex() const {
    return GameDataState::instance ? GameDataState::instance->SelectedCharacterIndex : 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Slot lists and templates

void AtlasRegionLoader::SetSlotList(ClothesType kind, const SkeletonAtlasAssetHolder* holder, int index,
                                    const Prefixes& prefixes, bool wearLeft, bool wearRight) {
    // Only fills slotList_; the skeleton does not change until ChangeClothesAfterLoadHolder
    // applies the list.
    Slots::Build(slotList_, kind, holder, index, prefixes, wearLeft, wearRight);
}

void AtlasRegionLoader::ChangeClothesAfterLoadHolder() {
    if (eng::Skeleton* s = skeleton()) Slots::Apply(*s, slotList_);
}

void AtlasRegionLoader::Hide(ClothesType kind) {
    if (eng::Skeleton* s = skeleton()) Slots::Hide(*s, kind);
}

eng::Routine AtlasRegionLoader::LoadSkeletonAtlasHolder(ResourceItemType kind, int catalogueIndex,
                                                        int indexForCharacter, bool showLoading) {
    (void)catalogueIndex; // the address is made from the index for the character
    return templates_.Load(eng::Ref<eng::Object>(this), kind, indexForCharacter, showLoading);
}

void AtlasRegionLoader::WearTextures(const SkeletonAtlasAssetHolder& holder, const std::array<Texture, 3>& textures) {
    // Pieces come in the order body, left hand, right hand, as OwnPieces returns them. A null
    // picture leaves the material with the texture it already had, so hiding a missing sleeve is
    // left to the slot list.
    if (holder.bodyMaterial && textures[0]) holder.bodyMaterial->SetMainTexture(textures[0]);
    if (holder.leftHandMaterial && textures[1]) holder.leftHandMaterial->SetMainTexture(textures[1]);
    if (holder.rightHandMaterial && textures[2]) holder.rightHandMaterial->SetMainTexture(textures[2]);
}

std::array<AtlasRegionLoader::Texture, 3> AtlasRegionLoader::OwnPieces(const SkeletonAtlasAssetHolder& holder) {
    return {holder.bodyTexture, holder.leftHandTexture, holder.rightHandTexture};
}

// ---------------------------------------------------------------------------------------------------------------
// Putting a garment on

eng::Routine AtlasRegionLoader::ChangeClothes(ClothesType kind, FromCustom garment) {
    // The loader can be destroyed while the load is awaited, so self has to be tested after the
    // await and before any member is read.
    eng::Ref<AtlasRegionLoader> self(this);
    const ResourceItemType type = GarmentModelType(kind);
    co_await LoadSkeletonAtlasHolder(type, garment.ItemIndex, garment.ItemIndex, false);
    if (!self || !isLoaded()) co_return;
    atlasHolder = HolderOf(type);
    if (!atlasHolder) co_return;
    // Only the body picture is required. A missing sleeve picture is allowed and makes Wear leave
    // that sleeve out.
    if (!garment.BodyTexture) {
        eng::Log::Error("clothes: %s %d made by the player has no body picture", ResourceItemTypeName(type).data(),
                        garment.ItemIndex);
        co_return;
    }
    // A body picture of another size than the template's would be drawn over the wrong parts of the atlas:
    // such a file (damaged, or written for another garment) is refused and the child keeps what it wears.
    if (const Texture own = OwnPieces(*atlasHolder)[0];
        own && (own->width() != garment.BodyTexture->width() || own->height() != garment.BodyTexture->height())) {
        eng::Log::Error("clothes: %s %d made by the player has a %dx%d body picture, the garment needs %dx%d",
                        ResourceItemTypeName(type).data(), garment.ItemIndex, garment.BodyTexture->width(),
                        garment.BodyTexture->height(), own->width(), own->height());
        co_return;
    }
    // The player's pieces are named as the template names its own.
    const Slots::Kind& k = Slots::Of(kind);
    // Item indexes count from 0 and picture names from 1: ItemIndex 4 gives the number 5 in all
    // three names.
    const int n = garment.ItemIndex + 1;
    std::array<Texture, 3> pieces = {garment.BodyTexture, garment.LeftHandTexture, garment.RightHandTexture};
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]) pieces[i]->name = Slots::Numbered(k.textureNames[i], n);
    Wear(kind, GarmentSource::Custom, garment.ItemIndex, std::move(pieces), garment.ItemIndex);
}

eng::Routine AtlasRegionLoader::ChangeClothes(ClothesType kind, FromModel garment) {
    const std::shared_ptr<InventoryItemData> item = garment.ItemData;
    // Returning before the counter moves means that a press without an item does not cancel a
    // change still loading.
    if (!item) co_return;
    eng::Ref<AtlasRegionLoader> self(this);
    // Presses on several garments in a row start as many changes; only the last one dresses the child and
    // unlocks next, whichever load ends first.
    const int change = ++modelChangeCount_;
    co_await LoadSkeletonAtlasHolder(item->ItemType, item->ItemIndex, item->ItemIndexForCharacter,
                                     garment.ShowLoadingPanel);
    // If A and then B are pressed, they hold 1 and 2 and the counter stands at 2. When A's load
    // ends, 1 no longer matches and it stops here, without calling either action or touching
    // atlasHolder.
    if (!self || change != modelChangeCount_) co_return;
    if (!isLoaded()) {
        if (garment.FailedAction) garment.FailedAction(item);
        co_return;
    }
    atlasHolder = HolderOf(item->ItemType);
    if (!atlasHolder) co_return;
    if (garment.ScriptAction) garment.ScriptAction(item);
    // ScriptAction is the caller's code and may destroy this loader, clear the holder or start
    // another change, so everything checked before it is checked again.
    if (!self || !atlasHolder || change != modelChangeCount_) co_return;
    // Two numbers are passed: the slots are built from the index for this character, while the
    // outfit remembers the catalogue index that the fit lookup uses.
    Wear(kind, GarmentSource::Model, item->ItemIndexForCharacter, OwnPieces(*atlasHolder), item->ItemIndex);
    // Next leads on only once the garment pressed last is on the child.
    if (eng::Button* button = garment.btnNext.get()) button->SetInteractable(true);
}

// Runs without waiting, since the sample's template is taken directly from templates_. If there is
// none, the child's garments are still taken off and false is returned; no default clothes are put
// on in their place.
bool AtlasRegionLoader::ChangeClothes(ClothesType kind, FromSample garment) {
    atlasHolder = templates_.Sample(kind, garment.index);
    if (!atlasHolder) {
        TakeOffFor(kind);
        return false;
    }
    Wear(kind, GarmentSource::Sample, garment.index, OwnPieces(*atlasHolder), garment.index);
    return true;
}

void AtlasRegionLoader::Wear(ClothesType kind, GarmentSource source, int index, std::array<Texture, 3> pieces,
                             int rememberedIndex) {
    // The common path of all three sources. The caller must have set atlasHolder to a non-null
    // template, because it is dereferenced below. The old garments come off first, then the
    // materials get their pictures and the slots are filled.
    const Slots::Kind& k = Slots::Of(kind);
    const bool sample = source == GarmentSource::Sample;
    const Holder holder = atlasHolder;
    TakeOffFor(kind);
    WearTextures(*holder, pieces);
    // The tuck step finds a sample shirt's atlas under its _Sample kind.
    if (sample && k.top) templates_.KeepSample(GarmentSampleType(kind), holder);
    // A sleeve the template has but the player's garment brings no picture for shows nothing (the material
    // would otherwise show whichever garment's sleeve it held last).
    const bool custom = source == GarmentSource::Custom;
    const Prefixes& prefixes = sample ? k.sample : k.custom;
    // A player's shirt with a left sleeve picture but no right one passes true and false here.
    // Samples and catalogue models pass true for both. The test reads pieces, so it must stay
    // ahead of the move into outfit_ below.
    SetSlotList(kind, holder.get(), index, prefixes, !custom || pieces[1], !custom || pieces[2]);
    ChangeClothesAfterLoadHolder();
    // A garment that is neither top nor bottom, such as a dress, has no other half: the remembered
    // outfit stays as it was and no fitting is done.
    if (!k.top && !k.bottom) return;
    if (source == GarmentSource::Model) {
        // A catalogue model is remembered without its template, so it is never put back on.
        outfit_.RememberPlain(kind, GarmentModelType(kind), rememberedIndex);
        // The other half goes to its default even if the player's own garment was worn there, so a
        // catalogue shirt brings back the default trousers or skirt.
        PutDefaultOtherHalf(kind);
    } else {
        const ResourceItemType type = sample ? GarmentSampleType(kind) : GarmentModelType(kind);
        outfit_.Remember(kind, type, holder, rememberedIndex, prefixes, std::move(pieces));
        PutBackOtherHalf(kind);
    }
    // Fitting comes last because its lookup key covers top and bottom, and both must be remembered
    // by then.
    FitOutfit();
}

void AtlasRegionLoader::TakeOffFor(ClothesType kind) {
    // The bow comes off with these two kinds; ShowClothesDefault_Girl_Shirt is what puts it back.
    if (kind == ClothesType::Girl_Dress || kind == ClothesType::Girl_Shirt) ShowHideBowForGirl(false);
    // Hides all the kinds listed for this child, not just the one being changed. That takes the
    // other half off too, which is why Wear has to put it back afterwards.
    for (ClothesType worn : Slots::KindsOf(Slots::Of(kind).boy))
        Hide(worn);
}

void AtlasRegionLoader::ShowHideBowForGirl(bool IsHide) {
    // Only the girl with index 2 has a bow to switch. Despite the parameter's name, true attaches
    // the bow and false empties its slot.
    if (!IsGirl() || CharacterIndex() != 2) return;
    if (eng::Skeleton* s = skeleton()) s->SetAttachment("bow0", IsHide ? "bow0" : Slots::kNothing);
}

// ---------------------------------------------------------------------------------------------------------------
// The other half: remembered or default

void AtlasRegionLoader::PutBackOtherHalf(ClothesType changed) {
    const Slots::Kind& k = Slots::Of(changed);
    if (!k.top && !k.bottom) return;
    // The half looked at is the opposite of the one changed: after new trousers it is the
    // remembered top. If that cannot be reapplied, as with a catalogue model, the default takes
    // its place.
    if (!(k.top ? outfit_.bottom() : outfit_.top()).CanReapply()) return PutDefaultOtherHalf(changed);
    switch (changed) {
    case ClothesType::Boy_Shirt:
        ChangeCacheClothes_Boy_Pant();
        break;
    case ClothesType::Boy_Trouser:
        ChangeCacheClothes_Boy_Shirt();
        break;
    case ClothesType::Girl_Shirt:
        // A girl's lower half may be a skirt or trousers, and the changed shirt does not tell
        // which, so the remembered bottom decides.
        if (outfit_.BottomIsSkirt())
            ChangeCacheClothes_Girl_Skirt();
        else
            ChangeCacheClothes_Girl_Pant();
        break;
    default:
        ChangeCacheClothes_Girl_Shirt();
        break; // the girl's trousers or skirt
    }
}

void AtlasRegionLoader::PutDefaultOtherHalf(ClothesType changed) {
    switch (changed) {
    case ClothesType::Boy_Shirt:
        ShowClothesDefault_Boy_Trouser();
        break;
    case ClothesType::Boy_Trouser:
        ShowClothesDefault_Boy_Shirt();
        break;
    case ClothesType::Girl_Shirt:
        DefaultBottomOfGirl();
        break;
    case ClothesType::Girl_Trouser:
    case ClothesType::Girl_Skirt:
        ShowClothesDefault_Girl_Shirt();
        break;
    default:
        break;
    }
}

void AtlasRegionLoader::DefaultBottomOfGirl() {
    // Index 0 gets trousers, 1 and 2 get a skirt, and any other index gets nothing.
    const int k = CharacterIndex();
    if (k == 0)
        ShowClothesDefault_Girl_Trouser();
    else if (k == 1 || k == 2)
        ShowClothesDefault_Girl_Skirt();
}

void AtlasRegionLoader::ChangeCacheClothes(ClothesType kind) {
    const Slots::Kind& k = Slots::Of(kind);
    if (!k.top && !k.bottom) return;
    // Dresses the half again from memory, using the template and pictures stored by Remember. It
    // neither remembers nor fits anything itself; Wear calls FitOutfit afterwards.
    const RememberedGarment& half = k.top ? outfit_.top() : outfit_.bottom();
    if (!half.holder) return;
    if (kind == ClothesType::Girl_Shirt) ShowHideBowForGirl(false);
    WearTextures(*half.holder, half.textures);
    // Sleeves matter only for a top: a remembered shirt without a right picture leaves that sleeve
    // out, while a bottom passes true for both.
    SetSlotList(kind, half.holder.get(), half.index, half.Prefixes(), !k.top || half.textures[1],
                !k.top || half.textures[2]);
    ChangeClothesAfterLoadHolder();
}

// ---------------------------------------------------------------------------------------------------------------
// Default clothes

void AtlasRegionLoader::ShowClothesDefault_Boy_Shirt() {
    const int k = CharacterIndex();
    // An index outside 0 to 2 changes neither the slots nor the remembered top.
    if (k < 0 || k > 2) return;
    // The lookup sees the index -1 for every look; the look's own number is stored after it.
    outfit_.RememberPlain(ClothesType::Boy_Shirt, ResourceItemType::Boy_Shirt_Default, -1);
    if (eng::Skeleton* s = skeleton()) {
        s->SetAttachment("shirt", "shirt0");
        s->SetAttachment("shirt2", "shirt0");
        s->SetAttachment(Slots::kLeftSleeveSlot, "L_arm0");
        s->SetAttachment(Slots::kRightSleeveSlot, "R_arm0");
    }
    AutoSetCivilState();
    // Looks 0, 1 and 2 are stored as -1, -2 and -3. When Wear called this, its closing FitOutfit
    // looks up again and sees this number.
    outfit_.RememberPlain(ClothesType::Boy_Shirt, ResourceItemType::Boy_Shirt_Default, -(k + 1));
}

void AtlasRegionLoader::ShowClothesDefault_Girl_Shirt() {
    const int k = CharacterIndex();
    if (k < 0 || k > 2) return;
    // Passing true attaches the bow, so it returns together with the default shirt.
    ShowHideBowForGirl(true);
    if (eng::Skeleton* s = skeleton()) {
        s->SetAttachment("shirt", "shirt0");
        s->SetAttachment("shirt2", "shirt0");
        // The girl with index 1 has a default shirt without sleeves, so both sleeve slots are
        // emptied rather than left showing the previous garment's.
        s->SetAttachment(Slots::kLeftSleeveSlot, k == 1 ? Slots::kNothing : "L_arm0");
        s->SetAttachment(Slots::kRightSleeveSlot, k == 1 ? Slots::kNothing : "R_arm0");
    }
    // The lookup still sees the top remembered before this one.
    AutoSetCivilState();
    outfit_.RememberPlain(ClothesType::Girl_Shirt, ResourceItemType::Girl_Shirt_Default, -(k + 1));
}

void AtlasRegionLoader::ShowClothesDefault_Boy_Trouser() {
    const int k = CharacterIndex();
    // Unlike the default shirts, the trousers are remembered before the tuck lookup, which
    // therefore already sees them. With an index out of range the slot is still filled but the
    // earlier bottom stays remembered.
    if (k >= 0 && k <= 2)
        outfit_.RememberPlain(ClothesType::Boy_Trouser, ResourceItemType::Boy_Trouser_Default, -(k + 1));
    if (eng::Skeleton* s = skeleton()) s->SetAttachment("pant", "pant0");
    AutoSetCivilState();
}

void AtlasRegionLoader::ShowClothesDefault_Girl_Trouser() {
    // The number is fixed because the callers here use these trousers for index 0 only, and -(0 +
    // 1) is -1.
    outfit_.RememberPlain(ClothesType::Girl_Trouser, ResourceItemType::Girl_Trouser_Default, -1);
    if (eng::Skeleton* s = skeleton()) s->SetAttachment("pant", "pant0");
    AutoSetCivilState();
}

void AtlasRegionLoader::ShowClothesDefault_Girl_Skirt() {
    const int k = CharacterIndex();
    // Index 1 is stored as -2 and index 2 as -3. For any other index the skirt is shown without
    // being remembered.
    if (k == 1 || k == 2)
        outfit_.RememberPlain(ClothesType::Girl_Skirt, ResourceItemType::Girl_Skirt_Default, -(k + 1));
    if (eng::Skeleton* s = skeleton()) s->SetAttachment("skirt", "skirt0");
    AutoSetCivilState();
}

void AtlasRegionLoader::SetDefaultClothes_Boy() {
    for (ClothesType kind : Slots::KindsOf(true))
        Hide(kind);
    // Trousers go first so that the tuck lookup made by the shirt step already sees both default
    // halves.
    ShowClothesDefault_Boy_Trouser();
    ShowClothesDefault_Boy_Shirt();
    // Applies the tuck state left by the shirt step. FitOutfit would look it up again, this time
    // with the look's own number instead of -1.
    SetCivil(isCivil);
    AutoSetScale();
}

void AtlasRegionLoader::SetDefaultClothes_Girl() {
    for (ClothesType kind : Slots::KindsOf(false))
        Hide(kind);
    // With an index outside 0 to 2 everything stays hidden, and the tuck and scale below still run
    // on the outfit remembered earlier.
    const int k = CharacterIndex();
    if (k == 0) {
        ShowClothesDefault_Girl_Trouser();
        ShowClothesDefault_Girl_Shirt();
    } else if (k == 1 || k == 2) {
        ShowClothesDefault_Girl_Skirt();
        ShowClothesDefault_Girl_Shirt();
    }
    SetCivil(isCivil);
    AutoSetScale();
}

// ---------------------------------------------------------------------------------------------------------------
// Tuck and proportions

void AtlasRegionLoader::FitOutfit() {
    // The first call only works out isCivil; the second shows it on the slots. Both go through
    // SetCivilState, so listeners of OnChangeCivilState are called twice for each fitting.
    AutoSetCivilState();
    SetCivil(isCivil);
    AutoSetScale();
}

void AtlasRegionLoader::AutoSetCivilState() {
    SetCivilState(fit_.TuckedFor(outfit_.Key()));
}

void AtlasRegionLoader::SetCivilState(bool value) {
    // The flag is stored before the event, so a listener reading isCivil gets the new value. The
    // event is raised even when the value has not changed.
    isCivil = value;
    OnChangeCivilState.Invoke(value);
}

void AtlasRegionLoader::SetCivil(bool IsCivil) {
    SetCivilState(IsCivil);
    // The top's template is looked up by its remembered type, so a sample shirt is found only
    // because Wear handed it to KeepSample beforehand.
    if (eng::Skeleton* s = skeleton())
        TuckAndFit::ShowTuck(*s, IsCivil, outfit_.top(), templates_.HolderOf(outfit_.top().type).get());
}

void AtlasRegionLoader::AutoSetScale() {
    // The bottom is passed beside the key. The three bones are then set with force, and the last
    // argument is false so that OnScaleAction listeners hear of them.
    const TuckAndFit::Proportions p = fit_.ProportionsFor(outfit_.Key(), outfit_.bottom());
    SetBoneScaleRatio(p.shirt, true, ScaleBoneEnum::ShirtBone, false);
    SetBoneScaleRatio(p.left, true, ScaleBoneEnum::LeftPantBone, false);
    SetBoneScaleRatio(p.right, true, ScaleBoneEnum::RightPantBone, false);
}

void AtlasRegionLoader::SetBoneScaleRatio(float ScaleRatio, bool IsForce, ScaleBoneEnum BoneName,
                                          bool ForceFromCustomPopup) {
    // When SetBone reports false, listeners are not told. A caller passing ForceFromCustomPopup
    // changes the bone without raising the event.
    if (!fit_.SetBone(skeleton(), BoneName, ScaleRatio, IsForce)) return;
    if (!ForceFromCustomPopup && !OnScaleAction.Empty()) OnScaleAction.Invoke(ScaleRatio, BoneName);
}

} // namespace game
