/*
 * Exercises a key-value store kept in an SQLite file, and the process-wide Prefs facade over it,
 * mainly around what survives when things go wrong. Most tests write through one store, end it by
 * Save, Close, destruction or a killed child process, then open the same path again to see what
 * reached the disk. Others damage the file or its write-ahead log, fill the disk, or raise the
 * version number before opening. The fixture gives each test its own folder and collects log
 * lines, since how often the store warns is part of what is checked.
 */
#include "engine/platform/preference_store.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an
    // empty string, so callers check the size before they rely on the content.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PreferenceStoreTest : public testing::Test {
protected:
    void SetUp() override {
        root = fs::path(TAILOR_BINARY_DIR) / "test-tmp" /
               ("prefs-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root);
        dbPath = (root / "prefs.sqlite").string();
        // The sink locks logMutex as Logged() does, so a line logged from another thread cannot
        // collide with a read. It captures this and must be removed in TearDown.
        eng::Log::SetSink([this](eng::LogLevel level, const std::string& line) {
            std::lock_guard lock(logMutex);
            logged.push_back({level, line});
        });
    }
    void TearDown() override {
        eng::Log::SetSink(nullptr);
        fs::remove_all(root);
    }
    // Returns a copy, which a test can go through without holding the lock.
    std::vector<std::pair<eng::LogLevel, std::string>> Logged() {
        std::lock_guard lock(logMutex);
        return logged;
    }

    fs::path root;
    std::string dbPath;
    std::mutex logMutex;
    std::vector<std::pair<eng::LogLevel, std::string>> logged;
};

TEST_F(PreferenceStoreTest, ValuesRoundTripThroughTheFile) {
    // Keys and values with quotes and SQL in them must be stored as data, not run as statements.
    const std::string hostile = "x'); DROP TABLE prefs; --";
    // The length 3 keeps 'a', the NUL and 'b'; without it the string would be just "a".
    const std::string withNul("a\0b", 3);
    {
        // The inner scope ends this store first, so the checks below read what the file holds and
        // not values still in memory.
        eng::PreferenceStore store;
        ASSERT_TRUE(store.Open(dbPath));
        store.SetInt("HasReachMeasureScene", 1);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetFloat("volume", 0.1f);
        store.SetFloat("huge", std::numeric_limits<float>::infinity());
        store.SetString("SETTING_DEF", "ON");
        store.SetString("empty", "");
        store.SetString("unicode", "Größe ✂");
        store.SetString(hostile, hostile);
        store.SetString(withNul, withNul);
        store.SetInt("overwritten", 1);
        // The second value replaces the first together with its type: after reopening, GetString
        // finds the text and GetInt falls back to its default.
        store.SetString("overwritten", "now text");
        ASSERT_TRUE(store.Save());
    }
    eng::PreferenceStore store;
    ASSERT_TRUE(store.Open(dbPath));
    EXPECT_EQ(store.GetInt("HasReachMeasureScene", 0), 1);
    EXPECT_EQ(store.GetInt("min", 0), INT_MIN);
    EXPECT_EQ(store.GetInt("max", 0), INT_MAX);
    // An exact comparison on purpose: a float has to come back as the same value, not rounded
    // through text.
    EXPECT_EQ(store.GetFloat("volume", 0), 0.1f);
    EXPECT_EQ(store.GetFloat("huge", 0), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("SETTING_DEF", ""), "ON");
    EXPECT_TRUE(store.HasKey("empty"));
    // An empty text is a stored value, so the default must not take its place.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("unicode", ""), "Größe ✂");
    EXPECT_EQ(store.GetString(hostile, ""), hostile);
    EXPECT_EQ(store.GetString(withNul, ""), withNul);
    EXPECT_FALSE(store.HasKey("a")); // the NUL key is not cut short
    EXPECT_EQ(store.GetString("overwritten", ""), "now text");
    EXPECT_EQ(store.GetInt("overwritten", -1), -1);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(PreferenceStoreTest, MissingKeyOrOtherTypeGivesTheDefault) {
    eng::PreferenceStore store;
    ASSERT_TRUE(store.Open(dbPath));
    store.SetInt("int", 5);
    store.SetFloat("float", 2.0f);
    store.SetString("text", "7");
    struct Case {
        const char* key;
        int intValue;
        float floatValue;
        std::string textValue;
    };
    // Values are not converted between types: the text "7" does not read as the number 7, nor the
    // int 5 as 5.0f. The defaults differ from the stored values, so a wrong hit would show.
    const Case cases[] = {
        {"int", 5, -1.0f, "def"},
        {"float", -1, 2.0f, "def"},
        {"text", -1, -1.0f, "7"},
        {"absent", -1, -1.0f, "def"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.GetInt(c.key, -1), c.intValue) << c.key;
        EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.floatValue) << c.key;
        EXPECT_EQ(store.GetString(c.key, "def"), c.textValue) << c.key;
    }
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllAreSaved) {
    {
        eng::PreferenceStore store;
        ASSERT_TRUE(store.Open(dbPath));
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        // "b" is deleted while its value is still unsaved, so the save must not write it. Deleting
        // a key that was never set has no effect.
        store.DeleteKey("b");
        store.DeleteKey("never-set");
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    eng::PreferenceStore store;
    ASSERT_TRUE(store.Open(dbPath));
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    // Closing and opening again makes the checks read the file, so they show that DeleteAll was
    // saved and did not just empty the memory.
    store.Close();
    ASSERT_TRUE(store.Open(dbPath));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("c"));
}

TEST_F(PreferenceStoreTest, SavedValuesSurviveKillNineUnsavedOnesAreNotHalfWritten) {
    // The child runs the store in a process that can be killed. It reports trouble through _exit
    // codes, since a gtest failure recorded there would not reach the parent, and _exit keeps it
    // from running the parent's exit handlers.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        eng::PreferenceStore store;
        if (!store.Open(dbPath)) _exit(1);
        for (int i = 0; i < 200; ++i)
            store.SetInt("counter" + std::to_string(i), i);
        store.SetString("SETTING_DEF", "ON");
        if (!store.Save()) _exit(2);
        store.SetInt("unsaved", 1);
        store.SetString("SETTING_DEF", "OFF");
        // SIGKILL cannot be caught, so no destructor or exit handler gets to save: whatever is in
        // the file was put there by Save.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // If the child exited instead, its code tells which step failed: 1 for Open, 2 for Save, 3 for
    // surviving the signal.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    eng::PreferenceStore store;
    ASSERT_TRUE(store.Open(dbPath));
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(store.GetInt("counter" + std::to_string(i), -1), i);
    // "OFF" was set after the save, so the earlier "ON" has to return, and the new key "unsaved"
    // must be missing altogether.
    EXPECT_EQ(store.GetString("SETTING_DEF", ""), "ON");
    EXPECT_FALSE(store.HasKey("unsaved"));
    EXPECT_TRUE(Logged().empty());
}

TEST_F(PreferenceStoreTest, PrefsCommitsPendingValuesAtNormalExit) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Prefs is opened in the child only. The parent's facade stays unopened, which
        // PrefsFacadeUsesTheOpenedFile needs for its one early log line.
        if (!eng::Prefs::Open(dbPath)) _exit(1);
        eng::Prefs::SetInt("HasReachPhotoScene", 1); // never saved explicitly
        // Unlike _exit, std::exit runs exit handlers and static destructors, which is where the
        // pending value can still be written.
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    eng::PreferenceStore store;
    ASSERT_TRUE(store.Open(dbPath));
    EXPECT_EQ(store.GetInt("HasReachPhotoScene", 0), 1);
}

TEST_F(PreferenceStoreTest, CloseAndDestructorCommitPendingValues) {
    {
        eng::PreferenceStore store;
        ASSERT_TRUE(store.Open(dbPath));
        store.SetInt("closed", 1);
        store.Close();
        EXPECT_FALSE(store.IsOpen());
        // A closed store answers with the default and drops what is set, and opening it again does
        // not bring "ignored-when-closed" back.
        EXPECT_EQ(store.GetInt("closed", -1), -1);
        store.SetInt("ignored-when-closed", 1);
        ASSERT_TRUE(store.Open(dbPath));
        // Left pending on purpose: the destructor at the end of this scope has to commit it.
        store.SetInt("destroyed", 2);
    }
    eng::PreferenceStore store;
    ASSERT_TRUE(store.Open(dbPath));
    EXPECT_EQ(store.GetInt("closed", -1), 1);
    EXPECT_EQ(store.GetInt("destroyed", -1), 2);
    EXPECT_FALSE(store.HasKey("ignored-when-closed"));
}

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    std::string realDatabase;
    {
        eng::PreferenceStore store;
        ASSERT_TRUE(store.Open(dbPath));
        // 500 values of 200 bytes make 100,000 bytes of text, spread over many pages, so cutting
        // the file in half loses real content.
        for (int i = 0; i < 500; ++i)
            store.SetString("key" + std::to_string(i), std::string(200, 'v'));
        ASSERT_TRUE(store.Save());
    }
    realDatabase = ReadFile(dbPath);
    ASSERT_GT(realDatabase.size(), 16384u);

    struct Case {
        const char* name;
        std::string content;
    };
    // The damage ranges from no database at all to one that looks right at first. "header only"
    // keeps 60 of SQLite's 100 header bytes, while "zeroed pages" keeps the first 4096 bytes, so
    // its header is intact and only what follows is gone.
    const Case cases[] = {
        {"garbage", std::string(3000, '\x5a')},
        {"truncated", realDatabase.substr(0, realDatabase.size() / 2)},
        {"header only", realDatabase.substr(0, 60)},
        {"zeroed pages", realDatabase.substr(0, 4096) + std::string(realDatabase.size() - 4096, '\0')},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        // The temporary stream is closed at the end of the statement, and the previous round's
        // store is already destroyed, so nothing else has the file open when it is replaced.
        std::ofstream(dbPath, std::ios::binary | std::ios::trunc) << c.content;
        {
            std::lock_guard lock(logMutex);
            logged.clear();
        }
        eng::PreferenceStore store;
        ASSERT_TRUE(store.Open(dbPath));
        // Even where part of the old data could still be read, as in the truncated file, the store
        // starts empty.
        EXPECT_FALSE(store.HasKey("key1"));
        const auto lines = Logged();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, eng::LogLevel::Warning);
        EXPECT_NE(lines[0].second.find("damaged"), std::string::npos) << lines[0].second;

        // The damaged bytes are kept, under a new name each time.
        const fs::path aside = dbPath + ".damaged-" + std::to_string(n);
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadFile(aside), c.content);

        // The fresh store works and persists.
        store.SetInt("fresh", n);
        ASSERT_TRUE(store.Save());
        store.Close();
        ASSERT_TRUE(store.Open(dbPath));
        EXPECT_EQ(store.GetInt("fresh", -1), n);
    }
}

TEST_F(PreferenceStoreTest, UnusableFileFallsBackToMemory) {
    fs::create_directories(dbPath); // a folder where the file should be
    eng::PreferenceStore store;
    // False reports that nothing will reach the disk, yet the store counts as open and works from
    // memory, so a caller can carry on.
    EXPECT_FALSE(store.Open(dbPath));
    EXPECT_TRUE(store.IsOpen());
    store.SetInt("flag", 1);
    EXPECT_EQ(store.GetInt("flag", 0), 1);
    EXPECT_EQ(Logged().size(), 1u);
    // Unlike a damaged file, a folder at that path is left where it is.
    EXPECT_TRUE(fs::is_directory(dbPath));
}

TEST_F(PreferenceStoreTest, PrefsFacadeUsesTheOpenedFile) {
    // Before Open the facade still answers (from memory) and says so once.
    eng::Prefs::SetInt("early", 1);
    EXPECT_EQ(eng::Prefs::GetInt("early", 0), 1);
    // Two calls were made before Open, a write and a read, but only one line may be logged.
    EXPECT_EQ(Logged().size(), 1u);

    ASSERT_TRUE(eng::Prefs::Open(dbPath));
    // Values set before Open are not carried over into the file.
    EXPECT_FALSE(eng::Prefs::HasKey("early"));
    eng::Prefs::SetInt("STT_PHOTO", 3);
    eng::Prefs::SetFloat("fill", 0.5f);
    eng::Prefs::SetString("MUSIC", "ON");
    ASSERT_TRUE(eng::Prefs::Save());
    eng::Prefs::Close();

    // A separate store reads the path, so the values must have come through the file and not from
    // the facade's memory.
    eng::PreferenceStore store;
    ASSERT_TRUE(store.Open(dbPath));
    EXPECT_EQ(store.GetInt("STT_PHOTO", 0), 3);
    EXPECT_EQ(store.GetFloat("fill", 0), 0.5f);
    EXPECT_EQ(store.GetString("MUSIC", ""), "ON");
    store.Close();

    ASSERT_TRUE(eng::Prefs::Open(dbPath));
    eng::Prefs::DeleteKey("MUSIC");
    EXPECT_FALSE(eng::Prefs::HasKey("MUSIC"));
    eng::Prefs::DeleteAll();
    EXPECT_FALSE(eng::Prefs::HasKey("STT_PHOTO"));
    // The facade outlives the test, so it is closed before TearDown removes the folder under it.
    eng::Prefs::Close();
}

/// In a child process: `saved` is committed and checkpointed into the main file, then `inWal` is committed
/// and the process killed, so that commit lives only in the write-ahead log.
void WriteThenKillWithAWal(const std::string& dbPath, const std::string& saved, const std::string& inWal) {
    const pid_t child = fork();
    // A failed ASSERT in a helper returns from the helper only, and the calling test goes on.
    ASSERT_GE(child, 0);
    if (child == 0) {
        eng::PreferenceStore store;
        if (!store.Open(dbPath)) _exit(1);
        store.SetInt(saved, 1);
        store.Close(); // the last connection checkpoints: the value is in the main file
        if (!store.Open(dbPath)) _exit(2);
        store.SetInt(inWal, 1);
        if (!store.Save()) _exit(3);
        // A normal close would checkpoint the log into the main file and remove it, so the process
        // has to die with the log in place.
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
}

// A write-ahead log that SQLite would throw away unread is renamed aside first (its commits stay on the
// device), one warning says so, and the store opens with what the main file holds.
TEST_F(PreferenceStoreTest, ADamagedWalIsKeptAsideAndTheMainFileStillOpens) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    };
    // A log starts with a 32-byte header, whose checksum begins at byte 24, and each frame has a
    // 24-byte header before its page. So wal[26] hits the header checksum, 20 bytes is less than a
    // header, and 32 + 24 + 100 = 156 is byte 100 of the first frame's page. XOR with a non-zero
    // value is sure to change the byte.
    const Case cases[] = {
        {"header checksum", [](std::string& wal) { wal[26] ^= 0x5a; }},
        {"not a log", [](std::string& wal) { wal.replace(0, 4, "JUNK"); }},
        {"torn header", [](std::string& wal) { wal.resize(20); }},
        {"first frame", [](std::string& wal) { wal[32 + 24 + 100] ^= 0x01; }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        fs::remove(dbPath);
        WriteThenKillWithAWal(dbPath, "HasReachChooseCharScene", "HasReachMeasureScene");
        const std::string walPath = dbPath + "-wal";
        std::string wal = ReadFile(walPath);
        // The size, at least 32 + 24 + 4096 = 4152, also keeps the indexes 26 and 156 used by the
        // damage functions inside the string.
        ASSERT_GE(wal.size(), 32u + 24u + 4096u); // the header and at least one whole frame
        c.damage(wal);
        std::ofstream(walPath, std::ios::binary | std::ios::trunc) << wal;
        {
            std::lock_guard lock(logMutex);
            logged.clear();
        }
        eng::PreferenceStore store;
        ASSERT_TRUE(store.Open(dbPath));
        EXPECT_EQ(store.GetInt("HasReachChooseCharScene", 0), 1) << "what the main file holds";
        // This commit was only in the log, so the store no longer has it; its bytes live on in the
        // file set aside.
        EXPECT_FALSE(store.HasKey("HasReachMeasureScene"));
        const std::string aside = walPath + ".damaged-" + std::to_string(n);
        EXPECT_EQ(ReadFile(aside), wal);
        const auto lines = Logged();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, eng::LogLevel::Warning);
        EXPECT_NE(lines[0].second.find("damaged"), std::string::npos) << lines[0].second;
        // The warning has to name the new path, so that the log can be found again.
        EXPECT_NE(lines[0].second.find(aside), std::string::npos) << lines[0].second;
        store.SetInt("fresh", n);
        ASSERT_TRUE(store.Save());
    }
}

// A full disk, made without root: the file size limit (RLIMIT_FSIZE, with SIGXFSZ ignored) makes every write
// past 1 MB fail as a full disk does. A failed write keeps the values in memory for the rest of the run,
// touches nothing of the file, and is written once the disk has room again.
TEST_F(PreferenceStoreTest, AWriteThatFailsOnAFullDiskKeepsTheValuesInMemoryAndWritesThemLater) {
    eng::PreferenceStore store;
    ASSERT_TRUE(store.Open(dbPath));
    store.SetInt("HasReachChooseCharScene", 1);
    ASSERT_TRUE(store.Save());

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Only the soft limit is lowered. Keeping the hard limit lets the process raise the soft one
    // again without special rights.
    const rlimit full{rlim_t(1) << 20, before.rlim_max};
    // A soft limit may not exceed the hard one, so with a hard limit below 1 MB setrlimit would
    // fail.
    if (before.rlim_max != RLIM_INFINITY && before.rlim_max < full.rlim_cur) GTEST_SKIP() << "no room to lower";
    // By default SIGXFSZ ends the process; when it is ignored, the write returns an error that the
    // store can handle.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    const std::string photo(4 << 20, 'p'); // far past the limit
    store.SetInt("HasReachMeasureScene", 1);
    store.SetString("LastPhoto", photo);
    store.SetInt("STT_PHOTO", 3);
    // Results are kept in variables while the limit holds. A failing ASSERT here would return
    // early and leave the limit on the whole test process.
    const bool savedWhileFull = store.Save();
    // The file as another reader sees it, while the disk is still full.
    eng::PreferenceStore reader;
    const bool readerOpened = reader.Open(dbPath);
    const bool readerSeesOld = reader.GetInt("HasReachChooseCharScene", 0) == 1;
    // The two ints are small enough to fit on their own. That they are missing too shows the
    // failed save was undone as a whole.
    const bool readerSeesNew = reader.HasKey("HasReachMeasureScene") || reader.HasKey("STT_PHOTO");
    reader.Close();
    // The limit is lifted before the handler returns, so that no write can meet the default action
    // in between.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(savedWhileFull);
    EXPECT_TRUE(readerOpened);
    EXPECT_TRUE(readerSeesOld);
    EXPECT_FALSE(readerSeesNew);
    EXPECT_EQ(store.GetInt("HasReachMeasureScene", 0), 1);
    EXPECT_EQ(store.GetString("LastPhoto", ""), photo);
    EXPECT_EQ(store.GetInt("STT_PHOTO", 0), 3);
    EXPECT_EQ(store.GetInt("HasReachChooseCharScene", 0), 1);
    size_t keptLines = 0;
    for (const auto& [level, line] : Logged())
        keptLines += line.find("kept in memory") != std::string::npos;
    EXPECT_EQ(keptLines, 1u) << "one line for the failure, not one per change";

    // Room again: the next save writes everything that was kept.
    ASSERT_TRUE(store.Save());
    store.Close();
    ASSERT_TRUE(store.Open(dbPath));
    EXPECT_EQ(store.GetInt("HasReachMeasureScene", 0), 1);
    EXPECT_EQ(store.GetString("LastPhoto", ""), photo);
    EXPECT_EQ(store.GetInt("STT_PHOTO", 0), 3);
}

// A file written by a newer version of the game (user_version above ours) is read, never written: not by a
// change, not by a save, not by closing.
TEST_F(PreferenceStoreTest, ANewerVersionsFileIsOpenedReadOnlyAndLeftUntouched) {
    {
        eng::PreferenceStore store;
        ASSERT_TRUE(store.Open(dbPath));
        store.SetInt("HasReachShop", 1);
        store.SetString("MUSIC", "OFF");
    }
    std::string file = ReadFile(dbPath);
    ASSERT_GT(file.size(), 100u);
    // Byte 63 is the lowest of the four, so setting it to 7 makes the version at least 7.
    file[63] = 7; // user_version, a big-endian int at offset 60 of the header
    std::ofstream(dbPath, std::ios::binary | std::ios::trunc) << file;
    // Taken after the rewrite above. Together with the byte comparison at the end it would also
    // show a write that left the content the same.
    const auto modified = fs::last_write_time(dbPath);

    eng::PreferenceStore store;
    // Opening succeeds here, unlike the fallback to memory, because the stored values can be read;
    // IsReadOnly tells the two apart from a normal open.
    ASSERT_TRUE(store.Open(dbPath));
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_EQ(store.GetInt("HasReachShop", 0), 1);
    EXPECT_EQ(store.GetString("MUSIC", ""), "OFF");
    store.SetString("MUSIC", "ON");
    store.SetInt("HasReachMeasureScene", 1);
    store.DeleteKey("HasReachShop");
    EXPECT_EQ(store.GetString("MUSIC", ""), "ON") << "changes live for the run";
    EXPECT_EQ(store.GetInt("HasReachMeasureScene", 0), 1);
    EXPECT_FALSE(store.HasKey("HasReachShop"));
    // Save has to admit that the changes were not stored, and the Close after it must not commit
    // them either.
    EXPECT_FALSE(store.Save());
    store.Close();
    EXPECT_EQ(ReadFile(dbPath), file);
    EXPECT_EQ(fs::last_write_time(dbPath), modified);
    const auto lines = Logged();
    // Three changes, a save and a close add no further lines to the one that names the file and
    // the reason.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].second.find("newer version"), std::string::npos) << lines[0].second;
    EXPECT_NE(lines[0].second.find(dbPath), std::string::npos) << lines[0].second;
}

} // namespace
