/*
 * Finds the user's pictures folder and saves image bytes into an album below it under a free name.
 * Save checks the album and pattern first, creates the folder, then tries names made from one time
 * stamp until one is unused. The writing itself is left to Files::WriteAllBytes.
 */
#include "engine/platform/gallery.h"

#include <cstdlib>
#include <ctime>

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/process_launcher.h"

namespace eng {
namespace {

// An empty path stays empty: a slash added to it would turn it into the root folder.
std::string WithSlash(std::string path) {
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

std::string Gallery::PicturesFolder() {
    const char* homeEnv = std::getenv("HOME");
    const std::string home = WithSlash(homeEnv && homeEnv[0] ? homeEnv : ".");
    // xdg-user-dir answers the home folder itself when no pictures folder is configured: not an album place.
    if (auto answer = ProcessLauncher::RunAndRead({"xdg-user-dir", "PICTURES"}, 2.0)) {
        const std::string folder = WithSlash(Trim(*answer));
        // Both sides end in a slash, so the comparison works whether or not the program printed
        // one; the size test refuses "/" itself.
        if (folder.size() > 1 && folder[0] == '/' && folder != home) return folder;
    }
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && env[0] == '/') return WithSlash(env);
    return home + "Pictures/";
}

Gallery::Gallery(std::string picturesFolder) : picturesFolder_(WithSlash(std::move(picturesFolder))) {}

std::string Gallery::Save(const std::string& album, const std::string& namePattern,
                          std::span<const uint8_t> bytes) const {
    const size_t slot = namePattern.find("{0}");
    // IsSafeRelativePath accepts subfolders such as "a/b", so slashes are refused separately.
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
    for (int n = 1; n < 1000; ++n) {
        // With "My img {0}.png" the tries are "My img 2024-05-01 14.03.59.png", then "My img
        // 2024-05-01 14.03.59 2.png". Without a slot, "a.png" is tried unchanged, then "2024-05-01
        // 14.03.59 2 a.png".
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
    // path is still empty when all 999 names were taken.
    if (path.empty() || !Files::WriteAllBytes(path, bytes)) {
        Log::Warning("Gallery: cannot save into %s", folder.c_str());
        return "";
    }
    return path;
}

} // namespace eng
