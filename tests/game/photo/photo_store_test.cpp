// The photo files: names and their order, storing a pair in the background, pruning to the limit with the
// twins, and what a folder that cannot be written does to the counter and to the earlier photos.
#include "game/photo/photo_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/platform/clock.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/preference_store.h"
#include "engine/render/png_codec.h"
#include "tests/engine/platform/temp_folder_test.h"
#include "tests/game/read_only_folder.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

class PhotoStoreTest : public TempFolderTest {
protected:
    PhotoStoreTest() : TempFolderTest("photo-store") {}
    void SetUp() override {
        TempFolderTest::SetUp();
        ASSERT_TRUE(eng::DataFolder::SetOverride(root));
        eng::Prefs::Open(root + "prefs.sqlite");
        ASSERT_TRUE(PhotoStore::EnsureFolders());
    }
    void TearDown() override {
        PhotoStore::Flush();
        eng::Prefs::Close();
        eng::DataFolder::ClearOverride();
        TempFolderTest::TearDown();
    }

    static int Counter() { return eng::Prefs::GetInt(PhotoStore::kCounterKey, 0); }
    static std::vector<std::string> Names(const char* folder) {
        return eng::Files::ListFolder(PhotoStore::FolderPath(folder));
    }
    /// `count` earlier photos, oldest first, each a pair unless `withTwins` is false; returns their names.
    static std::vector<std::string> Stored(int count, bool withTwins = true) {
        std::vector<std::string> names;
        eng::Image tiny(2, 2, eng::PixelFormat::RGB24);
        const int64_t start = eng::Clock::TicksOfCivil(2026, 5, 1);
        for (int i = 1; i <= count; ++i) {
            names.push_back(PhotoStore::FileName(start + int64_t(i) * eng::Clock::kTicksPerSecond, i));
            EXPECT_TRUE(eng::SavePng(PhotoStore::PhotoPath(PhotoStore::kSmallFolder, names.back()), tiny));
            if (withTwins) {
                EXPECT_TRUE(eng::SavePng(PhotoStore::PhotoPath(PhotoStore::kFullSizeFolder, names.back()), tiny));
            }
        }
        eng::Prefs::SetInt(PhotoStore::kCounterKey, count);
        return names;
    }
    /// A gradient in red and green with noise in blue (so its PNG is far larger than a few kilobytes).
    static eng::Image Capture(int width = 1461, int height = 1080) {
        eng::Image capture(width, height, eng::PixelFormat::RGBA32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                capture.SetPixel32(x, y,
                                   eng::Color32{uint8_t(x * 255 / width), uint8_t(y * 255 / height),
                                                uint8_t((x * 7919) ^ (y * 104729)), 255});
        return capture;
    }
    static eng::Image Png(const std::string& path) {
        eng::Image image;
        EXPECT_TRUE(eng::LoadPng(path, image)) << path;
        return image;
    }
};

TEST_F(PhotoStoreTest, NamesCarryTicksAndCounterAndSortNewestFirst) {
    const int64_t ticks = eng::Clock::TicksOfCivil(2026, 12, 24, 18, 30);
    EXPECT_EQ(PhotoStore::FileName(ticks, 7), std::to_string(ticks) + "_7.png");
    EXPECT_EQ(std::to_string(ticks).size(), 18u);
    EXPECT_EQ(PhotoStore::CounterOf(PhotoStore::FileName(ticks, 12)), 12);

    struct Case {
        const char* name;
        bool photo;
    };
    for (const Case& c : {Case{"638712345678901234_3.png", true}, Case{"1_1.png", true}, Case{"_3.png", false},
                          Case{"638712345678901234_.png", false}, Case{"12_3.jpg", false}, Case{"../1_2.png", false},
                          Case{"12_3_4.png", false}, Case{".12_3.png", false}, Case{"notes.txt", false}})
        EXPECT_EQ(PhotoStore::IsPhotoFileName(c.name), c.photo) << c.name;

    // Ten photos: the counter grows from 9 to 10 digits inside equal-length tick prefixes, and a stray
    // file in the folder is not listed.
    std::vector<std::string> names = Stored(10);
    std::ofstream(PhotoStore::PhotoPath(PhotoStore::kSmallFolder, "readme.txt")) << "not a photo";
    std::reverse(names.begin(), names.end());
    EXPECT_EQ(PhotoStore::ListSmallNewestFirst(), names);
    EXPECT_EQ(PhotoStore::FullSizeTwinOf(names[0]), root + "Normal/" + names[0]);
    EXPECT_EQ(PhotoStore::FullSizeTwinOf("../prefs.sqlite"), "");
}

TEST_F(PhotoStoreTest, FoldersAreMadeOnceAndTheCounterFollowsTheFiles) {
    EXPECT_TRUE(fs::is_directory(root + "Normal"));
    EXPECT_TRUE(fs::is_directory(root + "Small"));
    EXPECT_FALSE(PhotoStore::HasFullSizePhoto());

    Stored(3);
    eng::Prefs::SetInt(PhotoStore::kCounterKey, 1); // a counter that was not committed before a kill
    ASSERT_TRUE(PhotoStore::EnsureFolders());
    EXPECT_EQ(Counter(), 3);
    EXPECT_TRUE(PhotoStore::HasFullSizePhoto());

    // Without the full-size folder the counter starts again from what the small files still hold.
    fs::remove_all(root + "Normal");
    ASSERT_TRUE(PhotoStore::EnsureFolders());
    EXPECT_TRUE(fs::is_directory(root + "Normal"));
    EXPECT_EQ(Counter(), 3);
    fs::remove_all(root + "Normal");
    fs::remove_all(root + "Small");
    ASSERT_TRUE(PhotoStore::EnsureFolders());
    EXPECT_EQ(Counter(), 0);
}

TEST_F(PhotoStoreTest, SavingWritesTheFullAndSmallFilesOfOneName) {
    const eng::Image capture = Capture();
    const std::string name = PhotoStore::SavePhoto(capture);
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(PhotoStore::CounterOf(name), 1);
    const std::vector<PhotoSaveResult> results = PhotoStore::Flush();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].saved);
    EXPECT_EQ(results[0].fileName, name);

    EXPECT_EQ(Names(PhotoStore::kFullSizeFolder), std::vector<std::string>{name});
    EXPECT_EQ(Names(PhotoStore::kSmallFolder), std::vector<std::string>{name});
    const eng::Image full = Png(PhotoStore::PhotoPath(PhotoStore::kFullSizeFolder, name));
    EXPECT_EQ(full.width(), 1461);
    EXPECT_EQ(full.height(), 1080);
    EXPECT_EQ(full.GetPixel32(1000, 100), capture.GetPixel32(1000, 100));
    const eng::Image small = Png(PhotoStore::PhotoPath(PhotoStore::kSmallFolder, name));
    EXPECT_EQ(small.width(), 243);
    EXPECT_EQ(small.height(), 180);
    // Bilinear, rows from the bottom: the bottom-right corner is red, the top-left green.
    EXPECT_GT(small.GetPixel32(242, 0).r, 240);
    EXPECT_LT(small.GetPixel32(0, 179).r, 10);
    EXPECT_GT(small.GetPixel32(0, 179).g, 240);
}

TEST_F(PhotoStoreTest, PruningKeepsTheNewestFiftyWithTheirTwins) {
    struct Case {
        int stored;
        bool twins;
        int removed;
    };
    for (const Case& c : {Case{49, true, 0}, Case{50, true, 1}, Case{60, true, 11}, Case{50, false, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.stored << " stored, twins " << c.twins);
        fs::remove_all(root + "Normal");
        fs::remove_all(root + "Small");
        ASSERT_TRUE(PhotoStore::EnsureFolders());
        const std::vector<std::string> earlier = Stored(c.stored, c.twins);

        const std::string name = PhotoStore::SavePhoto(Capture(40, 30));
        const std::vector<PhotoSaveResult> results = PhotoStore::Flush();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0].saved);
        EXPECT_EQ(results[0].pruned, c.removed);

        const std::vector<std::string> listed = PhotoStore::ListSmallNewestFirst();
        ASSERT_EQ(listed.size(), size_t(std::min(c.stored + 1, 50)));
        EXPECT_EQ(listed.front(), name);
        EXPECT_EQ(listed.back(), earlier[size_t(c.removed)]); // the oldest that is kept
        EXPECT_FALSE(fs::exists(PhotoStore::FullSizeTwinOf(earlier[0])) && c.removed > 0);
        const size_t fullSize = Names(PhotoStore::kFullSizeFolder).size();
        EXPECT_EQ(fullSize, c.twins ? listed.size() : 1u);
        EXPECT_EQ(Counter(), c.stored + 1);
    }
}

TEST_F(PhotoStoreTest, DeletingAPhotoRemovesBothFilesAndSkipsAMissingTwin) {
    const std::vector<std::string> names = Stored(3);
    EXPECT_TRUE(PhotoStore::DeletePhoto(names[1]));
    fs::remove(PhotoStore::FullSizeTwinOf(names[2]));
    EXPECT_TRUE(PhotoStore::DeletePhoto(names[2]));
    EXPECT_FALSE(PhotoStore::DeletePhoto("../prefs.sqlite"));
    EXPECT_EQ(Names(PhotoStore::kSmallFolder), std::vector<std::string>{names[0]});
    EXPECT_EQ(Names(PhotoStore::kFullSizeFolder), std::vector<std::string>{names[0]});
}

/// Runs `save` while every file the process writes is capped at a few kilobytes: a full disk, for real.
template <typename Save> void WithFullDisk(Save save) {
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    save();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}

TEST_F(PhotoStoreTest, AFolderThatCannotBeWrittenKeepsEveryEarlierPhotoAndTheCounter) {
    const std::vector<std::string> earlier = Stored(50);
    std::vector<PhotoSaveResult> results;

    // A full disk: the full-size file does not fit.
    WithFullDisk([&] {
        PhotoStore::SavePhoto(Capture());
        results = PhotoStore::Flush();
    });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].saved);
    EXPECT_EQ(Counter(), 50);

    // A read-only small folder: the full-size file was written, then taken back.
    {
        ReadOnlyFolder locked(root + "Small");
        if (!locked.Ok()) GTEST_SKIP() << "this file system cannot make a folder read-only for root";
        PhotoStore::SavePhoto(Capture(40, 30));
        results = PhotoStore::Flush();
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].saved);
    EXPECT_EQ(Counter(), 50);

    std::vector<std::string> newestFirst(earlier.rbegin(), earlier.rend());
    EXPECT_EQ(PhotoStore::ListSmallNewestFirst(), newestFirst);
    EXPECT_EQ(Names(PhotoStore::kFullSizeFolder), earlier);
    EXPECT_GE(LogCount(), 2u);

    // The next photo that can be written takes the next number.
    const std::string name = PhotoStore::SavePhoto(Capture(40, 30));
    EXPECT_EQ(PhotoStore::CounterOf(name), 51);
    EXPECT_TRUE(PhotoStore::Flush().at(0).saved);
}

} // namespace
} // namespace game::testing
