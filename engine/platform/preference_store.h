#pragma once
// The key-value preference store: the game's flags and counters ("HasReachMeasureScene", "STT_PHOTO", ...)
// kept in one SQLite file, "prefs.sqlite" in the data folder.
//
//     eng::Prefs::Open();                          // once at start-up, after DataFolder::SetOverride
//     if (eng::Prefs::GetInt("HasReachMeasureScene", 0) == 0) { ... eng::Prefs::SetInt("HasReachMeasureScene", 1); }
//     eng::Prefs::Save();                          // commit now
//
// Durability: Set* and Delete* write into an open transaction; Save() commits it. A committed value survives
// a crash or kill of the process and a power cut (WAL journal, synchronous=FULL). Values not yet saved are
// committed by Close(), by the destructor and by Prefs at normal exit; a kill before that loses them.
//
// Types: each key holds an int, a float or a string. A Get of another type than the key holds (GetInt on a
// string) returns the given default. A float NaN is stored as "no value" (reads give the default).
//
// Damage: a write-ahead log ("-wal") that SQLite would discard unread (a bad header or first frame) is first
// renamed aside to "prefs.sqlite-wal.damaged-<n>" with one warning, and the store opens with what the main
// file holds. If the file is not a database or fails SQLite's integrity check, it is renamed aside to
// "prefs.sqlite.damaged-<n>" (never deleted), one warning is logged and the store starts empty. If the file
// cannot be opened at all (no permission, a folder in its place), the store keeps values in memory for this
// run and Open returns false. If another process holds the write lock, a change waits up to 2 s, then fails
// with one warning line.
//
// Failed writes: when a change or a commit fails (a full disk), the file keeps what it had (the transaction
// is rolled back), one warning is logged, and every change since the last commit stays in memory: Gets see
// it for the rest of the run. Save writes them all again; so does the next change, 5 s after a failure.
//
// Newer files: a file whose PRAGMA user_version is above this build's is opened read-only with one warning;
// it is never written, and changes made in the run are kept in memory only.
//
// PreferenceStore is the instance class (tests open their own); Prefs is the game-wide facade over one open
// store. Both are thread-safe; the game calls them from the main thread.
#include <memory>
#include <mutex>
#include <string>

namespace eng {

/// One preference database.
class PreferenceStore {
public:
    /// Name of the store's file in the data folder.
    static constexpr const char* kFileName = "prefs.sqlite";

    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// Opens the database at `path` ("" = kFileName in DataFolder::Path(), ":memory:" = a store kept in memory
    /// only), closing any open one first. Returns true if the store is in use as asked; false if it fell back
    /// to memory (one log line).
    bool Open(const std::string& path = "");
    /// Commits what is pending and closes. Gets then return defaults and Sets are ignored.
    void Close();
    bool IsOpen() const;
    /// True when the file was written by a newer version of the game and is only read.
    bool IsReadOnly() const;
    /// The file in use ("" when closed or kept in memory).
    std::string FilePath() const;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Commits pending changes now (after a failed write, writes them all again); true when everything set
    /// so far is on disk.
    bool Save();

private:
    struct Impl;
    mutable std::mutex mutex;
    std::unique_ptr<Impl> impl;
};

/// The game-wide preference store. Before Open (or after Close) it works on an in-memory store and logs one
/// warning, so nothing crashes, but nothing is kept either. Pending values are committed at normal exit.
class Prefs {
public:
    /// Opens the game's store (see PreferenceStore::Open).
    static bool Open(const std::string& path = "");
    /// Commits and closes the store.
    static void Close();
    static bool IsOpen();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();
};

} // namespace eng
