/*
 * Decodes generated WAV and OGG sounds into clips and checks their names, lengths and failures.
 * The ClipTest cases run with the audio device opened by the fixture and expect one log line for
 * each failed load. The last test runs without the fixture because it needs the device closed,
 * where loads fail without logging.
 */
#include <cstdio>
#include <fstream>

#include "tests/engine/audio/audio_fixture.h"

namespace eng::testing {
namespace {

using ClipTest = AudioTest;

TEST_F(ClipTest, WavFormatsDecodeToTheirLength) {
    struct Case {
        double seconds;
        int rate;
        int channels;
        int bits;
    };
    const Case cases[] = {
        {0.2, 44100, 1, 16},
        {0.1, 44100, 2, 16},
        {0.25, 22050, 1, 8}, // resampled and widened to the device format
        {0.15, 48000, 2, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rate << " Hz, " << c.channels << " ch, " << c.bits << " bit");
        auto clip = AudioClip::LoadFromMemory(SineWav(c.seconds, c.rate, c.channels, c.bits), "beep");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), "beep");
        // Rounding to whole frames shifts the length slightly: 0.25 s at 22050 Hz is 5512.5
        // frames, written as 5513.
        EXPECT_NEAR(clip->length(), c.seconds, 0.005);
    }
}

TEST_F(ClipTest, LoadsFromAFileNamedAfterIt) {
    const std::string path = std::string(TAILOR_BINARY_DIR) + "/audio_test_chalk.wav";
    Bytes wav = SineWav(0.1);
    {
        // The inner scope closes the stream, so the file is complete before it is loaded.
        std::ofstream f(path, std::ios::binary);
        f.write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    }
    auto a = AudioClip::Load(path);
    auto b = AudioClip::Load(path);
    // Deleted before the first assertion, so a failure leaves no file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "audio_test_chalk");
    EXPECT_NEAR(a->length(), 0.1, 0.005);
    EXPECT_NE(a, b); // clips compare by identity

    EXPECT_FALSE(AudioClip::Load(path)); // gone now
    // One line in total means that the two good loads logged nothing.
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(ClipTest, OggDecodes) {
#ifdef TAILOR_HAVE_VORBISENC
    Bytes ogg = SineOgg(0.3);
    // SineOgg returns an empty buffer when the encoder can't be set up, so this separates that
    // from a decoding failure.
    ASSERT_GT(ogg.size(), 100u);
    auto clip = AudioClip::LoadFromMemory(ogg, "music");
    ASSERT_TRUE(clip) << (logLines.empty() ? "" : logLines[0]);
    EXPECT_NEAR(clip->length(), 0.3, 0.01);
#else
    GTEST_SKIP() << "built without libvorbisenc, no OGG to decode";
#endif
}

TEST_F(ClipTest, DamagedFilesLoadAsNullWithOneLogLine) {
    Bytes wav = SineWav(0.1);
    auto prefix = [&](size_t n) { return Bytes(wav.begin(), wav.begin() + std::ptrdiff_t(n)); };
    auto text = [](const std::string& s) {
        Bytes b;
        Put(b, s.data(), s.size());
        return b;
    };
    Bytes noChannels = wav;
    // Bytes 22 and 23 hold the channel count: they follow 12 bytes of RIFF header, 8 of chunk tag
    // and size, and 2 of format code.
    noChannels[22] = std::byte{0};
    noChannels[23] = std::byte{0};
    Bytes noise;
    for (int i = 0; i < 4000; ++i)
        noise.push_back(std::byte(uint8_t(i * 7919 >> 3)));
    Bytes fakeOgg = text("OggS");
    fakeOgg.insert(fakeOgg.end(), noise.begin(), noise.end());
    struct Case {
        const char* what;
        Bytes data;
    };
    const Case cases[] = {
        {"empty", {}},
        {"three bytes", prefix(3)},
        {"RIFF header only", prefix(12)},
        {"cut inside the format chunk", prefix(28)},
        {"zero channels", noChannels},
        {"noise", noise},
        {"Ogg magic, then noise", fakeOgg},
        {"text", text("this is not a sound file, honestly")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logLines.clear();
        EXPECT_FALSE(AudioClip::LoadFromMemory(c.data, c.what));
        EXPECT_EQ(logLines.size(), 1u);
    }
}

TEST(ClipWithoutDevice, LoadsNothingSilently) {
    // Checked before the sink is set, as an early return after that would leave the sink referring
    // to a destroyed local.
    ASSERT_FALSE(AudioSystem::isOpen());
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    EXPECT_FALSE(AudioClip::LoadFromMemory(SineWav(0.1), "beep"));
    EXPECT_FALSE(AudioClip::Load("/no/such/file.wav"));
    Log::SetSink(nullptr);
    EXPECT_TRUE(lines.empty());
}

} // namespace
} // namespace eng::testing
