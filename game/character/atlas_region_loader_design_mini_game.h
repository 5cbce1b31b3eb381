#pragma once
// AtlasRegionLoader_DesignMiniGame: the clothes loader of the design mini-game. One loader dresses both
// girls of the game (the model to copy and the girl the player dresses): every operation takes the girl it
// works on. A dress is put on as the main clothes loader puts a catalogue dress on (GarmentSlotLists builds
// and applies its slot list, GarmentTemplates holds the templates); the sticker, belt and lace go into the
// girl rig's own slots "sticker", "belt" and "voan", re-pointed at the regions of their atlases. No tuck or
// proportion step runs here.
//
//     loader->SetDefaultClothes_Girl(girl, 0);
//     behaviour->StartRoutine(loader->ChangeClothes_Girl_Dress_Model(girl, 5, 1, 1.05f, [] { /* on */ }));
//     loader->ChangeClothes_Girl_Sticker(girl, 3);           // "clothes/sticker/stick4" showing "stick4"
//     loader->ChangeClothes_Girl_Lace(girl, 0, 1.2f);        // the lace 20 % wider for the first dress
//
// The game's dresses ship with it (DesignDressPath): it plays offline. A dress that is not among the built-in
// resources is loaded by its catalogue address instead; when that fails too, the girl keeps what she wears
// and no error popup interrupts the game.
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/scene/behaviour.h"
#include "game/character/garment_templates.h"
#include "game/character/skeleton_atlas_asset_holder.h"
#include "game/character/slot_region_pair.h"

namespace eng {
class Atlas;
class Skeleton;
class SkeletonGraphic;
} // namespace eng

namespace game {

class AtlasRegionLoader_DesignMiniGame : public eng::Behaviour {
public:
    using Holder = std::shared_ptr<SkeletonAtlasAssetHolder>;
    static constexpr const char* kLaceBone = "voan";

    /// The girl worked on last.
    eng::Ref<eng::SkeletonGraphic> skeletonAnimation;
    std::vector<SlotRegionPair> slotList;
    /// The template of the dress put on last.
    Holder atlasHolder;
    /// Whether the default shirt is worn tucked into the default skirt.
    bool isCivil = false;
    /// The pieces' atlases by item index.
    std::vector<std::shared_ptr<eng::Atlas>> stickerAtlasList, beltAtlasList, laceAtlasList;

    /// Points the loader at a girl.
    void SetSkeletonAnim(eng::SkeletonGraphic* girl);
    eng::Skeleton* skeleton() const;

    /// Takes off the dress, shirt, skirt and trousers, then puts on look k's default outfit: k = 0 trousers
    /// and the shirt with both sleeves, k = 1 the skirt and the shirt without sleeves, k = 2 the skirt, the
    /// shirt with both sleeves and the bow; any other k only takes the clothes off.
    void SetDefaultClothes_Girl(eng::SkeletonGraphic* girl, int characterIndex);
    /// Puts catalogue dress `dressIndex` on the girl (a routine: the template is loaded first), sets the lace
    /// width and calls `done`. Without a template the girl keeps her clothes and `done` is not called.
    eng::Routine ChangeClothes_Girl_Dress_Model(eng::SkeletonGraphic* girl, int dressIndex, int characterIndex,
                                                float laceRatio, std::function<void()> done);
    void ChangeClothes_Girl_Sticker(eng::SkeletonGraphic* girl, int index);
    void ChangeClothes_Girl_Belt(eng::SkeletonGraphic* girl, int index);
    void ChangeClothes_Girl_Lace(eng::SkeletonGraphic* girl, int index, float laceRatio);
    /// The girl's bone "voan" gets horizontal scale `ratio` (the lace as wide as the dress under it).
    static void SetLaceScaleRatio(float ratio, eng::Skeleton* skeleton);

    /// The attachment names of the pieces: "clothes/sticker/stick<i+1>", "clothes/belt/belt<i+1>",
    /// "clothes/voan/Decorate_Lace_<i>".
    static std::string StickerAttachment(int index);
    static std::string BeltAttachment(int index);
    static std::string LaceAttachment(int index);

protected:
    void OnDestroy() override;

private:
    /// Shows `attachment` in `slot` re-pointed at `region` of the atlas (nothing without the atlas).
    void PutPiece(eng::SkeletonGraphic* girl, const char* slot, const std::string& attachment,
                  const std::vector<std::shared_ptr<eng::Atlas>>& atlases, int index, const std::string& region);
    void ShowDefaultShirt(eng::Skeleton& skeleton, int characterIndex, bool sleeves);

    GarmentTemplates templates_;
};

} // namespace game
