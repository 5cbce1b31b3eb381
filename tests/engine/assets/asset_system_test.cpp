#include "engine/assets/asset_system.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/base/routine.h"
#include "engine/base/time.h"
#include "engine/render/pixel_readback.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture_uploader.h"

#include "tests/engine/assets/content_fixture.h"
#include "tests/engine/assets/http_server.h"
#include <chrono>
#include <filesystem>
#include <thread>

namespace eng::testing {
namespace {

/// Local content only (the default file:// content URL): loads, sharing, reference counts.
class AssetSystemLocalTest : public AssetTest {
protected:
    // The base class prepares the folders and log first, and a GL context is needed because loaded
    // pictures become textures. "builtin" is a local bundle and "frames" a remote one. Leaving
    // contentUrl unset selects the default file URL.
    void SetUp() override {
        AssetTest::SetUp();
        ASSERT_TRUE(EnsureGl());
        content.AddBundle("builtin", false,
                          {{"Pattern_0.png", TestPng(8, 4, 1)},
                           {"catalogue.json", Text(R"({"items": [1, 2, 3]})")},
                           {"click.wav", Text("RIFF....WAVE")}});
        content.AddAsset("Pattern_0", "builtin", "Pattern_0.png");
        content.AddAsset("Catalogue", "builtin", "catalogue.json");
        content.AddAsset("Click", "builtin", "click.wav");
        content.AddBundle("frames", true, {{"Frame_3.png", TestPng(6, 6, 2)}});
        content.AddAsset("Frame_3", "frames", "Frame_3.png");
        content.WriteManifest();
        AssetSystemOptions options;
        options.contentRoot = content.root;
        ASSERT_TRUE(AssetSystem::Configure(options));
    }
};

TEST_F(AssetSystemLocalTest, OverlappingLoadsShareOneAssetOnALaterFrame) {
    auto first = AssetSystem::LoadAsync("Pattern_0");
    auto second = AssetSystem::LoadAsync("Pattern_0");
    EXPECT_FALSE(first->isDone());
    // Starting at -1 makes a callback that never ran fail the check for frame 1 or later. Equal
    // frame numbers then show that both loads were answered by the same piece of work.
    int doneAt[2] = {-1, -1};
    first->completed.Subscribe([&] { doneAt[0] = int(Time::frameCount); });
    second->completed.Subscribe([&] { doneAt[1] = int(Time::frameCount); });
    ASSERT_TRUE(FramesUntil([&] { return first->isDone() && second->isDone(); }));
    EXPECT_GE(doneAt[0], 1);
    EXPECT_EQ(doneAt[0], doneAt[1]);
    ASSERT_TRUE(first->sprite());
    EXPECT_EQ(first->asset(), second->asset());
    EXPECT_EQ(first->texture()->width(), 8);
    EXPECT_EQ(first->texture()->height(), 4);
    // The picture is 8 pixels wide, so 8 / 100 gives 0.08 units.
    EXPECT_EQ(first->sprite()->size().x, 0.08f); // 100 pixels per unit by default
    EXPECT_EQ(AssetSystem::ReferenceCount("Pattern_0"), 2);

    // A resident asset answers from memory, but still on a later frame.
    auto third = AssetSystem::LoadAsync("Pattern_0");
    EXPECT_FALSE(third->isDone());
    Frames(1);
    ASSERT_TRUE(third->isDone());
    EXPECT_EQ(third->asset(), first->asset());
    EXPECT_EQ(AssetSystem::ReferenceCount("Pattern_0"), 3);
}

TEST_F(AssetSystemLocalTest, ReleaseFreesTheAssetAtZero) {
    std::weak_ptr<Texture> texture;
    std::weak_ptr<const Asset> asset;
    {
        // Both operations go out of scope at the end of this block, so the weak pointers below
        // show what the system itself keeps alive. The reference count doesn't drop with them: it
        // counts loads, and each load needs its own Release.
        auto a = AssetSystem::LoadAsync("Pattern_0");
        auto b = AssetSystem::LoadAsync("Pattern_0");
        ASSERT_TRUE(FramesUntil([&] { return a->isDone() && b->isDone(); }));
        texture = a->texture();
        asset = a->asset();
    }
    AssetSystem::Release("Pattern_0");
    EXPECT_EQ(AssetSystem::ReferenceCount("Pattern_0"), 1);
    EXPECT_FALSE(texture.expired());
    AssetSystem::Release("Pattern_0");
    EXPECT_EQ(AssetSystem::ReferenceCount("Pattern_0"), 0);
    EXPECT_TRUE(texture.expired());
    EXPECT_TRUE(asset.expired());

    AssetSystem::Release("Pattern_0"); // one release too many: a log line, nothing else
    EXPECT_EQ(Logged("released more often than loaded"), 1u);
    auto again = AssetSystem::LoadAsync("Pattern_0"); // loads anew
    ASSERT_TRUE(FramesUntil([&] { return again->isDone(); }));
    EXPECT_TRUE(again->sprite());
    EXPECT_EQ(AssetSystem::ReferenceCount("Pattern_0"), 1);
}

// Each kind of entry fills its own accessor, so the sound has bytes but no sprite. An unknown
// address still completes, so a waiting caller isn't stuck; it fails with one log line and leaves
// no reference to release.
TEST_F(AssetSystemLocalTest, DataEntriesAndUnknownAddresses) {
    auto json = AssetSystem::LoadAsync("Catalogue");
    auto bytes = AssetSystem::LoadAsync("Click");
    auto unknown = AssetSystem::LoadAsync("Pattern_99");
    ASSERT_TRUE(FramesUntil([&] { return json->isDone() && bytes->isDone() && unknown->isDone(); }));
    ASSERT_TRUE(json->json());
    EXPECT_EQ((*json->json())["items"].size(), 3u);
    ASSERT_TRUE(bytes->bytes());
    EXPECT_EQ(std::string(bytes->bytes()->begin(), bytes->bytes()->end()), "RIFF....WAVE");
    EXPECT_FALSE(bytes->sprite());
    EXPECT_FALSE(unknown->succeeded());
    EXPECT_EQ(Logged("Pattern_99"), 1u);
    EXPECT_EQ(AssetSystem::ReferenceCount("Pattern_99"), 0);
}

// The default content URL is the content root's remote/ folder as a file:// URL: remote bundles work
// offline out of the box, go through the cache like downloads, and count as reachable.
TEST_F(AssetSystemLocalTest, DefaultFileUrlServesRemoteBundles) {
    EXPECT_TRUE(Reachability::IsInternetAvailable());
    auto local = AssetSystem::GetDownloadSize("Pattern_0");
    auto remote = AssetSystem::GetDownloadSize("Frame_3");
    // Zero also stands for "not known yet", so the number means something only once isDone is
    // true.
    EXPECT_EQ(remote->bytesToDownload(), 0u); // not ready yet
    ASSERT_TRUE(FramesUntil([&] { return local->isDone() && remote->isDone(); }));
    EXPECT_EQ(local->bytesToDownload(), 0u);
    EXPECT_EQ(remote->bytesToDownload(), content.manifest["bundles"]["frames"]["size"].get<uint64_t>());

    auto frame = AssetSystem::LoadAsync("Frame_3");
    ASSERT_TRUE(FramesUntil([&] { return frame->isDone(); }));
    ASSERT_TRUE(frame->sprite()) << AllLogged();
    EXPECT_TRUE(Files::Exists(CacheFile("frames")));
    // Asking again after the load shows that the cached copy now counts: the size falls from the
    // whole bundle to zero.
    auto after = AssetSystem::GetDownloadSize("Frame_3");
    ASSERT_TRUE(FramesUntil([&] { return after->isDone(); }));
    EXPECT_EQ(after->bytesToDownload(), 0u);
}

// Every operation completes, also when the system goes away before it could finish.
TEST_F(AssetSystemLocalTest, ShutdownCompletesWhatIsPending) {
    // No frame is pumped between these calls and Shutdown, so both operations are still pending
    // when the system goes away.
    auto load = AssetSystem::LoadAsync("Pattern_0");
    auto size = AssetSystem::GetDownloadSize("Frame_3");
    AssetSystem::Shutdown();
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->succeeded());
    EXPECT_TRUE(size->isDone());
    EXPECT_EQ(size->bytesToDownload(), 0u);
    // With no system left there is no later frame to wait for, so the operation comes back already
    // done and failed.
    auto late = AssetSystem::LoadAsync("Pattern_0");
    EXPECT_TRUE(late->isDone());
    EXPECT_FALSE(late->succeeded());
}

TEST_F(AssetSystemLocalTest, RoutinesAwaitLoads) {
    std::shared_ptr<Sprite> got;
    bool finished = false;
    // The lambda is kept in a named variable because a coroutine made from a lambda reaches its
    // captures through the lambda object. Passing a temporary would leave the routine with
    // dangling captures after its first suspension.
    auto routine = [&]() -> Routine {
        auto op = co_await AssetSystem::LoadAsync("Pattern_0");
        got = op->sprite();
        finished = true;
    };
    RoutineRunner::Main().Start(nullptr, routine());
    ASSERT_TRUE(FramesUntil([&] { return finished; }));
    EXPECT_TRUE(got);
}

/// `png` with the width and height of its header replaced (and the header's CRC made right again): a file
/// that claims a size its data does not have, as a hostile bundle would.
std::vector<uint8_t> WithDeclaredSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = uint8_t(v >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    uint32_t crc = 0xffffffffu; // over the chunk type and data: bytes 12..28
    for (size_t i = 12; i < 29; ++i) {
        crc ^= png[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    put(29, ~crc);
    return png;
}

// A picture's declared size is checked against its address's limit from the PNG header, before anything is
// decoded: a bomb (a tiny file declaring 8192 x 8192) is refused at once, and the limit follows the kind.
TEST_F(AssetTest, PicturesOverTheirLimitAreRefusedFromTheHeaderBeforeDecoding) {
    ASSERT_TRUE(EnsureGl());
    AssetSystem::SetPictureSizeLimit("Backdrop", {2048, 2048});
    const std::vector<uint8_t> bomb = WithDeclaredSize(TestPng(1, 1, 0), 8192, 8192);
    content.AddBundle("items", false,
                      {{"bomb.png", bomb}, {"wide.png", TestPng(2100, 2, 1)}, {"wider.png", TestPng(4097, 1, 2)}});
    struct Case {
        const char* address;
        const char* entry;
        bool loads;
    };
    const Case cases[] = {
        {"Pattern_1", "bomb.png", false},  {"Backdrop_1", "bomb.png", false}, {"Pattern_2", "wide.png", true},
        {"Backdrop_2", "wide.png", false}, {"Pattern_3", "wider.png", false},
    };
    for (const Case& c : cases)
        content.AddAsset(c.address, "items", c.entry);
    content.WriteManifest();
    AssetSystemOptions options;
    options.contentRoot = content.root;
    ASSERT_TRUE(AssetSystem::Configure(options));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const std::string refusal = std::string("asset ") + c.address + ": bundle items refused";
        auto op = AssetSystem::LoadAsync(c.address);
        ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }));
        EXPECT_EQ(op->succeeded(), c.loads) << AllLogged();
        // The reason is the header's size (libpng's check while reading IHDR), not the data after it.
        EXPECT_EQ(Logged(refusal), c.loads ? 0u : 1u) << AllLogged();
        EXPECT_EQ(Logged(refusal + ": " + c.entry + " is not a picture it may hold (Invalid IHDR data"),
                  c.loads ? 0u : 1u);
    }
    EXPECT_EQ(AssetSystem::PictureSizeLimitOf("Backdrop_7").maxWidth, 2048);
    EXPECT_EQ(AssetSystem::PictureSizeLimitOf("Backdropx_7").maxWidth, 4096);
    AssetSystem::SetPictureSizeLimit("Backdrop", {});
}

/// Remote content over a real HTTP server on 127.0.0.1.
// In real time a large picture goes up a strip of rows at a time on the main thread, or whole from the
// uploader's thread; either way its texture holds exactly the decoded pixels.
TEST_F(AssetTest, LargePicturesReachTheGpuIntactByEitherPath) {
    ASSERT_TRUE(EnsureGl());
    const std::vector<uint8_t> png = TestPng(300, 300, 3); // more rows than one strip
    content.AddBundle("big", false, {{"Big.png", png}});
    content.AddAsset("Big", "big", "Big.png");
    content.WriteManifest();
    Image expected;
    ASSERT_TRUE(DecodePng(png, expected));
    for (bool thread : {false, true}) {
        SCOPED_TRACE(thread ? "the uploader's thread" : "strips on the main thread");
        AssetSystemOptions options;
        options.contentRoot = content.root;
        if (thread) {
            options.uploader = TextureUploader::Create(*TestWindow());
            ASSERT_TRUE(options.uploader);
        }
        ASSERT_TRUE(AssetSystem::Configure(options));
        auto op = Load("Big");
        ASSERT_TRUE(op->texture());
        Image pixels;
        ASSERT_TRUE(ReadTexturePixels(*op->texture(), pixels));
        EXPECT_EQ(pixels.bytes(), expected.bytes());

        // Shut down with loads still on their way: nothing is left waiting and nothing leaks.
        AssetSystem::Release("Big");
        auto again = AssetSystem::LoadAsync("Big");
        AssetSystem::Shutdown();
        EXPECT_TRUE(again->isDone());
    }
}

TEST_F(AssetSystemLocalTest, LockstepLoadsCompleteAtTheFramesTheLoadDecides) {
    // A large remote bundle (about 200 KiB of noise) and the small local one, on a fixed step.
    std::vector<uint8_t> noise(200 * 1024);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = uint8_t((i * 2654435761u) >> 13);
    content.AddBundle("big", true, {{"Big.bin", noise}, {"Other.bin", Text("other")}});
    content.AddAsset("Big", "big", "Big.bin");
    content.AddAsset("Other", "big", "Other.bin");
    content.WriteManifest();
    AssetSystemOptions options;
    options.contentRoot = content.root;
    options.lockstep = true;
    ASSERT_TRUE(AssetSystem::Configure(options));

    struct Case {
        const char* address;
        uint64_t frames;
    } cases[] = {
        {"Pattern_0", AssetSystem::kLockstepLoadFrames},
        {"Big", AssetSystem::LockstepFrames(uint64_t(std::filesystem::file_size(content.root + "remote/big.tbun")))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const uint64_t start = Time::frameCount;
        auto load = AssetSystem::LoadAsync(c.address);
        auto size = AssetSystem::GetDownloadSize(c.address);
        uint64_t doneAt = 0;
        load->completed.Subscribe([&] { doneAt = Time::frameCount; });
        // However early the worker is done, the load completes at its own frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(FramesUntil([&] { return load->isDone(); }));
        EXPECT_EQ(doneAt - start, c.frames);
        EXPECT_TRUE(load->succeeded());
        // The size was answered from what the frames know (the download under way), not from the cache
        // folder the worker may have written already.
        ASSERT_TRUE(size->isDone());
        EXPECT_EQ(size->bytesToDownload() > 0, c.frames > AssetSystem::kLockstepLoadFrames);
    }
    // Once a load has completed from it, the bundle is on the device: no download, the short wait.
    auto other = AssetSystem::GetDownloadSize("Other");
    ASSERT_TRUE(FramesUntil([&] { return other->isDone(); }));
    EXPECT_EQ(other->bytesToDownload(), 0u);
    EXPECT_EQ(AssetSystem::PendingOperations(), 0u);
}

class AssetSystemHttpTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        ASSERT_TRUE(EnsureGl());
        content.AddBundle("builtin", false, {{"Pattern_0.png", TestPng(4, 4, 0)}});
        content.AddAsset("Pattern_0", "builtin", "Pattern_0.png");
        goodFrames =
            content.AddBundle("frames", true, {{"Frame_3.png", TestPng(6, 6, 3)}, {"Frame_4.png", TestPng(5, 5, 4)}});
        content.AddAsset("Frame_3", "frames", "Frame_3.png");
        content.AddAsset("Frame_4", "frames", "Frame_4.png");
        content.AddBundle("stickers", true, {{"Sticker_1.png", TestPng(3, 3, 5)}});
        content.AddAsset("Sticker_1", "stickers", "Sticker_1.png");
        content.WriteManifest();
        ASSERT_TRUE(server.Start(content.root + "remote", folder + "server.log"));
    }
    void Configure(bool offline = false) {
        AssetSystemOptions options;
        options.contentRoot = content.root;
        options.contentUrl = server.url();
        options.offline = offline;
        ASSERT_TRUE(AssetSystem::Configure(options));
    }
    HttpServer server;
    std::vector<uint8_t> goodFrames;
};

TEST_F(AssetSystemHttpTest, DownloadsIntoTheCacheThenWorksWithoutTheServer) {
    Configure();
    auto size = AssetSystem::GetDownloadSize("Frame_3");
    ASSERT_TRUE(FramesUntil([&] { return size->isDone(); }));
    // The size is that of the whole bundle, both pictures included, because a bundle is downloaded
    // as one file.
    EXPECT_EQ(size->bytesToDownload(), goodFrames.size());

    // Two addresses of one bundle: one download between them.
    auto frame3 = AssetSystem::LoadAsync("Frame_3");
    auto frame4 = AssetSystem::LoadAsync("Frame_4");
    ASSERT_TRUE(FramesUntil([&] { return frame3->isDone() && frame4->isDone(); }));
    ASSERT_TRUE(frame3->sprite()) << AllLogged();
    ASSERT_TRUE(frame4->sprite());
    EXPECT_EQ(frame4->texture()->width(), 5);
    EXPECT_EQ(Files::ReadAllBytes(CacheFile("frames")), goodFrames);
    size_t gets = 0;
    // Stepping on by one after each match keeps find from returning the same request again.
    for (size_t at = 0; (at = server.Log().find("GET /frames.tbun", at)) != std::string::npos; ++at)
        ++gets;
    EXPECT_EQ(gets, 1u);
    EXPECT_TRUE(Reachability::IsInternetAvailable());
    size = AssetSystem::GetDownloadSize("Frame_3");
    ASSERT_TRUE(FramesUntil([&] { return size->isDone(); }));
    EXPECT_EQ(size->bytesToDownload(), 0u);

    // Without the server: the cached bundle still loads; an uncached one completes with nothing.
    server.Stop();
    // References and operations are dropped before the restart, so the sprite loaded next must
    // come from the cache file and not from a copy still in memory.
    AssetSystem::Release("Frame_3");
    AssetSystem::Release("Frame_4");
    frame3.reset();
    frame4.reset();
    Configure(); // a new run: nothing kept in memory
    EXPECT_TRUE(Load("Frame_3")->sprite()) << AllLogged();
    auto sticker = Load("Sticker_1");
    EXPECT_FALSE(sticker->succeeded());
    EXPECT_FALSE(Files::Exists(CacheFile("stickers")));
    EXPECT_GE(Logged("stickers"), 1u);
    EXPECT_FALSE(Reachability::IsInternetAvailable());
    EXPECT_TRUE(Load("Pattern_0")->sprite()); // local content is unaffected
}

// Nothing is cached beforehand, so the remote load has to fail, while local content still loads.
// Looking for HEAD as well as GET shows that no reachability probe was sent either.
TEST_F(AssetSystemHttpTest, OfflineFlagMakesNoRequest) {
    Configure(/*offline=*/true);
    EXPECT_FALSE(Reachability::IsInternetAvailable());
    EXPECT_FALSE(Load("Frame_3")->succeeded());
    EXPECT_TRUE(Load("Pattern_0")->sprite());
    EXPECT_FALSE(Files::Exists(CacheFile("frames")));
    EXPECT_EQ(server.Log().find("GET"), std::string::npos);
    EXPECT_EQ(server.Log().find("HEAD"), std::string::npos);
}

// A remote bundle that is not what the manifest says is never used and never cached: the server holds a
// damaged file in place of the listed one.
TEST_F(AssetSystemHttpTest, BadDownloadsLeaveNothingInTheCache) {
    // Writing a bundle with such an entry name succeeds, so the refusal tested at the end comes
    // from the reading side.
    std::vector<uint8_t> evil = Bundle::Write({{"../Frame_3.png", TestPng(2, 2, 9)}});
    struct Case {
        const char* what;
        std::vector<uint8_t> served; // empty: the file is missing on the server (404)
        const char* expectInLog;
    };
    std::vector<uint8_t> flipped = goodFrames;
    // One flipped bit leaves the length unchanged, so only the hash can tell this file from the
    // good one. The next two copies have the wrong length: 7 bytes short and 100 bytes over.
    flipped[flipped.size() / 2] ^= 0x40;
    std::vector<uint8_t> truncated(goodFrames.begin(), goodFrames.end() - 7);
    std::vector<uint8_t> longer = goodFrames;
    longer.insert(longer.end(), 100, 0);
    const Case cases[] = {
        {"hash mismatch", flipped, "SHA-256"},
        {"truncated file", truncated, "bytes, the manifest says"},
        {"longer file", longer, "larger than"},
        {"missing on the server", {}, "HTTP status 404"},
    };
    for (const auto& c : cases) {
        // The file of the previous case is removed first; otherwise the last case, which writes
        // nothing, would be served the old file instead of a 404.
        std::filesystem::remove(content.root + "remote/frames.tbun");
        if (!c.served.empty()) content.WriteFile("remote/frames.tbun", c.served);
        Configure();
        // The log keeps growing over the cases, so the check is for one more matching line than
        // before, not for a total.
        const size_t before = Logged(c.expectInLog);
        EXPECT_FALSE(Load("Frame_3")->succeeded()) << c.what;
        EXPECT_EQ(Logged(c.expectInLog), before + 1) << c.what << "\n" << AllLogged();
        EXPECT_FALSE(Files::Exists(CacheFile("frames"))) << c.what;
        // Looking at the whole folder also catches a partial download left under another name.
        EXPECT_TRUE(Files::ListFolder(DataFolder::Path() + "cache").empty()) << c.what;
    }

    // A bundle whose size and hash match the manifest but whose entry leaves its folder is refused too.
    content.WriteFile("remote/frames.tbun", evil);
    // Size and hash now describe the bad bundle, so it passes those two checks and is stopped by
    // its entry name. The manifest must be rewritten before Configure for the new values to count.
    content.manifest["bundles"]["frames"]["size"] = evil.size();
    content.manifest["bundles"]["frames"]["sha256"] = Sha256::HexOf(evil);
    content.WriteManifest();
    Configure();
    EXPECT_FALSE(Load("Frame_3")->succeeded());
    EXPECT_EQ(Logged("leaves the bundle's folder"), 1u);
    EXPECT_FALSE(Files::Exists(CacheFile("frames")));
}

TEST_F(AssetSystemHttpTest, DamagedCacheFileIsFetchedAgain) {
    // The damaged copy has the right length and is in place before the system starts, so the
    // cached file must be checked against its hash before use. The expected course is one
    // rejection in the log, a fresh download, and the good bytes back in the cache.
    std::vector<uint8_t> damaged = goodFrames;
    damaged[20] ^= 1;
    content.WriteFile("../data/cache/frames.tbun", damaged);
    Configure();
    EXPECT_TRUE(Load("Frame_3")->sprite()) << AllLogged();
    EXPECT_EQ(Logged("(cached) rejected"), 1u);
    EXPECT_EQ(Files::ReadAllBytes(CacheFile("frames")), goodFrames);
}

// An http(s) server is reachable while it answered recently; a stale answer is probed again.
TEST_F(AssetSystemHttpTest, ReachabilityFollowsTheServer) {
    // Set before Configure, so that even the first answer goes stale after 0.05 seconds. With a
    // long freshness the server's last good answer would still count after Stop, and the second
    // wait could run out of frames.
    Reachability::SetFreshSeconds(0.05);
    Configure(); // probes the server at once
    ASSERT_TRUE(FramesUntil([] { return Reachability::IsInternetAvailable(); }));
    server.Stop();
    ASSERT_TRUE(FramesUntil([] { return !Reachability::IsInternetAvailable(); }));
    Reachability::SetOffline(true);
    EXPECT_FALSE(Reachability::IsInternetAvailable());
}

/// A server that fails each bundle's first download on purpose (tests/engine/assets/failing_server.py):
/// frames stall after their headers, stickers get the connection closed without an answer, badges get no
/// answer at all.
class FailingServerTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        ASSERT_TRUE(EnsureGl());
        content.AddBundle("frames", true, {{"Frame_3.png", TestPng(6, 6, 3)}});
        content.AddAsset("Frame_3", "frames", "Frame_3.png");
        content.AddBundle("stickers", true, {{"Sticker_1.png", TestPng(3, 3, 5)}});
        content.AddAsset("Sticker_1", "stickers", "Sticker_1.png");
        content.AddBundle("badges", true, {{"Badge_1.png", TestPng(3, 3, 7)}});
        content.AddAsset("Badge_1", "badges", "Badge_1.png");
        content.AddBundle("cards", true, {{"Card_1.png", TestPng(3, 3, 6)}});
        content.AddAsset("Card_1", "cards", "Card_1.png");
        content.WriteManifest();
        ASSERT_TRUE(server.StartFailing(content.root + "remote", "stall,close,silent", folder + "server.log"));
        AssetSystemOptions options;
        options.contentRoot = content.root;
        options.contentUrl = server.url();
        options.downloadStallSeconds = 1;
        ASSERT_TRUE(AssetSystem::Configure(options));
    }
    HttpServer server;
};

// A stalled download or a connection closed without an answer is the server's failure, not a missing
// network: the game still counts as online, the log says which it was, and the next try downloads. Only a
// server that cannot be reached at all counts as no network.
TEST_F(FailingServerTest, AFailedServerIsRetriedOnTheNextTryAndOnlyNoConnectionIsOffline) {
    struct Case {
        const char* address;
        const char* logged;
        const char* served;
    };
    for (const Case c : {Case{"Frame_3", "the transfer stalled", "stall /frames.tbun"},
                         Case{"Sticker_1", "closed the connection without an answer", "close /stickers.tbun"},
                         Case{"Badge_1", "the transfer stalled", "silent /badges.tbun"}}) {
        SCOPED_TRACE(c.address);
        const size_t loggedBefore = Logged(c.logged);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Load(c.address)->succeeded());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "the stall limit holds";
        EXPECT_NE(server.Log().find(c.served), std::string::npos) << server.Log();
        EXPECT_EQ(Logged(c.logged), loggedBefore + 1) << AllLogged();
        EXPECT_TRUE(Reachability::IsInternetAvailable());
        EXPECT_TRUE(Load(c.address)->sprite()) << AllLogged();
    }
    EXPECT_EQ(Logged("(network)"), 0u);

    server.Stop();
    EXPECT_FALSE(Load("Card_1")->succeeded());
    EXPECT_EQ(Logged("no connection to the server (network)"), 1u) << AllLogged();
    EXPECT_FALSE(Reachability::IsInternetAvailable());
}

} // namespace
} // namespace eng::testing
