#pragma once
// Where the game keeps the player's files: saved garments, photos, the JSON data files and the preference
// store all live below one data folder.
//
//     std::string dir = eng::DataFolder::Path();              // ".../tailor-team/tailor/"
//     std::string file = eng::DataFolder::Join(dir, "FrameData.txt");
//
// By default the folder is SDL's per-user preference path for ("tailor-team", "tailor"); the app's
// --data-dir flag calls SetOverride before anything is read or written. Paths use "/" as separator and the
// folder path always ends with "/".
//
// Any name that comes from a file (a photo name in FrameData, an entry of a manifest) must pass
// IsSafeRelativePath before it is joined to a folder, so that it cannot point outside that folder.
#include <string>

namespace eng {

/// The application's data folder (thread-safe).
class DataFolder {
public:
    /// The data folder, with "/" separators and a trailing "/". The default folder is created on first use;
    /// if SDL cannot give one, "tailor-data/" below the working directory is used (one warning line).
    static std::string Path();
    /// Uses `path` as the data folder from now on (relative paths are made absolute). Creates the folder;
    /// returns false and keeps the current folder if it cannot be created.
    static bool SetOverride(const std::string& path);
    /// Why SetOverride(path) failed, in one line naming the folder ("the data folder X is not a folder: a
    /// file of that name is there", "cannot create the data folder X: <reason>"); "" when the folder is
    /// usable. Like SetOverride, it creates the folder when it can.
    static std::string OverrideProblem(const std::string& path);
    /// Goes back to the default folder.
    static void ClearOverride();
    /// `base` and `name` joined by exactly one "/" (an empty part gives the other part unchanged).
    static std::string Join(const std::string& base, const std::string& name);
};

/// True for a non-empty relative path whose parts are plain names: no leading "/", no "." or ".." part,
/// no empty part ("a//b", trailing "/"), no backslash and no NUL byte. Joining such a path to a folder
/// always gives a path inside that folder.
bool IsSafeRelativePath(const std::string& path);

} // namespace eng
