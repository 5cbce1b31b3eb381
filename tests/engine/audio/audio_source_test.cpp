/*
 * Compares what AudioSource reports about itself with what SDL_mixer reports about its channels. A
 * source has one main clip, whose channel it exposes through channel(), and any number of
 * one-shots, which leave channel() at -1 but still count towards isPlaying(). The fixture supplies
 * a short and a medium clip, and the tests wait in real time for sounds to end. Master volume and
 * global mute live in AudioSystem and act on every source, so the volume table restores them after
 * each case. The last test uses no fixture and runs with no device open.
 */
#include <SDL_mixer.h>

#include <cstdlib>

#include "tests/engine/audio/audio_fixture.h"

namespace eng::testing {
namespace {

/// Mixing channels the mixer itself reports as playing.
int MixerPlaying() {
    // Asks the mixer directly instead of AudioSystem, so a test can notice when the two disagree
    // about which channels are busy.
    int n = 0;
    for (int c = 0; c < AudioSystem::channelCount(); ++c)
        n += Mix_Playing(c) ? 1 : 0;
    return n;
}

class SourceTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // Lengths are in seconds. The time checks use 0.2 as their bound, which lies between the
        // two.
        shortClip = Clip(0.1, "short");
        clip = Clip(0.3, "medium");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use both clips
        // without checking for null.
        ASSERT_TRUE(shortClip && clip);
    }
    std::shared_ptr<AudioClip> shortClip;
    std::shared_ptr<AudioClip> clip;
};

TEST_F(SourceTest, PlayRunsToTheEndOfTheClip) {
    auto* source = NewSource();
    source->SetClip(clip);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    ASSERT_GE(source->channel(), 0);
    EXPECT_EQ(Mix_Playing(source->channel()), 1);
    // Taken after Play, so the measured time can fall slightly short of the clip's 0.3 s. The
    // bound of 0.2 leaves room for that and for the mixer working in whole buffers.
    double start = Now();
    EXPECT_TRUE(WaitUntil([&] { return !source->isPlaying(); }));
    EXPECT_GT(Now() - start, 0.2); // it played, not dropped
    // The channel is given up when the clip ends by itself, not just on Stop.
    EXPECT_EQ(source->channel(), -1);
    EXPECT_EQ(MixerPlaying(), 0);
}

TEST_F(SourceTest, PlayRestartsAPlayingClip) {
    auto* source = NewSource();
    source->SetClip(clip);
    source->Play();
    // Leaves about 0.1 s of the 0.3 s clip, so an ending more than 0.2 s after the second Play
    // proves that it began again.
    Wait(0.2);
    double restart = Now();
    source->Play();
    EXPECT_TRUE(WaitUntil([&] { return !source->isPlaying(); }));
    // Without the restart it would end about 0.1 s after it.
    EXPECT_GT(Now() - restart, 0.2);
}

TEST_F(SourceTest, StopEndsTheMainClip) {
    auto* source = NewSource();
    source->SetClip(clip);
    // A loop cannot run out by itself, so the silence checked below must come from Stop.
    source->SetLoop(true);
    source->Play();
    // Saved before Stop, because channel() no longer names the mixer channel afterwards.
    int channel = source->channel();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Mix_Playing(channel), 0);
    source->Stop(); // stopping a stopped source is harmless
    source->Play(); // and it plays again
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SourceTest, LoopPlaysPastTheClipLengthUntilStop) {
    auto* source = NewSource();
    source->SetClip(shortClip);
    source->SetLoop(true);
    source->Play();
    // More than three lengths of the 0.1 s clip, so a clip played just once would be long
    // finished.
    Wait(0.35);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SourceTest, OneShotKeepsTheSourcePlayingUntilItEnds) {
    auto* source = NewSource();
    double start = Now();
    source->PlayOneShot(clip);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->channel(), -1); // not the main clip
    EXPECT_TRUE(WaitUntil([&] { return !source->isPlaying(); }));
    EXPECT_GT(Now() - start, 0.2); // true for the length of the 0.3 s clip, false after it
    EXPECT_EQ(AudioSystem::playingChannelCount(), 0);
}

TEST_F(SourceTest, OneShotsOverlapAndOutliveStopAndPlay) {
    auto* source = NewSource();
    source->SetClip(shortClip);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    // One looping main clip plus two one-shots of the same clip: one-shots neither replace each
    // other nor the main clip.
    EXPECT_EQ(AudioSystem::playingChannelCount(), 3);
    EXPECT_EQ(MixerPlaying(), 3);

    source->Play(); // restarts the main clip only
    source->Stop();
    EXPECT_EQ(source->channel(), -1);
    // The loop is gone and the two one-shots remain, which is also why isPlaying() stays true
    // while channel() is -1.
    EXPECT_EQ(MixerPlaying(), 2);
    EXPECT_TRUE(source->isPlaying());
    // This wait can succeed only because the loop was stopped. What is left are one-shots, which
    // end by themselves.
    EXPECT_TRUE(WaitUntil([&] { return !source->isPlaying(); }));
    EXPECT_EQ(MixerPlaying(), 0);
}

TEST_F(SourceTest, OneShotKeepsItsClipAliveWhilePlaying) {
    auto* source = NewSource();
    // The clip is a temporary, so the test's own reference is gone when this statement ends, long
    // before the sound does.
    source->PlayOneShot(Clip(0.1)); // the only owner is the channel
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(WaitUntil([&] { return !source->isPlaying(); }));
}

TEST_F(SourceTest, VolumeAndMuteReachTheMixer) {
    struct Case {
        const char* what;
        float volume;
        bool mute;
        bool globalMute;
        float master;
        float oneShotScale;
        int mainVolume; // Mix_Volume, of MIX_MAX_VOLUME = 128
        int oneShotVolume;
    };
    // The expected value is source volume times master times 128, with the one-shot's scale as a
    // further factor. Half of half master gives 0.5 * 0.5 * 128 = 32. With a one-shot scale of 0.5
    // the main clip stays at 64 and the one-shot drops to 32. Factors above 1 end at 128, and
    // either mute gives 0.
    const Case cases[] = {
        {"full", 1, false, false, 1, 1, 128, 128},
        {"half", 0.5f, false, false, 1, 1, 64, 64},
        {"half of half master", 0.5f, false, false, 0.5f, 1, 32, 32},
        {"one-shot scale", 0.5f, false, false, 1, 0.5f, 64, 32},
        {"clamped", 1.5f, false, false, 1, 4, 128, 128},
        {"source muted", 1, true, false, 1, 1, 0, 0},
        {"all muted", 1, false, true, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* source = NewSource();
        source->SetClip(clip);
        // Looping keeps the main clip on its channel however long the checks take.
        source->SetLoop(true);
        source->Play();
        source->PlayOneShot(clip, c.oneShotScale);
        int main = source->channel();
        int oneShot = -1;
        // A one-shot's channel is not exposed by the source, so it is found as the playing channel
        // that is not the main one. This works because just two sounds are playing.
        for (int ch = 0; ch < AudioSystem::channelCount(); ++ch)
            if (Mix_Playing(ch) && ch != main) oneShot = ch;
        ASSERT_GE(main, 0);
        ASSERT_GE(oneShot, 0);
        // Changed while playing: applies at once.
        source->SetVolume(c.volume);
        source->SetMute(c.mute);
        AudioSystem::SetMuted(c.globalMute);
        AudioSystem::SetMasterVolume(c.master);
        // A volume of -1 makes Mix_Volume return the current value without changing it.
        EXPECT_EQ(Mix_Volume(main, -1), c.mainVolume);
        EXPECT_EQ(Mix_Volume(oneShot, -1), c.oneShotVolume);
        EXPECT_TRUE(source->isPlaying()); // silent, still playing
        // Must silence both sounds at once: a one-shot left over from this case could be mistaken
        // for the next case's in the channel search.
        DestroyImmediate(source->gameObject());
        AudioSystem::SetMuted(false);
        AudioSystem::SetMasterVolume(1);
        EXPECT_EQ(MixerPlaying(), 0);
    }
}

TEST_F(SourceTest, NewSoundsStartAtTheCurrentVolume) {
    auto* source = NewSource();
    source->SetVolume(0.25f);
    AudioSystem::SetMasterVolume(0.5f);
    source->PlayOneShot(clip);
    int channel = -1;
    for (int ch = 0; ch < AudioSystem::channelCount(); ++ch)
        if (Mix_Playing(ch)) channel = ch;
    ASSERT_GE(channel, 0);
    // 0.25 * 0.5 * 128 = 16, set before the sound started and not by a later volume change.
    EXPECT_EQ(Mix_Volume(channel, -1), 16);
    source->SetMute(true);
    source->SetClip(clip);
    source->Play();
    EXPECT_EQ(Mix_Volume(source->channel(), -1), 0);
}

TEST_F(SourceTest, DisablingDeactivatingOrDestroyingStopsEverySound) {
    struct Case {
        const char* what;
        // The action that should silence the source. It runs while a loop and a one-shot are both
        // playing.
        std::function<void(AudioSource*)> end;
    };
    const Case cases[] = {
        {"disabled", [](AudioSource* s) { s->SetEnabled(false); }},
        {"object deactivated", [](AudioSource* s) { s->gameObject()->SetActive(false); }},
        {"destroyed", [](AudioSource* s) { Destroy(s); }},
        {"object destroyed", [](AudioSource* s) { Destroy(s->gameObject()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* source = NewSource();
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
        source->PlayOneShot(clip);
        ASSERT_EQ(MixerPlaying(), 2);
        c.end(source);
        PlayerLoop::Step(1.0 / 60); // destroys happen at the end of the frame
        EXPECT_EQ(MixerPlaying(), 0);
        EXPECT_EQ(AudioSystem::playingChannelCount(), 0);
        // Some cases leave the object alive, so the scene is emptied before the next source is
        // made.
        SceneManager::Reset();
    }
}

TEST_F(SourceTest, DisabledSourceDoesNotPlay) {
    auto* source = NewSource();
    source->SetClip(clip);
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(clip);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(MixerPlaying(), 0);
    // Each of the two refused calls logs one line, so playing on a disabled source does not fail
    // silently.
    EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(SourceTest, ChangingTheClipStopsTheOldOne) {
    auto* source = NewSource();
    source->SetClip(clip);
    source->Play();
    source->SetClip(clip); // the same clip keeps playing
    EXPECT_TRUE(source->isPlaying());
    source->SetClip(shortClip);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SourceTest, ThreeSourcesOnOneObjectAreIndependent) {
    GameObject* go = GameObject::Create("SoundController");
    auto* effects = go->AddComponent<AudioSource>();
    auto* music = go->AddComponent<AudioSource>();
    auto* minigame = go->AddComponent<AudioSource>();
    for (auto* s : {music, minigame}) {
        s->SetClip(shortClip);
        s->SetLoop(true);
        s->Play();
    }
    // This source has no clip of its own: a one-shot does not need SetClip first.
    effects->PlayOneShot(clip);
    EXPECT_EQ(MixerPlaying(), 3);

    effects->SetMute(true);
    // Mute belongs to one source, not to the object the three share.
    EXPECT_EQ(Mix_Volume(music->channel(), -1), MIX_MAX_VOLUME);
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(minigame->isPlaying());
    EXPECT_TRUE(effects->isPlaying());
    EXPECT_TRUE(WaitUntil([&] { return !effects->isPlaying(); }));
    EXPECT_TRUE(minigame->isPlaying()); // a loop, past the effect's end
    music->Play();
    EXPECT_NE(music->channel(), minigame->channel());
}

TEST_F(SourceTest, ChannelsGrowWhenAllAreBusy) {
    AudioSystem::Close();
    AudioOptions options;
    options.mixChannels = 2;
    ASSERT_TRUE(AudioSystem::Open(options));
    // Made after the reopening, unlike the fixture's clips, which date from before Close.
    auto beep = Clip(0.3);
    auto* source = NewSource();
    for (int i = 0; i < 5; ++i)
        source->PlayOneShot(beep);
    // Five sounds on two initial channels force growth. The check is a lower bound because the
    // mixer may add more channels than it needs.
    EXPECT_GE(AudioSystem::channelCount(), 5);
    EXPECT_EQ(AudioSystem::playingChannelCount(), 5);
    EXPECT_EQ(MixerPlaying(), 5);
}

TEST_F(SourceTest, CloseWhilePlayingLeavesSourcesUsable) {
    auto* source = NewSource();
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(clip);
    AudioSystem::Close();
    EXPECT_FALSE(source->isPlaying());
    // With the system closed these calls are accepted and have no audible effect. The source must
    // come through them able to play again.
    source->Play();
    source->SetVolume(0.5f);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_TRUE(AudioSystem::Open());
    auto fresh = Clip(0.1);
    source->SetClip(fresh);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST(SourceWithoutDevice, EverythingIsANoOp) {
    // A device left open by an earlier test would make the checks below meaningless, so this is a
    // hard precondition.
    ASSERT_FALSE(AudioSystem::isOpen());
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    // A driver that does not exist: Open fails with one line.
    const char* was = SDL_getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from SDL_getenv may not survive the setenv below.
    std::string previous = was ? was : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(AudioSystem::Open());
    if (was)
        setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(lines.size(), 1u);

    SceneManager::Reset();
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetVolume(0.5f);
    source->SetMute(true);
    source->Play();
    // Neither the null clip nor the closed device may add a log line here; the count at the end
    // checks this.
    source->PlayOneShot(nullptr);
    AudioSystem::SetMuted(true);
    AudioSystem::SetMasterVolume(0.3f);
    PlayerLoop::Step(1.0 / 60);
    EXPECT_FALSE(source->isPlaying());
    source->Stop();
    AudioSystem::Close();
    // Mute and master volume are static state that was changed without a device, so they are put
    // back for later tests.
    AudioSystem::SetMuted(false);
    AudioSystem::SetMasterVolume(1);
    SceneManager::Reset();
    // The sink refers to the local lines, so it has to be removed before the test returns.
    Log::SetSink(nullptr);
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace
} // namespace eng::testing
