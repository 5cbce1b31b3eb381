#pragma once
// AudioClip: a sound decoded into the output device's format, ready to play on any number of channels at
// once. Clips are shared (std::shared_ptr) and compared by identity: two loads of one file are two clips.
//
//     auto clip = AudioClip::Load("content/sounds/chalk.ogg");    // WAV or OGG, told apart by content
//     auto clip = AudioClip::LoadFromMemory(bytes, "chalk");     // e.g. a file from a content bundle
//     if (clip) Log::Info("%s: %.2f s", clip->name().c_str(), clip->length());
//
// A damaged, truncated or oversized file loads as nullptr with one log line. Loading needs the device
// (AudioSystem::Open): without one every load returns nullptr silently, as the game then plays nothing.
// A clip that is playing stays alive until its channels finish, even when the last owner lets it go.
#include <cstddef>
#include <memory>
#include <span>
#include <string>

struct Mix_Chunk;
struct SDL_RWops;

namespace eng {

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

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    /// Length in seconds.
    float length() const { return length_; }

    /// The decoded samples (for the audio system).
    Mix_Chunk* chunk() const { return chunk_.get(); }

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    AudioClip() = default;
    /// Decodes from `rw` (closing it); `what` names the source in log lines.
    static std::shared_ptr<AudioClip> Decode(SDL_RWops* rw, std::string name, const std::string& what);

    std::string name_;
    float length_ = 0;
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk_;
};

} // namespace eng
