/*
 * Turns manifest text into two lookup tables, bundles by name and assets by address, which the
 * asset system consults for loads and download sizes. Load reads the file and hands its text to
 * Parse, which checks each field's JSON type before reading it and gives up at the first fault, so
 * a caller gets a complete manifest or none. Bundles are read before assets because each asset is
 * checked against the bundles already stored. After parsing, the Find methods only look things up.
 */
#include "engine/assets/asset_manifest.h"

#include "engine/assets/json_reader.h"
#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"

namespace eng {
namespace {

using nlohmann::json;

// Upper-case digits are refused too, so a stored digest has a single spelling.
bool IsHexDigest(const std::string& s) {
    if (s.size() != 64) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Only s is folded to lower case, so the suffix must be passed in lower case: "Frame_3.PNG" ends
// with ".png", but nothing would match ".PNG".
bool EndsWith(const std::string& s, std::string_view suffix) {
    // Without this check the subtraction below would wrap around for a name shorter than the
    // suffix.
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i) {
        char c = s[s.size() - suffix.size() + i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != suffix[i]) return false;
    }
    return true;
}

} // namespace

AssetKind AssetManifest::KindOf(const std::string& entryName) {
    if (EndsWith(entryName, ".png")) return AssetKind::Picture;
    if (EndsWith(entryName, ".json")) return AssetKind::Json;
    return AssetKind::Bytes;
}

std::optional<AssetManifest> AssetManifest::Parse(std::string_view text, const std::string& label) {
    auto parsed = JsonReader::Parse(text, label, 16, kMaxFileBytes);
    if (!parsed) return std::nullopt;
    // Returns the empty result itself, so each check can log its reason and leave Parse in one
    // statement.
    auto fail = [&](const std::string& why) -> std::optional<AssetManifest> {
        Log::Warning("asset manifest %s rejected: %s", label.c_str(), why.c_str());
        return std::nullopt;
    };
    const json& root = *parsed;
    if (!root.is_object()) return fail("not a JSON object");
    auto version = root.find("formatVersion");
    // The type is tested before the value is read; 1.0 is a floating-point number in JSON terms
    // here and is refused, while 1 passes.
    if (version == root.end() || !version->is_number_integer() || version->get<int64_t>() != kFormatVersion)
        return fail("format version is not " + std::to_string(kFormatVersion));
    auto bundles = root.find("bundles");
    auto assets = root.find("assets");
    if (bundles == root.end() || !bundles->is_object() || assets == root.end() || !assets->is_object())
        return fail("wants the objects \"bundles\" and \"assets\"");

    AssetManifest manifest;
    for (auto it = bundles->begin(); it != bundles->end(); ++it) {
        const json& b = it.value();
        const std::string where = "bundle '" + it.key() + "'";
        if (!b.is_object()) return fail(where + " is not an object");
        BundleInfo info;
        info.name = it.key();
        auto file = b.find("file"), size = b.find("size"), sha = b.find("sha256"), location = b.find("location");
        if (file == b.end() || !file->is_string() || !IsSafeRelativePath(file->get<std::string>()))
            return fail(where + ": file name missing or leaving its folder");
        info.file = file->get<std::string>();
        // The unsigned test turns away negative and fractional numbers; 0 is accepted.
        if (size == b.end() || !size->is_number_unsigned()) return fail(where + ": size missing or not a count");
        info.size = size->get<uint64_t>();
        if (sha == b.end() || !sha->is_string() || !IsHexDigest(sha->get<std::string>()))
            return fail(where + ": sha256 is not 64 lower-case hex digits");
        info.sha256 = sha->get<std::string>();
        const std::string loc = location != b.end() && location->is_string() ? location->get<std::string>() : "";
        // The comparison is exact, so "Remote" is refused instead of falling back to the Local
        // default of BundleInfo.
        if (loc == "local")
            info.location = BundleLocation::Local;
        else if (loc == "remote")
            info.location = BundleLocation::Remote;
        else
            return fail(where + ": location must be \"local\" or \"remote\"");
        // The key is copied from info.name before the value is moved, because a pair builds its
        // first member first.
        manifest.bundles_.emplace(info.name, std::move(info));
    }
    for (auto it = assets->begin(); it != assets->end(); ++it) {
        const json& a = it.value();
        const std::string where = "asset '" + it.key() + "'";
        if (!a.is_object()) return fail(where + " is not an object");
        AssetEntry entry;
        entry.address = it.key();
        auto bundle = a.find("bundle"), name = a.find("entry");
        // This check is what lets AssetSystem dereference FindBundle(entry->bundle) without a null
        // test.
        if (bundle == a.end() || !bundle->is_string() || !manifest.bundles_.count(bundle->get<std::string>()))
            return fail(where + ": names no listed bundle");
        entry.bundle = bundle->get<std::string>();
        if (name == a.end() || !name->is_string() || !IsSafeRelativePath(name->get<std::string>()))
            return fail(where + ": entry name missing or leaving its folder");
        entry.entry = name->get<std::string>();
        // The kind follows the entry name, not the address, so address "Frame_3" with entry
        // "Frame_3.png" is a picture.
        entry.kind = KindOf(entry.entry);
        // Both picture settings are optional and keep the AssetEntry defaults when absent, but a
        // malformed value rejects the whole manifest.
        if (auto pivot = a.find("pivot"); pivot != a.end()) {
            if (!pivot->is_array() || pivot->size() != 2 || !(*pivot)[0].is_number() || !(*pivot)[1].is_number())
                return fail(where + ": pivot wants [x, y]");
            entry.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
        }
        if (auto ppu = a.find("pixelsPerUnit"); ppu != a.end()) {
            // Written as a negated "greater than" so that a NaN would fail as well as zero and
            // negatives.
            if (!ppu->is_number() || !(ppu->get<double>() > 0)) return fail(where + ": pixelsPerUnit must be > 0");
            entry.pixelsPerUnit = ppu->get<float>();
        }
        manifest.assets_.emplace(entry.address, std::move(entry));
    }
    return manifest;
}

// A missing file is logged as information, not as a warning; AssetSystem::Configure then returns
// false but still sets itself up with an empty manifest.
std::optional<AssetManifest> AssetManifest::Load(const std::string& path) {
    if (!Files::Exists(path)) {
        Log::Info("no asset manifest at %s: nothing loads by address", path.c_str());
        return std::nullopt;
    }
    auto text = Files::ReadAllText(path, kMaxFileBytes);
    if (!text) return std::nullopt; // ReadAllText logged why
    return Parse(*text, path);
}

// The pointer leads into this manifest's own map and must not outlive it, which is why LoadAsync
// copies the entry into the worker's job.
const AssetEntry* AssetManifest::FindAsset(const std::string& address) const {
    auto it = assets_.find(address);
    return it == assets_.end() ? nullptr : &it->second;
}

// Null for an unlisted name; the pointer has the same lifetime as one from FindAsset.
const BundleInfo* AssetManifest::FindBundle(const std::string& name) const {
    auto it = bundles_.find(name);
    return it == bundles_.end() ? nullptr : &it->second;
}

} // namespace eng
