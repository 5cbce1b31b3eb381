// The garments family: every garment model's template, the built-in samples, the catalogue thumbnails of the
// garment kinds, the shaded base pictures, the tuck and proportion tables and the contact sheets.
//
//   bundles/garments_local_<Kind>.tbun   templates of the kind's shipped models (catalogue IsOnCloud false)
//   builtin/Scenes/Design/Dresses/       copies of the design mini-game's nine dress templates (shipped)
//   remote/garment_<Kind>_<i>.tbun        one bundle per remote model
//   builtin/SampleClothes/<Kind>/<Kind><i>.json (+ folder <Kind><i>/)   sample holders
//   builtin/SampleClothes/<Kind>/Icon_<i>.png                            the samples' wardrobe icons
//   builtin/Items/<Kind>/Thumbnail/<Kind>_<i>.png                         thumbnails of every catalogue item
//   builtin/Clothes/<Kind>/Base_Shadow/<Name>_<i>.png                     shaded base pictures
//   builtin/DrawPrefab/<Kind>/<Name>_<i>.json                               chalk outline of every catalogue model
//   builtin/Catalogue/DataScaleCivil.json                                 tuck and proportion tables
//   preview/garments_<Kind>_{flat,worn,thumbs,outlines}.png, preview/garments_samples.png
//
// Drawing and PNG encoding run on a few threads (the bytes do not depend on how many); files are written in
// a fixed order afterwards.
#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "content/core/bundle_writer.h"
#include "content/core/canvas.h"
#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/catalogue/game_catalogue.h"
#include "content/families/garments/garment_fit.h"
#include "content/families/garments/garment_holder.h"
#include "content/families/garments/garment_outline.h"
#include "engine/render/png_codec.h"
#include "game/character/design_outfits.h"
#include "game/workshop/authoring/outline_file.h"

namespace content::garments {
namespace {

// Side of the square thumbnails in pixels. The thumbs contact sheet uses the same number, so both
// change together.
constexpr int kThumbnailSize = 192;
constexpr double kFlatPreviewScale = 0.4;
constexpr double kWornPreviewScale = 0.42;

// One garment to draw: WriteGarments fills the first three fields, one worker in RunJobs fills the
// results, and WriteGarments then consumes them, moving several out. `index` counts within the
// models or within the samples, so model 0 and sample 0 of a kind are two different jobs.
struct Job {
    const GarmentKind* kind = nullptr;
    int index = 0;
    bool sample = false;
    // results
    HolderFiles holder;
    std::vector<uint8_t> thumbnail;
    std::vector<uint8_t> baseShadow;
    game::authoring::OutlineData outline;
    eng::Image thumbnailImage;
    eng::Image flat;
    eng::Image wornPreview;
};

// Fills the results of every job on up to eight threads, the calling thread included. Workers
// share a counter and claim one index each, so no two write to the same Job, and the vector must
// not be resized meanwhile. A failing job does not stop the others: the first exception is kept
// and rethrown once all the threads have ended.
void RunJobs(std::vector<Job>& jobs) {
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto work = [&] {
        // The postfix increment hands out the old value atomically. With 3 jobs the claims 0, 1
        // and 2 are worked on, and each thread leaves its loop on its first claim of 3 or more.
        for (size_t i; (i = next++) < jobs.size();) {
            try {
                Job& j = jobs[i];
                // The holder comes first because the pictures below need its layout and the
                // outline needs its worn shape.
                j.holder = MakeHolder(*j.kind, j.index, j.sample);
                const Design& d = j.sample ? SampleDesign(*j.kind, j.index) : ModelDesign(*j.kind, j.index);
                j.thumbnailImage = ThumbnailImage(*j.kind, d, j.holder.layout, kThumbnailSize);
                j.thumbnail = eng::EncodePng(j.thumbnailImage);
                if (!j.sample) {
                    Look mono;
                    mono.mono = true;
                    j.baseShadow = eng::EncodePng(WornImage(*j.kind, d, j.holder.layout, mono));
                    j.outline = MakeOutline(*j.kind, j.index, j.holder.worn);
                }
                j.flat = FlatLayoutImage(*j.kind, d, j.holder.layout, kFlatPreviewScale);
                j.wornPreview = WornImage(*j.kind, d, j.holder.layout, {}, kWornPreviewScale);
            } catch (...) {
                // An exception that left a thread's function would end the whole program, so it is
                // caught here and carried over to the caller. Later failures are dropped.
                std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown; the clamp turns that into 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread also runs work() below: 8 threads mean 7 in
    // the pool.
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();
    // Read without the lock, which is fine only after the joins above.
    if (failure) std::rethrow_exception(failure);
}

bool IsDesignDress(int index) {
    return std::find(std::begin(game::kDressIndexList), std::end(game::kDressIndexList), index) !=
           std::end(game::kDressIndexList);
}

// Works in three phases: list the jobs, run them in parallel, then write the results on this
// thread kind by kind. The output order therefore follows Kinds() and the index, not the order in
// which the threads finish.
void WriteGarments(ContentWriter& out) {
    using namespace catalogue;
    const ItemData master = MasterCatalogue();
    std::vector<Job> jobs;
    for (const GarmentKind& kind : Kinds()) {
        // A model's index is also its position in the catalogue list, which is read below without
        // a bounds check. Unequal counts stop the run here, before any drawing.
        if (int(master.List(kind.type).size()) != kind.models)
            throw std::runtime_error(std::string("catalogue and garment counts differ for ") + kind.name);
        for (int i = 0; i < kind.models + kind.samples; ++i) {
            Job& j = jobs.emplace_back();
            // Models come first, then samples numbered from 0 again. With 5 models and 2 samples,
            // i = 5 gives sample 0 and i = 6 gives sample 1. `sample` must be set before `index`,
            // which reads it.
            j.kind = &kind, j.sample = i >= kind.models, j.index = j.sample ? i - kind.models : i;
        }
    }
    RunJobs(jobs);

    std::vector<eng::Image> samplePreview;
    for (const GarmentKind& kind : Kinds()) {
        BundleSpec local{std::string("garments_local_") + kind.name, BundleSpec::Local, {}, {}};
        std::vector<eng::Image> flat, worn, thumbs, outlines;
        for (Job& j : jobs) {
            // Compares addresses, so Kinds() has to hand out the same objects on each call.
            if (j.kind != &kind) continue;
            if (j.sample) {
                const std::string folder = std::string("SampleClothes/") + kind.name + "/";
                for (const auto& f : j.holder.files)
                    out.WriteBuiltin(folder + f.name, f.bytes);
                out.WriteBuiltin(folder + "Icon_" + std::to_string(j.index) + ".png", j.thumbnail);
                // Samples of all the kinds share one sheet. They have no catalogue record, so they
                // skip the bundles, the base picture and the outline.
                samplePreview.push_back(std::move(j.wornPreview));
                continue;
            }
            const ItemRecord& record = master.List(kind.type)[size_t(j.index)];
            // The design mini-game's dresses ship with the game as built-in copies, so it plays offline.
            if (kind.type == ItemType::Girl_Dress && IsDesignDress(j.index))
                for (const auto& f : j.holder.files)
                    out.WriteBuiltin("Scenes/Design/Dresses/" + f.name, f.bytes);
            BundleSpec remote{std::string("garment_") + record.itemName, BundleSpec::Remote, {}, {}};
            // A cloud model gets a bundle of its own, while the others of the kind gather in
            // `local`.
            BundleSpec& spec = record.IsOnCloud ? remote : local;
            // The holder file is registered under the item name and the rest under their own file
            // names. The loop starts at 1, so it counts on the holder being files[0].
            spec.assets.push_back({record.itemName, j.holder.holderFile});
            for (size_t f = 1; f < j.holder.files.size(); ++f)
                spec.assets.push_back({j.holder.files[f].name, j.holder.files[f].name});
            // Moves the files out of the job, so whatever still needs their names or bytes must
            // stand above this loop.
            for (auto& f : j.holder.files)
                spec.entries.push_back(std::move(f));
            if (record.IsOnCloud) AddBundle(out, std::move(remote));

            out.WriteBuiltin(ThumbnailPath(kind.type, j.index) + ".png", j.thumbnail);
            out.WriteBuiltin(BaseShadowPath(kind, j.index) + ".png", j.baseShadow);
            out.WriteBuiltinJson(OutlinePath(kind, j.index) + ".json", game::authoring::OutlineToJson(j.outline));
            outlines.push_back(OutlinePreview(j.holder.worn, j.outline));
            flat.push_back(std::move(j.flat));
            worn.push_back(std::move(j.wornPreview));
            thumbs.push_back(std::move(j.thumbnailImage));
        }
        // A kind whose models are all remote gets no local bundle.
        if (!local.entries.empty()) AddBundle(out, std::move(local));
        out.WritePreview(std::string("garments_") + kind.name + "_flat", ContactSheet(flat, 400, 4));
        out.WritePreview(std::string("garments_") + kind.name + "_worn", ContactSheet(worn, 320, 6));
        out.WritePreview(std::string("garments_") + kind.name + "_thumbs", ContactSheet(thumbs, kThumbnailSize, 8));
        out.WritePreview(std::string("garments_") + kind.name + "_outlines", ContactSheet(outlines, 320, 6));
    }
    out.WritePreview("garments_samples", ContactSheet(samplePreview, 320, 8));
    out.WriteBuiltinJson("Catalogue/DataScaleCivil.json", ToJson(MakeFitTables()));
}

TAILOR_FAMILY("garments", WriteGarments);

} // namespace
} // namespace content::garments
