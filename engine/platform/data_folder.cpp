/*
 * Decides which folder holds the player's files and vets names that are to be joined to it. An
 * override, once set, takes precedence; otherwise the default is worked out on the first request
 * and cached. Both strings are shared state behind one mutex, while the path and folder checks
 * work on their arguments alone. SetOverride makes the folder before it stores the path, so a
 * failed call leaves the current choice standing.
 */
#include "engine/platform/data_folder.h"

#include "engine/base/log.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>

namespace eng {
namespace {

// Guards the two strings below. It is not recursive, so code that runs while Path() holds it, such
// as ComputeDefaultPath, must not call back into DataFolder::Path().
std::mutex gMutex;
std::string gOverride;    // empty: use the default folder
std::string gDefaultPath; // cached default folder, empty until first asked

std::string WithTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string ComputeDefaultPath() {
    // SDL allocates this string and expects SDL_free for it, which the deleter calls on each way
    // out; null means SDL could give no folder.
    std::unique_ptr<char, decltype(&SDL_free)> sdlPath(SDL_GetPrefPath("tailor-team", "tailor"), &SDL_free);
    if (sdlPath) return WithTrailingSlash(sdlPath.get());
    std::error_code ec;
    std::filesystem::path fallback = std::filesystem::absolute("tailor-data", ec);
    if (ec) fallback = "tailor-data";
    std::filesystem::create_directories(fallback, ec);
    Log::Warning("DataFolder: no preference path from SDL (%s); using %s", SDL_GetError(), fallback.c_str());
    return WithTrailingSlash(fallback.generic_string());
}

std::filesystem::path AbsoluteFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) absolute = path;
    return absolute.lexically_normal();
}

/// Creates the folder (and its parents); "" when it is a folder afterwards, else the reason.
std::string MakeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A second error code keeps the reason from create_directories in ec for the message at the
    // end, since the checks below would overwrite it.
    std::error_code statError;
    if (std::filesystem::is_directory(folder, statError)) return "";
    if (std::filesystem::exists(folder, statError))
        return "the data folder " + folder.string() + " is not a folder: a file of that name is there";
    return "cannot create the data folder " + folder.string() + ": " +
           (ec ? ec.message() : std::string("not a folder"));
}

} // namespace

std::string DataFolder::Path() {
    std::lock_guard lock(gMutex);
    if (!gOverride.empty()) return gOverride;
    if (gDefaultPath.empty()) gDefaultPath = ComputeDefaultPath();
    return gDefaultPath;
}

std::string DataFolder::OverrideProblem(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return "the data folder path is empty or invalid";
    return MakeFolder(AbsoluteFolder(path));
}

bool DataFolder::SetOverride(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) {
        Log::Warning("DataFolder: empty or invalid data folder path");
        return false;
    }
    const std::filesystem::path absolute = AbsoluteFolder(path);
    if (const std::string problem = MakeFolder(absolute); !problem.empty()) {
        Log::Error("DataFolder: %s", problem.c_str());
        return false;
    }
    std::lock_guard lock(gMutex);
    gOverride = WithTrailingSlash(absolute.generic_string());
    return true;
}

void DataFolder::ClearOverride() {
    std::lock_guard lock(gMutex);
    gOverride.clear();
    // Dropping the cache too makes the next Path() ask SDL again instead of returning the earlier
    // answer.
    gDefaultPath.clear();
}

std::string DataFolder::Join(const std::string& base, const std::string& name) {
    if (base.empty()) return name;
    if (name.empty()) return base;
    const bool baseSlash = base.back() == '/';
    const bool nameSlash = name.front() == '/';
    if (baseSlash && nameSlash) return base + name.substr(1);
    if (baseSlash || nameSlash) return base + name;
    return base + "/" + name;
}

bool IsSafeRelativePath(const std::string& path) {
    if (path.empty()) return false;
    if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (true) {
        const size_t end = path.find('/', start);
        const std::string_view part(path.data() + start, (end == std::string::npos ? path.size() : end) - start);
        // An empty part covers a leading slash, a doubled one and a trailing one: for "a/" the
        // second round starts at 2, the end of the string, and finds nothing there.
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

} // namespace eng
