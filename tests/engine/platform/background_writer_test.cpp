/*
 * Runs a background writer against a real temporary folder and checks what ends up on disk. The
 * tests queue content with Write, wait through Flush, the destructor or polling, then read the
 * files back and compare them with the string that was queued. Version makes that content
 * reproducible from a path number and a version number, so a reader can rebuild the expected text
 * from what it finds. Several queued writes to one path may collapse, so the tests check the final
 * version and the order seen, not that each version reached the disk.
 */
#include "engine/platform/background_writer.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include "temp_folder_test.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace fs = std::filesystem;

namespace {

class BackgroundWriterTest : public TempFolderTest {
protected:
    BackgroundWriterTest() : TempFolderTest("writer") {}
};

/// Content whose length and bytes depend on the version, so a mixture of two versions never looks valid.
std::string Version(int path, int version, size_t bulk = 1) {
    // The filler length is not monotonic: with bulk 1, version 96 has 96 * 37 = 3552 filler bytes
    // and version 97 has none. A shorter version written over a longer one without truncation
    // would therefore leave a visible tail. The letter changes with each step as well.
    return "path " + std::to_string(path) + " version " + std::to_string(version) + " " +
           std::string(static_cast<size_t>(version % 97) * 37 * bulk, static_cast<char>('a' + version % 26));
}

TEST_F(BackgroundWriterTest, LastWriteOfEachPathWinsFromManyThreads) {
    constexpr int kThreads = 4;
    constexpr int kPathsPerThread = 3;
    constexpr int kVersions = 300;
    eng::BackgroundWriter writer;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int v = 0; v < kVersions; ++v) {
                for (int p = 0; p < kPathsPerThread; ++p) {
                    // Gives each thread its own three paths (thread 2 gets 6, 7 and 8), so one
                    // thread alone decides the order of versions for a path and the last one is
                    // known to be 299.
                    const int path = t * kPathsPerThread + p;
                    writer.Write(root + std::to_string(path) + ".txt", Version(path, v));
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    writer.Flush();
    for (int path = 0; path < kThreads * kPathsPerThread; ++path) {
        EXPECT_EQ(eng::Files::ReadAllText(root + std::to_string(path) + ".txt"), Version(path, kVersions - 1))
            << "path " << path;
    }
    EXPECT_EQ(eng::Files::ListFolder(root).size(), size_t{kThreads * kPathsPerThread});
    EXPECT_EQ(writer.FailedWrites(), 0u);
}

TEST_F(BackgroundWriterTest, ReadsNeverSeeAnOlderVersionAfterANewerOne) {
    // A reader polling while the writer works sees whole versions, in increasing order only. The files are
    // large enough (up to ~1 MiB) that a write in place would be caught half done.
    constexpr size_t kBulk = 300;
    const std::string path = root + "FrameData.txt";
    constexpr int kVersions = 150;
    eng::BackgroundWriter writer;
    std::thread producer([&] {
        for (int v = 0; v < kVersions; ++v)
            writer.Write(path, Version(0, v, kBulk));
    });
    int lastSeen = -1;
    bool done = false;
    while (!done) {
        // Evaluated before the read, so the loop reads once more after it has first seen the last
        // version; that extra read would catch an older version landing late.
        done = lastSeen == kVersions - 1;
        const std::optional<std::string> text = eng::Files::ReadAllText(path);
        // Until the first write has landed there is no file, so an empty result means try again.
        if (!text) continue;
        const std::string prefix = "path 0 version ";
        ASSERT_EQ(text->compare(0, prefix.size(), prefix), 0) << "mixed content";
        const int version = std::atoi(text->c_str() + prefix.size());
        ASSERT_EQ(*text, Version(0, version, kBulk)) << "mixed content";
        // Equal is allowed because polling may read the same version twice; skipped versions are
        // fine too.
        ASSERT_GE(version, lastSeen) << "went back";
        lastSeen = version;
    }
    producer.join();
}

TEST_F(BackgroundWriterTest, FlushWaitsForEverythingQueuedBefore) {
    constexpr int kFiles = 40;
    const std::string big(512 * 1024, 'p');
    eng::BackgroundWriter writer;
    for (int i = 0; i < kFiles; ++i)
        writer.Write(root + std::to_string(i) + "_Body.png", big + std::to_string(i));
    writer.Flush();
    for (int i = 0; i < kFiles; ++i)
        ASSERT_EQ(eng::Files::ReadAllText(root + std::to_string(i) + "_Body.png"), big + std::to_string(i)) << i;

    // Flush on an idle writer returns at once; a flush from another thread waits too.
    writer.Flush();
    writer.Write(root + "late.png", big);
    std::thread flusher([&] { writer.Flush(); });
    flusher.join();
    EXPECT_EQ(eng::Files::ReadAllText(root + "late.png"), big);
}

TEST_F(BackgroundWriterTest, DestructorWritesWhatIsQueued) {
    {
        eng::BackgroundWriter writer;
        for (int i = 0; i < 50; ++i)
            writer.Write(root + std::to_string(i % 5) + ".txt", Version(i % 5, i));
    }
    // The 50 writes cycle over five files, so the last one for file p is i = 45 + p, for example
    // 48 for file 3.
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(eng::Files::ReadAllText(root + std::to_string(p) + ".txt"), Version(p, 45 + p));
}

TEST_F(BackgroundWriterTest, FailedWriteLogsOnceAndOthersGoOn) {
    eng::BackgroundWriter writer;
    // The writer does not create the missing folder, so this write fails. The valid one queued
    // behind it must still go through.
    writer.Write(root + "missing-folder/a.txt", std::string("lost"));
    writer.Write(root + "b.txt", std::string("kept"));
    writer.Flush();
    EXPECT_EQ(writer.FailedWrites(), 1u);
    EXPECT_EQ(LogCount(), 1u);
    EXPECT_EQ(eng::Files::ReadAllText(root + "b.txt"), "kept");
}

} // namespace
