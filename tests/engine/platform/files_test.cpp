/*
 * Exercises the file helpers on a real folder, with failures provoked through the operating system
 * instead of mocks. Writes are expected to be all or nothing: after a failure the old content is
 * still there and no temporary file remains. Reads return an empty optional when they cannot or
 * should not load something. The number of log lines is checked next to the results, because an
 * absent file is an ordinary answer and stays quiet while a real failure logs one line. Tests that
 * make several attempts clear the log in between to count them separately.
 */
#include "engine/platform/files.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include "temp_folder_test.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {

class FilesTest : public TempFolderTest {
protected:
    FilesTest() : TempFolderTest("files") {}
    /// Every entry of the folder, hidden ones included (to see leftover temporary files).
    std::vector<std::string> AllEntries(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to make them
        // comparable with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FilesTest, WriteReplacesContentAndLeavesNoTemporaryFile) {
    const std::string path = root + "FrameData.txt";
    // Zero bytes in the middle and at the end show that the content is handled by length and not
    // as a C string.
    std::vector<uint8_t> binary = {0, 1, 2, 0, 255, 0};
    ASSERT_TRUE(eng::Files::WriteAllBytes(path, binary));
    EXPECT_EQ(eng::Files::ReadAllBytes(path), binary);

    ASSERT_TRUE(eng::Files::WriteAllText(path, "{\"FrameDataDict\":{}}"));
    EXPECT_EQ(eng::Files::ReadAllText(path), "{\"FrameDataDict\":{}}");

    ASSERT_TRUE(eng::Files::WriteAllText(path, ""));
    EXPECT_EQ(eng::Files::ReadAllText(path), "");

    EXPECT_EQ(AllEntries(root), std::vector<std::string>{"FrameData.txt"});
    EXPECT_EQ(LogCount(), 0u);
}

TEST_F(FilesTest, FailedWriteKeepsOldFileAndRemovesTemporary) {
    const std::string path = root + "ItemUsedTimesLogDataName.txt";
    const std::string old = "{\"ItemUsedTimes\":{}}";
    ASSERT_TRUE(eng::Files::WriteAllText(path, old));

    // A full disk, for real: the file-size limit makes the write fail part way through.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write crosses the limit. With the signal ignored,
    // the write call fails with an error instead, which is the path under test.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays as it was, so the process may raise the
    // soft one again without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = eng::Files::WriteAllText(path, std::string(64 * 1024, 'n'));
    // The limit and the signal handler belong to the whole process, so both are put back before
    // any expectation can fail and print, possibly to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(eng::Files::ReadAllText(path), old);
    EXPECT_EQ(AllEntries(root), std::vector<std::string>{"ItemUsedTimesLogDataName.txt"});
    EXPECT_EQ(LogCount(), 1u);
}

TEST_F(FilesTest, WriteThatCannotHappenLeavesFolderAsItWas) {
    fs::create_directories(root + "Normal");
    std::ofstream(root + "Normal/1_1.png") << "photo";
    struct Case {
        const char* name;
        std::string path;
    };
    // The three paths fail for different reasons: no parent folder, a target that is a non-empty
    // directory, and a path ending in a slash, which leaves no name to write to. The listings
    // after the loop show that none of them left a temporary file or touched the photo.
    const Case cases[] = {
        {"missing folder", root + "missing/FrameData.txt"},
        {"target is a folder with files", root + "Normal"},
        {"no file name", root},
    };
    for (const Case& c : cases) {
        ClearLog();
        EXPECT_FALSE(eng::Files::WriteAllText(c.path, "data")) << c.name;
        EXPECT_EQ(LogCount(), 1u) << c.name;
    }
    EXPECT_EQ(AllEntries(root), std::vector<std::string>{"Normal"});
    EXPECT_EQ(AllEntries(root + "Normal"), std::vector<std::string>{"1_1.png"});
}

TEST_F(FilesTest, ReadRefusesWhatItCannotOrShouldNotLoad) {
    std::ofstream(root + "thousand.bin", std::ios::binary) << std::string(1000, 'x');
    fs::create_directories(root + "folder");
    // Opening a FIFO for reading normally blocks until a writer appears, and here none ever does.
    // A reader that did not guard against this would hang the test instead of failing it.
    ASSERT_EQ(mkfifo((root + "pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        size_t maxBytes;
        bool readable;
        size_t logLines;
    };
    // The limit is inclusive: 1000 bytes pass with a maximum of 1000 and fail with 999. A path
    // below a regular file counts as missing and is quiet, whereas a folder, a pipe or a device
    // exists but is refused with a log line.
    const Case cases[] = {
        {"at the limit", root + "thousand.bin", 1000, true, 0},
        {"over the limit", root + "thousand.bin", 999, false, 1},
        {"missing", root + "absent.txt", eng::Files::kDefaultMaxBytes, false, 0},
        {"below a file", root + "thousand.bin/x", eng::Files::kDefaultMaxBytes, false, 0},
        {"folder", root + "folder", eng::Files::kDefaultMaxBytes, false, 1},
        {"pipe without writer", root + "pipe", eng::Files::kDefaultMaxBytes, false, 1},
        {"endless device", "/dev/zero", 1 << 20, false, 1},
    };
    for (const Case& c : cases) {
        ClearLog();
        const auto bytes = eng::Files::ReadAllBytes(c.path, c.maxBytes);
        const auto text = eng::Files::ReadAllText(c.path, c.maxBytes);
        EXPECT_EQ(bytes.has_value(), c.readable) << c.name;
        EXPECT_EQ(text.has_value(), c.readable) << c.name;
        if (bytes) {
            EXPECT_EQ(bytes->size(), 1000u) << c.name;
        }
        // Both read functions ran on the path, and each logs its own refusal, hence twice the
        // count for one read.
        EXPECT_EQ(LogCount(), 2 * c.logLines) << c.name;
    }
}

TEST_F(FilesTest, ExistsDeleteAndCreateDirectories) {
    ASSERT_TRUE(eng::Files::CreateDirectories(root + "SaveClothes/1"));
    EXPECT_TRUE(eng::Files::CreateDirectories(root + "SaveClothes/1")); // already there
    EXPECT_TRUE(eng::Files::IsDirectory(root + "SaveClothes/1"));
    ASSERT_TRUE(eng::Files::WriteAllText(root + "SaveClothes/1/3_Body_1.png", "png"));
    EXPECT_TRUE(eng::Files::Exists(root + "SaveClothes/1/3_Body_1.png"));
    EXPECT_FALSE(eng::Files::IsDirectory(root + "SaveClothes/1/3_Body_1.png"));
    EXPECT_FALSE(eng::Files::CreateDirectories(root + "SaveClothes/1/3_Body_1.png/x"));
    // The one line comes from trying to create a folder below a regular file; creating a folder
    // that already exists is a success and logs nothing.
    EXPECT_EQ(LogCount(), 1u);

    ClearLog();
    EXPECT_TRUE(eng::Files::Delete(root + "SaveClothes/1/3_Body_1.png"));
    EXPECT_FALSE(eng::Files::Exists(root + "SaveClothes/1/3_Body_1.png"));
    EXPECT_FALSE(eng::Files::Delete(root + "SaveClothes/1/3_Body_1.png")); // already gone: quiet
    EXPECT_EQ(LogCount(), 0u);
    EXPECT_FALSE(eng::Files::Delete(root + "SaveClothes")); // never a folder
    EXPECT_TRUE(eng::Files::IsDirectory(root + "SaveClothes/1"));
    EXPECT_EQ(LogCount(), 1u);
}

TEST_F(FilesTest, ListFolderSortsByNameAndSkipsHiddenEntries) {
    for (const char* name : {"b.png", "a.png", "C.png", ".hidden", ".a.png.tmp-1-0"})
        std::ofstream(root + name) << name;
    fs::create_directories(root + "Small");
    fs::create_directories(root + ".cache");
    struct Case {
        eng::ListKind kind;
        std::vector<std::string> names;
    };
    // Names are ordered by byte value, so capitals come before lowercase letters: "C.png",
    // "Small", "a.png". Folders are mixed in among the files instead of being grouped.
    const Case cases[] = {
        {eng::ListKind::Files, {"C.png", "a.png", "b.png"}},
        {eng::ListKind::Folders, {"Small"}},
        {eng::ListKind::FilesAndFolders, {"C.png", "Small", "a.png", "b.png"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::Files::ListFolder(root, c.kind), c.names);
    EXPECT_TRUE(eng::Files::ListFolder(root + "absent").empty());
    EXPECT_TRUE(eng::Files::ListFolderByCreationTime(root + "absent").empty());
}

TEST_F(FilesTest, ListFolderByCreationTimeIsOldestFirst) {
    // File times have the kernel's tick as resolution: wait a little between files so their times differ.
    auto create = [&](const std::string& name) {
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the pause starts.
        std::ofstream(root + name) << name;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    };
    // Created in an order that differs from name order, so a listing sorted by name would not
    // pass.
    create("z.png");
    create("a.png");
    create("m.png");
    EXPECT_EQ(eng::Files::ListFolderByCreationTime(root), (std::vector<std::string>{"z.png", "a.png", "m.png"}));

    // Changed in place: where the file system records birth times the order stays; elsewhere the
    // modification time is the age, so the file moves to the end.
    std::ofstream(root + "z.png", std::ios::app) << "more";
    struct statx info {};
    ASSERT_EQ(statx(AT_FDCWD, (root + "z.png").c_str(), 0, STATX_BTIME, &info), 0);
    // The kernel sets this bit in the returned mask only when the file system supplied a birth
    // time; the call itself succeeds either way.
    const bool hasBirthTime = (info.stx_mask & STATX_BTIME) != 0;
    EXPECT_EQ(eng::Files::ListFolderByCreationTime(root), hasBirthTime
                                                              ? (std::vector<std::string>{"z.png", "a.png", "m.png"})
                                                              : (std::vector<std::string>{"a.png", "m.png", "z.png"}));

    // A rewrite through WriteAll* is a new file, hence the newest on either kind of file system.
    ASSERT_TRUE(eng::Files::WriteAllText(root + "a.png", "new"));
    EXPECT_EQ(eng::Files::ListFolderByCreationTime(root).back(), "a.png");

    // utimensat can set modification times but not birth times, so a tie can be forced only where
    // the modification time decides the order.
    if (!hasBirthTime) {
        // Equal times fall back to name order.
        const struct timespec same[2] = {{1000, 0}, {1000, 0}};
        for (const char* name : {"z.png", "a.png", "m.png"})
            ASSERT_EQ(utimensat(AT_FDCWD, (root + name).c_str(), same, 0), 0);
        EXPECT_EQ(eng::Files::ListFolderByCreationTime(root), (std::vector<std::string>{"a.png", "m.png", "z.png"}));
    }
}

} // namespace
