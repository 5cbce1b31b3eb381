/*
 * Builds game audio in memory as float sample buffers, from raw waveforms up to finished clips and
 * WAV bytes. Text scores become `Note` lists, RenderTune plays each track's instrument function
 * once per distinct note and sums the results with Mix. Finish then removes the offset, fades,
 * optionally halves the rate and sets the level, in that order. The instruments are built from
 * table oscillators, decaying partials, seeded noise, envelopes and small filters. Oscillators,
 * filters, noise and effects carry state from call to call, so each instance serves one signal and
 * must be fed its samples in order.
 */
#include "content/core/synth.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <tuple>

#include "content/core/canvas.h"
#include "content/core/palette.h"

namespace content::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Steps in one cycle. The table type holds one entry more, so interpolation from the last step can
// read a right-hand neighbour without wrapping.
constexpr int kTableSize = 4096;

using Table = std::array<float, kTableSize + 1>;

/// A single-cycle table from a harmonic series (amplitude of harmonic n), normalised to a peak of 1.
Table BuildTable(int harmonics, double (*amplitude)(int)) {
    // Summed in double and narrowed to float only after scaling. At least one harmonic must have a
    // non-zero amplitude, because the peak is used as a divisor.
    std::array<double, kTableSize> cycle{};
    for (int n = 1; n <= harmonics; ++n) {
        const double a = amplitude(n);
        if (a == 0) continue;
        for (int i = 0; i < kTableSize; ++i)
            cycle[size_t(i)] += a * std::sin(kTwoPi * n * i / kTableSize);
    }
    double peak = 0;
    for (double v : cycle)
        peak = std::max(peak, std::abs(v));
    Table table{};
    for (int i = 0; i < kTableSize; ++i)
        table[size_t(i)] = float(cycle[size_t(i)] / peak);
    // The guard entry repeats the start of the cycle, which makes the last interpolation step lead
    // smoothly into the next cycle.
    table[kTableSize] = table[0];
    return table;
}

// The tables are function-local statics: the first call builds them all, whichever wave it asks
// for, and later calls only pick one. The returned reference stays valid until the program ends.
const Table& TableFor(Wave wave) {
    static const Table sine = BuildTable(1, [](int) { return 1.0; });
    static const Table triangle = BuildTable(15, [](int n) {
        if (n % 2 == 0) return 0.0;
        // Odd harmonics fall with 1/n² and alternate in sign: n = 1 gives 1, n = 3 gives -1/9, n =
        // 5 gives 1/25.
        return ((n / 2) % 2 ? -1.0 : 1.0) / (n * n);
    });
    static const Table softSquare = BuildTable(11, [](int n) {
        if (n % 2 == 0) return 0.0;
        // The extra divisor softens the 1/n series of a square wave: harmonic 7 comes out at half
        // its usual level, 1/14 instead of 1/7.
        return 1.0 / n / (1 + (n / 7.0) * (n / 7.0));
    });
    // Even and odd harmonics both sound here, with the same kind of roll-off reaching one half at
    // harmonic 12.
    static const Table softSaw = BuildTable(24, [](int n) { return 1.0 / n / (1 + (n / 12.0) * (n / 12.0)); });
    switch (wave) {
    case Wave::Triangle:
        return triangle;
    case Wave::SoftSquare:
        return softSquare;
    case Wave::SoftSaw:
        return softSaw;
    // Sine leaves the switch and shares the final return with any value that has no case of its
    // own.
    case Wave::Sine:
        break;
    }
    return sine;
}

// Calls `sample` exactly once per frame, in rising time order starting at 0. The instruments rely
// on this, since their lambdas advance phases, noise and filters as a side effect.
Samples Render(double seconds, const std::function<float(double t)>& sample) {
    Samples out(Frames(seconds));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = sample(double(i) / kSampleRate);
    return out;
}

/// A decaying partial of a struck bar or string.
struct Partial {
    // Frequency as a multiple of the fundamental; it need not be a whole number, as the bar-like
    // instruments show.
    double ratio = 1;
    float amplitude = 1;
    // Seconds for the partial to fall to 1/e of its level, about 8.7 dB down.
    double tau = 1;
};

/// Sum of decaying sine partials over `fundamental`; partials above 16 kHz are left out.
Samples StruckPartials(double fundamental, const std::vector<Partial>& partials, double attack, double seconds,
                       float velocity) {
    Samples out(Frames(seconds));
    // Capped at the buffer length, so a very short sound may end while still in its attack.
    const size_t attackFrames = std::min(out.size(), Frames(attack));
    for (const Partial& p : partials) {
        const double f = fundamental * p.ratio;
        if (f > 16000) continue;
        // A rotating phasor and a per-sample decay factor instead of sin() and exp() for every sample (the
        // drift of the rotation over a few seconds in double precision is far below 16-bit resolution).
        const double step = kTwoPi * f / kSampleRate;
        const double rotRe = std::cos(step), rotIm = std::sin(step);
        // Multiplying by this once per sample gives 1/e after `tau` seconds' worth of samples.
        const double decay = std::exp(-1.0 / (p.tau * kSampleRate));
        double re = 1, im = 0; // e^(i * step * n): the sine is the imaginary part
        double level = 1;
        const double gain = double(velocity) * p.amplitude;
        for (size_t i = 0; i < out.size(); ++i) {
            double env;
            // `level` is left at 1 during the raised-cosine attack, so the decay starts from full
            // level when the attack ends. With an attack of zero this branch is not entered and
            // its division never happens.
            if (i < attackFrames) {
                env = 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / (attack * kSampleRate));
            } else {
                env = level;
                level *= decay;
            }
            out[i] += float(gain * env * im);
            // Held in a temporary because the next line still needs the old real part.
            const double nextRe = re * rotRe - im * rotIm;
            im = re * rotIm + im * rotRe;
            re = nextRe;
        }
    }
    return out;
}

} // namespace

size_t Frames(double seconds) {
    // Rounds to the nearest frame: at 44.1 kHz, 0.0025 s is 110.25 frames and becomes 110. Zero
    // and negative times give 0, which keeps a negative value from turning into a huge unsigned
    // count.
    return seconds <= 0 ? 0 : size_t(std::lround(seconds * kSampleRate));
}

float DbToGain(float db) {
    // Amplitude decibels, 20 per factor of ten: -20 dB gives 0.1.
    return std::pow(10.0f, db / 20.0f);
}

float GainToDb(float gain) {
    // Silence has no finite level in decibels, so -200 stands in for minus infinity and keeps
    // later arithmetic and printing finite.
    return gain <= 0 ? -200.0f : 20.0f * std::log10(gain);
}

// ---- noise ------------------------------------------------------------------------------------------------

uint64_t Noise::Next() {
    // The state moves by a fixed odd step, and the following lines only scramble a copy of it.
    // Equal starting states therefore give equal sequences, which makes the noise in every render
    // repeatable.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Noise::White() {
    // The top 24 bits scaled to -1 up to just below 1: 0 maps to -1 and 2^23 maps to 0. A float
    // holds each of these values exactly.
    return float(double(Next() >> 40) / double(1 << 23) - 1.0);
}

float Noise::Uniform(float lo, float hi) {
    // Same 24 bits, here as a fraction from 0 to just below 1. It draws from the same sequence as
    // White, so mixing the two calls changes what each returns next.
    return lo + (hi - lo) * float(double(Next() >> 40) / double(1 << 24));
}

// ---- oscillators ------------------------------------------------------------------------------------------

float WaveAt(Wave wave, double phase) {
    const Table& table = TableFor(wave);
    // Subtracting the floor accepts any phase, negative ones included: -0.25 becomes 0.75, step
    // 3072.
    double x = (phase - std::floor(phase)) * kTableSize;
    // A tiny negative phase can round up to a full 1.0 and give step 4096. Clamping the index to
    // 4095 makes `frac` 1, which reads the guard entry and nothing beyond it.
    const int i = std::min(int(x), kTableSize - 1);
    const float frac = float(x - i);
    return table[size_t(i)] + (table[size_t(i) + 1] - table[size_t(i)]) * frac;
}

// Reads the wave before advancing, so the first sample lies at the starting phase. The phase is
// accumulated rather than computed from time, which lets the frequency change on each call without
// a jump in the waveform.
float Oscillator::Next(double frequency) {
    const float out = WaveAt(wave_, phase_);
    phase_ += frequency / sampleRate_;
    if (phase_ >= 1) phase_ -= std::floor(phase_);
    return out;
}

// ---- envelopes --------------------------------------------------------------------------------------------

float Adsr::At(double t, double gate) const {
    // The level while the note is held: a raised-cosine rise to 1, then an exponential fall
    // towards `sustain`.
    auto held = [this](double time) {
        if (time < attack) return float(0.5 - 0.5 * std::cos(std::numbers::pi * time / attack));
        // Without a decay time the level drops straight to sustain, and the division below is
        // avoided.
        if (decay <= 0) return sustain;
        // The factor 3 leaves about 5% of the fall undone after `decay` seconds: with sustain 0.6
        // the level is then 0.6 + 0.4 * 0.05 = 0.62.
        return float(sustain + (1 - sustain) * std::exp(-3 * (time - attack) / decay));
    };
    if (t < 0) return 0;
    if (t < gate) return held(t);
    const double r = t - gate;
    // Also covers a release of zero, since `r` is at least 0 here, so the division below never
    // sees a zero.
    if (r >= release) return 0;
    // The release starts from the level reached at the gate, not from `sustain`, so a note let go
    // during its attack fades without a jump.
    return held(gate) * float(0.5 + 0.5 * std::cos(std::numbers::pi * r / release));
}

float Strike(double t, double attack, double tau) {
    // Silence before time 0 lets callers delay a strike by passing `t` minus its start, as Clap
    // does.
    if (t < 0) return 0;
    if (t < attack) return float(0.5 - 0.5 * std::cos(std::numbers::pi * t / attack));
    return float(std::exp(-(t - attack) / tau));
}

// ---- filters ----------------------------------------------------------------------------------------------

void OnePole::SetCutoff(double cutoff) {
    // The clamp keeps the coefficient between 0 and 1, so the output moves towards the input and
    // never past it. For example, 2500 Hz at 44.1 kHz gives about 0.30.
    a_ = float(1 - std::exp(-kTwoPi * std::clamp(cutoff, 1.0, 0.49 * sampleRate_) / sampleRate_));
}

float OnePole::LowPass(float x) {
    // `z_` is both the output and the memory: each call closes the fraction `a_` of the gap to the
    // input.
    z_ += a_ * (x - z_);
    return z_;
}

void Svf::Set(double cutoff, double q) {
    // Staying below half the sample rate keeps the tangent on the next line finite and positive.
    const double fc = std::clamp(cutoff, 10.0, 0.45 * sampleRate_);
    const double g = std::tan(std::numbers::pi * fc / sampleRate_);
    // Damping is the inverse of `q`; the floor of 0.05 limits it to 20 and rules out a division by
    // zero.
    const double k = 1 / std::max(q, 0.05);
    // Only coefficients change here. The filter memory is left alone, so the cutoff may be moved
    // between samples, as ToyLead does for every one.
    k_ = float(k);
    a1_ = float(1 / (1 + g * (g + k)));
    a2_ = float(g * a1_);
    a3_ = float(g * a2_);
}

Svf::Out Svf::Process(float x) {
    // `v1` is the band-pass and `v2` the low-pass value, solved directly from the input and the
    // two stored states, so no extra sample of delay enters the loop.
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Both states advance only after `v1` and `v2` are known, because each of those needs the old
    // values.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    // The three outputs add up to the input: the high part is what the low and band parts leave.
    // Scaling the band by `k_` keeps its peak at unity whatever `q` is.
    return {v2, k_ * v1, x - k_ * v1 - v2};
}

float DcBlocker::Process(float x) {
    // About 0.9986 at 44.1 kHz, placing the corner near 10 Hz. It is tied to kSampleRate, so the
    // filter belongs on full-rate audio.
    constexpr float kPole = 1.0f - float(kTwoPi * 10.0 / kSampleRate);
    // The difference of inputs cancels a constant offset, and the fed-back output restores what
    // lies well above the corner.
    const float y = x - x1_ + kPole * y1_;
    x1_ = x;
    y1_ = y;
    return y;
}

// ---- effects ----------------------------------------------------------------------------------------------

Echo::Echo(double delaySeconds, float feedback, float wet, double toneCutoff, int sampleRate)
    : line_(std::max<size_t>(1, size_t(std::lround(delaySeconds * sampleRate))), 0.0f), feedback_(feedback), wet_(wet),
      tone_(toneCutoff, sampleRate) {}

float Echo::Process(float x) {
    // Read before the slot is overwritten, so the delay equals the full line length. The
    // constructor keeps at least one slot, which makes this index valid even for a delay of zero.
    const float delayed = line_[at_];
    // The low pass sits inside the feedback path, so each repeat is duller than the one before.
    // `feedback_` must stay below 1 in magnitude for the echoes to die away.
    line_[at_] = x + tone_.LowPass(delayed) * feedback_;
    if (++at_ == line_.size()) at_ = 0;
    return x + wet_ * delayed;
}

Reverb::Reverb(float size, float damping, float wet)
    : feedback_(0.70f + 0.28f * std::clamp(size, 0.0f, 1.0f)), damp_(0.4f * std::clamp(damping, 0.0f, 1.0f)),
      wet_(wet) {
    // Mutually prime lengths (in frames at 44.1 kHz) so the echoes never line up into a ring.
    constexpr size_t kComb[4] = {1116, 1277, 1422, 1557};
    constexpr size_t kAllPass[2] = {556, 341};
    for (int i = 0; i < 4; ++i)
        combs_[i].line.assign(kComb[i], 0.0f);
    for (int i = 0; i < 2; ++i)
        allPasses_[i].line.assign(kAllPass[i], 0.0f);
}

float Reverb::Process(float x) {
    // Scaled down because the combs build up and are then summed. With a steady input at size 0.5,
    // each comb settles at 1 / (1 - 0.84) = 6.25 times its input, so the four together reach 0.06
    // * 4 * 6.25 = 1.5 times `x`.
    const float in = x * 0.06f;
    float sum = 0;
    for (Comb& c : combs_) {
        const float out = c.line[c.at];
        // A one-pole low pass in the loop: higher `damp_` keeps more of the previous value, so
        // high frequencies fade sooner than low ones.
        c.store = out * (1 - damp_) + c.store * damp_;
        c.line[c.at] = in + c.store * feedback_;
        if (++c.at == c.line.size()) c.at = 0;
        sum += out;
    }
    for (AllPass& a : allPasses_) {
        const float delayed = a.line[a.at];
        // These stages run in series, each taking the previous result through `sum`, whereas the
        // combs above run side by side on the same input.
        const float out = delayed - sum;
        a.line[a.at] = sum + delayed * 0.5f;
        if (++a.at == a.line.size()) a.at = 0;
        sum = out;
    }
    return x + wet_ * sum;
}

// ---- buffers ----------------------------------------------------------------------------------------------

void Mix(Samples& dst, const Samples& src, long offset, float gain, bool wrap) {
    if (src.empty()) return;
    if (wrap) {
        if (dst.empty()) return;
        const long n = long(dst.size());
        // The remainder keeps the sign of a negative offset, so adding `n` and reducing again is
        // needed: offset -3 with n = 10 gives 7.
        long at = ((offset % n) + n) % n;
        for (float s : src) {
            dst[size_t(at)] += s * gain;
            // Wrapping here instead of once up front lets a source longer than the loop go round
            // several times, adding to itself.
            if (++at == n) at = 0;
        }
        return;
    }
    const long end = offset + long(src.size());
    // Without wrapping the target grows to fit, so a note's ring-out is kept past the planned end.
    if (end > long(dst.size())) dst.resize(size_t(end), 0.0f);
    // With a negative offset, the source samples that would fall before the start are skipped.
    for (long i = std::max(0L, -offset); i < long(src.size()); ++i)
        dst[size_t(offset + i)] += src[size_t(i)] * gain;
}

void FadeIn(Samples& samples, double seconds) {
    // Capped at the buffer length; when it is 0 the loop does not run, so nothing divides by `n`.
    const size_t n = std::min(Frames(seconds), samples.size());
    for (size_t i = 0; i < n; ++i)
        samples[i] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(n)));
}

void FadeOut(Samples& samples, double seconds) {
    const size_t n = std::min(Frames(seconds), samples.size());
    const size_t start = samples.size() - n;
    for (size_t i = 0; i < n; ++i) {
        // Counting from `i + 1` makes the last sample exactly zero, the mirror of FadeIn, whose
        // first sample is zero.
        const double x = double(i + 1) / double(n);
        samples[start + i] *= float(0.5 + 0.5 * std::cos(std::numbers::pi * x));
    }
}

void RemoveDc(Samples& samples, bool loop) {
    if (samples.empty()) return;
    // A loop gets its mean subtracted instead of being filtered. The filter starts from empty
    // memory, so its settling would treat the start differently from the end and leave a step at
    // the seam.
    if (loop) {
        double sum = 0;
        for (float s : samples)
            sum += s;
        const float mean = float(sum / double(samples.size()));
        for (float& s : samples)
            s -= mean;
        return;
    }
    DcBlocker blocker;
    for (float& s : samples)
        s = blocker.Process(s);
}

Samples HalfRate(const Samples& samples) {
    // Blackman-windowed sinc low pass with its cut-off at 0.215 of the input rate (9.5 kHz at 44.1 kHz),
    // safely below the new Nyquist frequency.
    constexpr int kHalf = 24;
    // Computed on the first call and reused afterwards.
    static const std::array<float, 2 * kHalf + 1> taps = [] {
        std::array<float, 2 * kHalf + 1> t{};
        const double cutoff = 2 * 0.215;
        double sum = 0;
        for (int i = -kHalf; i <= kHalf; ++i) {
            const double x = i * cutoff;
            // At the centre the quotient would be 0/0; its limit is 1.
            const double sinc = i == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            // Dividing by `kHalf + 1` puts the window's zeros one step outside the table, so the
            // outermost taps still contribute.
            const double window = 0.42 + 0.5 * std::cos(std::numbers::pi * i / (kHalf + 1)) +
                                  0.08 * std::cos(2 * std::numbers::pi * i / (kHalf + 1));
            t[size_t(i + kHalf)] = float(sinc * window);
            sum += sinc * window;
        }
        // Scaling the taps to a sum of 1 gives slow signals unity gain, so the level survives the
        // conversion.
        for (float& v : t)
            v = float(v / sum);
        return t;
    }();
    // Rounds up, so an odd count keeps its last even-indexed sample: 5 samples give 3.
    Samples out((samples.size() + 1) / 2);
    const long n = long(samples.size());
    for (size_t o = 0; o < out.size(); ++o) {
        const long centre = long(o) * 2;
        double acc = 0;
        for (int k = -kHalf; k <= kHalf; ++k) {
            const long i = centre + k;
            // Positions outside the buffer count as silence, which pulls down the level near both
            // ends. Finish therefore uses this on faded one-shots and not on loops.
            if (i >= 0 && i < n) acc += double(taps[size_t(k + kHalf)]) * samples[size_t(i)];
        }
        out[o] = float(acc);
    }
    return out;
}

Level Measure(const Samples& samples) {
    Level level;
    if (samples.empty()) return level;
    double sum = 0;
    double squares = 0;
    for (float s : samples) {
        level.peak = std::max(level.peak, std::abs(s));
        sum += s;
        squares += double(s) * s;
    }
    level.dc = float(sum / double(samples.size()));
    level.rms = float(std::sqrt(squares / double(samples.size())));
    // 50 ms windows every 10 ms, which is 2205 and 441 frames at 44.1 kHz.
    const size_t window = Frames(0.05);
    const size_t hop = Frames(0.01);
    // Too short for more than one window, so the overall RMS serves as the loudest one.
    if (samples.size() <= window) {
        level.loudestRms = level.rms;
        return level;
    }
    // Running sum of squares: each window is one subtraction.
    std::vector<double> prefix(samples.size() + 1, 0.0);
    // Entry `i` holds the energy of the first `i` samples, so a window's energy is its end entry
    // minus its start entry.
    for (size_t i = 0; i < samples.size(); ++i)
        prefix[i + 1] = prefix[i] + double(samples[i]) * samples[i];
    // Only full windows count; up to `hop - 1` frames at the end can fall outside the last one.
    for (size_t start = 0; start + window <= samples.size(); start += hop) {
        const double w = std::max(0.0, prefix[start + window] - prefix[start]);
        level.loudestRms = std::max(level.loudestRms, float(std::sqrt(w / double(window))));
    }
    return level;
}

void Normalise(Samples& samples, float targetDb, float peakDb, bool wholeRms) {
    const Level level = Measure(samples);
    // Whole-buffer RMS suits steady material such as loops. The loudest window suits short sounds,
    // whose long quiet tails would otherwise make them measure too low.
    const float loudness = wholeRms ? level.rms : level.loudestRms;
    // Silent or empty input stays as it is, which also avoids dividing by zero.
    if (loudness <= 0 || level.peak <= 0) return;
    float gain = DbToGain(targetDb) / loudness;
    // The smaller gain wins, so the peak limit overrides the loudness target. With loudness 0.1,
    // peak 0.8, a target of -14 dB and a limit of -1 dB, the gains are 2.0 and 1.11; 1.11 is used
    // and the sound ends up below its target.
    gain = std::min(gain, DbToGain(peakDb) / level.peak);
    for (float& s : samples)
        s *= gain;
}

// ---- sequencer --------------------------------------------------------------------------------------------

double NoteFrequency(std::string_view name) {
    // Malformed names yield 0 throughout, and ParseNotes turns that into an exception.
    if (name.size() < 2) return 0;
    // Semitones above C, because octave numbers change at C: A4 lies above C4, not below it.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = kSemitone[letter - 'A'];
    size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    if (at >= name.size()) return 0;
    bool negative = false;
    if (name[at] == '-') {
        negative = true;
        ++at;
    }
    if (at >= name.size()) return 0;
    int octave = 0;
    for (; at < name.size(); ++at) {
        if (name[at] < '0' || name[at] > '9') return 0;
        octave = octave * 10 + (name[at] - '0');
        // Checked after each digit, so a long run of digits is rejected before the integer can
        // overflow.
        if (octave > 10) return 0;
    }
    if (negative) octave = -octave;
    // A4 gives (4 + 1) * 12 + 9 = 69 and so 440 Hz; C4 gives 60, about 261.6 Hz. Cb4 has semitone
    // -1 and lands on 59, the same as B3.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {

double ParseNumber(std::string_view text, std::string_view token) {
    std::string s(text);
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The whole text must be consumed, so "1.5x" fails. Writing the test as `!(value > 0)` also
    // rejects NaN, which `value <= 0` would let through.
    if (used == 0 || used != s.size() || !(value > 0) || value > 1000)
        throw std::invalid_argument("bad note token '" + std::string(token) + "'");
    return value;
}

} // namespace

std::vector<Note> ParseNotes(std::string_view line, double startBeat) {
    std::vector<Note> notes;
    double beat = startBeat;
    double length = 1;
    size_t at = 0;
    while (at < line.size()) {
        constexpr const char* kSeparators = " \n\t|";
        if (std::string_view(kSeparators).find(line[at]) != std::string_view::npos) {
            ++at;
            continue;
        }
        size_t end = line.find_first_of(kSeparators, at);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view token = line.substr(at, end - at);
        at = end;
        std::string_view body = token;
        float velocity = 1;
        if (size_t v = body.find('@'); v != std::string_view::npos) {
            velocity = float(ParseNumber(body.substr(v + 1), token));
            if (velocity > 1) throw std::invalid_argument("bad note token '" + std::string(token) + "'");
            body = body.substr(0, v);
        }
        if (size_t c = body.find(':'); c != std::string_view::npos) {
            length = ParseNumber(body.substr(c + 1), token);
            body = body.substr(0, c);
        }
        // A rest adds no note but still moves the beat on, and a length given on it still carries
        // over.
        if (body != "-") {
            size_t from = 0;
            // Notes of a chord share beat, length and velocity. An empty name, as in "C4+", has no
            // frequency and throws.
            while (true) {
                const size_t plus = body.find('+', from);
                const std::string_view name =
                    body.substr(from, plus == std::string_view::npos ? body.npos : plus - from);
                const double f = NoteFrequency(name);
                if (f <= 0) throw std::invalid_argument("bad note token '" + std::string(token) + "'");
                notes.push_back({beat, length, f, velocity});
                if (plus == std::string_view::npos) break;
                from = plus + 1;
            }
        }
        beat += length;
    }
    return notes;
}

// Each step character takes `stepBeats`: 'x' is a full hit, 'o' a half-velocity one and '.' a
// rest. "x.o." with half-beat steps gives hits at beats 0 and 1. Notes carry frequency 0, since a
// pattern has no pitch.
std::vector<Note> ParsePattern(std::string_view pattern, double stepBeats, double startBeat) {
    std::vector<Note> notes;
    double beat = startBeat;
    for (char c : pattern) {
        // Spaces and bars are for reading only and take up no time.
        if (c == ' ' || c == '|') continue;
        if (c == 'x')
            notes.push_back({beat, stepBeats, 0, 1});
        else if (c == 'o')
            notes.push_back({beat, stepBeats, 0, 0.5f});
        else if (c != '.')
            throw std::invalid_argument(std::string("bad pattern step '") + c + "'");
        beat += stepBeats;
    }
    return notes;
}

std::vector<Note> Repeat(const std::vector<Note>& notes, int times, double everyBeats) {
    std::vector<Note> out;
    // A negative `times` would become an enormous size if converted directly; clamped, it yields
    // an empty list.
    out.reserve(notes.size() * size_t(std::max(times, 0)));
    for (int i = 0; i < times; ++i)
        for (Note n : notes) {
            // Offsets come from `everyBeats`, not from the length of the phrase, so copies may
            // overlap or leave gaps.
            n.beat += i * everyBeats;
            out.push_back(n);
        }
    return out;
}

namespace {

Samples RenderTune(const Tune& tune, bool loop) {
    const double secondsPerBeat = 60.0 / tune.bpm;
    Samples out(Frames(tune.Seconds()), 0.0f);
    for (const Track& track : tune.tracks) {
        // Tunes repeat themselves: render each distinct note once.
        std::map<std::tuple<double, double, float>, Samples> rendered;
        for (const Note& note : track.notes) {
            // The key covers every argument handed to the instrument, so reuse is right only if
            // equal arguments give equal sound. The instruments below keep to that by seeding
            // their noise with constants.
            auto key = std::make_tuple(note.frequency, note.beats, note.velocity);
            auto it = rendered.find(key);
            if (it == rendered.end())
                it = rendered.emplace(key, track.instrument(note.frequency, note.beats * secondsPerBeat, note.velocity))
                         .first;
            // Frames maps a negative beat to 0, so such a note starts at the beginning instead of
            // losing its attack.
            Mix(out, it->second, long(Frames(note.beat * secondsPerBeat)), track.gain, loop);
        }
    }
    return out;
}

} // namespace

Samples RenderLoop(const Tune& tune) {
    // Notes ringing past the end are folded onto the beginning, so the length stays fixed and the
    // tails carry on across the seam.
    return RenderTune(tune, true);
}

Samples RenderOnce(const Tune& tune) {
    // Ring-outs extend the buffer here, so the result can be longer than `tune.Seconds()`.
    return RenderTune(tune, false);
}

// ---- instruments ------------------------------------------------------------------------------------------

namespace instruments {

Samples Marimba(double frequency, double, float velocity) {
    // Higher notes die sooner: 0.45 s at 262 Hz, half of that two octaves up, within the given
    // limits.
    const double tau = std::clamp(0.45 * std::sqrt(262.0 / frequency), 0.12, 0.9);
    // After five time constants the fundamental is below 1% of its level, and the short fade at
    // the end removes the remaining step.
    Samples out = StruckPartials(frequency, {{1, 1, tau}, {3.93, 0.2f, tau * 0.2}, {9.3, 0.05f, tau * 0.06}}, 0.0025,
                                 5 * tau, velocity);
    // The mallet's soft knock.
    Noise noise(0x3a11e7);
    OnePole tone(2500);
    // By 20 ms the knock's envelope is down to about 0.2%, so computing it further would add
    // nothing audible.
    for (size_t i = 0; i < out.size() && i < Frames(0.02); ++i)
        out[i] += velocity * 0.06f * Strike(double(i) / kSampleRate, 0.0008, 0.003) * tone.LowPass(noise.White());
    FadeOut(out, 0.02);
    return out;
}

Samples Glockenspiel(double frequency, double, float velocity) {
    // A gentler pitch dependence than the marimba's: 0.8 s at 1047 Hz, about 0.53 s two octaves
    // higher.
    const double tau = std::clamp(0.8 * std::pow(1047.0 / frequency, 0.3), 0.3, 1.2);
    Samples out = StruckPartials(
        frequency, {{1, 1, tau}, {2.756, 0.3f, tau * 0.35}, {5.404, 0.1f, tau * 0.12}, {8.933, 0.04f, tau * 0.05}},
        0.0015, 4.5 * tau, velocity);
    FadeOut(out, 0.05);
    return out;
}

Samples Pluck(double frequency, double seconds, float velocity) {
    const double tau = std::clamp(1.1 * std::pow(196.0 / frequency, 0.4), 0.25, 1.6);
    std::vector<Partial> partials;
    float total = 0;
    // For a fundamental of 12 kHz or more no partial is added; the divisions by `total` are then
    // skipped and the result is silent.
    for (int n = 1; n <= 12 && n * frequency < 12000; ++n) {
        // The sine models a string plucked at 18% of its length: harmonics with a node near that
        // point, such as the 11th, almost vanish.
        const float a = float(std::abs(std::sin(n * std::numbers::pi * 0.18)) / std::pow(n, 1.2));
        partials.push_back({double(n), a, tau / (1 + 0.5 * std::pow(n - 1, 1.1))});
        total += a;
    }
    // Amplitudes now add up to 1, so the sum of partials cannot exceed `velocity`.
    for (Partial& p : partials)
        p.amplitude /= total;
    const double damp = 0.12;
    // Ends shortly after the note's length, or earlier if the string has already rung out by then.
    const double length = std::min(seconds + damp, 5 * tau);
    Samples out = StruckPartials(frequency, partials, 0.003, length, velocity);
    // A finger damps the string at the end of the note.
    const size_t from = std::min(out.size(), Frames(std::max(0.0, length - damp)));
    for (size_t i = from; i < out.size(); ++i)
        out[i] *= float(0.5 + 0.5 * std::cos(std::numbers::pi * double(i - from) / double(out.size() - from)));
    return out;
}

Samples Ocarina(double frequency, double seconds, float velocity) {
    const Adsr env{0.035, 0.15, 0.85f, 0.09};
    Noise noise(0x0ca21a);
    Svf breath(2 * frequency, 2.0);
    double phase = 0;
    return Render(env.Length(seconds), [&](double t) {
        // Vibrato waits 0.12 s and then grows over 0.3 s to a depth of 0.5%, so short notes stay
        // steady.
        const double depth = 0.005 * std::clamp((t - 0.12) / 0.3, 0.0, 1.0);
        const double f = frequency * (1 + depth * std::sin(kTwoPi * 5.2 * t));
        // The vibrato changes `f` all the time, so phase has to be summed; multiplying `f` by `t`
        // would distort the pitch more and more as the note goes on.
        phase += f / kSampleRate;
        const double p = kTwoPi * phase;
        const float tone = float(std::sin(p) + 0.18 * std::sin(2 * p) + 0.06 * std::sin(3 * p));
        // Noise band-passed around twice the note's frequency, so the breath follows the pitch.
        const float air = breath.Process(noise.White()).band * 0.05f;
        return velocity * env.At(t, seconds) * (tone + air) * 0.8f;
    });
}

Samples Bass(double frequency, double seconds, float velocity) {
    const Adsr env{0.006, 0.3, 0.55f, 0.07};
    double phase = 0;
    return Render(env.Length(seconds), [&](double t) {
        phase += frequency / kSampleRate;
        const double p = kTwoPi * phase;
        // Extra brightness that fades with a 0.25 s time constant: the second harmonic falls from
        // 0.45 towards 0.2 and the third towards nothing.
        const double bright = std::exp(-t / 0.25);
        const float tone =
            float(std::sin(p) + (0.2 + 0.25 * bright) * std::sin(2 * p) + 0.12 * bright * std::sin(3 * p));
        return velocity * env.At(t, seconds) * tone * 0.8f;
    });
}

Samples Pad(double frequency, double seconds, float velocity) {
    const Adsr env{0.18, 0.4, 0.8f, 0.35};
    // Different starting phases keep the three oscillators from beginning in step.
    Oscillator a(Wave::SoftSquare, 0.0), b(Wave::SoftSquare, 0.37), c(Wave::Triangle, 0.61);
    // Five cents, a factor of about 1.0029. One oscillator goes up and one down, so at 440 Hz they
    // lie some 2.5 Hz apart and beat slowly.
    const double detune = std::pow(2.0, 5.0 / 1200.0);
    // The cutoff follows the pitch, 950 Hz for a 220 Hz note, and stops rising at 3000 Hz, reached
    // by notes of 1040 Hz.
    Svf tone(std::min(2.5 * frequency + 400, 3000.0), 0.6);
    return Render(env.Length(seconds), [&](double t) {
        const float x =
            0.4f * a.Next(frequency * detune) + 0.4f * b.Next(frequency / detune) + 0.3f * c.Next(frequency);
        return velocity * env.At(t, seconds) * tone.Process(x).low * 0.7f;
    });
}

Samples ToyLead(double frequency, double seconds, float velocity) {
    const Adsr env{0.008, 0.12, 0.6f, 0.06};
    Oscillator square(Wave::SoftSquare), triangle(Wave::Triangle);
    Svf tone(1000, 0.7);
    return Render(env.Length(seconds), [&](double t) {
        const double depth = 0.004 * std::clamp((t - 0.2) / 0.2, 0.0, 1.0);
        const double f = frequency * (1 + depth * std::sin(kTwoPi * 5.5 * t));
        // Each note opens bright and closes quickly: for 440 Hz the cutoff falls from 2640 towards
        // 1320 Hz. This runs before every Process call, so the cutoff given at construction is
        // never heard.
        tone.Set(std::min(frequency * (3 + 3 * std::exp(-t / 0.08)), 5000.0), 0.7);
        const float x = 0.7f * square.Next(f) + 0.3f * triangle.Next(f);
        return velocity * env.At(t, seconds) * tone.Process(x).low;
    });
}

Samples Kick(double, double, float velocity) {
    double phase = 0;
    Noise noise(0x6b1c);
    OnePole click(1500);
    Samples out = Render(0.35, [&](double t) {
        // The pitch drops from 140 Hz towards 50 Hz with a 30 ms time constant, whatever note was
        // requested.
        const double f = 50 + 90 * std::exp(-t / 0.03);
        phase += f / kSampleRate;
        const double p = kTwoPi * phase;
        const float body = float(std::sin(p) + 0.15 * std::sin(2 * p)) * Strike(t, 0.002, 0.08);
        return velocity * (body + 0.1f * Strike(t, 0.0005, 0.002) * click.LowPass(noise.White()));
    });
    FadeOut(out, 0.03);
    return out;
}

Samples Shaker(double, double, float velocity) {
    Noise noise(0x5a4e);
    // Only the high-pass output is used, leaving the hiss above roughly 6 kHz.
    Svf high(6000, 0.7);
    Samples out = Render(
        0.15, [&](double t) { return velocity * 0.5f * Strike(t, 0.006, 0.03) * high.Process(noise.White()).high; });
    FadeOut(out, 0.02);
    return out;
}

Samples WoodBlock(double frequency, double, float velocity) {
    // Pattern notes arrive with frequency 0, which selects the default pitch and keeps zero out of
    // the partials.
    const double f = frequency > 0 ? frequency : 900;
    Samples out = StruckPartials(f, {{1, 1, 0.045}, {2.63, 0.35f, 0.02}}, 0.0012, 0.2, velocity);
    FadeOut(out, 0.02);
    return out;
}

Samples Clap(double, double, float velocity) {
    Noise noise(0xc1a9);
    Svf band(1500, 0.9);
    Samples out = Render(0.3, [&](double t) {
        float env = 0;
        // Three short bursts 11 ms apart, followed by a softer, longer one at 30 ms. Strike
        // returns 0 for bursts that have not begun, so they can simply be added.
        for (double start : {0.0, 0.011, 0.022})
            env += Strike(t - start, 0.0008, 0.006);
        env += 0.6f * Strike(t - 0.03, 0.001, 0.06);
        return velocity * 0.6f * env * band.Process(noise.White()).band;
    });
    FadeOut(out, 0.03);
    return out;
}

} // namespace instruments

// ---- clips and files --------------------------------------------------------------------------------------

Clip Finish(Samples samples, const ClipFormat& format) {
    Clip clip;
    clip.loop = format.loop;
    // Done before the fades: shifting the signal afterwards would lift the faded ends away from
    // zero and bring back a click.
    RemoveDc(samples, format.loop);
    // Loops skip the fades, which would cause a dip at every repeat, and also ignore `halfRate`,
    // whose filter treats the ends as silence.
    if (!format.loop) {
        FadeIn(samples, 0.001);
        FadeOut(samples, 0.01);
        if (format.halfRate) {
            samples = HalfRate(samples);
            // Must change together with the samples, or the clip's duration and pitch would be
            // read wrongly.
            clip.sampleRate = kSampleRate / 2;
        }
    }
    // Comes last because the offset removal, fades and filter all alter the level.
    Normalise(samples, format.loudnessDb, format.peakDb, format.loop);
    clip.samples = std::move(samples);
    return clip;
}

eng::Image DrawWaveforms(const std::vector<std::pair<std::string, Clip>>& clips, int width) {
    constexpr int kRow = 90;
    constexpr int kLabel = 220;
    // At least one row, so an empty list still yields an image with a height.
    Canvas canvas(width, std::max(1, int(clips.size())) * kRow);
    canvas.Clear(palette::Paper);
    cairo_t* cr = canvas.cr();
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 14);
    const int plotWidth = width - kLabel - 10;
    for (size_t row = 0; row < clips.size(); ++row) {
        const auto& [name, clip] = clips[row];
        const double top = double(row) * kRow;
        const double mid = top + kRow / 2.0;
        const Level level = Measure(clip.samples);
        char info[160];
        std::snprintf(info, sizeof info, "%.2f s  %d Hz", double(clip.samples.size()) / clip.sampleRate,
                      clip.sampleRate);
        char info2[160];
        std::snprintf(info2, sizeof info2, "peak %.1f  rms %.1f dB", double(GainToDb(level.peak)),
                      double(GainToDb(level.rms)));
        cairo_set_source_rgb(cr, 0.24, 0.16, 0.13);
        cairo_move_to(cr, 8, top + 24);
        cairo_show_text(cr, name.c_str());
        cairo_move_to(cr, 8, top + 46);
        cairo_show_text(cr, info);
        cairo_move_to(cr, 8, top + 66);
        cairo_show_text(cr, info2);
        // Loops twice, so the seam sits in the middle of the row.
        const bool loop = clip.loop;
        const size_t n = clip.samples.size() * (loop ? 2 : 1);
        const double half = kRow * 0.45;
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        cairo_rectangle(cr, kLabel, mid - 0.5, plotWidth, 1);
        cairo_fill(cr);
        if (loop) {
            cairo_set_source_rgb(cr, 0.93, 0.30, 0.28);
            cairo_rectangle(cr, kLabel + plotWidth / 2.0 - 0.5, top + 4, 1, kRow - 8);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0.26, 0.48, 0.88);
        // The test on `n` skips empty clips and so keeps the modulo below from dividing by zero.
        for (int x = 0; x < plotWidth && n > 0; ++x) {
            const size_t from = size_t(double(x) / plotWidth * double(n));
            // A column covers the samples from `from` up to `to`, and at least one, so short clips
            // are stretched without holes. With 770 columns and 77000 samples each column spans
            // about 100.
            const size_t to = std::max(from + 1, size_t(double(x + 1) / plotWidth * double(n)));
            // Starting both at 0 ties each bar to the centre line, even where the signal stays on
            // one side of it.
            float lo = 0, hi = 0;
            for (size_t i = from; i < to && i < n; ++i) {
                const float s = clip.samples[i % clip.samples.size()];
                lo = std::min(lo, s);
                hi = std::max(hi, s);
            }
            // Bars are at least one pixel high, so silence still shows as a line. They gather in
            // one path, which is filled once after the loop.
            cairo_rectangle(cr, kLabel + x, mid - hi * half, 1, std::max(1.0, double(hi - lo) * half));
        }
        cairo_fill(cr);
    }
    return canvas.ToImage();
}

// ---- files ------------------------------------------------------------------------------------------------

std::vector<uint8_t> EncodeWav(const Samples& samples, int sampleRate) {
    std::vector<uint8_t> out;
    out.reserve(44 + samples.size() * 2);
    // Writing byte by byte, lowest first, gives the little-endian order WAV needs on any host.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    // The size fields hold 32 bits, so the sample data has to stay below 4 GiB.
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    tag("RIFF");
    // Counts what follows the first 8 bytes: the remaining 36 of the 44 header bytes plus the
    // data.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(uint32_t(sampleRate));
    // Bytes per second: one channel of two bytes per frame.
    put32(uint32_t(sampleRate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    const size_t header = out.size();
    out.resize(header + samples.size() * 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Clamping first makes excess levels clip instead of wrapping round to the opposite sign.
        // The unsigned cast keeps the bit pattern: -1.0 becomes -32767, or 0x8001, stored as 01
        // 80.
        const auto v = uint16_t(int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f)));
        out[header + 2 * i] = uint8_t(v);
        out[header + 2 * i + 1] = uint8_t(v >> 8);
    }
    return out;
}

} // namespace content::synth
