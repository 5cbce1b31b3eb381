/*
 * Assembles a garment template from a JSON holder and the files it names. Build reads the
 * identifying fields, then goes through body, left sleeve and right sleeve, parsing each atlas,
 * making a material and pointing the atlas pages at the piece's texture; the worn garment's
 * texture and the layout come last. A file that cannot be read ends the build with null, so a
 * half-filled holder is not returned. File access goes through the Files callbacks, which
 * LoadFromResources fills with lookups relative to the holder's folder, while FilePaths lists the
 * same names without loading them.
 */
#include "game/character/skeleton_atlas_asset_holder.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/graphics_device.h"

namespace game {
namespace {

using nlohmann::json;

/// The three pieces' fields in the holder file.
struct PieceFields {
    const char* atlas;
    const char* material;
    const char* texture;
};
// The order body, left, right must match the three pointer arrays in Build, which are indexed
// together with this table.
constexpr PieceFields kPieces[] = {{"atlasMainAsset", "bodyMaterial", "bodyTexture"},
                                   {"atlasLeftHandAsset", "leftHandMaterial", "leftHandTexture"},
                                   {"atlasRightHandAsset", "rightHandMaterial", "rightHandTexture"}};

/// A named path of the holder: "" for a missing or null field; nullopt when the field is there but is not
/// a safe relative path (the holder is then refused).
std::optional<std::string> PathField(const json& holder, const char* field) {
    auto it = holder.find(field);
    if (it == holder.end() || it->is_null()) return std::string();
    if (!it->is_string()) return std::nullopt;
    std::string path = it->get<std::string>();
    if (!eng::IsSafeRelativePath(path)) return std::nullopt;
    return path;
}

// Anything but an array of exactly two numbers gives 0, 0 without a log line. A fractional number
// passes the check and loses its fraction, so [3.7, 5] reads as 3, 5.
Vector2Int IntPair(const json& holder, const char* field) {
    auto it = holder.find(field);
    if (it == holder.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return {};
    return {(*it)[0].get<int>(), (*it)[1].get<int>()};
}

// Checks the shape as IntPair does but keeps fractions, so [3.7, 5] stays 3.7, 5.
eng::Vec2 FloatPair(const json& holder, const char* field) {
    auto it = holder.find(field);
    if (it == holder.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return {};
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// A missing field reads as 0, so the caller cannot tell an absent angle from a written 0.
float FloatField(const json& holder, const char* field) {
    auto it = holder.find(field);
    return it != holder.end() && it->is_number() ? it->get<float>() : 0.0f;
}

// An unknown name gets the default shader without a log line. With no current graphics device the
// result is null, which Build reports as a failure.
std::shared_ptr<eng::Shader> ShaderNamed(const std::string& name) {
    const eng::GraphicsDevice* device = eng::GraphicsDevice::current();
    if (!device) return nullptr;
    for (int i = 0; i < eng::kBuiltinShaderCount; ++i)
        if (name == eng::BuiltinShaderName(eng::BuiltinShader(i))) return device->GetShader(eng::BuiltinShader(i));
    return device->GetShader(eng::BuiltinShader::Default);
}

// Keeps the trailing slash so that a file name can be appended directly: "a/b/c" gives "a/b/", and
// a path without a slash gives an empty string.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

std::vector<std::string> SkeletonAtlasAssetHolder::FilePaths(const json& holder) {
    std::vector<std::string> out;
    if (!holder.is_object()) return out;
    // A path that PathField refuses is left out silently here, while Build fails on the same
    // field. The linear search for duplicates is enough for at most ten names.
    auto add = [&](const char* field) {
        auto path = PathField(holder, field);
        if (path && !path->empty() && std::find(out.begin(), out.end(), *path) == out.end()) out.push_back(*path);
    };
    for (const PieceFields& p : kPieces) {
        add(p.atlas);
        add(p.material);
        add(p.texture);
    }
    add("baseTexture");
    return out;
}

std::shared_ptr<SkeletonAtlasAssetHolder> SkeletonAtlasAssetHolder::Build(const json& holder, const Files& files,
                                                                          const std::string& label) {
    auto fail = [&](const std::string& why) {
        eng::Log::Error("garment template %s: %s", label.c_str(), why.c_str());
        return std::shared_ptr<SkeletonAtlasAssetHolder>();
    };
    if (!holder.is_object()) return fail("not a holder");
    auto out = std::make_shared<SkeletonAtlasAssetHolder>();
    // These four fields are optional: a missing or wrongly typed one keeps the member's default,
    // such as -1 for itemIndex, and an unknown kind name becomes None.
    if (auto it = holder.find("name"); it != holder.end() && it->is_string()) out->name = it->get<std::string>();
    if (auto it = holder.find("itemType"); it != holder.end() && it->is_string())
        out->itemType = ResourceItemTypeFromName(it->get<std::string>()).value_or(ResourceItemType::None);
    if (auto it = holder.find("itemIndex"); it != holder.end() && it->is_number_integer())
        out->itemIndex = it->get<int>();
    if (auto it = holder.find("garmentNumber"); it != holder.end() && it->is_number_integer())
        out->garmentNumber = it->get<int>();

    // Pointers to the members let one loop fill all three pieces: index 0 is the body, 1 the left
    // sleeve and 2 the right.
    std::shared_ptr<eng::Atlas>* atlases[] = {&out->atlasMainAsset, &out->atlasLeftHandAsset,
                                              &out->atlasRightHandAsset};
    std::shared_ptr<eng::Material>* materials[] = {&out->bodyMaterial, &out->leftHandMaterial, &out->rightHandMaterial};
    std::shared_ptr<eng::Texture>* textures[] = {&out->bodyTexture, &out->leftHandTexture, &out->rightHandTexture};
    for (size_t i = 0; i < 3; ++i) {
        const PieceFields& p = kPieces[i];
        auto atlasPath = PathField(holder, p.atlas), materialPath = PathField(holder, p.material),
             texturePath = PathField(holder, p.texture);
        // This comes before the test for an empty atlas path, so a refused material path fails the
        // build even on a side that has no sleeve.
        if (!atlasPath || !materialPath || !texturePath)
            return fail(std::string("a path of ") + p.atlas +
                        " and its material and texture is not a safe relative path");
        if (atlasPath->empty()) {
            if (i == 0) return fail("no body atlas");
            continue; // no sleeve on that side
        }
        // Once a piece names an atlas, it needs its material and texture too; a partly named piece
        // fails instead of being skipped like an absent sleeve.
        if (materialPath->empty() || texturePath->empty()) return fail(std::string("incomplete piece ") + p.atlas);
        auto text = files.text(*atlasPath);
        if (!text) return fail("cannot read " + *atlasPath);
        eng::AtlasOptions options;
        // Page images are not loaded during parsing, because the pages receive the holder's own
        // texture and material further down.
        options.loadTextures = false;
        auto atlas = eng::Atlas::Parse(*text, "", options);
        if (!atlas || atlas->pages().empty() || atlas->regions().empty()) return fail("bad atlas " + *atlasPath);
        auto material = files.json(*materialPath);
        if (!material || !material->is_object()) return fail("cannot read " + *materialPath);
        std::string shaderName = "Sprites/Default";
        if (auto it = material->find("shader"); it != material->end() && it->is_string())
            shaderName = it->get<std::string>();
        auto shader = ShaderNamed(shaderName);
        if (!shader) return fail("no graphics device for the materials");
        auto texture = files.texture(*texturePath);
        if (!texture) return fail("cannot read " + *texturePath);
        // The material's main texture is the piece itself (the atlas page is the whole piece).
        if (auto it = material->find("mainTexture"); it != material->end() && it->is_string() &&
                                                     FolderOf(*materialPath) + it->get<std::string>() != *texturePath)
            eng::Log::Warning("garment template %s: %s names another texture than %s", label.c_str(),
                              materialPath->c_str(), texturePath->c_str());
        // Each piece gets its own material, so swapping the main texture of one sleeve leaves the
        // body and the other sleeve alone.
        auto made = eng::Material::Create(shader);
        made->name = *materialPath;
        made->SetMainTexture(texture);
        // The pages share this material with the holder, so a later SetMainTexture on bodyMaterial
        // also reaches the body atlas. The loop must run before the moves below, which empty the
        // local pointers.
        for (const auto& page : atlas->pages()) {
            page->texture = texture;
            page->material = made;
        }
        *atlases[i] = std::move(atlas);
        *materials[i] = std::move(made);
        *textures[i] = std::move(texture);
    }
    // An absent baseTexture is accepted and stays null, but one that is named must load.
    auto basePath = PathField(holder, "baseTexture");
    if (!basePath) return fail("bad path in baseTexture");
    if (!basePath->empty() && !(out->baseTexture = files.texture(*basePath))) return fail("cannot read " + *basePath);

    // A malformed layout value neither stops the build nor logs; it falls back to the helper's
    // default.
    out->bodyOffset = IntPair(holder, "bodyOffset");
    out->leftHandOffset = IntPair(holder, "leftHandOffset");
    out->rightHandOffset = IntPair(holder, "rightHandOffset");
    out->leftHandRotateAngle = FloatField(holder, "leftHandRotateAngle");
    out->rightHandRotateAngle = FloatField(holder, "rightHandRotateAngle");
    out->leftHandOffset_Spread = FloatPair(holder, "leftHandOffset_Spread");
    out->rightHandOffset_Spread = FloatPair(holder, "rightHandOffset_Spread");
    out->borderSizeDelta = IntPair(holder, "borderSizeDelta");
    return out;
}

std::shared_ptr<SkeletonAtlasAssetHolder> SkeletonAtlasAssetHolder::LoadFromResources(const std::string& path) {
    auto holder = eng::Resources::LoadJson(path);
    if (!holder) return nullptr; // Resources logged
    const std::string folder = FolderOf(path);
    // The lambdas hold folder by reference, which works because Build calls them before this
    // function returns and does not store them. For "SampleClothes/Boy_Shirt/Boy_Shirt0" the
    // prefix is "SampleClothes/Boy_Shirt/".
    Files files;
    files.text = [&](const std::string& p) { return eng::Resources::LoadText(folder + p); };
    files.json = [&](const std::string& p) { return eng::Resources::LoadJson(folder + p); };
    files.texture = [&](const std::string& p) { return eng::Resources::LoadTexture(folder + p); };
    return Build(*holder, files, path);
}

} // namespace game
