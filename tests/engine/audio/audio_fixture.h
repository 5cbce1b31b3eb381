#pragma once
// Test helpers for the audio module: sounds generated in memory (PCM WAV, and OGG through libvorbisenc when
// the build has it), and a fixture with the device open on SDL's dummy driver, which plays in real time.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/scene_manager.h"

#ifdef TAILOR_HAVE_VORBISENC
#include <vorbis/vorbisenc.h>
#endif

namespace eng::testing {

using Bytes = std::vector<std::byte>;

inline void Put(Bytes& out, const void* data, size_t n) {
    auto* p = static_cast<const std::byte*>(data);
    out.insert(out.end(), p, p + n);
}
inline void PutTag(Bytes& out, const char* tag) {
    Put(out, tag, 4);
}
inline void Put32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::byte((v >> (8 * i)) & 0xff));
}
inline void Put16(Bytes& out, uint16_t v) {
    for (int i = 0; i < 2; ++i)
        out.push_back(std::byte((v >> (8 * i)) & 0xff));
}

/// A PCM WAV file of a 440 Hz sine: `bits` 8 or 16, `channels` 1 or 2.
inline Bytes SineWav(double seconds, int rate = 44100, int channels = 1, int bits = 16) {
    const uint32_t frames = uint32_t(std::lround(seconds * rate));
    const uint32_t blockAlign = uint32_t(channels * bits / 8);
    const uint32_t dataBytes = frames * blockAlign;
    Bytes out;
    PutTag(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, uint16_t(channels));
    Put32(out, uint32_t(rate));
    Put32(out, uint32_t(rate) * blockAlign);
    Put16(out, uint16_t(blockAlign));
    Put16(out, uint16_t(bits));
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        double s = 0.3 * std::sin(2 * M_PI * 440.0 * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                out.push_back(std::byte(uint8_t(std::lround(128 + 127 * s))));
            } else {
                Put16(out, uint16_t(int16_t(std::lround(32767 * s))));
            }
        }
    }
    return out;
}

#ifdef TAILOR_HAVE_VORBISENC
/// An Ogg Vorbis file of a 440 Hz sine (mono), encoded with libvorbisenc.
inline Bytes SineOgg(double seconds, int rate = 44100) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    Bytes out;
    if (vorbis_encode_init_vbr(&vi, 1, rate, 0.3f) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_page og;
    ogg_packet op;
    auto writePages = [&](bool flush) {
        while (flush ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            Put(out, og.header, size_t(og.header_len));
            Put(out, og.body, size_t(og.body_len));
        }
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    writePages(true); // the audio data starts on a fresh page

    const int frames = int(std::lround(seconds * rate));
    const int block = 1024;
    for (int at = 0;; at += block) {
        const int n = std::min(block, frames - at);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i)
                buffer[0][i] = float(0.3 * std::sin(2 * M_PI * 440.0 * (at + i) / rate));
        }
        vorbis_analysis_wrote(&vd, std::max(n, 0)); // 0 marks the end of the stream
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                writePages(false);
            }
        }
        if (n <= 0) break;
    }
    writePages(true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}
#endif

inline std::shared_ptr<AudioClip> Clip(double seconds, const std::string& name = "tone") {
    return AudioClip::LoadFromMemory(SineWav(seconds), name);
}

/// The device open on the dummy driver, a clean scene world, and log lines captured.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Time::Reset();
        Log::SetSink([this](LogLevel, const std::string& line) { logLines.push_back(line); });
        const char* driver = SDL_getenv("SDL_AUDIODRIVER");
        ASSERT_TRUE(AudioSystem::Open()) << "SDL_AUDIODRIVER=" << (driver ? driver : "(unset)");
    }
    void TearDown() override {
        SceneManager::Reset();
        AudioSystem::Close();
        AudioSystem::SetMuted(false);
        AudioSystem::SetMasterVolume(1);
        Log::SetSink(nullptr);
    }

    /// An active object with one source.
    static AudioSource* NewSource(const std::string& name = "Speaker") {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }

    /// Steps frames (with real time passing, as the mixer plays in real time) until `done` or `seconds`.
    static bool WaitUntil(const std::function<bool()>& done, double seconds = 3) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            PlayerLoop::Step(1.0 / 60);
        }
        return true;
    }
    /// Steps frames for `seconds` of real time.
    static void Wait(double seconds) {
        WaitUntil([] { return false; }, seconds);
    }
    static double Now() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    std::vector<std::string> logLines;
};

} // namespace eng::testing
