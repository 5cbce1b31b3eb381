#pragma once
// AudioClip: a sound in the output device's format, ready to play on any number of channels at once. Clips
// are shared (std::shared_ptr) and compared by identity: two loads of one file are two clips.
//
//     auto clip = AudioClip::Load("content/sounds/chalk.ogg");    // WAV or OGG, told apart by content
//     auto clip = AudioClip::LoadFromMemory(bytes, "chalk");     // e.g. a file from a content bundle
//     auto tune = AudioClip::FromEncoded(std::move(bytes), "background_1", AudioClipMode::Streamed);
//     if (clip) Log::Info("%s: %.2f s", clip->name().c_str(), clip->length());
//
// Load and LoadFromMemory decode the whole sound at once. FromEncoded keeps the file's bytes and decodes
// nothing up front, so a game can hold its whole sound table without paying for it at start-up:
// - AudioClipMode::Decoded (effects): the samples are decoded at the clip's first play (a short effect takes
//   a millisecond or two) and kept from then on.
// - AudioClipMode::Streamed (music): the mixer decodes the file bit by bit while it plays, so a tune is never
//   held decoded. One streamed clip plays at a time (see audio_system.h); it cannot overlap itself.
// A damaged, truncated or oversized file loads as nullptr with one log line (a FromEncoded clip finds out
// at its first play instead: it logs once and plays nothing). Loading needs the device
// (AudioSystem::Open): without one every load returns nullptr silently, as the game then plays nothing.
// A clip that is playing stays alive until its channels finish, even when the last owner lets it go.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;
struct SDL_RWops;

namespace eng {

/// How a clip made from encoded bytes is played: decoded whole at its first play, or streamed.
enum class AudioClipMode { Decoded, Streamed };

class AudioClip {
public:
    /// Largest encoded file a clip is loaded from.
    static constexpr size_t kMaxFileBytes = size_t{32} << 20;
    /// Largest decoded sound (about six minutes of 44.1 kHz stereo).
    static constexpr size_t kMaxDecodedBytes = size_t{64} << 20;

    /// Loads a WAV or OGG file; the clip's name is the file name without folder and extension.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// Decodes a WAV or OGG file held in memory (the bytes are not kept).
    static std::shared_ptr<AudioClip> LoadFromMemory(std::span<const std::byte> data, std::string name);
    /// Keeps a WAV or OGG file's bytes and decodes them later (see the header comment); a file the mixer
    /// cannot read is found out at its first play (one log line; it plays nothing).
    static std::shared_ptr<AudioClip> FromEncoded(std::vector<std::byte> data, std::string name, AudioClipMode mode);
    /// The same from a file that is read only when needed: a Decoded clip reads and decodes it at its first
    /// play, a Streamed clip streams from the file itself (nothing of it held in memory). nullptr (one log
    /// line) when there is no such file; the clip's name is the file name without folder and extension.
    static std::shared_ptr<AudioClip> FromFile(const std::string& path, AudioClipMode mode);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    /// Length in seconds (0 for a FromEncoded clip until its first play).
    float length() const { return length_; }
    bool streamed() const { return mode_ == AudioClipMode::Streamed; }
    /// The samples are held decoded (always for Load and LoadFromMemory; after the first play for a
    /// deferred Decoded clip; never for a streamed one).
    bool decoded() const { return chunk_ != nullptr; }

    /// The decoded samples, decoding a deferred clip now (for the audio system); nullptr for a streamed
    /// clip or one that cannot be decoded.
    Mix_Chunk* chunk();
    /// The mixer's stream of a streamed clip, made at its first play (for the audio system); nullptr for
    /// a decoded clip or a file the mixer cannot read (logged once).
    _Mix_Music* music();

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(_Mix_Music* music) const;
    };
    AudioClip() = default;
    /// Decodes from `rw` (closing it); `what` names the source in log lines.
    static std::shared_ptr<AudioClip> Decode(SDL_RWops* rw, std::string name, const std::string& what);
    /// Decodes `rw` (closing it) into chunk_; false with one log line.
    bool DecodeInto(SDL_RWops* rw, const std::string& what);
    /// A reader over the clip's encoded sound (its bytes, or its file); nullptr with one log line.
    SDL_RWops* OpenEncoded();

    std::string name_;
    float length_ = 0;
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk_;
    std::unique_ptr<_Mix_Music, MusicFree> music_;
    /// The encoded file of a FromEncoded clip (a stream reads it while it plays).
    std::vector<std::byte> encoded_;
    /// The file of a FromFile clip.
    std::string path_;
    AudioClipMode mode_ = AudioClipMode::Decoded;
    bool decodeFailed_ = false;
};

} // namespace eng
