/*
 * Checks asset bundles, writes them to the content output and describes them in a JSON manifest.
 * AddBundle takes a spec through validation, encoding, hashing and writing, then records the
 * result in a list that lasts for the whole process. ManifestJson turns such a list into the
 * manifest, so every AddBundle call must come before the list is read for it. Bundle names and
 * asset addresses are unique across the process, entry names only within their bundle.
 */
#include "content/core/bundle_writer.h"

#include <set>
#include <stdexcept>

#include "content/core/content_writer.h"
#include "engine/assets/asset_manifest.h"
#include "engine/assets/sha256.h"
#include "engine/platform/data_folder.h"
#include "tailor/version.h"

namespace content {
namespace {

std::vector<WrittenBundle>& Bundles() {
    static std::vector<WrittenBundle> bundles;
    return bundles;
}

std::set<std::string>& UsedAddresses() {
    static std::set<std::string> addresses;
    return addresses;
}

} // namespace

// The returned reference points into the growing list, so a later AddBundle may invalidate it;
// copy what must last longer.
const WrittenBundle& AddBundle(ContentWriter& out, BundleSpec spec) {
    for (const WrittenBundle& b : Bundles())
        if (b.name == spec.name) throw std::runtime_error("bundle added twice: " + spec.name);
    std::set<std::string> names;
    for (const auto& e : spec.entries) {
        if (!eng::IsSafeRelativePath(e.name)) throw std::runtime_error("unsafe bundle entry: " + e.name);
        if (!names.insert(e.name).second) throw std::runtime_error("bundle entry twice: " + e.name);
    }
    for (const auto& a : spec.assets) {
        if (!names.count(a.entry)) throw std::runtime_error("address " + a.address + " names no entry " + a.entry);
        // Addresses are claimed as they are checked, so those accepted before a throw stay taken.
        if (!UsedAddresses().insert(a.address).second) throw std::runtime_error("address used twice: " + a.address);
    }
    // Size and hash come from the same bytes that are written below, so the manifest matches the
    // file.
    const std::vector<uint8_t> bytes = eng::Bundle::Write(spec.entries);
    WrittenBundle written;
    written.name = spec.name;
    written.file = spec.name + ".tbun";
    written.location = spec.location;
    written.size = bytes.size();
    written.sha256 = eng::Sha256::HexOf(bytes);
    written.assets = std::move(spec.assets);
    out.Write(std::string(spec.location == BundleSpec::Remote ? "remote/" : "bundles/") + written.file, bytes);
    // Recorded only after the write, so a bundle whose write throws is never listed.
    Bundles().push_back(std::move(written));
    return Bundles().back();
}

const std::vector<WrittenBundle>& WrittenBundles() {
    return Bundles();
}

nlohmann::json ManifestJson(const std::vector<WrittenBundle>& bundles) {
    // The explicit empty objects keep "bundles" and "assets" as {} when there are no bundles.
    nlohmann::json manifest = {{"formatVersion", eng::AssetManifest::kFormatVersion},
                               {"contentVersion", tailor::kVersion},
                               {"bundles", nlohmann::json::object()},
                               {"assets", nlohmann::json::object()}};
    for (const WrittenBundle& b : bundles) {
        manifest["bundles"][b.name] = {{"file", b.file},
                                       {"size", b.size},
                                       {"sha256", b.sha256},
                                       {"location", b.location == BundleSpec::Remote ? "remote" : "local"}};
        for (const BundleAddress& a : b.assets) {
            nlohmann::json entry = {{"bundle", b.name}, {"entry", a.entry}};
            if (eng::AssetManifest::KindOf(a.entry) == eng::AssetKind::Picture) {
                entry["pivot"] = {a.pivotX, a.pivotY};
                entry["pixelsPerUnit"] = a.pixelsPerUnit;
            }
            // Keyed by address across all bundles: a repeated address would replace the earlier
            // entry, which AddBundle's check rules out for the bundles it recorded.
            manifest["assets"][a.address] = std::move(entry);
        }
    }
    return manifest;
}

} // namespace content
