/*
 * Keeps typed values by key in one SQLite table, using a cached statement for each kind of access.
 * The first change opens a write transaction that later changes join; saving, closing or opening
 * another database commits it, and reads on the same connection see pending values before that.
 * Opening sets a damaged file aside and tries once more, then falls back to a memory database if
 * the file cannot be used. The instance mutex guards the connection and its statements; the static
 * facade adds an outer mutex around opening, closing and checking the game-wide store.
 */
#include "engine/platform/preference_store.h"

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdio>

namespace eng {
namespace {

struct DatabaseCloser {
    // Statements must be finalized before this runs: with one still alive, sqlite3_close_v2 only
    // marks the connection for a later close and the file stays open.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

/// Format of the store's own schema, kept in PRAGMA user_version.
constexpr int kSchemaVersion = 1;
constexpr const char* kMemoryPath = ":memory:";

/// Resets a cached statement when a call is done with it, whatever path it leaves by.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    // Runs before the mutex is released, because callers declare their lock_guard first. Clearing
    // the bindings drops the pointers to the caller's strings, which would dangle once the call
    // returns.
    ~StatementUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    sqlite3_stmt* Get() const { return statement; }
    // The key has index 1 in each statement that takes one. SQLITE_STATIC makes SQLite keep the
    // pointer instead of a copy, so the key must live until the destructor clears the bindings.
    void BindKey(const std::string& key) const {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    }

private:
    sqlite3_stmt* statement = nullptr;
};

// Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
// 0xff gives 11, which is SQLITE_CORRUPT.
bool IsDamageCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

enum class OpenResult { Ok, Damaged, Failed };

/// Renames the damaged database (and its WAL side files, so they are not replayed into the new one) to the
/// first free "<path>.damaged-<n>".
bool MoveAside(const std::string& path) {
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = path + ".damaged-" + std::to_string(n);
        // On POSIX, rename replaces an existing file, so taken names are skipped: with .damaged-1
        // present, the next one becomes .damaged-2.
        if (Files::Exists(aside)) continue;
        if (std::rename(path.c_str(), aside.c_str()) != 0) return false;
        for (const char* side : {"-wal", "-shm"}) {
            const std::string from = path + side;
            if (Files::Exists(from)) std::rename(from.c_str(), (aside + side).c_str());
        }
        return true;
    }
    return false;
}

} // namespace

struct PreferenceStore::Impl {
    // Declared first so it is destroyed last, after the statements.
    Database db;
    // Callers test only db before using these. TryOpen drops the connection when one of them fails
    // to prepare, so an open db means all four are ready.
    Statement get;
    Statement set;
    Statement remove;
    Statement removeAll;
    std::string filePath;
    std::string lastError;
    bool inTransaction = false;

    bool Exec(const char* sql) {
        char* message = nullptr;
        const int code = sqlite3_exec(db.get(), sql, nullptr, nullptr, &message);
        if (code != SQLITE_OK) {
            lastError = message ? message : sqlite3_errstr(code);
            lastCode = code;
        }
        sqlite3_free(message);
        return code == SQLITE_OK;
    }

    bool Prepare(Statement& statement, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        if (code != SQLITE_OK) {
            lastError = sqlite3_errmsg(db.get());
            lastCode = code;
        }
        return code == SQLITE_OK;
    }

    /// Schema, format version and the cached statements.
    bool Setup() {
        // The value column has no declared type, so SQLite stores each value in the type it was
        // bound with: 1.0f stays a float and 1 an integer. The type checks in the getters depend
        // on this. The table must exist before the statements below can be prepared against it.
        if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"))
            return false;
        sqlite3_stmt* raw = nullptr;
        int version = 0;
        if (sqlite3_prepare_v2(db.get(), "PRAGMA user_version", -1, &raw, nullptr) == SQLITE_OK) {
            Statement query(raw);
            if (sqlite3_step(raw) == SQLITE_ROW) version = sqlite3_column_int(raw, 0);
        }
        if (version == 0 && !Exec("PRAGMA user_version = 1")) return false;
        static_assert(kSchemaVersion == 1, "update the user_version written above");
        return Prepare(get, "SELECT value FROM prefs WHERE key = ?1") &&
               Prepare(set, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)") &&
               Prepare(remove, "DELETE FROM prefs WHERE key = ?1") && Prepare(removeAll, "DELETE FROM prefs");
    }

    /// Runs SQLite's integrity check; damage shows either as an error code or as a result other than "ok".
    bool QuickCheckPasses() {
        sqlite3_stmt* raw = nullptr;
        int code = sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &raw, nullptr);
        Statement check(raw);
        if (code != SQLITE_OK) {
            lastCode = code;
            lastError = sqlite3_errmsg(db.get());
            return false;
        }
        code = sqlite3_step(raw);
        if (code != SQLITE_ROW) {
            lastCode = code;
            lastError = sqlite3_errmsg(db.get());
            return false;
        }
        const unsigned char* text = sqlite3_column_text(raw, 0);
        if (text && std::string(reinterpret_cast<const char*>(text)) == "ok") return true;
        // A failed check arrives as an ordinary row with no SQLite error, so the corrupt code is
        // set by hand for TryOpen to classify it as damage.
        lastCode = SQLITE_CORRUPT;
        lastError = text ? reinterpret_cast<const char*>(text) : "integrity check failed";
        return false;
    }

    OpenResult TryOpen(const std::string& path) {
        Reset();
        sqlite3* raw = nullptr;
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
        const int code = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
        // SQLite usually hands back a connection even when opening fails, and that one must be
        // closed too.
        db.reset(raw);
        if (code != SQLITE_OK) {
            lastCode = code;
            lastError = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
            Reset();
            return IsDamageCode(code) ? OpenResult::Damaged : OpenResult::Failed;
        }
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), 2000);
        // A memory database has no file to journal or check, so it goes straight to Setup.
        const bool memory = path == kMemoryPath;
        // WAL + FULL: a commit returns only after its frames are fsynced, so a saved value survives a kill
        // or a power cut. Reading the journal mode is also the first read of the file header.
        bool ok = memory || (Exec("PRAGMA journal_mode = WAL") && Exec("PRAGMA synchronous = FULL"));
        ok = ok && (memory || QuickCheckPasses()) && Setup();
        if (!ok) {
            const bool damaged = IsDamageCode(lastCode);
            // The file must be closed here, since Open may rename it next.
            Reset();
            return damaged ? OpenResult::Damaged : OpenResult::Failed;
        }
        filePath = memory ? "" : path;
        return OpenResult::Ok;
    }

    bool BeginWrite() {
        if (!db) return false;
        // IMMEDIATE takes the write lock now instead of at the first change, so the wait for
        // another writer happens here.
        if (!inTransaction) inTransaction = Exec("BEGIN IMMEDIATE");
        return true; // without a transaction each change commits by itself
    }

    bool Commit() {
        // With nothing pending, an open store reports success and a closed one reports false.
        if (!db || !inTransaction) return db != nullptr;
        const bool ok = Exec("COMMIT");
        if (!ok) Log::Warning("Prefs: saving %s failed: %s", filePath.c_str(), lastError.c_str());
        // A COMMIT that fails as busy leaves the transaction open, with autocommit still off. The
        // flag then stays true and a later Commit tries again with the same changes. If SQLite
        // rolled back instead, the next change starts a new transaction.
        inTransaction = !sqlite3_get_autocommit(db.get());
        return ok;
    }

    /// Finalizes statements before closing the database.
    void Reset() {
        get.reset();
        set.reset();
        remove.reset();
        removeAll.reset();
        db.reset();
        filePath.clear();
        inTransaction = false;
    }

    // Writes end with SQLITE_DONE, also when a delete finds no row, so removing a missing key is
    // not a failure.
    bool Step(const StatementUse& use, const char* what, const std::string& key) {
        const int code = sqlite3_step(use.Get());
        if (code == SQLITE_DONE || code == SQLITE_ROW) return true;
        Log::Warning("Prefs: %s '%s' failed: %s", what, key.c_str(), sqlite3_errmsg(db.get()));
        return false;
    }

    // Set together with lastError and not cleared by success, so it is meaningful only right after
    // a failed step.
    int lastCode = SQLITE_OK;
};

PreferenceStore::PreferenceStore() : impl(std::make_unique<Impl>()) {}

PreferenceStore::~PreferenceStore() {
    Close();
}

bool PreferenceStore::Open(const std::string& requested) {
    std::lock_guard lock(mutex);
    // Committed first, since closing a connection with an open transaction rolls it back.
    impl->Commit();
    impl->Reset();
    const std::string path = requested.empty() ? DataFolder::Join(DataFolder::Path(), kFileName) : requested;
    OpenResult result = impl->TryOpen(path);
    if (result == OpenResult::Damaged) {
        if (MoveAside(path)) {
            Log::Warning("Prefs: %s was damaged (%s); moved it aside and started an empty store", path.c_str(),
                         impl->lastError.c_str());
            result = impl->TryOpen(path);
        } else {
            Log::Error("Prefs: %s is damaged (%s) and cannot be moved aside; keeping preferences in memory",
                       path.c_str(), impl->lastError.c_str());
            impl->TryOpen(kMemoryPath);
            return false;
        }
    }
    if (result == OpenResult::Ok) return true;
    Log::Error("Prefs: cannot open %s (%s); keeping preferences in memory", path.c_str(), impl->lastError.c_str());
    impl->TryOpen(kMemoryPath);
    return false;
}

void PreferenceStore::Close() {
    std::lock_guard lock(mutex);
    impl->Commit();
    impl->Reset();
}

bool PreferenceStore::IsOpen() const {
    std::lock_guard lock(mutex);
    return impl->db != nullptr;
}

std::string PreferenceStore::FilePath() const {
    std::lock_guard lock(mutex);
    return impl->filePath;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(mutex);
    if (!impl->db) return defaultValue;
    StatementUse use(impl->get.get());
    use.BindKey(key);
    if (sqlite3_step(use.Get()) != SQLITE_ROW || sqlite3_column_type(use.Get(), 0) != SQLITE_INTEGER)
        return defaultValue;
    // Read as 64 bits and range checked, because sqlite3_column_int would cut off the high bits: a
    // stored 3000000000 exceeds INT_MAX, 2147483647, and gives the default.
    const sqlite3_int64 value = sqlite3_column_int64(use.Get(), 0);
    return value < INT_MIN || value > INT_MAX ? defaultValue : static_cast<int>(value);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(mutex);
    if (!impl->db) return defaultValue;
    StatementUse use(impl->get.get());
    use.BindKey(key);
    // An integer is not converted: after SetInt(key, 5), GetFloat gives its default.
    if (sqlite3_step(use.Get()) != SQLITE_ROW || sqlite3_column_type(use.Get(), 0) != SQLITE_FLOAT) return defaultValue;
    return static_cast<float>(sqlite3_column_double(use.Get(), 0));
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex);
    if (!impl->db) return defaultValue;
    StatementUse use(impl->get.get());
    use.BindKey(key);
    if (sqlite3_step(use.Get()) != SQLITE_ROW || sqlite3_column_type(use.Get(), 0) != SQLITE_TEXT) return defaultValue;
    // The bytes belong to the statement and hold until it is reset, so the return copies them
    // before use is destroyed. SQLite gives a null pointer for zero bytes, so a stored empty text
    // comes back as an empty string, not as the default.
    const auto* text = static_cast<const char*>(sqlite3_column_blob(use.Get(), 0));
    const int size = sqlite3_column_bytes(use.Get(), 0);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex);
    if (!impl->BeginWrite()) return;
    StatementUse use(impl->set.get());
    use.BindKey(key);
    sqlite3_bind_int64(use.Get(), 2, value);
    impl->Step(use, "setting", key);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(mutex);
    if (!impl->BeginWrite()) return;
    StatementUse use(impl->set.get());
    use.BindKey(key);
    // Float to double and back is exact, so GetFloat returns the very value set. SQLite stores a
    // NaN as NULL: the row exists, so HasKey is true while GetFloat gives the default.
    sqlite3_bind_double(use.Get(), 2, static_cast<double>(value));
    impl->Step(use, "setting", key);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex);
    if (!impl->BeginWrite()) return;
    StatementUse use(impl->set.get());
    use.BindKey(key);
    sqlite3_bind_text(use.Get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    impl->Step(use, "setting", key);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex);
    if (!impl->db) return false;
    StatementUse use(impl->get.get());
    use.BindKey(key);
    return sqlite3_step(use.Get()) == SQLITE_ROW;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex);
    if (!impl->BeginWrite()) return;
    StatementUse use(impl->remove.get());
    use.BindKey(key);
    impl->Step(use, "deleting", key);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex);
    if (!impl->BeginWrite()) return;
    StatementUse use(impl->removeAll.get());
    impl->Step(use, "deleting", "all keys");
}

bool PreferenceStore::Save() {
    std::lock_guard lock(mutex);
    return impl->Commit();
}

// ---- Prefs: the game-wide store ----

namespace {

// Lock order: this mutex first, then the store's own inside it. The store's methods do not take
// this one, so the two cannot deadlock.
std::mutex gPrefsMutex;

/// Function-local so that it is built on first use and destroyed (committing) at normal exit.
PreferenceStore& GameStore() {
    static PreferenceStore store;
    return store;
}

/// Opens a memory store when the game uses Prefs before Open, so calls behave and nothing crashes.
PreferenceStore& OpenGameStore() {
    // Held across check and open, so two threads cannot both find the store closed and open it
    // twice. It is released on return, and the store's own mutex guards the call that follows.
    std::lock_guard lock(gPrefsMutex);
    PreferenceStore& store = GameStore();
    if (!store.IsOpen()) {
        Log::Warning("Prefs: used before Prefs::Open; preferences are kept in memory only");
        store.Open(kMemoryPath);
    }
    return store;
}

} // namespace

bool Prefs::Open(const std::string& path) {
    std::lock_guard lock(gPrefsMutex);
    // Values set in a memory store before this call are lost: opening the file drops that
    // connection.
    return GameStore().Open(path);
}

void Prefs::Close() {
    std::lock_guard lock(gPrefsMutex);
    // GameStore is used directly, since OpenGameStore would first open a memory store just to
    // close it.
    GameStore().Close();
}

bool Prefs::IsOpen() {
    std::lock_guard lock(gPrefsMutex);
    return GameStore().IsOpen();
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    return OpenGameStore().GetInt(key, defaultValue);
}
float Prefs::GetFloat(const std::string& key, float defaultValue) {
    return OpenGameStore().GetFloat(key, defaultValue);
}
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return OpenGameStore().GetString(key, defaultValue);
}
void Prefs::SetInt(const std::string& key, int value) {
    OpenGameStore().SetInt(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    OpenGameStore().SetFloat(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    OpenGameStore().SetString(key, value);
}
bool Prefs::HasKey(const std::string& key) {
    return OpenGameStore().HasKey(key);
}
void Prefs::DeleteKey(const std::string& key) {
    OpenGameStore().DeleteKey(key);
}
void Prefs::DeleteAll() {
    OpenGameStore().DeleteAll();
}
bool Prefs::Save() {
    return OpenGameStore().Save();
}

} // namespace eng
