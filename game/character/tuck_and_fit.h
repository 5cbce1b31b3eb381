#pragma once
// TuckAndFit: whether the outfit's shirt is worn tucked in, and the proportions that make the garments fit
// (the shirt bone's size and the placing of the two leg bones), from the shipped tables keyed by the outfit
// ("topKind,topIndex,bottomKind,bottomIndex", see OutfitCache::Key). Tucked, the shirt shows in slot
// "shirt", cut along the bottom's waistband by the clipping mask in "mask_shirt"; worn outside it shows in
// "shirt2" and the mask is off. An outfit the tables do not list is untucked, with its leg placing from a
// small table by bottom garment (or 1).
//
//     TuckAndFit fit;
//     fit.UseTables(DataScaleCivil::Load());
//     fit.FindBones(skeleton);                                   // for each new model
//     bool tucked = fit.TuckedFor(cache.Key());
//     fit.ShowTuck(skeleton, tucked, cache.top(), templateOfTheTop);
//     auto p = fit.ProportionsFor(cache.Key(), cache.bottom());
//     fit.SetBone(&skeleton, ScaleBoneEnum::ShirtBone, p.shirt, true);
//
// The state itself (isCivil) and its events stay with the clothes loader, which owns this.
#include <string>
#include <unordered_map>

#include "game/character/data_scale_civil.h"
#include "game/character/outfit_cache.h"
#include "game/character/scale_bone_enum.h"
#include "game/character/skeleton_atlas_asset_holder.h"

namespace eng {
class Bone;
class Skeleton;
} // namespace eng

namespace game {

class TuckAndFit {
public:
    /// The shirt bone's scale and the leg bones' local y.
    struct Proportions {
        float shirt = 1;
        float left = 1;
        float right = 1;
    };

    /// Reads the tables: each entry is an outfit key, "_" and a value ("True" for tucked; five proportion
    /// fields "shirt,flag,left,flag,right").
    void UseTables(DataScaleCivil tables);
    const DataScaleCivil& tables() const { return dataScaleCivil_; }
    /// Outfit key -> tucked, and outfit key -> proportion entry, as read.
    const std::unordered_map<std::string, bool>& civilEntries() const { return dicCivil_; }
    const std::unordered_map<std::string, std::string>& scaleEntries() const { return dicScaleBone_; }

    /// Whether the outfit is worn tucked in (false when the table does not list it).
    bool TuckedFor(const std::string& outfitKey) const;
    /// The outfit's proportions: its entry, or (shirt 1) the leg placing of its bottom garment.
    Proportions ProportionsFor(const std::string& outfitKey, const RememberedGarment& bottom) const;

    /// Shows the tuck state: the top in the used shirt slot, the other one and the mask set to match. A
    /// catalogue-model shirt (no prefix) keeps what the slot shows; `topTemplate` is the template kept for
    /// the top's kind, whose atlas a shirt with a prefix samples.
    static void ShowTuck(eng::Skeleton& skeleton, bool tucked, const RememberedGarment& top,
                         const SkeletonAtlasAssetHolder* topTemplate);

    /// Finds the bones "ao", "L_day" and "R_day" of a new model (none when missing).
    void FindBones(const eng::Skeleton* skeleton);
    /// The model's bone for a proportion; null when it is missing or for any other value.
    eng::Bone* BoneOf(eng::Skeleton* skeleton, ScaleBoneEnum which) const;
    /// Sets one proportion: the shirt bone's scale, or (when `force`) a leg bone's local y. False, and nothing
    /// set, when the model has no shirt bone.
    bool SetBone(eng::Skeleton* skeleton, ScaleBoneEnum which, float value, bool force) const;

private:
    DataScaleCivil dataScaleCivil_;
    std::unordered_map<std::string, bool> dicCivil_;
    std::unordered_map<std::string, std::string> dicScaleBone_;
    int shirtBoneIndex_ = -1;
    int leftPantBoneIndex_ = -1;
    int rightPantBoneIndex_ = -1;
};

} // namespace game
