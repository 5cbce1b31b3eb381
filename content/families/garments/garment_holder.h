#pragma once
// The files of one garment template (SkeletonAtlasAssetHolder data) or sample holder. Paths in the holder
// are relative to the folder that holds the holder file; paths inside an atlas or a material file are
// relative to that file's folder. For template "Boy_Shirt_3" (folder F = "Boy_Shirt_3/", piece prefixes
// "Body_", "LeftHand_", "RightHand_", i = 3, the authoring tool's "{0}{1}{2}_Atlas" naming):
//
//     Boy_Shirt_3.json                        the holder (fields of SkeletonAtlasAssetHolder)
//     F Body_3_Atlas.atlas                    one page (the body texture itself), one region "shirt4"
//     F Body_3_Material.json                  {"shader": "Sprites/Default", "mainTexture": "TextureFile/Body_3.png"}
//     F TextureFile/Body_3.png                bodyTexture (and LeftHand_3, RightHand_3 for each sleeve)
//     F TextureFile/Base_3.png                baseTexture, the garment as worn
//
// A template's atlas page is its texture piece, whole: a region covers the page exactly, so a player's
// piece of the same size can replace the page as the material's main texture.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/families/garments/garment_drawing.h"
#include "engine/assets/bundle.h"

namespace content::garments {

inline constexpr int kHolderFormatVersion = 1;

/// One template or sample, drawn and encoded.
struct HolderFiles {
    /// Holder file name without folder ("Boy_Shirt_3.json", "Boy_Shirt0.json").
    std::string holderFile;
    /// Every file, the holder first, with paths relative to the holder's folder.
    std::vector<eng::Bundle::Source> files;
    nlohmann::json holder;
    Layout layout;
    /// Pictures kept for the previews and checks.
    eng::Image body;
    eng::Image worn;
};

/// The name of a template ("Boy_Shirt_3") or sample holder ("Boy_Shirt0").
std::string HolderName(const GarmentKind& kind, int index, bool sample);

/// Draws and encodes the files of catalogue model `index` (sample = false) or sample `index` (sample = true).
HolderFiles MakeHolder(const GarmentKind& kind, int index, bool sample);

/// A one-page atlas whose only region covers the whole page.
std::string SinglePageAtlas(const std::string& pageName, int width, int height, const std::string& region);

} // namespace content::garments
