#pragma once
// SkeletonAtlasAssetHolder: the template of one garment (a catalogue model or a sample): the atlas, material
// and texture of each piece (body, left sleeve, right sleeve), the garment as worn, and the layout of the
// pieces on the garment canvas. The clothes loader puts a garment on by re-pointing the model's attachments
// at the holder's atlases; each atlas's page draws with the piece's material, so whatever texture is that
// material's main texture is what the model shows (the template's own piece, or a player's piece of the same
// size and layout).
//
// A holder is a data file ("K_i.json" in a template bundle, "SampleClothes/<Kind>/<Kind><i>.json" among the
// built-in resources) naming its files by paths relative to the holder's folder. Build makes the holder from
// that file and its files, wherever they were loaded from:
//
//     auto holder = SkeletonAtlasAssetHolder::LoadFromResources("SampleClothes/Boy_Shirt/Boy_Shirt0");
//     holder->bodyMaterial->SetMainTexture(playerBody);   // the model now wears the player's body piece
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/skeleton/atlas.h"
#include "game/items/item_types.h"

namespace game {

/// A 2D vector of whole pixels.
struct Vector2Int {
    int x = 0;
    int y = 0;
    bool operator==(const Vector2Int&) const = default;
};

class SkeletonAtlasAssetHolder {
public:
    /// How a holder reaches the files it names (paths as the holder file writes them).
    struct Files {
        std::function<std::optional<std::string>(const std::string& path)> text;
        std::function<std::optional<nlohmann::json>(const std::string& path)> json;
        std::function<std::shared_ptr<eng::Texture>(const std::string& path)> texture;
    };

    /// Every file the holder names (atlases, materials, textures), each once; empty when it is not a holder.
    static std::vector<std::string> FilePaths(const nlohmann::json& holder);
    /// The holder made from its file and the files it names; nullptr (one log line naming `label`) when the
    /// file is not a holder or a file it names is missing or damaged. Needs the GL device (materials).
    static std::shared_ptr<SkeletonAtlasAssetHolder> Build(const nlohmann::json& holder, const Files& files,
                                                           const std::string& label);
    /// A holder among the built-in resources by its path without extension; nullptr (one log line) when
    /// there is none.
    static std::shared_ptr<SkeletonAtlasAssetHolder> LoadFromResources(const std::string& path);

    std::string name;
    ResourceItemType itemType = ResourceItemType::None;
    int itemIndex = -1;
    int garmentNumber = 0;

    /// The body atlas; the sleeves' atlases are none for a garment without that sleeve.
    std::shared_ptr<eng::Atlas> atlasMainAsset, atlasLeftHandAsset, atlasRightHandAsset;
    /// The materials the atlases' pages draw with (none with their atlas).
    std::shared_ptr<eng::Material> bodyMaterial, leftHandMaterial, rightHandMaterial;
    /// The template pieces as the catalogue shows them (none with their atlas).
    std::shared_ptr<eng::Texture> bodyTexture, leftHandTexture, rightHandTexture;
    /// The whole garment as worn.
    std::shared_ptr<eng::Texture> baseTexture;

    /// Layout of the pieces on the garment canvas.
    Vector2Int bodyOffset, leftHandOffset, rightHandOffset;
    float leftHandRotateAngle = 0, rightHandRotateAngle = 0;
    eng::Vec2 leftHandOffset_Spread, rightHandOffset_Spread;
    Vector2Int borderSizeDelta;
};

} // namespace game
