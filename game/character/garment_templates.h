#pragma once
// GarmentTemplates: the garment templates the clothes loader has in hand. A catalogue template is loaded by
// address (the kind's name, "_" and the index for the character: "Girl_Shirt_3") through the asset system,
// together with every file its holder names; the newest template of each kind is kept and a newer load of
// the kind releases the references of the older one. Sample templates come from the built-in resources,
// are loaded once and never released; the shirt samples are also kept under their _Sample kinds, where the
// tuck step finds a shirt's atlas.
//
//     co_await templates.Load(owner, ResourceItemType::Girl_Shirt, 3, false);   // owner: the component
//     if (templates.isLoaded()) holder = templates.HolderOf(ResourceItemType::Girl_Shirt);
//     auto sample = templates.Sample(ClothesType::Boy_Trouser, 2);              // at once; null if missing
//     templates.ReleaseAll();                                                    // when the owner goes
//
// A load shows the game's loading indicator only while a download is needed, and on failure the network
// error popup; the templates kept before stay as they were.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "game/character/skeleton_atlas_asset_holder.h"
#include "game/items/item_types.h"

namespace game {

class GarmentTemplates {
public:
    using Holder = std::shared_ptr<SkeletonAtlasAssetHolder>;

    /// A loaded template: its holder (none when the object loaded is not one) and the addresses it holds
    /// references on (none for samples).
    struct TemplateObject {
        Holder holder;
        std::vector<std::string> addresses;
    };

    GarmentTemplates() = default;
    GarmentTemplates(const GarmentTemplates&) = delete;
    GarmentTemplates& operator=(const GarmentTemplates&) = delete;

    /// "Kind_index", the address of a catalogue template.
    static std::string Address(ResourceItemType kind, int indexForCharacter);

    /// Loads the template of (kind, index for the character) and keeps it under the kind (a routine). It
    /// stops where it is once `owner`, the component these templates belong to, is gone.
    /// With `reportFailure` false a failed load shows no error popup (the caller carries on without it).
    eng::Routine Load(eng::Ref<eng::Object> owner, ResourceItemType kind, int indexForCharacter, bool showLoading,
                      bool reportFailure = true);
    /// Whether the last load succeeded (false while one runs). A template that arrived but cannot be built
    /// (a broken picture, atlas or holder inside its bundle) fails like one that never arrived: the network
    /// error popup shows and the kind keeps its older template.
    bool isLoaded() const { return isLoaded_; }
    /// The holder kept for a kind, or none.
    const Holder& HolderOf(ResourceItemType kind) const;

    /// Sample `index` of the kind from the built-in resources, loaded on first use; none when it is not there.
    Holder Sample(ClothesType kind, int index);
    /// The template shipped among the built-in resources at `path` (a holder file and its files beside it),
    /// loaded on first use and kept; none when it is not there.
    Holder Shipped(const std::string& path);
    /// Keeps a sample's holder under its _Sample kind (replacing the one before; samples hold no references).
    void KeepSample(ResourceItemType sampleType, Holder holder);

    /// Releases every kept template's references and forgets them.
    void ReleaseAll();

private:
    static void Release(const TemplateObject& object);
    /// Loads the files a holder file names and builds the holder from them into `object` (a sub-routine).
    static eng::Routine LoadHolder(eng::Ref<eng::Object> owner, const nlohmann::json& holderFile, std::string address,
                                   TemplateObject& object);

    /// The newest template per kind (and the shirt samples under their _Sample kinds).
    std::map<ResourceItemType, TemplateObject> atlasHolderDict_;
    /// Built-in holders (samples and other shipped templates) by path: loaded once, never released.
    std::map<std::string, Holder> shippedHolders_;
    bool isLoaded_ = false;
};

} // namespace game
