/*
 * Maps the player's garments to files and back: it builds the folders per kind, lists the icons,
 * derives the piece names from an icon's name, decodes pictures and deletes garments. The icon's
 * file name is the link between the parts, since IconFiles finds it and NamesOf turns it into the
 * names PiecePath needs. Nothing is kept between calls, so each one sees the disk as it is at that
 * moment.
 */
#include "game/wardrobe/wardrobe_files.h"

#include <algorithm>
#include <system_error>

#include "engine/base/log.h"
#include "engine/base/text_parse.h"
#include "engine/platform/data_folder.h"
#include "engine/render/image.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture.h"
#include "game/core/game_data_state.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// "I_Icon_T.png": after I's "_" come the four letters "Icon", then "_T.png", shared by the pieces.
constexpr std::string_view kIconWord = "Icon";

// Only composes the path; the folder is neither created nor checked.
fs::path KindFolder(const char* folder, ResourceItemType kind) {
    return fs::path(eng::DataFolder::Path()) / folder / std::string(ResourceItemTypeName(kind));
}

} // namespace

fs::path WardrobeFiles::ClothesFolder(ResourceItemType kind) {
    return KindFolder(GameDataState::saveClothesImageFolderName, kind);
}

fs::path WardrobeFiles::IconFolder(ResourceItemType kind) {
    return KindFolder(GameDataState::saveIconImageFolderName, kind);
}

fs::path WardrobeFiles::PiecePath(ResourceItemType kind, const std::string& pieceName) {
    return ClothesFolder(kind) / pieceName;
}

std::vector<fs::path> WardrobeFiles::IconFiles(ResourceItemType kind) {
    std::error_code error;
    if (!fs::is_directory(ClothesFolder(kind), error)) return {};
    struct Found {
        fs::path path;
        fs::file_time_type time;
    };
    std::vector<Found> found;
    // The error_code overloads keep a missing or unreadable folder from throwing; the loop then
    // ends with what was found so far.
    for (fs::directory_iterator it(IconFolder(kind), error), end; !error && it != end; it.increment(error)) {
        // The comparison is case-sensitive, so "a.PNG" is skipped.
        if (!it->is_regular_file(error) || it->path().extension() != ".png") continue;
        found.push_back({it->path(), it->last_write_time(error)});
    }
    // Directory order is unspecified, so equal times are settled by name to keep the order stable.
    // Names compare as text: "9_Icon_1.png" comes before "10_Icon_1.png".
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.time != b.time ? a.time > b.time : a.path.filename() > b.path.filename();
    });
    std::vector<fs::path> paths;
    for (Found& f : found)
        paths.push_back(std::move(f.path));
    return paths;
}

// For "12_Icon_5.png" the first "_" is at 2, the word is matched from 3, and the remaining
// "_5.png" is appended to "12_Body" and the two hands.
std::optional<WardrobeFiles::Names> WardrobeFiles::NamesOf(const std::string& iconName) {
    const size_t first = iconName.find('_');
    if (first == std::string::npos || iconName.compare(first + 1, kIconWord.size(), kIconWord) != 0) return {};
    Names names;
    names.indexText = iconName.substr(0, first);
    int64_t index = 0;
    // The upper limit also guarantees that the value fits the int below.
    if (!eng::ParseInt64(names.indexText, index) || index < 0 || index > 100000) return {};
    names.garmentIndex = int(index);
    const std::string rest = iconName.substr(first + 1 + kIconWord.size());
    names.body = names.indexText + "_Body" + rest;
    names.leftHand = names.indexText + "_LeftHand" + rest;
    names.rightHand = names.indexText + "_RightHand" + rest;
    return names;
}

std::shared_ptr<eng::Texture> WardrobeFiles::ReadTexture(const fs::path& path) {
    std::error_code error;
    // A path that is no regular file gives null without a log line from here; a failed decode does
    // log.
    if (!fs::is_regular_file(path, error)) return nullptr;
    eng::Image image;
    std::string why;
    if (!eng::LoadPng(path.string(), image, &why)) {
        eng::Log::Warning("wardrobe: %s is not a readable picture (%s)", path.string().c_str(), why.c_str());
        return nullptr;
    }
    return eng::Texture::FromImage(image);
}

// The pieces go first and the icon last, because the icon is what lists the garment: if the work
// stops halfway, the entry remains and can be deleted again. With an icon name of another form
// only the icon is removed.
bool WardrobeFiles::DeleteGarment(ResourceItemType kind, const fs::path& icon) {
    std::error_code error;
    if (std::optional<Names> names = NamesOf(icon.filename().string()))
        for (const std::string* piece : {&names->body, &names->leftHand, &names->rightHand})
            fs::remove(PiecePath(kind, *piece), error);
    fs::remove(icon, error);
    // Each removal overwrites `error`, so this reports the icon's failure only.
    if (error) eng::Log::Warning("wardrobe: cannot delete %s (%s)", icon.string().c_str(), error.message().c_str());
    return !fs::exists(icon, error);
}

} // namespace game
