/*
 * Turns WAV or OGG data into sounds the mixer can play, either at once or at the first play. The
 * immediate loaders end in Decode, which fills a clip through DecodeInto; the deferred factories
 * only store bytes or a path, and chunk() or music() later opens that source through OpenEncoded.
 * The mode picks which of the two does the work; the other returns nullptr. A failed attempt is
 * remembered in decodeFailed_, so it is neither repeated nor logged again.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace eng {
namespace {
int BytesPerSample(Uint16 format) {
    return SDL_AUDIO_BITSIZE(format) / 8;
}

// Takes the part after the last slash of either kind and cuts its last extension:
// content/sounds/chalk.ogg gives chalk, a.b.ogg gives a.b. A leading dot starts no extension, so
// .ogg stays whole.
std::string StemOf(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}
} // namespace

void AudioClip::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void AudioClip::MusicFree::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);
}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    if (!AudioSystem::EnsureOpen()) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        Log::Warning("audio: cannot open %s: %s", path.c_str(), SDL_GetError());
        return nullptr;
    }
    Sint64 size = SDL_RWsize(rw);
    // SDL reports an unknown size as a negative number, so the sign is tested before the cast to
    // unsigned.
    if (size < 0 || uint64_t(size) > kMaxFileBytes) {
        Log::Warning("audio: %s is not a readable file of at most %zu bytes", path.c_str(), kMaxFileBytes);
        SDL_RWclose(rw);
        return nullptr;
    }
    return Decode(rw, StemOf(path), path);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::span<const std::byte> data, std::string name) {
    if (!AudioSystem::EnsureOpen()) return nullptr;
    if (data.empty() || data.size() > kMaxFileBytes || data.size() > size_t(INT32_MAX)) {
        Log::Warning("audio: clip %s has %zu bytes (1 to %zu allowed)", name.c_str(), data.size(), kMaxFileBytes);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
    if (!rw) {
        Log::Warning("audio: clip %s: %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    // Copied before the move: Decode takes this text by reference, and name may already be emptied
    // when it is read.
    std::string what = name;
    return Decode(rw, std::move(name), what);
}

std::shared_ptr<AudioClip> AudioClip::FromEncoded(std::vector<std::byte> data, std::string name, AudioClipMode mode) {
    // available() is enough here, as nothing is decoded yet; EnsureOpen would open a deferred
    // device at once.
    if (!AudioSystem::available()) return nullptr;
    if (data.empty() || data.size() > kMaxFileBytes || data.size() > size_t(INT32_MAX)) {
        Log::Warning("audio: clip %s has %zu bytes (1 to %zu allowed)", name.c_str(), data.size(), kMaxFileBytes);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->encoded_ = std::move(data);
    clip->mode_ = mode;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path, AudioClipMode mode) {
    if (!AudioSystem::available()) return nullptr;
    if (!Files::Exists(path)) {
        Log::Warning("audio: no file %s", path.c_str());
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = StemOf(path);
    clip->path_ = path;
    clip->mode_ = mode;
    return clip;
}

SDL_RWops* AudioClip::OpenEncoded() {
    // An empty path_ means the sound is held in encoded_; the reader points into those bytes
    // without copying them, so they must stay unchanged while it is in use.
    if (path_.empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(encoded_.data(), int(encoded_.size()));
        if (!rw) Log::Warning("audio: clip %s: %s", name_.c_str(), SDL_GetError());
        return rw;
    }
    SDL_RWops* rw = SDL_RWFromFile(path_.c_str(), "rb");
    if (!rw) {
        Log::Warning("audio: cannot open %s: %s", path_.c_str(), SDL_GetError());
        return nullptr;
    }
    const Sint64 size = SDL_RWsize(rw);
    if (size <= 0 || uint64_t(size) > kMaxFileBytes) {
        Log::Warning("audio: %s is not a readable file of 1 to %zu bytes", path_.c_str(), kMaxFileBytes);
        SDL_RWclose(rw);
        return nullptr;
    }
    return rw;
}

_Mix_Music* AudioClip::music() {
    // EnsureOpen comes last so that a cached stream, a decoded clip or a known failure does not
    // open the device. If it fails, decodeFailed_ stays false and a later call tries again.
    if (music_ || mode_ != AudioClipMode::Streamed || decodeFailed_ || !AudioSystem::EnsureOpen()) return music_.get();
    // The stream reads its source while it plays; bytes or file stay with the clip, which outlives its playing.
    SDL_RWops* rw = OpenEncoded();
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music) {
        if (rw) Log::Warning("audio: cannot stream %s: %s", name_.c_str(), Mix_GetError());
        decodeFailed_ = true;
        return nullptr;
    }
    music_.reset(music);
    length_ = float(std::max(0.0, Mix_MusicDuration(music)));
    return music_.get();
}

Mix_Chunk* AudioClip::chunk() {
    if (chunk_ || mode_ == AudioClipMode::Streamed || decodeFailed_ || (encoded_.empty() && path_.empty()))
        return chunk_.get();
    if (!AudioSystem::EnsureOpen()) return nullptr;
    SDL_RWops* rw = OpenEncoded();
    // A null reader skips DecodeInto, as OpenEncoded has logged the reason. Either failure sets
    // the flag, and later calls return at the first test.
    decodeFailed_ = !rw || !DecodeInto(rw, path_.empty() ? name_ : path_);
    if (!decodeFailed_) encoded_ = {}; // the samples replace the file
    return chunk_.get();
}

bool AudioClip::DecodeInto(SDL_RWops* rw, const std::string& what) {
    // Mix_LoadWAV_RW tells WAV, AIFF, VOC, OGG and FLAC apart by their magic bytes and converts the samples
    // to the device format; it closes `rw` in every case.
    Mix_Chunk* raw = Mix_LoadWAV_RW(rw, 1);
    if (!raw) {
        Log::Warning("audio: cannot decode %s: %s", what.c_str(), Mix_GetError());
        return false;
    }
    chunk_.reset(raw);
    // The decoded size is known only now, so the limit is checked on the result; the reset below
    // frees the samples and keeps decoded() false.
    if (raw->alen == 0 || raw->alen > kMaxDecodedBytes) {
        Log::Warning("audio: %s decodes to %u bytes (1 to %zu allowed)", what.c_str(), unsigned(raw->alen),
                     kMaxDecodedBytes);
        chunk_.reset();
        return false;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // Bytes divided by bytes per second: 352800 bytes at 44100 Hz, 2 channels and 2 bytes a sample
    // are 352800 / 176400 = 2 seconds. If the query fails, length_ keeps its value of 0.
    if (Mix_QuerySpec(&frequency, &format, &channels) && frequency > 0 && channels > 0)
        length_ = float(double(raw->alen) / (double(frequency) * channels * BytesPerSample(format)));
    return true;
}

std::shared_ptr<AudioClip> AudioClip::Decode(SDL_RWops* rw, std::string name, const std::string& what) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    if (!clip->DecodeInto(rw, what)) return nullptr;
    clip->name_ = std::move(name);
    return clip;
}

} // namespace eng
