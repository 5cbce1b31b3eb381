#pragma once
// Where the game's generated content is: the folder holding manifest.json, builtin/, bundles/ and remote/.
// The executable looks in three places, in this order, and uses the first one that holds a manifest.json:
//
//   1. <folder of the executable>/../share/tailor/   an installed game (cmake --install, the Debian package)
//   2. $TAILOR_CONTENT_DIR                            a folder chosen by hand
//   3. <folder of the executable>/../content/         the build tree (build/<preset>/app/tailor)
//
// The folder used must be content of the executable's own version (the manifest's "contentVersion"): content
// left over from another version would load pictures and rigs the code no longer matches, so a mismatch is
// refused with one line saying what was found and what to do, as is a missing folder.
//
//     const eng::ContentLookup found = eng::FindContentFolder(eng::ContentPlacesOfThisProcess(), "0.1.0");
//     if (!found.ok()) { std::fprintf(stderr, "tailor: %s\n", found.error.c_str()); return 1; }
//     options.contentRoot = found.folder;     // "/usr/share/tailor/"
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// One place the content may be, and how the game came to look there.
struct ContentPlace {
    /// The folder, normalised, with a trailing "/" ("" for an unset environment variable).
    std::string folder;
    /// Says where the place comes from: "installed", "TAILOR_CONTENT_DIR" or "build tree".
    std::string source;
};

/// The three places in lookup order, for an executable in `exeFolder` and the value of TAILOR_CONTENT_DIR
/// (`envFolder`, "" when unset).
std::vector<ContentPlace> ContentPlaces(const std::string& exeFolder, const std::string& envFolder);
/// The places for this process: the executable's folder from SDL and the environment.
std::vector<ContentPlace> ContentPlacesOfThisProcess();

struct ContentLookup {
    /// The content folder used (trailing "/"), "" when none is usable.
    std::string folder;
    /// Where it was found (ContentPlace::source).
    std::string source;
    /// One line saying why no folder can be used ("" when one can).
    std::string error;
    bool ok() const { return error.empty(); }
};

/// The first place holding a manifest.json, checked against `version`.
ContentLookup FindContentFolder(const std::vector<ContentPlace>& places, const std::string& version);

/// The "contentVersion" of the manifest in `folder`; nullopt with `why` set when the manifest cannot be read,
/// is damaged or carries no version.
std::optional<std::string> ContentVersion(const std::string& folder, std::string* why = nullptr);

} // namespace eng
