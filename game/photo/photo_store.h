#pragma once
// PhotoStore: the player's photo files. Every photo is two PNG files of the same name in the data folder:
// "Normal/<name>" (the cropped capture at screen resolution) and "Small/<name>" (243 x 180, for lists).
// The name is "<ticks>_<n>.png": the local clock in 100-ns ticks (18 digits today) and the photo counter
// "STT_PHOTO" after it was increased, so sorting names in descending order lists the newest photo first.
//
//     PhotoStore::EnsureFolders();                         // when the studio starts
//     std::string name = PhotoStore::SavePhoto(capture);   // returns at once; encoding and writes run apart
//     for (const std::string& small : PhotoStore::ListSmallNewestFirst()) {
//         std::string smallPath = PhotoStore::PhotoPath(PhotoStore::kSmallFolder, small);
//         std::string fullPath = PhotoStore::FullSizeTwinOf(small);   // "" for a name that is not a photo's
//     }
//     PhotoStore::DeletePhoto(name);                       // both files
//
// Storing a photo (SavePhoto) costs the main thread only the counter and a move of the pixels: a worker
// thread encodes both PNGs, writes the full-size file, then the small one (each atomically: the old content
// or the new, never a mixture), and only when both are on disk prunes older photos so that at most
// `limit` remain (each pruned small file with its full-size twin). A pair is all or nothing: when the
// small file cannot be written, the full-size file just written is removed again, and nothing older is
// pruned, so a full or read-only disk never costs an earlier photo. The small folder is what lists read;
// a small file therefore appears only after its twin is there.
//
// The counter stays consistent with the files: a save that failed gives its number back (when no later
// photo took the next one), and EnsureFolders raises the counter to the highest number found on disk
// (a counter that was not committed before a kill can never hand out a number already in use).
// Finished saves are reported on the main thread by Poll (the studio calls it every frame) and Flush.
//
// Names read from a folder are used only when they have the photo shape (IsPhotoFileName), so a stray
// file cannot make a path outside the photo folders.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace game {

/// How one background save ended (reported on the main thread).
struct PhotoSaveResult {
    std::string fileName; // "<ticks>_<n>.png"
    int counter = 0;      // n
    bool saved = false;   // both files on disk
    int pruned = 0;       // older photos removed to keep the limit
};

class PhotoStore {
public:
    static constexpr const char* kFullSizeFolder = "Normal";
    static constexpr const char* kSmallFolder = "Small";
    static constexpr const char* kCounterKey = "STT_PHOTO";
    static constexpr int kLimitNumberOfImages = 50;
    static constexpr int kSmallWidth = 243;
    static constexpr int kSmallHeight = 180;

    /// "<data folder>/<folder>" (no trailing "/").
    static std::string FolderPath(const char* folder);
    /// "<data folder>/<folder>/<fileName>".
    static std::string PhotoPath(const char* folder, const std::string& fileName);
    /// "<ticks>_<counter>.png".
    static std::string FileName(int64_t ticks, int counter);
    /// True for "<digits>_<digits>.png" (the only names the store reads, lists or deletes).
    static bool IsPhotoFileName(const std::string& name);
    /// The counter part of a photo name; -1 for any other name.
    static int CounterOf(const std::string& name);

    /// Photo names in the small folder, newest first (descending by name).
    static std::vector<std::string> ListSmallNewestFirst();
    /// The full-size path of the photo whose small file is `smallFileName`; "" when it is not a photo name.
    static std::string FullSizeTwinOf(const std::string& smallFileName);
    /// True when the full-size folder holds at least one file.
    static bool HasFullSizePhoto();

    /// When the full-size folder is missing: the counter becomes 0 and both folders are made. Then the
    /// counter is raised to the highest number among the files. False when a folder could not be made.
    static bool EnsureFolders();
    /// Deletes both files of a photo (a missing twin is skipped); true when anything was deleted.
    static bool DeletePhoto(const std::string& fileName);
    /// Keeps the `keep` newest photos besides `except` (a name, may be ""): deletes the older small files
    /// and their full-size twins. Returns how many photos were removed.
    static int PruneOlderThan(int keep, const std::string& except = "");

    /// Stores `capture` as a new photo: the counter goes up by one, then the work goes to the worker thread
    /// (see the header paragraph). Returns the new file name. `limit` is the most photos kept.
    static std::string SavePhoto(eng::Image capture, int limit = kLimitNumberOfImages);
    /// Main thread: reports the saves finished since the last call (failures are logged and give their
    /// counter number back).
    static std::vector<PhotoSaveResult> Poll();
    /// Blocks until every save asked for so far has finished, then Polls.
    static std::vector<PhotoSaveResult> Flush();
    /// True while a save is queued or running.
    static bool Busy();

    /// The small picture of a capture: an RGB copy reduced to 243 x 180 with bilinear filtering.
    static eng::Image MakeSmall(const eng::Image& capture);
};

} // namespace game
