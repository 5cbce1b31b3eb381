/*
 * Finds the user's pictures folder and saves images into album folders below a given one, under a
 * name that is not yet taken. The folder comes from the desktop's user-dirs file, then from the
 * environment, then from a fallback below the home folder. Save checks both names, creates the
 * album folder, searches for a free file name built from the local time and writes through Files;
 * it returns the full path, or "" on failure.
 */
#include "engine/platform/gallery.h"

#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"

namespace eng {
namespace {

// user-dirs.dirs is a dozen short lines; a larger file is not one.
constexpr size_t kUserDirsMaxBytes = 64 * 1024;

std::string WithSlash(std::string path) {
    // An empty path stays empty, meaning the working directory; a slash would turn it into the
    // root folder.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
        s.pop_back();
    return s;
}

/// Local date and time as "2024-05-01 14.03.59" (no characters that file systems refuse).
std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local);
    return text;
}

} // namespace

std::optional<std::string> Gallery::PicturesFolderFromUserDirs(const std::string& text, const std::string& home) {
    const std::string key = "XDG_PICTURES_DIR";
    std::optional<std::string> found;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] == '#') continue;
        line.erase(0, at);
        // The "=" right after the key rules out longer names that merely begin with it; the size
        // test comes first so that the index is valid.
        if (line.compare(0, key.size(), key) != 0 || line.size() <= key.size() || line[key.size()] != '=') continue;
        std::string value = line.substr(key.size() + 1);
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        // With home "/home/u", "$HOME/Bilder" becomes "/home/u/Bilder/", as substr(6) drops
        // "$HOME/"; "$HOME" alone becomes "/home/u/" and is turned down after the loop.
        value = value.substr(1, value.size() - 2);
        // The file's own rule: a path is "$HOME/..." or absolute; anything else is not a folder of the user's.
        if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/'))
            value = WithSlash(home) + (value.size() > 6 ? value.substr(6) : "");
        else if (value.empty() || value[0] != '/')
            continue;
        found = WithSlash(value); // the last line for the key wins, as when the file is read as shell
    }
    // The home folder itself means "no pictures folder": not an album place.
    if (found && *found == WithSlash(home)) return std::nullopt;
    return found;
}

std::string Gallery::PicturesFolder() {
    const char* homeEnv = std::getenv("HOME");
    const std::string home = WithSlash(homeEnv && homeEnv[0] ? homeEnv : ".");
    const char* configEnv = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG rules ask for an absolute path.
    const std::string config = configEnv && configEnv[0] == '/' ? WithSlash(configEnv) : home + ".config/";
    if (auto text = Files::ReadAllText(config + "user-dirs.dirs", kUserDirsMaxBytes))
        if (auto folder = PicturesFolderFromUserDirs(*text, home)) return *folder;
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && env[0] == '/') return WithSlash(env);
    return home + "Pictures/";
}

Gallery::Gallery(std::string picturesFolder) : picturesFolder_(WithSlash(std::move(picturesFolder))) {}

std::string Gallery::Save(const std::string& album, const std::string& namePattern,
                          std::span<const uint8_t> bytes) const {
    const size_t slot = namePattern.find("{0}");
    // IsSafeRelativePath accepts "a/b", so the separate slash tests hold album and pattern to a
    // single name each.
    if (album.find('/') != std::string::npos || !IsSafeRelativePath(album) ||
        namePattern.find('/') != std::string::npos || !IsSafeRelativePath(namePattern)) {
        Log::Warning("Gallery: album '%s' or name '%s' is not a plain name", album.c_str(), namePattern.c_str());
        return "";
    }
    const std::string folder = picturesFolder_ + album + "/";
    if (!Files::CreateDirectories(folder)) {
        Log::Warning("Gallery: cannot create %s", folder.c_str());
        return "";
    }
    const std::string stamp = LocalStamp();
    std::string path;
    // For "Look {0}.png" the first try is "Look 2024-05-01 14.03.59.png" and the second "Look
    // 2024-05-01 14.03.59 2.png". A pattern without a slot is tried unchanged, then with the stamp
    // and number in front. If all 999 names are taken, path stays empty and the save fails.
    for (int n = 1; n < 1000; ++n) {
        std::string value = n == 1 ? stamp : stamp + " " + std::to_string(n);
        std::string name = namePattern;
        if (slot != std::string::npos)
            name.replace(slot, 3, value);
        else if (n > 1)
            name = value + " " + namePattern;
        if (!Files::Exists(folder + name)) {
            path = folder + name;
            break;
        }
    }
    if (path.empty() || !Files::WriteAllBytes(path, bytes)) {
        Log::Warning("Gallery: cannot save into %s", folder.c_str());
        return "";
    }
    return path;
}

} // namespace eng
