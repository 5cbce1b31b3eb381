#pragma once
// Audio: sound effects and music through SDL_mixer. AudioSystem owns the output device and the mixing
// channels; AudioClip (audio_clip.h) is decoded sound data loaded from a WAV or OGG file or from memory;
// AudioSource (audio_source.h) is the component that plays clips on an object:
//
//     AudioSystem::Open();                                   // the Engine does this in Init
//     auto clip = AudioClip::Load("sounds/button.wav");      // nullptr (and a log line) if it cannot load
//     auto* music = go->AddComponent<AudioSource>();
//     music->SetClip(loopClip);
//     music->SetLoop(true);
//     music->Play();                                         // loops until Stop
//     effects->PlayOneShot(clip, 0.8f);                      // overlaps other one-shots
//     AudioSystem::SetMuted(true);                           // everything silent, still tracked
//
// Device: 44.1 kHz stereo, 16-bit, starting with 32 mixing channels; when every channel is busy the system
// allocates more (up to kMaxChannels, after which a new sound is dropped with one log line). A clip held
// decoded plays on a mixing channel; a streamed clip (music, AudioClipMode::Streamed) plays through the
// mixer's one music stream, which counts as the channel kMusicChannel: one streamed clip plays at a time, and
// starting another (from any source) stops the first, as if it had ended.
//
// The engine opens audio with OpenOnFirstSound: the device itself opens at the first sound the game makes
// (a clip decoded or started), not at start-up.
// Without a device (no sound card, or Open failed) the game runs silently: Open logs one line and returns
// false, clips do not load (nullptr, no further log lines) and every play, stop and volume call does
// nothing. Headless runs use SDL's dummy driver (SDL_AUDIODRIVER=dummy), which consumes sound in real time.
//
// Threads: SDL_mixer reports a finished channel on its audio thread. The report only bumps an atomic
// counter per channel; the main thread compares it with the number of sounds it started there (in the
// player loop's EarlyUpdate phase and whenever a source is asked whether it plays), so no engine or game
// code ever runs on the audio thread.
#include <memory>

namespace eng {

/// Settings of the output device.
struct AudioOptions {
    int frequency = 44100;
    /// Output channels (2 = stereo).
    int outputChannels = 2;
    /// Sample frames per device buffer (latency: 1024 frames = 23 ms at 44.1 kHz).
    int bufferFrames = 1024;
    /// Mixing channels allocated at the start (more are added when all are busy).
    int mixChannels = 32;
};

class AudioSource;
class AudioClip;

/// The output device and its mixing channels (one per process).
class AudioSystem {
public:
    /// Upper bound of mixing channels (sounds playing at once).
    static constexpr int kMaxChannels = 256;
    /// The channel number of the music stream (a source's channel() while it streams its main clip).
    static constexpr int kMusicChannel = kMaxChannels;

    /// Opens the device; false (with one log line) when there is none. Calling it again while open does
    /// nothing and returns true.
    static bool Open(const AudioOptions& options = {});
    /// Starts SDL's audio now but opens the device only when a sound first needs it (a clip decoded, a
    /// sound started), so a run that never plays a sound never opens (nor waits to close) a device. False
    /// (with one log line) when there is no audio at all. The engine opens audio this way.
    static bool OpenOnFirstSound(const AudioOptions& options = {});
    /// Opens a device OpenOnFirstSound deferred; true when the device is open.
    static bool EnsureOpen();
    /// Stops every sound and closes the device. Clips stay valid and play again after a new Open with the
    /// same options (their samples are in the device's format; with other options, load them again).
    static void Close();
    static bool isOpen();
    /// Open, or to be opened at the first sound: clips can be made and sounds started.
    static bool available();

    /// Global mute: every sound goes silent but keeps playing (sources still report isPlaying).
    static void SetMuted(bool muted);
    static bool muted();
    /// Master volume 0..1, multiplied into every channel.
    static void SetMasterVolume(float volume);
    static float masterVolume();

    /// Mixing channels currently allocated, and how many of them play a sound (the music stream included).
    static int channelCount();
    static int playingChannelCount();

    /// Collects finished channels (the player loop calls it once a frame while the device is open).
    static void Update();

private:
    friend class AudioSource;
    /// Starts `clip` on a free channel for `source`; returns the channel or -1.
    static int Start(AudioSource& source, const std::shared_ptr<AudioClip>& clip, bool oneShot, float scale, bool loop);
    /// Starts a streamed clip on the music stream (replacing the one playing); kMusicChannel or -1.
    static int StartStream(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float scale, bool loop);
    /// Mix_OpenAudio and the channels, SDL's audio already started; false (one log line) on failure.
    static bool OpenDevice(const AudioOptions& options);
    /// Stops one channel of `source` (or every one of its channels with channel -1).
    static void StopChannels(AudioSource& source, int channel);
    /// Applies the source's current volume and mute to every channel it plays on.
    static void ApplyVolume(AudioSource& source);
    /// Frees a channel whose sound has ended, updating its source's bookkeeping.
    static void Release(int channel);
};

} // namespace eng
