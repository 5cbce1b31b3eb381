// Clips made from encoded bytes: an effect decodes at its first play and not before, a streamed clip plays
// through the music stream without ever being decoded whole, one stream at a time, with the sources'
// bookkeeping (isPlaying, Stop, volume, mute) as for any other clip; damaged files fail as before.
#include <SDL_mixer.h>

#include "tests/engine/audio/audio_fixture.h"

namespace eng::testing {
namespace {

class DeferredClipTest : public AudioTest {};

TEST_F(DeferredClipTest, AnEffectDecodesAtItsFirstPlayOnly) {
    auto clip = AudioClip::FromEncoded(SineWav(0.2), "tick", AudioClipMode::Decoded);
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->decoded());
    EXPECT_FALSE(clip->streamed());
    auto* source = NewSource();
    source->PlayOneShot(clip);
    EXPECT_TRUE(clip->decoded());
    EXPECT_NEAR(clip->length(), 0.2, 0.01);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(WaitUntil([&] { return !source->isPlaying(); }));
}

TEST_F(DeferredClipTest, StreamedMusicPlaysLoopsAndStopsThroughTheStream) {
    auto tune = AudioClip::FromEncoded(SineWav(0.15, 22050), "tune", AudioClipMode::Streamed);
    ASSERT_TRUE(tune);
    EXPECT_TRUE(tune->streamed());
    EXPECT_NEAR(tune->length(), 0.15, 0.01);
    auto* music = NewSource("Music");
    music->SetClip(tune);
    music->SetLoop(true);
    music->SetVolume(0.5f);
    music->Play();
    EXPECT_EQ(music->channel(), AudioSystem::kMusicChannel);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    music->SetMute(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    Wait(0.4); // past its length: a loop keeps playing
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(tune->decoded()) << "a stream is never held decoded";
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    music->SetLoop(false);
    music->Play();
    EXPECT_TRUE(WaitUntil([&] { return !music->isPlaying(); })) << "without a loop it ends by itself";
    EXPECT_EQ(music->channel(), -1);
}

TEST_F(DeferredClipTest, ASecondStreamReplacesTheFirstAndEffectsStillMixOverIt) {
    auto first = AudioClip::FromEncoded(SineWav(1.0), "first", AudioClipMode::Streamed);
    auto second = AudioClip::FromEncoded(SineWav(1.0), "second", AudioClipMode::Streamed);
    ASSERT_TRUE(first && second);
    auto* music = NewSource("Music");
    auto* minigame = NewSource("MiniGame");
    music->SetClip(first);
    music->Play();
    minigame->SetClip(second);
    minigame->Play();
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

TEST_F(DeferredClipTest, DamagedFilesFailWithOneLogLine) {
    Bytes junk(64, std::byte{0x5a});
    EXPECT_EQ(AudioClip::FromEncoded(junk, "junk", AudioClipMode::Streamed), nullptr);
    EXPECT_EQ(logLines.size(), 1u);
    EXPECT_EQ(AudioClip::FromEncoded({}, "empty", AudioClipMode::Decoded), nullptr);
    EXPECT_EQ(logLines.size(), 2u);
    // A deferred effect finds out at its first play: it logs once and plays nothing, then stays quiet.
    auto effect = AudioClip::FromEncoded(junk, "junk", AudioClipMode::Decoded);
    ASSERT_TRUE(effect);
    auto* source = NewSource();
    source->PlayOneShot(effect);
    source->PlayOneShot(effect);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(logLines.size(), 3u);
}

} // namespace
} // namespace eng::testing
