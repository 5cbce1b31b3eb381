/*
 * Dresses a girl rig by switching skeleton slots, with each clothes change aiming the shared
 * skeletonAnimation at the girl it was given. Default clothes are plain slot switches; a dress
 * goes through a template from which a slot list is built and then applied; sticker, belt and lace
 * share PutPiece, which shows an attachment and then points its slot at an atlas region. The dress
 * change is a coroutine, so the loader or the girl may be gone after a wait, and another call may
 * have aimed the loader elsewhere.
 */
#include "game/character/atlas_region_loader_design_mini_game.h"

#include "engine/base/log.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "game/character/atlas_region_loader.h"
#include "game/character/design_outfits.h"
#include "game/character/garment_slot_lists.h"

namespace game {

using Slots = GarmentSlotLists;

std::string AtlasRegionLoader_DesignMiniGame::StickerAttachment(int index) {
    return "clothes/sticker/" + DesignStickerRegion(index);
}
std::string AtlasRegionLoader_DesignMiniGame::BeltAttachment(int index) {
    return "clothes/belt/" + DesignBeltRegion(index);
}
std::string AtlasRegionLoader_DesignMiniGame::LaceAttachment(int index) {
    return "clothes/voan/" + DesignLaceRegion(index);
}

void AtlasRegionLoader_DesignMiniGame::OnDestroy() {
    templates_.ReleaseAll();
}

void AtlasRegionLoader_DesignMiniGame::SetSkeletonAnim(eng::SkeletonGraphic* girl) {
    skeletonAnimation = girl;
}

eng::Skeleton* AtlasRegionLoader_DesignMiniGame::skeleton() const {
    eng::SkeletonGraphic* girl = skeletonAnimation.get();
    return girl ? girl->skeleton() : nullptr;
}

void AtlasRegionLoader_DesignMiniGame::SetLaceScaleRatio(float ratio, eng::Skeleton* skeleton) {
    // The ratio replaces the bone's horizontal scale instead of multiplying it, so repeated calls
    // do not build up: 1.2 after 1.05 gives 1.2.
    if (!skeleton) return;
    if (eng::Bone* bone = skeleton->FindBone(kLaceBone)) bone->scaleX = ratio;
}

// ---- default clothes ----

void AtlasRegionLoader_DesignMiniGame::ShowDefaultShirt(eng::Skeleton& s, int characterIndex, bool sleeves) {
    if (characterIndex == 2) s.SetAttachment("bow0", "bow0");
    // One of the two shirt slots shows "shirt0" and the other is emptied: "shirt" when isCivil is
    // set, "shirt2" when it is not. The caller must therefore set isCivil before calling.
    s.SetAttachment("shirt", isCivil ? "shirt0" : Slots::kNothing);
    s.SetAttachment("shirt2", isCivil ? Slots::kNothing : "shirt0");
    s.SetAttachment(Slots::kLeftSleeveSlot, sleeves ? "L_arm0" : Slots::kNothing);
    s.SetAttachment(Slots::kRightSleeveSlot, sleeves ? "R_arm0" : Slots::kNothing);
}

void AtlasRegionLoader_DesignMiniGame::SetDefaultClothes_Girl(eng::SkeletonGraphic* girl, int k) {
    SetSkeletonAnim(girl);
    eng::Skeleton* s = skeleton();
    if (!s) return;
    // Clothes come off before the new ones go on, so an outfit that fills fewer slots leaves no
    // piece of the last one showing.
    for (ClothesType kind : Slots::KindsOf(false))
        Slots::Hide(*s, kind);
    if (k == 0) {
        isCivil = false;
        s->SetAttachment("pant", "pant0");
        ShowDefaultShirt(*s, k, true);
    } else if (k == 1 || k == 2) {
        isCivil = true;
        s->SetAttachment("skirt", "skirt0");
        // Only k == 2 passes true here; k == 1 empties both sleeve slots.
        ShowDefaultShirt(*s, k, k == 2);
    }
}

// ---- the dress ----

eng::Routine AtlasRegionLoader_DesignMiniGame::ChangeClothes_Girl_Dress_Model(eng::SkeletonGraphic* girlPointer,
                                                                              int dressIndex, int characterIndex,
                                                                              float laceRatio,
                                                                              std::function<void()> done) {
    // Kept as references because a raw pointer cannot tell, after a co_await, whether its object
    // was destroyed meanwhile.
    eng::Ref<AtlasRegionLoader_DesignMiniGame> self(this);
    eng::Ref<eng::SkeletonGraphic> girl(girlPointer);
    co_await eng::NextFrame(); // a load: the dress is on from the next frame
    if (!self || !girl) co_return;
    Holder holder = templates_.Shipped(DesignDressPath(dressIndex));
    if (!holder) {
        eng::Log::Warning("design game: dress %d is not shipped; loading it by its address", dressIndex);
        co_await templates_.Load(eng::Ref<eng::Object>(this), ResourceItemType::Girl_Dress, dressIndex, false, false);
        if (!self || !girl) co_return;
        if (templates_.isLoaded()) holder = templates_.HolderOf(ResourceItemType::Girl_Dress);
    }
    if (!holder) co_return; // she keeps what she wears

    // Aimed only after the waits, since another call may have pointed the loader at a different
    // girl in the meantime.
    SetSkeletonAnim(girl.get());
    eng::Skeleton* s = skeleton();
    if (!s) co_return;
    if (characterIndex == 2) s->SetAttachment("bow0", Slots::kNothing);
    for (ClothesType kind : Slots::KindsOf(false))
        Slots::Hide(*s, kind);
    // The member shares ownership of the template, so it stays alive after this routine's own copy
    // is gone.
    atlasHolder = holder;
    AtlasRegionLoader::WearTextures(*holder, AtlasRegionLoader::OwnPieces(*holder));
    Slots::Build(slotList, ClothesType::Girl_Dress, holder.get(), dressIndex,
                 Slots::Of(ClothesType::Girl_Dress).custom);
    Slots::Apply(*s, slotList);
    SetLaceScaleRatio(laceRatio, s);
    if (done) done();
}

// ---- sticker, belt, lace ----

void AtlasRegionLoader_DesignMiniGame::PutPiece(eng::SkeletonGraphic* girl, const char* slotName,
                                                const std::string& attachment,
                                                const std::vector<std::shared_ptr<eng::Atlas>>& atlases, int index,
                                                const std::string& region) {
    SetSkeletonAnim(girl);
    eng::Skeleton* s = skeleton();
    // The negative test comes before the cast, which would turn -1 into a huge size. With three
    // atlases, indexes 0 to 2 pass if their entry is filled. The slot has not been touched yet, so
    // a refused piece leaves it as it was.
    if (!s || index < 0 || size_t(index) >= atlases.size() || !atlases[size_t(index)]) return;
    if (!s->SetAttachment(slotName, attachment)) return; // logged; the slot keeps what it showed
    if (eng::Slot* slot = s->FindSlot(slotName)) Slots::RepointAtRegion(*slot, *atlases[size_t(index)], region);
}

void AtlasRegionLoader_DesignMiniGame::ChangeClothes_Girl_Sticker(eng::SkeletonGraphic* girl, int i) {
    PutPiece(girl, "sticker", StickerAttachment(i), stickerAtlasList, i, DesignStickerRegion(i));
}

void AtlasRegionLoader_DesignMiniGame::ChangeClothes_Girl_Belt(eng::SkeletonGraphic* girl, int i) {
    PutPiece(girl, "belt", BeltAttachment(i), beltAtlasList, i, DesignBeltRegion(i));
}

void AtlasRegionLoader_DesignMiniGame::ChangeClothes_Girl_Lace(eng::SkeletonGraphic* girl, int i, float laceRatio) {
    PutPiece(girl, "voan", LaceAttachment(i), laceAtlasList, i, DesignLaceRegion(i));
    // Runs even when PutPiece gave up early, and relies on PutPiece having aimed the loader at
    // this girl, because skeleton() reads that shared reference.
    SetLaceScaleRatio(laceRatio, skeleton());
}

} // namespace game
