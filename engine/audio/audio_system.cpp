#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/player_loop.h"

namespace eng {
namespace {
constexpr const char* kLoopSystem = "audio";

// Sounds finished per channel, counted on the audio thread (and on the main thread when a halt calls the
// callback there). Static storage: it outlives every device, so a late report never touches freed memory.
std::array<std::atomic<uint32_t>, AudioSystem::kMaxChannels> gFinished{};

void OnChannelFinished(int channel) {
    if (channel >= 0 && channel < AudioSystem::kMaxChannels)
        gFinished[size_t(channel)].fetch_add(1, std::memory_order_release);
}

// Main-thread view of one mixing channel. Every sound started on a channel is reported finished exactly
// once (at its end, or when it is halted or replaced), and a clip is never freed while it plays (the
// channel holds it), so the channel is busy exactly while fewer sounds have finished than were started.
struct Channel {
    AudioSource* owner = nullptr; // a source releases its channels when disabled or destroyed
    std::shared_ptr<AudioClip> clip;
    uint32_t started = 0;
    bool oneShot = false;
    float scale = 1;
};

struct State {
    bool open = false;
    /// OpenOnFirstSound was called: the device opens with these options when a sound first needs it.
    bool deferred = false;
    AudioOptions deferredOptions;
    bool muted = false;
    float master = 1;
    bool warnedFull = false;
    std::vector<Channel> channels;
    /// The streamed clip playing through the mixer's music stream (AudioSystem::kMusicChannel).
    Channel music;
};
State& S() {
    static State state;
    return state;
}

/// Gives a slot to the sound `source` just started on it.
void Claim(Channel& ch, AudioSource& source, const std::shared_ptr<AudioClip>& clip, bool oneShot, float scale) {
    ch.owner = &source;
    ch.clip = clip;
    ch.oneShot = oneShot;
    ch.scale = scale;
}

/// A mixing channel, or the music stream for kMusicChannel.
Channel& Slot(int c) {
    return c == AudioSystem::kMusicChannel ? S().music : S().channels[size_t(c)];
}

bool Finished(int c) {
    // The stream is asked directly: it plays one clip at a time and only the main thread starts or halts it.
    if (c == AudioSystem::kMusicChannel) return Mix_PlayingMusic() == 0;
    return gFinished[size_t(c)].load(std::memory_order_acquire) == S().channels[size_t(c)].started;
}

/// Sets the volume of a channel or of the music stream.
void SetSlotVolume(int c, int volume) {
    if (c == AudioSystem::kMusicChannel)
        Mix_VolumeMusic(volume);
    else
        Mix_Volume(c, volume);
}

/// The slots in use: every mixing channel, then the music stream.
template <typename F> void ForEachSlot(F&& f) {
    for (size_t c = 0; c < S().channels.size(); ++c)
        f(int(c));
    f(AudioSystem::kMusicChannel);
}

int MixVolume(const AudioSource& source, float scale) {
    const State& s = S();
    if (s.muted || source.mute()) return 0;
    float v = std::clamp(s.master * source.volume() * scale, 0.0f, 1.0f);
    return int(std::lround(v * MIX_MAX_VOLUME));
}

/// Adds channels fresh from the mixer (idle, counters in step) up to `count`.
void GrowTo(int count) {
    auto& s = S();
    int have = int(s.channels.size());
    if (count <= have) return;
    count = Mix_AllocateChannels(count);
    s.channels.resize(size_t(std::max(count, have)));
    for (size_t c = size_t(have); c < s.channels.size(); ++c)
        s.channels[c].started = gFinished[c].load(std::memory_order_acquire);
}

int FreeChannel() {
    auto& s = S();
    for (size_t c = 0; c < s.channels.size(); ++c)
        if (!s.channels[c].owner) return int(c);
    int have = int(s.channels.size());
    if (have >= AudioSystem::kMaxChannels) {
        if (!s.warnedFull) Log::Warning("audio: all %d channels are busy; new sounds are dropped", have);
        s.warnedFull = true;
        return -1;
    }
    GrowTo(std::min(have * 2, int(AudioSystem::kMaxChannels)));
    return int(s.channels.size()) > have ? have : -1;
}
} // namespace

bool AudioSystem::Open(const AudioOptions& options) {
    auto& s = S();
    if (s.open) return true;
    if (s.deferred) return EnsureOpen();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("audio: no audio device (%s); the game runs without sound", SDL_GetError());
        return false;
    }
    return OpenDevice(options);
}

bool AudioSystem::OpenOnFirstSound(const AudioOptions& options) {
    auto& s = S();
    if (s.open || s.deferred) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("audio: no audio device (%s); the game runs without sound", SDL_GetError());
        return false;
    }
    s.deferred = true;
    s.deferredOptions = options;
    return true;
}

bool AudioSystem::EnsureOpen() {
    auto& s = S();
    if (s.open) return true;
    if (!s.deferred) return false;
    s.deferred = false;
    return OpenDevice(s.deferredOptions);
}

bool AudioSystem::available() {
    return S().open || S().deferred;
}

bool AudioSystem::OpenDevice(const AudioOptions& options) {
    auto& s = S();
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, options.outputChannels, options.bufferFrames) != 0) {
        Log::Warning("audio: cannot open the audio device (%s); the game runs without sound", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Info("audio: no OGG decoder (%s)", Mix_GetError());
    s.open = true;
    s.warnedFull = false;
    s.channels.clear();
    GrowTo(std::clamp(options.mixChannels, 1, int(kMaxChannels)));
    Mix_ChannelFinished(OnChannelFinished);
    PlayerLoop::AddSystem(LoopPhase::EarlyUpdate, kLoopSystem, [] { Update(); });
    return true;
}

void AudioSystem::Close() {
    auto& s = S();
    if (s.deferred) { // never needed: there is no device to close
        s.deferred = false;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (!s.open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    ForEachSlot([](int c) { Release(c); });
    s.channels.clear();
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    PlayerLoop::RemoveSystem(kLoopSystem);
    s.open = false;
}

bool AudioSystem::isOpen() {
    return S().open;
}

void AudioSystem::SetMuted(bool muted) {
    S().muted = muted;
    ForEachSlot([](int c) {
        if (const Channel& ch = Slot(c); ch.owner) SetSlotVolume(c, MixVolume(*ch.owner, ch.scale));
    });
}
bool AudioSystem::muted() {
    return S().muted;
}

void AudioSystem::SetMasterVolume(float volume) {
    S().master = std::clamp(volume, 0.0f, 1.0f);
    SetMuted(S().muted); // reapplies every channel's volume
}
float AudioSystem::masterVolume() {
    return S().master;
}

int AudioSystem::channelCount() {
    return int(S().channels.size());
}

int AudioSystem::playingChannelCount() {
    Update();
    int playing = 0;
    ForEachSlot([&playing](int c) { playing += Slot(c).owner != nullptr; });
    return playing;
}

void AudioSystem::Update() {
    ForEachSlot([](int c) {
        if (Slot(c).owner && Finished(c)) Release(c);
    });
}

int AudioSystem::Start(AudioSource& source, const std::shared_ptr<AudioClip>& clip, bool oneShot, float scale,
                       bool loop) {
    if (!clip || !EnsureOpen()) return -1;
    auto& s = S();
    if (clip->streamed()) return StartStream(source, clip, scale, loop);
    if (!clip->chunk()) return -1;
    Update();
    int c = FreeChannel();
    if (c < 0) return -1;
    Channel& ch = s.channels[size_t(c)];
    // Set the volume first so the first buffer already plays at the right level.
    Mix_Volume(c, MixVolume(source, scale));
    if (Mix_PlayChannel(c, clip->chunk(), loop ? -1 : 0) != c) {
        Log::Warning("audio: cannot play %s: %s", clip->name().c_str(), Mix_GetError());
        return -1;
    }
    ++ch.started;
    Claim(ch, source, clip, oneShot, scale);
    ++source.activeChannels_;
    return c;
}

int AudioSystem::StartStream(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float scale, bool loop) {
    // One stream at a time: a new streamed clip replaces the one playing, whoever plays it.
    if (S().music.owner) {
        Mix_HaltMusic();
        Release(kMusicChannel);
    }
    Mix_Music* music = clip->music();
    if (!music) return -1; // the clip logged why
    Mix_VolumeMusic(MixVolume(source, scale));
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        Log::Warning("audio: cannot stream %s: %s", clip->name().c_str(), Mix_GetError());
        return -1;
    }
    Claim(S().music, source, clip, false, scale);
    ++source.activeChannels_;
    return kMusicChannel;
}

void AudioSystem::StopChannels(AudioSource& source, int channel) {
    ForEachSlot([&](int c) {
        if (Slot(c).owner != &source || (channel >= 0 && c != channel)) return;
        // After the halt the channel's finished count has caught up with its starts (the mixer reports the
        // halt, or reported the natural end before it), so the channel is free for the next sound.
        if (c == kMusicChannel)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(c);
        Release(c);
    });
}

void AudioSystem::Release(int channel) {
    Channel& ch = Slot(channel);
    if (AudioSource* source = ch.owner) {
        source->activeChannels_ = std::max(0, source->activeChannels_ - 1);
        if (source->mainChannel_ == channel) source->mainChannel_ = -1;
    }
    ch.owner = nullptr;
    ch.clip.reset();
    ch.oneShot = false;
    ch.scale = 1;
}

void AudioSystem::ApplyVolume(AudioSource& source) {
    ForEachSlot([&source](int c) {
        if (Slot(c).owner == &source) SetSlotVolume(c, MixVolume(source, Slot(c).scale));
    });
}

} // namespace eng
