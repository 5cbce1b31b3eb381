#include "engine/runtime/content_folder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"

namespace eng {
namespace {

constexpr const char* kManifest = "manifest.json";
/// A manifest is a few hundred kilobytes; anything far larger is not one of ours.
constexpr size_t kMaxManifestBytes = size_t{64} << 20;

std::string Normalised(const std::filesystem::path& path) {
    std::string text = path.lexically_normal().generic_string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

std::string Describe(const ContentPlace& place) {
    if (place.folder.empty()) return place.source + " (unset)";
    return place.folder + " (" + place.source + ")";
}

} // namespace

std::vector<ContentPlace> ContentPlaces(const std::string& exeFolder, const std::string& envFolder) {
    const std::filesystem::path exe(exeFolder);
    std::vector<ContentPlace> places;
    places.push_back({Normalised(exe / ".." / "share" / "tailor"), "installed"});
    std::string env;
    if (!envFolder.empty()) {
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(envFolder, ec);
        env = Normalised(ec ? std::filesystem::path(envFolder) : absolute);
    }
    places.push_back({env, "TAILOR_CONTENT_DIR"});
    places.push_back({Normalised(exe / ".." / "content"), "build tree"});
    return places;
}

std::vector<ContentPlace> ContentPlacesOfThisProcess() {
    std::string exeFolder = ".";
    if (char* base = SDL_GetBasePath()) {
        exeFolder = base;
        SDL_free(base);
    }
    const char* env = std::getenv("TAILOR_CONTENT_DIR");
    return ContentPlaces(exeFolder, env ? env : "");
}

std::optional<std::string> ContentVersion(const std::string& folder, std::string* why) {
    auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (why) *why = reason;
        return std::nullopt;
    };
    const std::optional<std::string> text = Files::ReadAllText(folder + kManifest, kMaxManifestBytes);
    if (!text) return fail("its manifest.json cannot be read");
    const nlohmann::json manifest = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!manifest.is_object()) return fail("its manifest.json is damaged");
    auto version = manifest.find("contentVersion");
    if (version == manifest.end() || !version->is_string() || version->get<std::string>().empty())
        return fail("its manifest.json carries no version");
    return version->get<std::string>();
}

ContentLookup FindContentFolder(const std::vector<ContentPlace>& places, const std::string& version) {
    ContentLookup result;
    std::string looked;
    for (const ContentPlace& place : places) {
        looked += (looked.empty() ? "" : ", ") + Describe(place);
        if (place.folder.empty() || !Files::Exists(place.folder + kManifest)) continue;
        result.folder = place.folder;
        result.source = place.source;
        std::string why;
        const std::optional<std::string> found = ContentVersion(place.folder, &why);
        if (!found)
            result.error = "the game content in " + place.folder + " cannot be used: " + why + "; reinstall the game";
        else if (*found != version)
            result.error = "the game content in " + place.folder + " is version " + *found + " but this tailor is " +
                           version + "; reinstall the game or set TAILOR_CONTENT_DIR to content of version " + version;
        return result;
    }
    result.error = "no game content found (looked in " + looked +
                   "); reinstall the game or set TAILOR_CONTENT_DIR to the folder holding manifest.json";
    return result;
}

} // namespace eng
