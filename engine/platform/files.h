#pragma once
// Small file-system helpers for the player's files. Reads are capped in size so that a hostile file cannot
// exhaust memory; writes are atomic (temporary file in the same folder, fsync, rename over the target), so a
// crash or a full disk leaves either the old content or the new one, never a mixture.
//
//     if (auto text = eng::Files::ReadAllText(path)) Parse(*text);
//     eng::Files::WriteAllText(path, json);          // old file stays intact if this fails
//     for (auto& name : eng::Files::ListFolderByCreationTime(dir)) ...
//
// A missing file reads as std::nullopt without a log line (callers decide whether that is an error); any
// other failure returns nullopt/false/empty and logs one warning line. Nothing throws.
//
// The atomic writer's temporary files are hidden (".name.tmp-..."); listings skip every name that starts
// with ".", so a write in progress never shows up as a half-written file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// What a folder listing returns.
enum class ListKind { Files, Folders, FilesAndFolders };

/// File-system operations on "/"-separated paths (thread-safe).
class Files {
public:
    /// Default cap on what ReadAll* loads.
    static constexpr size_t kDefaultMaxBytes = size_t{256} << 20;

    /// True if anything (file or folder) is at `path`.
    static bool Exists(const std::string& path);
    /// True if `path` is a folder.
    static bool IsDirectory(const std::string& path);

    /// The whole content of a regular file, or nullopt if it is missing, not a regular file, unreadable or
    /// larger than `maxBytes`.
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path,
                                                            size_t maxBytes = kDefaultMaxBytes);
    /// As ReadAllBytes, as text (bytes unchanged).
    static std::optional<std::string> ReadAllText(const std::string& path, size_t maxBytes = kDefaultMaxBytes);

    /// Replaces the file at `path` atomically with `bytes`. The folder must exist. On failure the old file is
    /// unchanged, the temporary file is removed, and false is returned.
    static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
    static bool WriteAllText(const std::string& path, std::string_view text);

    /// Deletes a file (never a folder). False if nothing was deleted; logs only if a file was there.
    static bool Delete(const std::string& path);
    /// Creates a folder and its parents; true if the folder exists afterwards.
    static bool CreateDirectories(const std::string& path);

    /// Names (not paths) of the entries of a folder, sorted by byte value; hidden names are skipped. A missing
    /// or unreadable folder gives an empty list.
    static std::vector<std::string> ListFolder(const std::string& path, ListKind kind = ListKind::Files);
    /// Names of the files of a folder, oldest first. The age is the birth time where the file system
    /// records one (statx with STATX_BTIME); where it does not, the modification time is used instead, so a
    /// file changed in place later sorts later. Equal times are ordered by name. Note that WriteAll* makes a
    /// new file each time, so a rewritten file counts as created at its last write on either kind of system.
    static std::vector<std::string> ListFolderByCreationTime(const std::string& path);
};

} // namespace eng
