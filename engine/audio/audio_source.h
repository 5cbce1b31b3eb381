#pragma once
// AudioSource: plays audio clips for its object. It has one main clip, played with Play (restarting it,
// looping until Stop when `loop` is set) and stopped with Stop, and any number of one-shots started with
// PlayOneShot, each on its own mixing channel, overlapping each other and the main clip:
//
//     auto* effects = go->AddComponent<AudioSource>();
//     effects->SetClip(walkClip);
//     effects->SetLoop(true);
//     effects->Play();                          // the walking loop
//     effects->PlayOneShot(buttonClip, 0.5f);   // a click over it, at half the source's volume
//     effects->Stop();                          // ends the walking loop; the click plays to its end
//     effects->SetMute(true);                   // silences both at once, they keep playing
//
// Rules:
// - Play and Stop act on the main clip only: one-shots always play to their end unless the source is
//   disabled or destroyed (which stops all its sounds at once). One-shots never loop.
// - isPlaying is true while the main clip or any one-shot of this source plays (muted sounds included).
// - Volume (0..1) and mute apply at once to everything the source plays; a one-shot's volumeScale is
//   multiplied in. The loop flag is read when Play starts the clip.
// - Play and PlayOneShot on a source that is not active and enabled do nothing (with a warning), and so do
//   they without a clip or without an audio device.
// Several sources on one object are independent (the sound controller has effects, music and mini-game
// music side by side).
#include <memory>

#include "engine/scene/behaviour.h"

namespace eng {

class AudioClip;

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// Sets the main clip; a different clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// Starts the main clip from its beginning (restarting it if it plays).
    void Play();
    /// Stops the main clip (one-shots keep playing).
    void Stop();
    /// Plays `clip` once at volume() * volumeScale, on a channel of its own.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    /// The main clip or a one-shot of this source is playing.
    bool isPlaying() const;
    /// The mixing channel of the main clip, or -1 when it does not play (for diagnostics and tests).
    int channel() const;

protected:
    void OnDisable() override;

private:
    friend class AudioSystem;
    bool CanPlay(const char* what) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    // Kept by AudioSystem: the channel of the main clip and how many channels (main and one-shots) this
    // source plays on.
    int mainChannel_ = -1;
    int activeChannels_ = 0;
};

} // namespace eng
