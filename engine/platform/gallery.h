#pragma once
// Gallery: the desktop's photo album, where the player's framed photos are saved ("Gallerys" in the game).
// The albums are folders below the user's pictures folder: the XDG_PICTURES_DIR line of the desktop's
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs by default; read by this code, no helper program)
// when it names a folder other than the home folder, else $XDG_PICTURES_DIR, else ~/Pictures. A saved file
// never replaces another: the "{0}" of the
// file name pattern becomes the local date and time, with a counter added when that name is taken.
//
//     eng::Gallery gallery(eng::Gallery::PicturesFolder());
//     std::string path = gallery.Save("Gallerys", "My img {0}.png", pngBytes);   // "" on failure
//
// The desktop needs no permission to write there; phones ask for one (PlatformServices).
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng {

class Gallery {
public:
    /// The user's pictures folder (see the header paragraph), with a trailing "/".
    static std::string PicturesFolder();
    /// The pictures folder a user-dirs.dirs text names (`XDG_PICTURES_DIR="$HOME/Pictures"` lines, comments
    /// skipped, the last line winning), with a trailing "/"; nothing when it names none, names a relative
    /// path, or names the home folder itself.
    static std::optional<std::string> PicturesFolderFromUserDirs(const std::string& text, const std::string& home);

    /// Albums below `picturesFolder`.
    explicit Gallery(std::string picturesFolder);

    /// Writes `bytes` atomically into the album's folder (created when missing) under `namePattern` with
    /// "{0}" filled in. Returns the file's path, or "" (one log line) when the album or pattern is not a plain
    /// name or the write failed.
    std::string Save(const std::string& album, const std::string& namePattern, std::span<const uint8_t> bytes) const;

    const std::string& picturesFolder() const { return picturesFolder_; }

private:
    std::string picturesFolder_;
};

} // namespace eng
