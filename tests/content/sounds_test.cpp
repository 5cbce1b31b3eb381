// The game's sounds: the synthesiser's note reading and looping, and the generated clips in the build's
// content folder (builtin/Sounds): the sound table against the sounds the game plays, every clip a valid
// WAV of sensible length and level, seamless loops, and every clip loading through the audio module.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/core/synth.h"
#include "tests/content/content_fixture.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"

namespace {

namespace synth = content::synth;

// ---- the synthesiser --------------------------------------------------------------------------------------

TEST(Synth, ReadsNoteLines) {
    auto notes = synth::ParseNotes("C5 E5:0.5 G5 | - C4+E4+G4:2 A4@0.6", 1);
    ASSERT_EQ(notes.size(), 7u);
    struct Expect {
        double beat, beats, frequency;
        float velocity;
    };
    const Expect expected[] = {{1, 1, 523.25, 1},   {2, 0.5, 659.26, 1}, {2.5, 0.5, 783.99, 1}, {3.5, 2, 261.63, 1},
                               {3.5, 2, 329.63, 1}, {3.5, 2, 392.0, 1},  {5.5, 2, 440.0, 0.6f}};
    for (size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(notes[i].beat, expected[i].beat);
        EXPECT_DOUBLE_EQ(notes[i].beats, expected[i].beats);
        EXPECT_NEAR(notes[i].frequency, expected[i].frequency, 0.01);
        EXPECT_FLOAT_EQ(notes[i].velocity, expected[i].velocity);
    }
    EXPECT_NEAR(synth::NoteFrequency("Bb3"), 233.08, 0.01);
    EXPECT_NEAR(synth::NoteFrequency("F#2"), 92.50, 0.01);

    for (const char* bad : {"H4", "C", "C5x", "C5:0", "C5:-1", "C5:abc", "C5@1.5", "C5+", "+E5", "C5:1:2"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(synth::ParseNotes(bad), std::invalid_argument);
    }
    EXPECT_THROW(synth::ParsePattern("x.y.", 1), std::invalid_argument);
    auto hits = synth::ParsePattern("x.o. | ..x.", 0.5);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_DOUBLE_EQ(hits[1].beat, 1.0);
    EXPECT_FLOAT_EQ(hits[1].velocity, 0.5f);
    EXPECT_DOUBLE_EQ(hits[2].beat, 3.0);
}

/// How the loop point (last sample -> first) compares with the moments around it. A click is a kink that
/// stands out from its neighbourhood: the second difference across the joint (how far the first sample is
/// from where the last two were heading) against the ordinary kinks within `window` samples either side.
struct Seam {
    double kink = 0;  ///< at the joint
    double usual = 0; ///< 90th percentile around it (the joint left out)
    bool Clean() const { return kink <= 2 * usual + 2.0 / 32768; }
};
Seam MeasureSeam(const std::vector<float>& x, long window = 64) {
    Seam seam;
    const long n = long(x.size());
    if (n < 2 * window + 3) return seam;
    auto at = [&](long i) { return double(x[size_t((i % n + n) % n)]); };
    auto kink = [&](long i) { return std::abs(at(i + 1) - (2 * at(i) - at(i - 1))); }; // continuing i-1, i -> i+1
    seam.kink = kink(-1);
    std::vector<double> around;
    for (long i = -window; i <= window; ++i)
        if (i != -1) around.push_back(kink(i));
    std::sort(around.begin(), around.end());
    seam.usual = around[around.size() * 9 / 10];
    return seam;
}

TEST(Synth, LoopsFoldTailsAndEffectsBackToTheStart) {
    // One ringing note near the end of a one-bar loop: what rings past the end is heard at the start, and
    // nothing is lost.
    synth::Tune tune{120, 1, 4, {{synth::instruments::Marimba, synth::ParseNotes("- - - C5"), 1}}};
    synth::Samples loop = synth::RenderLoop(tune);
    synth::Samples once = synth::RenderOnce(tune);
    ASSERT_EQ(loop.size(), synth::Frames(2.0));
    ASSERT_GT(once.size(), loop.size());
    EXPECT_GT(std::abs(loop[100]), 1e-3f) << "the note's tail should wrap to the start";
    double energyLoop = 0, energyOnce = 0;
    for (float s : loop)
        energyLoop += double(s) * s;
    for (float s : once)
        energyOnce += double(s) * s;
    EXPECT_GT(energyLoop, 0.5 * energyOnce);

    // A reverb run round the loop keeps it seamless; run straight through once, its tail is missing at the
    // start and the joint clicks.
    synth::Samples wet = loop, cut = loop;
    synth::Reverb a(0.6f, 0.4f, 0.5f), b(0.6f, 0.4f, 0.5f);
    synth::ProcessLooped(wet, [&](float x) { return a.Process(x); });
    for (float& s : cut)
        s = b.Process(s);
    const Seam good = MeasureSeam(wet);
    const Seam bad = MeasureSeam(cut);
    EXPECT_TRUE(good.Clean()) << good.kink << " vs " << good.usual;
    EXPECT_FALSE(bad.Clean()) << bad.kink << " vs " << bad.usual;
}

TEST(Synth, EncodesMonoPcmWav) {
    const std::vector<uint8_t> wav = synth::EncodeWav({0.0f, 0.5f, -1.0f, 2.0f}, 22050);
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    auto s16 = [&](size_t at) { return int16_t(wav[at] | wav[at + 1] << 8); };
    EXPECT_EQ(s16(22), 1);  // channels
    EXPECT_EQ(s16(34), 16); // bits
    EXPECT_EQ(s16(44 + 2), 16384);
    EXPECT_EQ(s16(44 + 4), -32767);
    EXPECT_EQ(s16(44 + 6), 32767); // clamped, never wrapped round
}

// ---- the generated clips ----------------------------------------------------------------------------------

const std::string kSounds = content_tests::Builtin("Sounds/");

// Every sound the game plays by name, with its value in TypeSound.
struct TypeSound {
    const char* name;
    int value;
};
const TypeSound kTypeSounds[] = {
    {"background_1", 1},
    {"background_2", 2},
    {"button", 3},
    {"select_character", 4},
    {"takePicture", 5},
    {"stiker_and_item", 6},
    {"select_item_quan_ao", 7},
    {"spray", 8},
    {"iron", 9},
    {"countDown", 10},
    {"select_false", 11},
    {"select_true", 12},
    {"character_go", 13},
    {"gauge_move", 14},
    {"background_minigame_1", 15},
    {"background_minigame_2", 16},
    {"background_duaxe", 17},
    {"win", 18},
    {"lose", 19},
    {"hung_cuon_chi", 20},
    {"match_true", 21},
    {"match_false", 22},
    {"open_popup", 23},
    {"close_popup", 24},
    {"xe_dam", 25},
    {"chalk", 26},
    {"scissors", 27},
    {"sewing_machine", 28},
};
const std::set<std::string> kMusic = {"background_1", "background_2", "background_minigame_1", "background_minigame_2",
                                      "background_duaxe"};
// Played as long as a tool moves: seamless loops, so one clip after another sounds continuous.
const std::set<std::string> kContinuous = {"chalk", "scissors", "sewing_machine", "iron"};

std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes(size_t(in.tellg()));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) return std::nullopt;
    return bytes;
}

struct Wav {
    int sampleRate = 0;
    std::vector<float> samples;
    double Seconds() const { return double(samples.size()) / sampleRate; }
};

/// Reads a mono 16-bit PCM WAV, walking the RIFF chunks; an error message for anything else.
std::optional<Wav> ParseWav(const std::vector<uint8_t>& b, std::string& error) {
    auto u32 = [&](size_t at) {
        return uint32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24);
    };
    auto u16 = [&](size_t at) { return uint16_t(b[at] | b[at + 1] << 8); };
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    if (u32(4) != b.size() - 8) {
        error = "RIFF size does not match the file";
        return std::nullopt;
    }
    Wav wav;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        const size_t size = u32(at + 4);
        if (at + 8 + size > b.size()) {
            error = "chunk " + id + " runs past the end";
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16 || u16(at + 8) != 1 || u16(at + 10) != 1 || u16(at + 22) != 16 || u16(at + 20) != 2 ||
                u32(at + 16) != u32(at + 12) * 2) {
                error = "format is not mono 16-bit PCM";
                return std::nullopt;
            }
            wav.sampleRate = int(u32(at + 12));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || size % 2) {
                error = "data before the format, or an odd size";
                return std::nullopt;
            }
            wav.samples.resize(size / 2);
            for (size_t i = 0; i < size / 2; ++i)
                wav.samples[i] = float(int16_t(u16(at + 8 + 2 * i))) / 32768.0f;
            return wav;
        }
        at += 8 + size + (size & 1);
    }
    error = "no data chunk";
    return std::nullopt;
}

class GeneratedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        auto text = ReadBytes(kSounds + "sound_table.json");
        ASSERT_TRUE(text) << "no " << kSounds << "sound_table.json: build the `content` target first";
        table = nlohmann::json::parse(text->begin(), text->end());
    }

    /// Every clip the table names (the congratulation cheer included), by clip name.
    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        for (const auto& s : table["listSounds"])
            clips.push_back(s["clip"].get<std::string>());
        clips.push_back(table["congratSound"]["clip"].get<std::string>());
        for (auto& c : clips)
            c = c.substr(c.find('/') + 1);
        return clips;
    }

    /// The clip's file, parsed (read once for all the tests); empty after a failure.
    static const Wav& Load(const std::string& clip) {
        static std::map<std::string, Wav> loaded;
        if (auto it = loaded.find(clip); it != loaded.end()) return it->second;
        Wav& wav = loaded[clip];
        auto bytes = ReadBytes(kSounds + clip + ".wav");
        if (!bytes) {
            ADD_FAILURE() << "missing clip " << clip;
            return wav;
        }
        std::string error;
        if (auto parsed = ParseWav(*bytes, error)) {
            wav = std::move(*parsed);
        } else {
            ADD_FAILURE() << clip << ": " << error;
        }
        return wav;
    }

    nlohmann::json table;
};

TEST_F(GeneratedSounds, TableNamesEverySoundOnceWithItsClip) {
    EXPECT_EQ(table["formatVersion"], 1);
    const auto& list = table["listSounds"];
    ASSERT_TRUE(list.is_array());
    ASSERT_EQ(list.size(), std::size(kTypeSounds));
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& s = list[i];
        const TypeSound& expected = kTypeSounds[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(s["type"], expected.name);
        EXPECT_EQ(s["typeValue"], expected.value);
        EXPECT_EQ(s["clip"], std::string("Sounds/") + expected.name);
        const double volume = s["volumn"].get<double>();
        EXPECT_GT(volume, 0.0);
        EXPECT_LE(volume, 1.0);
        // Only music loops on its channel: the tool sounds are asked for again while the tool moves.
        EXPECT_EQ(s["loop"].get<bool>(), kMusic.count(expected.name) == 1);
        if (kMusic.count(expected.name)) {
            EXPECT_LE(volume, 0.7) << "music should sit under the effects";
        }
    }
    EXPECT_EQ(table["congratSound"]["clip"], "Sounds/congratulation");
}

TEST_F(GeneratedSounds, ClipsAreValidWavsOfSensibleLengthAndLevel) {
    const float fullScaleLimit = synth::DbToGain(-1);
    for (const std::string& clip : Clips()) {
        SCOPED_TRACE(clip);
        const Wav& wav = Load(clip);
        if (wav.samples.empty()) continue;
        const bool music = kMusic.count(clip) == 1;
        const bool loop = music || kContinuous.count(clip) == 1;
        // Loops are never resampled by the player (44.1 kHz); one-shots may be stored at half that.
        if (loop) {
            EXPECT_EQ(wav.sampleRate, 44100);
        } else {
            EXPECT_TRUE(wav.sampleRate == 44100 || wav.sampleRate == 22050) << wav.sampleRate;
        }

        if (music) {
            EXPECT_GE(wav.Seconds(), 8.0);
            EXPECT_LE(wav.Seconds(), 30.0);
        } else {
            EXPECT_GE(wav.Seconds(), 0.08);
            EXPECT_LE(wav.Seconds(), 6.0);
        }

        const synth::Level level = synth::Measure(wav.samples);
        EXPECT_LE(level.peak, fullScaleLimit) << "peak " << synth::GainToDb(level.peak) << " dBFS";
        EXPECT_LT(std::abs(level.dc), 0.002f) << "DC offset";
        const float loudDb = synth::GainToDb(level.loudestRms);
        EXPECT_GT(loudDb, -30.0f) << "too quiet to hear";
        EXPECT_LT(loudDb, -6.0f) << "too loud for a children's game";
        if (music) {
            const float rmsDb = synth::GainToDb(level.rms);
            EXPECT_GT(rmsDb, -28.0f);
            EXPECT_LT(rmsDb, -14.0f);
        }
        if (!loop) {
            // One-shots start and end on silence, so they never click on or off.
            EXPECT_LT(std::abs(wav.samples.front()), 0.002f);
            EXPECT_LT(std::abs(wav.samples.back()), 0.002f);
        }
    }
}

TEST_F(GeneratedSounds, LoopsAreSeamless) {
    std::set<std::string> loops = kMusic;
    loops.insert(kContinuous.begin(), kContinuous.end());
    for (const std::string& clip : loops) {
        SCOPED_TRACE(clip);
        const Wav& wav = Load(clip);
        if (wav.samples.size() < 4) continue;
        const Seam seam = MeasureSeam(wav.samples);
        EXPECT_TRUE(seam.Clean()) << "a click where the loop joins: " << seam.kink << " against " << seam.usual;
    }
}

TEST_F(GeneratedSounds, EveryClipLoadsThroughTheAudioModule) {
    ASSERT_TRUE(eng::AudioSystem::Open()) << "the tests run on SDL's dummy audio driver";
    for (const std::string& clip : Clips()) {
        SCOPED_TRACE(clip);
        const Wav& wav = Load(clip);
        auto loaded = eng::AudioClip::Load(kSounds + clip + ".wav");
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->name(), clip);
        EXPECT_NEAR(loaded->length(), wav.Seconds(), 0.002);
        if (kMusic.count(clip) || kContinuous.count(clip)) {
            // A loop reaches the mixer sample for sample (mono copied to both sides): its seam stays intact.
            int frequency = 0, channels = 0;
            Uint16 format = 0;
            ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
            ASSERT_EQ(format, AUDIO_S16SYS);
            const auto* pcm = reinterpret_cast<const int16_t*>(loaded->chunk()->abuf);
            const size_t frames = loaded->chunk()->alen / (2u * unsigned(channels));
            ASSERT_EQ(frames, wav.samples.size());
            for (size_t i : {size_t(0), size_t(1), frames / 2, frames - 2, frames - 1})
                EXPECT_NEAR(pcm[i * size_t(channels)], wav.samples[i] * 32768.0f, 2.0) << i; // SDL's rounding
        }
    }
    eng::AudioSystem::Close();
}

} // namespace
