#pragma once
// Asset: what an address loads as. A picture is a texture on the GPU with a sprite over all of it; data is
// the entry's raw bytes, and a ".json" entry is also parsed. One Asset is shared by every holder of the
// address (it is immutable once made); the asset system keeps it while its reference count is above 0.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_manifest.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace eng {

struct Asset {
    std::string address;
    AssetKind kind = AssetKind::Bytes;
    /// Pictures.
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Sprite> sprite;
    /// Data entries (empty for pictures: their bytes are on the GPU).
    std::vector<uint8_t> bytes;
    /// JSON entries.
    nlohmann::json json;
};

} // namespace eng
