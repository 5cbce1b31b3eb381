/*
 * Keeps one object's sound settings and leaves the playing to AudioSystem, which holds a raw
 * pointer to the source on each channel it uses. AudioSystem updates mainChannel_ and
 * activeChannels_ when it releases a channel, so the queries let it collect ended sounds before
 * they report one as playing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace eng {

AudioSource::~AudioSource() {
    // The channels point back to this source, so all of them (-1) are released before it goes
    // away.
    AudioSystem::StopChannels(*this, -1);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem::ApplyVolume(*this);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    AudioSystem::ApplyVolume(*this);
}

bool AudioSource::CanPlay(const char* what) const {
    if (!AudioSystem::available()) return false;
    if (!isActiveAndEnabled()) {
        Log::Warning("audio: %s on the inactive or disabled source of %s", what,
                     gameObject() ? gameObject()->name.c_str() : "(no object)");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    // Comes before Start, which overwrites mainChannel_: a sound still running there would be out
    // of reach of Stop.
    Stop();
    if (!clip_) return;
    mainChannel_ = AudioSystem::Start(*this, clip_, false, 1, loop_);
}

void AudioSource::Stop() {
    // The test matters: passing -1 on would stop every channel of the source, one-shots included.
    if (mainChannel_ >= 0) AudioSystem::StopChannels(*this, mainChannel_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !CanPlay("PlayOneShot")) return;
    // A scale above 1 is kept, as MixVolume clamps the product: volume 0.5 times 1.5 gives 0.75 at
    // full master volume.
    AudioSystem::Start(*this, clip, true, std::max(volumeScale, 0.0f), false);
}

bool AudioSource::isPlaying() const {
    if (activeChannels_ == 0) return false;
    AudioSystem::Update();
    return activeChannels_ > 0;
}

int AudioSource::channel() const {
    if (mainChannel_ < 0) return -1;
    AudioSystem::Update();
    return mainChannel_;
}

void AudioSource::OnDisable() {
    AudioSystem::StopChannels(*this, -1);
}

} // namespace eng
