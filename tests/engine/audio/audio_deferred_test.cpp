// Clips made from encoded bytes: an effect decodes at its first play and not before, a streamed clip plays
// through the music stream without ever being decoded whole, one stream at a time, with the sources'
// bookkeeping (isPlaying, Stop, volume, mute) as for any other clip; damaged files fail at their first play.
// A device opened on first sound opens only then.
#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/audio/audio_fixture.h"

namespace eng::testing {
namespace {

// Adds nothing to the fixture, so its tests start with the device open, an empty scene and the log
// captured in logLines. The device test at the end is a plain TEST because it needs the device
// still closed.
class DeferredClipTest : public AudioTest {};

TEST_F(DeferredClipTest, AnEffectDecodesAtItsFirstPlayOnly) {
    auto clip = AudioClip::FromEncoded(SineWav(0.2), "tick", AudioClipMode::Decoded);
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->decoded());
    EXPECT_FALSE(clip->streamed());
    auto* source = NewSource();
    source->PlayOneShot(clip);
    // No frame is stepped between the play and this check, so the decode has to happen inside
    // PlayOneShot itself, not in a later update.
    EXPECT_TRUE(clip->decoded());
    EXPECT_NEAR(clip->length(), 0.2, 0.01);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(WaitUntil([&] { return !source->isPlaying(); }));
}

TEST_F(DeferredClipTest, StreamedMusicPlaysLoopsAndStopsThroughTheStream) {
    auto tune = AudioClip::FromEncoded(SineWav(0.15, 22050), "tune", AudioClipMode::Streamed);
    ASSERT_TRUE(tune);
    EXPECT_TRUE(tune->streamed());
    auto* music = NewSource("Music");
    music->SetClip(tune);
    music->SetLoop(true);
    music->SetVolume(0.5f);
    music->Play();
    // A streamed clip gets this reserved channel value instead of a mixing channel; -1 means the
    // source holds none.
    EXPECT_EQ(music->channel(), AudioSystem::kMusicChannel);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_NEAR(tune->length(), 0.15, 0.01);
    // Passing -1 reads the music volume without changing it. Source volume 0.5 scales
    // MIX_MAX_VOLUME, 128, to 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    music->SetMute(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    Wait(0.4); // past its length: a loop keeps playing
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(tune->decoded()) << "a stream is never held decoded";
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    // The source is still muted from above. Mute only brings the volume to 0, so the stream must
    // still run to its end and free the channel.
    music->SetLoop(false);
    music->Play();
    EXPECT_TRUE(WaitUntil([&] { return !music->isPlaying(); })) << "without a loop it ends by itself";
    EXPECT_EQ(music->channel(), -1);
}

TEST_F(DeferredClipTest, ASecondStreamReplacesTheFirstAndEffectsStillMixOverIt) {
    // One second is long enough that the first tune cannot have run out by itself before the
    // second starts.
    auto first = AudioClip::FromEncoded(SineWav(1.0), "first", AudioClipMode::Streamed);
    auto second = AudioClip::FromEncoded(SineWav(1.0), "second", AudioClipMode::Streamed);
    ASSERT_TRUE(first && second);
    auto* music = NewSource("Music");
    auto* minigame = NewSource("MiniGame");
    music->SetClip(first);
    music->Play();
    minigame->SetClip(second);
    minigame->Play();
    // Asked before any frame is stepped: the first source has to notice at once that the stream
    // was taken from it.
    EXPECT_FALSE(music->isPlaying()) << "one stream at a time: the first source's tune ended";
    EXPECT_EQ(music->channel(), -1);
    EXPECT_TRUE(minigame->isPlaying());
    auto* effects = NewSource("Effects");
    effects->PlayOneShot(AudioClip::FromEncoded(SineWav(0.1), "click", AudioClipMode::Decoded));
    EXPECT_EQ(AudioSystem::playingChannelCount(), 2) << "the stream and one mixing channel";
    SceneManager::Reset(); // destroying the sources stops everything
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(AudioSystem::playingChannelCount(), 0);
}

TEST_F(DeferredClipTest, DamagedFilesFailAtTheirFirstPlayWithOneLogLine) {
    // Empty input is refused when the clip is made, with one log line, while the junk bytes below
    // still give a clip and fail only when played.
    EXPECT_EQ(AudioClip::FromEncoded({}, "empty", AudioClipMode::Decoded), nullptr);
    EXPECT_EQ(logLines.size(), 1u);
    Bytes junk(64, std::byte{0x5a});
    auto* source = NewSource();
    for (AudioClipMode mode : {AudioClipMode::Decoded, AudioClipMode::Streamed}) {
        // Each mode gets a fresh clip, so a failure already reported for one cannot silence the
        // other.
        auto clip = AudioClip::FromEncoded(junk, "junk", mode);
        ASSERT_TRUE(clip);
        const size_t before = logLines.size();
        source->SetClip(clip);
        source->Play();
        source->Play(); // the second play stays quiet
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(logLines.size(), before + 1);
    }
}

TEST_F(DeferredClipTest, FileClipsReadTheirFileOnlyWhenTheyPlay) {
    const std::string dir = std::string(TAILOR_BINARY_DIR) + "/tmp/audio_deferred_test/";
    std::filesystem::create_directories(dir);
    auto write = [&](const std::string& name, const Bytes& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is returned.
        std::ofstream(dir + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return dir + name;
    };
    auto effect = AudioClip::FromFile(write("chalk.wav", SineWav(0.1)), AudioClipMode::Decoded);
    auto tune = AudioClip::FromFile(write("tune.wav", SineWav(0.5)), AudioClipMode::Streamed);
    ASSERT_TRUE(effect && tune);
    EXPECT_EQ(effect->name(), "chalk");
    EXPECT_FALSE(effect->decoded());
    // Replaced before the first play: what plays is what the file holds then.
    write("chalk.wav", SineWav(0.3));
    auto* source = NewSource();
    source->PlayOneShot(effect);
    // The file held 0.1 s when the clip was made and 0.3 s at the play, so a tolerance of 0.01
    // tells the two apart.
    EXPECT_NEAR(effect->length(), 0.3, 0.01);
    source->SetClip(tune);
    source->Play();
    EXPECT_EQ(source->channel(), AudioSystem::kMusicChannel);
    EXPECT_EQ(AudioClip::FromFile(dir + "missing.wav", AudioClipMode::Decoded), nullptr);
    // The count covers the whole test, so it also shows that the two plays above logged nothing.
    EXPECT_EQ(logLines.size(), 1u) << "a missing file is told at once";
    // Destroying the source first stops the tune, which is still streaming, before its file is
    // deleted.
    SceneManager::Reset();
    std::filesystem::remove_all(dir);
}

TEST(DeferredDevice, OpensAtTheFirstSoundOnly) {
    SceneManager::Reset();
    ASSERT_TRUE(AudioSystem::OpenOnFirstSound());
    // available() is already true while isOpen() is false: it tells that sounds may be played, not
    // that a device is held.
    EXPECT_TRUE(AudioSystem::available());
    EXPECT_FALSE(AudioSystem::isOpen());
    auto clip = AudioClip::FromEncoded(SineWav(0.1), "tick", AudioClipMode::Decoded);
    ASSERT_TRUE(clip) << "clips are made without the device";
    EXPECT_FALSE(AudioSystem::isOpen());
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->PlayOneShot(clip);
    EXPECT_TRUE(AudioSystem::isOpen());
    EXPECT_TRUE(source->isPlaying());
    // The sources go before the device closes, the same order as in the fixture's TearDown.
    SceneManager::Reset();
    AudioSystem::Close();
    EXPECT_FALSE(AudioSystem::available());

    ASSERT_TRUE(AudioSystem::OpenOnFirstSound()); // and a run without a sound closes nothing
    AudioSystem::Close();
    EXPECT_FALSE(AudioSystem::available());
    EXPECT_FALSE(AudioSystem::isOpen());
}

} // namespace
} // namespace eng::testing
