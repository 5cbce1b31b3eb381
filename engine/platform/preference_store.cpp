#include "engine/platform/preference_store.h"

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/persist.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <variant>
#include <vector>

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

uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

/// SQLite's WAL checksum: pairs of 32-bit words, read in the byte order the WAL header's magic names,
/// summed into (s1, s2) carried over from the bytes before.
void WalChecksum(bool bigEndianWords, const uint8_t* data, size_t size, uint32_t& s1, uint32_t& s2) {
    auto word = [bigEndianWords](const uint8_t* p) {
        return bigEndianWords ? BigEndian32(p)
                              : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[0]);
    };
    for (size_t i = 0; i + 8 <= size; i += 8) {
        s1 += word(data + i) + s2;
        s2 += word(data + i + 4) + s1;
    }
}

/// Why SQLite would throw the write-ahead log at `walPath` away unread ("" when it would not): a torn or
/// overwritten header, or a first frame of this log whose checksum fails. Either way every commit in it is
/// lost, so the file is worth keeping. Frames from before a log restart (other salts) are normal leftovers.
std::string WalDamage(const std::string& walPath) {
    constexpr size_t kHeader = 32, kFrameHeader = 24, kMaxPage = 65536;
    // Only the start matters: the header and the first frame. Not a regular file: SQLite's own open decides.
    const int fd = ::open(walPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return "";
    struct stat info {};
    std::vector<uint8_t> b(kHeader + kFrameHeader + kMaxPage);
    size_t got = 0;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        while (got < b.size()) {
            const ssize_t n = ::read(fd, b.data() + got, b.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += size_t(n);
        }
    }
    ::close(fd);
    b.resize(got);
    if (b.empty()) return "";
    if (b.size() < kHeader) return "its header is cut short";
    const uint32_t magic = BigEndian32(b.data());
    if (magic != 0x377f0682 && magic != 0x377f0683) return "its header is not a write-ahead log's";
    if (BigEndian32(b.data() + 4) != 3007000) return "its header names an unknown format";
    const uint32_t pageSize = BigEndian32(b.data() + 8);
    if (pageSize < 512 || pageSize > kMaxPage || (pageSize & (pageSize - 1)) != 0) return "its page size is invalid";
    const bool bigEndianWords = (magic & 1) != 0;
    uint32_t s1 = 0, s2 = 0;
    WalChecksum(bigEndianWords, b.data(), 24, s1, s2);
    if (s1 != BigEndian32(b.data() + 24) || s2 != BigEndian32(b.data() + 28)) return "its header checksum fails";
    if (b.size() < kHeader + kFrameHeader + pageSize) return "";
    const uint8_t* frame = b.data() + kHeader;
    if (BigEndian32(frame + 8) != BigEndian32(b.data() + 16) || BigEndian32(frame + 12) != BigEndian32(b.data() + 20))
        return "";
    WalChecksum(bigEndianWords, frame, 8, s1, s2);
    WalChecksum(bigEndianWords, frame + kFrameHeader, pageSize, s1, s2);
    if (s1 != BigEndian32(frame + 16) || s2 != BigEndian32(frame + 20)) return "its first frame's checksum fails";
    return "";
}

/// A damaged "-wal" beside `path` goes to the first free "<path>-wal.damaged-<n>" (its "-shm" index with it)
/// before SQLite can discard it, so the commits in it stay on the device. The database then opens with
/// what its main file holds.
void KeepDamagedWalAside(const std::string& path) {
    const std::string wal = path + "-wal";
    const std::string damage = WalDamage(wal);
    if (damage.empty()) return;
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = wal + ".damaged-" + std::to_string(n);
        if (Files::Exists(aside)) continue;
        if (std::rename(wal.c_str(), aside.c_str()) != 0) {
            Log::Error("Prefs: %s is damaged (%s) and cannot be moved aside: %s", wal.c_str(), damage.c_str(),
                       std::strerror(errno));
            return;
        }
        const std::string shm = path + "-shm";
        if (Files::Exists(shm)) std::rename(shm.c_str(), (path + "-shm.damaged-" + std::to_string(n)).c_str());
        Log::Warning("Prefs: %s was damaged (%s); kept it as %s and opened what %s holds", wal.c_str(), damage.c_str(),
                     aside.c_str(), path.c_str());
        return;
    }
}

using Clock = std::chrono::steady_clock;
/// A change not yet on disk: nothing (the key was deleted), an int, a float or a text.
using PendingValue = std::variant<std::monostate, int64_t, double, std::string>;
/// How long writes rest after one failed before a change tries again (Save always tries).
constexpr auto kRetryPause = std::chrono::seconds(5);

} // namespace

struct PreferenceStore::Impl {
    // Declared first so it is destroyed last, after the statements.
    Database db;
    Statement get;
    Statement set;
    Statement remove;
    Statement removeAll;
    std::string filePath;
    std::string lastError;
    int lastCode = SQLITE_OK;
    bool inTransaction = false;
    /// The file was written by a newer version of the game: it is only read, never written.
    bool readOnly = false;
    /// Every change since the last successful commit, so that a failed write loses nothing: Gets answer
    /// from here first. `clearedAll` stands for a DeleteAll before the changes.
    std::map<std::string, PendingValue> unsaved;
    bool clearedAll = false;
    /// A write failed (a full disk): changes stay in `unsaved` until a retry writes them all.
    bool holdInMemory = false;
    Clock::time_point lastAttempt{};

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

    /// PRAGMA user_version, or -1 (lastCode set) when the file cannot be read.
    int UserVersion() {
        sqlite3_stmt* raw = nullptr;
        int code = sqlite3_prepare_v2(db.get(), "PRAGMA user_version", -1, &raw, nullptr);
        Statement query(raw);
        if (code == SQLITE_OK) code = sqlite3_step(raw);
        if (code == SQLITE_ROW) return sqlite3_column_int(raw, 0);
        lastCode = code;
        lastError = sqlite3_errmsg(db.get());
        return -1;
    }

    /// Schema, format version and the cached statements. A read-only file is taken as it is.
    bool Setup() {
        if (!readOnly) {
            if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"))
                return false;
            const int version = UserVersion();
            if (version < 0) return false;
            if (version == 0 && !Exec("PRAGMA user_version = 1")) return false;
            static_assert(kSchemaVersion == 1, "update the user_version written above");
        }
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

    bool OpenFile(const std::string& path, int flags) {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
        db.reset(raw);
        if (code != SQLITE_OK) {
            lastCode = code;
            lastError = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
            return false;
        }
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), 2000);
        return true;
    }

    OpenResult TryOpen(const std::string& path) {
        Reset();
        const bool memory = path == kMemoryPath;
        bool ok = true;
        if (!memory && Files::Exists(path)) {
            // A newer game's file is only read, through a read-only connection from the first look on: its
            // format may hold what this version would destroy, and even a checkpoint would rewrite it.
            ok = OpenFile(path, SQLITE_OPEN_READONLY);
            const int version = ok ? UserVersion() : -1;
            ok = version >= 0;
            if (ok && version > kSchemaVersion) {
                readOnly = true;
                Log::Warning("Prefs: %s was written by a newer version of the game (format %d, this one knows "
                             "%d); it is read but never changed, and changes made in this run are not kept",
                             path.c_str(), version, kSchemaVersion);
            }
            if (!readOnly) db.reset();
        }
        if (ok && !readOnly) ok = OpenFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // WAL + FULL: a commit returns only after its frames are fsynced, so a saved value survives a kill
        // or a power cut.
        if (ok && !memory && !readOnly) ok = Exec("PRAGMA journal_mode = WAL") && Exec("PRAGMA synchronous = FULL");
        ok = ok && (memory || readOnly || QuickCheckPasses()) && Setup();
        if (!ok) {
            const bool damaged = IsDamageCode(lastCode) && !readOnly;
            Reset();
            return damaged ? OpenResult::Damaged : OpenResult::Failed;
        }
        filePath = memory ? "" : path;
        return OpenResult::Ok;
    }

    // ---- changes kept until they are on disk ----

    void Record(const std::string& key, PendingValue value) { unsaved[key] = std::move(value); }
    void RecordDeleteAll() {
        unsaved.clear();
        clearedAll = true;
    }
    /// The change of `key` not yet on disk; nullptr when the file's value stands.
    const PendingValue* Unsaved(const std::string& key) const {
        if (auto it = unsaved.find(key); it != unsaved.end()) return &it->second;
        static const PendingValue kDeleted;
        return clearedAll ? &kDeleted : nullptr;
    }
    void ForgetUnsaved() {
        unsaved.clear();
        clearedAll = false;
    }

    /// A write failed: drop the transaction (the file keeps what it had) and keep the changes in memory.
    void HoldInMemory(const char* what) {
        const std::string reason = lastError.empty() ? sqlite3_errmsg(db.get()) : lastError;
        if (db && !sqlite3_get_autocommit(db.get())) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        inTransaction = false;
        lastAttempt = Clock::now();
        if (!holdInMemory)
            Log::Warning("Prefs: %s %s failed (%s); %zu changes are kept in memory for this run and written "
                         "again later",
                         what, filePath.c_str(), reason.c_str(), unsaved.size() + (clearedAll ? 1 : 0));
        holdInMemory = true;
    }

    bool StepRaw(sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        if (code == SQLITE_DONE || code == SQLITE_ROW) return true;
        lastCode = code;
        lastError = sqlite3_errmsg(db.get());
        return false;
    }

    /// Writes one change into the open transaction.
    bool WriteChange(const std::string& key, const PendingValue& value) {
        if (std::holds_alternative<std::monostate>(value)) {
            StatementUse use(remove.get());
            use.BindKey(key);
            return StepRaw(use.Get());
        }
        StatementUse use(set.get());
        use.BindKey(key);
        if (const auto* i = std::get_if<int64_t>(&value)) sqlite3_bind_int64(use.Get(), 2, *i);
        if (const auto* d = std::get_if<double>(&value)) sqlite3_bind_double(use.Get(), 2, *d);
        if (const auto* t = std::get_if<std::string>(&value))
            sqlite3_bind_text(use.Get(), 2, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
        return StepRaw(use.Get());
    }

    /// After a failed write: every change kept in memory, again, in one new transaction (left open).
    bool Replay() {
        lastAttempt = Clock::now();
        lastError.clear();
        if (!Exec("BEGIN IMMEDIATE")) {
            HoldInMemory("writing");
            return false;
        }
        inTransaction = true;
        bool ok = true;
        if (clearedAll) {
            StatementUse use(removeAll.get());
            ok = StepRaw(use.Get());
        }
        for (auto it = unsaved.begin(); ok && it != unsaved.end(); ++it)
            ok = WriteChange(it->first, it->second);
        if (!ok) {
            HoldInMemory("writing");
            return false;
        }
        holdInMemory = false;
        return true;
    }

    /// True when the change just recorded should also go into the file's transaction now.
    bool BeginWrite() {
        if (!db || readOnly) return false;
        if (holdInMemory) return Clock::now() - lastAttempt >= kRetryPause && Replay();
        if (!inTransaction) inTransaction = Exec("BEGIN IMMEDIATE");
        return true; // without a transaction each change commits by itself
    }

    bool Commit() {
        if (!db) return false;
        if (readOnly) return unsaved.empty() && !clearedAll;
        const bool retried = holdInMemory;
        if (holdInMemory && !Replay()) return false;
        if (inTransaction) {
            lastError.clear();
            if (!Exec("COMMIT")) {
                HoldInMemory("saving");
                return false;
            }
            inTransaction = !sqlite3_get_autocommit(db.get());
        }
        if (retried) Log::Warning("Prefs: the changes kept in memory are saved to %s now", filePath.c_str());
        ForgetUnsaved();
        Persist::Soon();
        return true;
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
        readOnly = false;
        holdInMemory = false;
        ForgetUnsaved();
    }

    /// Records a change and writes it into the file's transaction when writes are going to the file.
    void Change(const std::string& key, PendingValue value) {
        if (!db) return;
        Record(key, value);
        if (!BeginWrite()) return;
        lastError.clear();
        if (!WriteChange(key, value)) HoldInMemory("writing");
    }

    /// The value the file holds for `key`, stepped into `use`; false when there is none.
    bool ReadStored(const StatementUse& use, const std::string& key) {
        use.BindKey(key);
        return sqlite3_step(use.Get()) == SQLITE_ROW;
    }
};

PreferenceStore::PreferenceStore() : impl(std::make_unique<Impl>()) {}

PreferenceStore::~PreferenceStore() {
    Close();
}

bool PreferenceStore::Open(const std::string& requested) {
    std::lock_guard lock(mutex);
    impl->Commit();
    impl->Reset();
    const std::string path = requested.empty() ? DataFolder::Join(DataFolder::Path(), kFileName) : requested;
    if (path != kMemoryPath) KeepDamagedWalAside(path);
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

bool PreferenceStore::IsReadOnly() const {
    std::lock_guard lock(mutex);
    return impl->readOnly;
}

std::string PreferenceStore::FilePath() const {
    std::lock_guard lock(mutex);
    return impl->filePath;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(mutex);
    if (!impl->db) return defaultValue;
    auto fits = [&](int64_t value) { return value < INT_MIN || value > INT_MAX ? defaultValue : int(value); };
    if (const PendingValue* pending = impl->Unsaved(key)) {
        const auto* value = std::get_if<int64_t>(pending);
        return value ? fits(*value) : defaultValue;
    }
    StatementUse use(impl->get.get());
    if (!impl->ReadStored(use, key) || sqlite3_column_type(use.Get(), 0) != SQLITE_INTEGER) return defaultValue;
    return fits(sqlite3_column_int64(use.Get(), 0));
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(mutex);
    if (!impl->db) return defaultValue;
    if (const PendingValue* pending = impl->Unsaved(key)) {
        const auto* value = std::get_if<double>(pending);
        return value && !std::isnan(*value) ? static_cast<float>(*value) : defaultValue; // NaN is stored as none
    }
    StatementUse use(impl->get.get());
    if (!impl->ReadStored(use, key) || sqlite3_column_type(use.Get(), 0) != SQLITE_FLOAT) return defaultValue;
    return static_cast<float>(sqlite3_column_double(use.Get(), 0));
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex);
    if (!impl->db) return defaultValue;
    if (const PendingValue* pending = impl->Unsaved(key)) {
        const auto* value = std::get_if<std::string>(pending);
        return value ? *value : defaultValue;
    }
    StatementUse use(impl->get.get());
    if (!impl->ReadStored(use, key) || sqlite3_column_type(use.Get(), 0) != SQLITE_TEXT) return defaultValue;
    const auto* text = static_cast<const char*>(sqlite3_column_blob(use.Get(), 0));
    const int size = sqlite3_column_bytes(use.Get(), 0);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex);
    impl->Change(key, int64_t{value});
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(mutex);
    impl->Change(key, static_cast<double>(value));
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex);
    impl->Change(key, value);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex);
    if (!impl->db) return false;
    if (const PendingValue* pending = impl->Unsaved(key)) return !std::holds_alternative<std::monostate>(*pending);
    StatementUse use(impl->get.get());
    return impl->ReadStored(use, key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex);
    impl->Change(key, std::monostate{});
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex);
    if (!impl->db) return;
    impl->RecordDeleteAll();
    if (!impl->BeginWrite()) return;
    impl->lastError.clear();
    StatementUse use(impl->removeAll.get());
    if (!impl->StepRaw(use.Get())) impl->HoldInMemory("writing");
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
