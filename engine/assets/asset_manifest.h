#pragma once
// AssetManifest: which bundle holds each address, and what every bundle must look like. It ships with the
// game (a JSON file next to the local bundles), so it is what downloads are checked against:
//
//     {
//       "formatVersion": 1,
//       "bundles": {
//         "frames_1": {"file": "frames_1.tbun", "size": 48213, "sha256": "<64 hex digits>", "location": "remote"},
//         "builtin":  {"file": "builtin.tbun",  "size": 9120,  "sha256": "...",            "location": "local"}
//       },
//       "assets": {
//         "Frame_3":   {"bundle": "frames_1", "entry": "Frame_3.png"},
//         "Pattern_0": {"bundle": "builtin",  "entry": "Pattern_0.png", "pivot": [0.5, 0.5], "pixelsPerUnit": 100}
//       }
//     }
//
// A local bundle lies in the game's bundle folder; a remote one is fetched from the content URL and kept in
// the cache. The entry's extension says what it loads as: ".png" a picture (texture + sprite), ".json" JSON
// data, anything else raw bytes. Addresses sharing a bundle share its download.
//
// Parse refuses the whole file (nullopt, one log line) when its format version is not this build's, when a
// bundle's file name or an entry name is not a safe relative path, when a size or hash is missing or
// malformed, or when an asset names a bundle that is not listed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/math.h"

namespace eng {

enum class BundleLocation { Local, Remote };
enum class AssetKind { Picture, Json, Bytes };

struct BundleInfo {
    std::string name;
    /// File name below the local bundle folder, the content URL and the cache folder.
    std::string file;
    uint64_t size = 0;
    /// Lower-case hex SHA-256 of the whole file.
    std::string sha256;
    BundleLocation location = BundleLocation::Local;
};

struct AssetEntry {
    std::string address;
    std::string bundle;
    /// Entry name inside the bundle.
    std::string entry;
    AssetKind kind = AssetKind::Bytes;
    /// Pictures: sprite pivot and pixels per unit.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};

class AssetManifest {
public:
    static constexpr int kFormatVersion = 1;
    static constexpr size_t kMaxFileBytes = size_t(16) << 20;

    /// Parses manifest text; `label` names it in the log line of a failure.
    static std::optional<AssetManifest> Parse(std::string_view text, const std::string& label);
    /// Reads and parses a manifest file (nullopt with one log line when missing or bad).
    static std::optional<AssetManifest> Load(const std::string& path);

    const AssetEntry* FindAsset(const std::string& address) const;
    const BundleInfo* FindBundle(const std::string& name) const;
    const std::unordered_map<std::string, AssetEntry>& assets() const { return assets_; }
    const std::unordered_map<std::string, BundleInfo>& bundles() const { return bundles_; }

    /// The kind an entry name loads as (by its extension).
    static AssetKind KindOf(const std::string& entryName);

private:
    std::unordered_map<std::string, BundleInfo> bundles_;
    std::unordered_map<std::string, AssetEntry> assets_;
};

} // namespace eng
