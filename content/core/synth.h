#pragma once
// A small offline synthesiser for the game's sound effects and tunes (build time only). Sound is mono float
// samples in -1..1 at 44.1 kHz; everything is rendered ahead of time and is deterministic: noise is seeded
// and nothing reads a clock, so the same program writes the same bytes on every run.
//
//   - Oscillator: band-limited sine, triangle, soft square and soft saw read from single-cycle tables; the
//     frequency may change every sample (glides, vibrato).
//   - Envelopes: Adsr (raised-cosine attack, exponential decay to the sustain level, smooth release) and
//     Strike (a struck sound: short soft attack, exponential decay).
//   - Noise (seeded white noise), OnePole and Svf filters (low, band and high pass; the cut-off may move).
//   - Echo and Reverb, and ProcessLooped: runs an effect over a buffer twice, so its tail folds back into
//     the beginning and a looping buffer stays seamless.
//   - Sequencer: notes from a text line ("C5 E5 G5:2 - C4+E4+G4:4"), drum hits from a step pattern
//     ("x..o"), and RenderLoop: tracks of whole bars whose note tails wrap round to the start of the loop.
//   - Instruments: a few pleasant voices (marimba, glockenspiel, pluck, ocarina, bass, pad, drums).
//   - Levels (peak, RMS, DC), normalisation, Finish (a sound made into a game clip: DC, fades, rate, level),
//     16-bit PCM WAV encoding, and a waveform picture for previews.
//
//     synth::Samples ding = synth::instruments::Glockenspiel(synth::NoteFrequency("E6"), 0.3, 1);
//     synth::Normalise(ding, -10, -1);
//     out.WriteBuiltin("Sounds/ding.wav", synth::EncodeWav(ding));
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/image.h"

namespace content::synth {

/// The rate every sound is made at (the game's output rate, so looping clips are never resampled).
inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

/// Frames in `seconds` at kSampleRate (rounded).
size_t Frames(double seconds);
float DbToGain(float db);
float GainToDb(float gain);

// ---- noise ------------------------------------------------------------------------------------------------

/// Seeded pseudo-random numbers (SplitMix64): the same seed gives the same sequence everywhere.
class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed) {}
    /// Uniform in -1..1.
    float White();
    /// Uniform in lo..hi.
    float Uniform(float lo, float hi);

private:
    uint64_t Next();
    uint64_t state_ = 0;
};

// ---- oscillators ------------------------------------------------------------------------------------------

enum class Wave {
    Sine,
    Triangle,   ///< odd harmonics falling as 1/n^2: mellow
    SoftSquare, ///< odd harmonics up to the 11th with a gentle roll-off: hollow, clarinet-like, never buzzy
    SoftSaw,    ///< all harmonics up to the 24th with a roll-off: bright but round (voices)
};

/// One cycle of `wave` at `phase` (in cycles, any real number). Tables are band-limited for fundamentals up
/// to about 1.5 kHz (SoftSaw: 800 Hz) at 44.1 kHz.
float WaveAt(Wave wave, double phase);

class Oscillator {
public:
    explicit Oscillator(Wave wave = Wave::Sine, double phase = 0, int sampleRate = kSampleRate)
        : wave_(wave), phase_(phase), sampleRate_(sampleRate) {}
    /// The next sample at `frequency` Hz.
    float Next(double frequency);

private:
    Wave wave_ = Wave::Sine;
    double phase_ = 0;
    int sampleRate_ = kSampleRate;
};

// ---- envelopes --------------------------------------------------------------------------------------------

struct Adsr {
    double attack = 0.01; ///< seconds from 0 to 1 (raised cosine: no click)
    double decay = 0.1;   ///< seconds to settle at the sustain level (exponential)
    float sustain = 0.7f; ///< level while held
    double release = 0.1; ///< seconds from the release to 0 (smooth)

    /// Level at `t` seconds after the start of a note held for `gate` seconds (0 after the release).
    float At(double t, double gate) const;
    /// How long the note sounds: `gate` + release.
    double Length(double gate) const { return gate + release; }
};

/// A struck sound's level at `t`: a raised-cosine attack of `attack` seconds, then exp(-(t - attack) / tau).
float Strike(double t, double attack, double tau);

// ---- filters ----------------------------------------------------------------------------------------------

/// One-pole low pass (and high pass as input minus low pass): 6 dB per octave, for gentle tone shaping.
class OnePole {
public:
    explicit OnePole(double cutoff = 1000, int sampleRate = kSampleRate) : sampleRate_(sampleRate) {
        SetCutoff(cutoff);
    }
    void SetCutoff(double cutoff);
    float LowPass(float x);
    float HighPass(float x) { return x - LowPass(x); }

private:
    int sampleRate_ = kSampleRate;
    float a_ = 0;
    float z_ = 0;
};

/// State-variable filter (trapezoidal, stable while the cut-off moves every sample): 12 dB per octave.
class Svf {
public:
    struct Out {
        float low = 0;
        float band = 0; ///< normalised: unity gain at the centre frequency
        float high = 0;
    };
    explicit Svf(double cutoff = 1000, double q = 0.707, int sampleRate = kSampleRate) : sampleRate_(sampleRate) {
        Set(cutoff, q);
    }
    /// Cut-off (or centre) in Hz, clamped below Nyquist; q > 0 (0.707 = no resonance peak).
    void Set(double cutoff, double q);
    Out Process(float x);

private:
    int sampleRate_ = kSampleRate;
    float k_ = 1.414f;
    float a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
};

/// Removes DC (a 10 Hz high pass).
class DcBlocker {
public:
    float Process(float x);

private:
    float x1_ = 0;
    float y1_ = 0;
};

// ---- effects ----------------------------------------------------------------------------------------------

/// A feedback delay with a darker tone on every repeat.
class Echo {
public:
    Echo(double delaySeconds, float feedback, float wet, double toneCutoff = 3000, int sampleRate = kSampleRate);
    float Process(float x);

private:
    std::vector<float> line_;
    size_t at_ = 0;
    float feedback_ = 0;
    float wet_ = 0;
    OnePole tone_;
};

/// A small, soft room (four damped comb filters and two all-passes in the classic arrangement).
class Reverb {
public:
    /// size 0..1 (decay), damping 0..1 (darker tail), wet: how much of the room is added to the dry sound.
    Reverb(float size, float damping, float wet);
    float Process(float x);

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        size_t at = 0;
    };
    Comb combs_[4];
    AllPass allPasses_[2];
    float feedback_ = 0;
    float damp_ = 0;
    float wet_ = 0;
};

/// Runs `process` (float -> float, with state) over `samples` twice and keeps the second pass: the state the
/// effect has at the end of the buffer carries into its start, so a loop with echo or reverb is seamless.
template <class Process> void ProcessLooped(Samples& samples, Process&& process) {
    for (float x : samples)
        (void)process(x);
    for (float& x : samples)
        x = process(x);
}

/// Runs `process` over `samples` once, first appending `tailSeconds` of silence for the effect to ring out.
template <class Process> void ProcessWithTail(Samples& samples, double tailSeconds, Process&& process) {
    samples.resize(samples.size() + Frames(tailSeconds), 0.0f);
    for (float& x : samples)
        x = process(x);
}

// ---- buffers ----------------------------------------------------------------------------------------------

/// Adds `src` x `gain` into `dst` from frame `offset`; with `wrap`, what runs past the end continues at the
/// start (loops), otherwise `dst` grows to hold it. A negative offset with `wrap` counts from the end.
void Mix(Samples& dst, const Samples& src, long offset, float gain = 1, bool wrap = false);
/// Raised-cosine fades over the first / last `seconds`.
void FadeIn(Samples& samples, double seconds);
void FadeOut(Samples& samples, double seconds);
/// Removes DC: for a loop, the mean; for a one-shot, a 10 Hz high pass.
void RemoveDc(Samples& samples, bool loop);
/// Half the sample rate (low pass below the new Nyquist, then every second frame). For one-shots only: the
/// filter sees silence beyond both ends.
Samples HalfRate(const Samples& samples);

struct Level {
    float peak = 0;       ///< largest |sample|
    float rms = 0;        ///< over the whole buffer
    float loudestRms = 0; ///< largest RMS over 50 ms windows: how loud a short effect is while it sounds
    float dc = 0;         ///< mean
};
Level Measure(const Samples& samples);

/// Scales `samples` so their loudness is `targetDb` dBFS (loudestRms, or the whole-buffer RMS with
/// `wholeRms` for music and continuous loops), then lower if needed so the peak stays at most `peakDb`.
void Normalise(Samples& samples, float targetDb, float peakDb, bool wholeRms = false);

// ---- sequencer --------------------------------------------------------------------------------------------

/// Frequency of a note name in scientific pitch: "A4" = 440 Hz, "C#5", "Eb3"; 0 for a name it cannot read.
double NoteFrequency(std::string_view name);

struct Note {
    double beat = 0;      ///< start, in beats from the start of the tune
    double beats = 1;     ///< how long it is held, in beats
    double frequency = 0; ///< Hz (drum hits: 0)
    float velocity = 1;
};

/// A line of notes played one after another from `startBeat`. Tokens, separated by spaces:
///   "C5"          a note as long as the previous token (1 beat at the start of the line)
///   "E5:0.5"      half a beat (the length carries on to the tokens that follow)
///   "C4+E4+G4:4"  a chord        "-" or "-:2"  a rest        "G4@0.6"  a softer note
/// Bar lines "|" separate tokens like spaces and are otherwise ignored.
/// Throws std::invalid_argument naming the token it cannot read.
std::vector<Note> ParseNotes(std::string_view line, double startBeat = 0);
/// Drum hits from a step pattern, one character per `stepBeats`: 'x' a full hit, 'o' a soft one (0.5),
/// '.' nothing; spaces and '|' are ignored.
std::vector<Note> ParsePattern(std::string_view pattern, double stepBeats, double startBeat = 0);
/// `notes` repeated `times`, each copy `everyBeats` after the last.
std::vector<Note> Repeat(const std::vector<Note>& notes, int times, double everyBeats);

/// Renders one note: frequency (Hz), how long it is held (seconds), velocity; returns the whole sound of the
/// note, its release or ringing included.
using Instrument = std::function<Samples(double frequency, double seconds, float velocity)>;

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1;
};

struct Tune {
    double bpm = 120;
    int bars = 8;
    int beatsPerBar = 4;
    std::vector<Track> tracks;

    double Seconds() const { return bars * beatsPerBar * 60.0 / bpm; }
};

/// The tune as one loop of exactly its bars: the sound of notes that ring past the end is added at the
/// start, so playing the result on repeat has no seam.
Samples RenderLoop(const Tune& tune);
/// The tune played once, with every note's tail kept at the end.
Samples RenderOnce(const Tune& tune);

// ---- instruments ------------------------------------------------------------------------------------------

namespace instruments {
/// Wooden bar struck with a soft mallet: warm, quickly fading (melodies, arpeggios).
Samples Marimba(double frequency, double seconds, float velocity);
/// Small metal bars: bright, ringing (sparkles, chimes).
Samples Glockenspiel(double frequency, double seconds, float velocity);
/// A plucked nylon string (ukulele-like): accompaniment.
Samples Pluck(double frequency, double seconds, float velocity);
/// A soft, breathy whistle flute with a gentle vibrato: held melodies.
Samples Ocarina(double frequency, double seconds, float velocity);
/// Round bass with a little upper harmonic so small speakers still carry it.
Samples Bass(double frequency, double seconds, float velocity);
/// Slow, soft chord pad.
Samples Pad(double frequency, double seconds, float velocity);
/// A hollow square-ish lead, filtered soft (playful mini-game tunes).
Samples ToyLead(double frequency, double seconds, float velocity);
/// Soft kick drum (pitch-dropping thump); frequency ignored.
Samples Kick(double frequency, double seconds, float velocity);
/// Shaker / soft hi-hat; frequency ignored.
Samples Shaker(double frequency, double seconds, float velocity);
/// Wood block; frequency 0 = 900 Hz.
Samples WoodBlock(double frequency, double seconds, float velocity);
/// Hand clap (three quick noise bursts and a short room); frequency ignored.
Samples Clap(double frequency, double seconds, float velocity);
} // namespace instruments

// ---- clips and files --------------------------------------------------------------------------------------

/// How a sound is finished into a game clip.
struct ClipFormat {
    /// A loop keeps its ends as they are (they already join); a one-shot gets 1 ms / 10 ms fades so it
    /// starts and ends on silence.
    bool loop = false;
    /// Loudness in dBFS: the loudest 50 ms for a one-shot, the whole clip for a loop.
    float loudnessDb = -10;
    /// The peak never goes above this (dBFS).
    float peakDb = -1.5f;
    /// Stored at half the rate (one-shots only: their ends are silent, so the player's resampling adds nothing
    /// at the edges) to keep the content small.
    bool halfRate = false;
};

struct Clip {
    Samples samples;
    int sampleRate = kSampleRate;
    bool loop = false;
};

/// DC removed, faded (one-shots), resampled if asked, then normalised.
Clip Finish(Samples samples, const ClipFormat& format);

/// A mono 16-bit PCM WAV file; samples are clamped to -1..1 and rounded to the nearest step.
std::vector<uint8_t> EncodeWav(const Samples& samples, int sampleRate = kSampleRate);
inline std::vector<uint8_t> EncodeWav(const Clip& clip) {
    return EncodeWav(clip.samples, clip.sampleRate);
}

/// A picture of clips for people to look at: one labelled row per clip with its waveform (min/max per
/// column) and its level; loops are drawn twice in a row, so a seam would show in the middle.
eng::Image DrawWaveforms(const std::vector<std::pair<std::string, Clip>>& clips, int width = 1200);

} // namespace content::synth
