#pragma once
// Content bundles and the asset manifest, as the generator writes them for engine/assets to read back.
//
// A family that ships addressable items builds a bundle (entries in a fixed order, eng::Bundle's archive
// format), names the addresses it holds, and hands it to AddBundle: that writes the file into bundles/
// (local) or remote/ (remote) under the content root and remembers its size and SHA-256. The "~manifest"
// family runs after every other family (families run in name order) and writes manifest.json from all
// bundles added in this run, in the format eng::AssetManifest parses.
//
//     content::BundleSpec spec{"garments_local_Boy_Shirt", content::BundleSpec::Local};
//     spec.entries.push_back({"Boy_Shirt_0.json", bytes});
//     spec.assets.push_back({"Boy_Shirt_0", "Boy_Shirt_0.json"});
//     content::AddBundle(out, std::move(spec));
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle.h"

namespace content {

class ContentWriter;

/// One address of a bundle: the name the game loads it by, the bundle entry it reads, and for pictures the
/// sprite's pivot and pixels per unit (defaults as the engine's).
struct BundleAddress {
    std::string address;
    std::string entry;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float pixelsPerUnit = 100.0f;
};

struct BundleSpec {
    enum Location { Local, Remote };
    /// Bundle name in the manifest; the file is name + ".tbun".
    std::string name;
    Location location = Local;
    std::vector<eng::Bundle::Source> entries;
    std::vector<BundleAddress> assets;
};

/// What the manifest says of one written bundle.
struct WrittenBundle {
    std::string name;
    std::string file;
    BundleSpec::Location location = BundleSpec::Local;
    uint64_t size = 0;
    std::string sha256;
    std::vector<BundleAddress> assets;
};

/// Writes the bundle file (bundles/<name>.tbun or remote/<name>.tbun) and records it for the manifest.
/// Throws (the family fails) when an entry name is unsafe or repeated, an address names no entry, or an
/// address or bundle name was already used in this run.
const WrittenBundle& AddBundle(ContentWriter& out, BundleSpec spec);

/// Every bundle added in this run, in the order added.
const std::vector<WrittenBundle>& WrittenBundles();

/// The manifest JSON for `bundles` (eng::AssetManifest's format, version 1), with the game's version as
/// "contentVersion" so the executable can tell content of another version.
nlohmann::json ManifestJson(const std::vector<WrittenBundle>& bundles);

} // namespace content
