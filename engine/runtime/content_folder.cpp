/*
 * Builds the list of folders that may hold the game's content, settles on the first one with a
 * manifest and compares that manifest's version with the one asked for. ContentPlaces makes the
 * list from plain strings, ContentPlacesOfThisProcess feeds it from SDL and the environment, and
 * FindContentFolder walks it and calls ContentVersion on the match. A folder that is not empty
 * must end in "/", because the manifest's name is appended to it directly.
 */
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

// Works on the text alone, without touching the disk: "/usr/bin/../share/tailor" becomes
// "/usr/share/tailor/". An empty path would come out as "/", so ContentPlaces must not pass an
// unset folder through here.
std::string Normalised(const std::filesystem::path& path) {
    std::string text = path.lexically_normal().generic_string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

/// Reads a whole manifest as JSON (so a damaged one is still told apart) but keeps only the top level's
/// "contentVersion": the start needs nothing else, and building the whole document would cost a few
/// milliseconds before the first frame.
class VersionReader : public nlohmann::json_sax<nlohmann::json> {
public:
    std::optional<std::string> version;
    bool topIsObject = false;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t& value) override {
        if (depth_ == 1 && versionNext_) version = value;
        return Value();
    }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& name) override {
        // Depth 1 is directly inside the outermost object, so {"a":{"contentVersion":"2"}} gives
        // no version: that key arrives at depth 2. A number or other non-string after the right
        // key leaves the version unset as well.
        versionNext_ = depth_ == 1 && name == "contentVersion";
        if (versionNext_) version.reset(); // a later duplicate key wins, as in a parsed document
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // A value of any kind uses up the flag, so only the one directly after the key can be taken.
    bool Value() {
        versionNext_ = false;
        return true;
    }
    bool Open(bool object) {
        if (depth_ == 0) topIsObject = object;
        versionNext_ = false;
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }
    int depth_ = 0;
    bool versionNext_ = false;
};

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
        // A relative folder is tied to the working directory of this moment; if that fails, the
        // path is used as given.
        std::filesystem::path absolute = std::filesystem::absolute(envFolder, ec);
        env = Normalised(ec ? std::filesystem::path(envFolder) : absolute);
    }
    // Added even when empty, so that the message of a failed lookup can list it as unset.
    places.push_back({env, "TAILOR_CONTENT_DIR"});
    places.push_back({Normalised(exe / ".." / "content"), "build tree"});
    return places;
}

std::vector<ContentPlace> ContentPlacesOfThisProcess() {
    std::string exeFolder = ".";
    if (char* base = SDL_GetBasePath()) {
        exeFolder = base;
        // The string from SDL belongs to the caller.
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
    VersionReader reader;
    // A top-level array is valid JSON but cannot hold the key, so it counts as damaged too.
    if (!nlohmann::json::sax_parse(*text, &reader) || !reader.topIsObject) return fail("its manifest.json is damaged");
    if (!reader.version || reader.version->empty()) return fail("its manifest.json carries no version");
    return reader.version;
}

ContentLookup FindContentFolder(const std::vector<ContentPlace>& places, const std::string& version) {
    ContentLookup result;
    std::string looked;
    for (const ContentPlace& place : places) {
        looked += (looked.empty() ? "" : ", ") + Describe(place);
        // The first manifest found ends the search, even when it is damaged or of another version;
        // later places are not tried in its stead.
        if (place.folder.empty() || !Files::Exists(place.folder + kManifest)) continue;
        // Set before the check, so both are filled in on a refusal too; ok() tells the cases
        // apart.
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
