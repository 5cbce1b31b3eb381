// The game's sound effects: short, soft and friendly (rounded attacks, nothing shrill, no clipping), written
// as 16-bit mono WAV under builtin/Sounds/<TypeSound name>.wav, plus the congratulation cheer. One-shots are
// stored at 22.05 kHz (their ends are silent, so the player's resampling is clean); the continuous tool
// sounds (chalk, scissors, sewing machine, iron) are seamless loops at the game's 44.1 kHz, made from
// periodic noise and whole cycles so that the last sample runs straight into the first.
// preview/sounds_effects.png shows every waveform.
#include <cmath>
#include <future>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/core/synth.h"

namespace content {
namespace {

using namespace synth;
namespace in = synth::instruments;

constexpr double kTwoPi = 2 * std::numbers::pi;

// ---- helpers ----------------------------------------------------------------------------------------------

Samples Silence(double seconds) {
    return Samples(Frames(seconds), 0.0f);
}

/// Adds `src` at `seconds` into `dst` (which grows if needed).
void Add(Samples& dst, const Samples& src, double seconds, float gain = 1) {
    Mix(dst, src, long(Frames(seconds)), gain, false);
}

double Hz(const char* note) {
    return NoteFrequency(note);
}

template <class F> Samples Make(double seconds, F&& sample) {
    Samples out(Frames(seconds));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = float(sample(double(i) / kSampleRate));
    return out;
}

/// A tone whose frequency and level follow functions of time (slides, wobbles, bends).
Samples Tone(double seconds, Wave wave, const std::function<double(double)>& frequency,
             const std::function<float(double)>& level, double lowpass = 0) {
    Oscillator osc(wave);
    Svf tone(lowpass > 0 ? lowpass : 10000, 0.7);
    return Make(seconds, [&](double t) {
        const float x = osc.Next(frequency(t));
        return level(t) * (lowpass > 0 ? tone.Process(x).low : x);
    });
}

/// Filtered noise that repeats every `frames` samples: white noise run through `filter` twice round the loop.
template <class Filter> Samples PeriodicNoise(size_t frames, uint64_t seed, Filter&& filter) {
    Noise noise(seed);
    Samples out(frames);
    for (float& s : out)
        s = noise.White();
    ProcessLooped(out, filter);
    return out;
}

/// Band-passed noise whose centre glides from `from` to `to` Hz under a bell-shaped level: air moving.
Samples Whoosh(double seconds, double from, double to, uint64_t seed, double q = 1.5) {
    Noise noise(seed);
    Svf band(from, q);
    return Make(seconds, [&](double t) {
        const double x = t / seconds;
        band.Set(from * std::pow(to / from, x), q);
        const double bell = std::sin(std::numbers::pi * x);
        return float(bell * bell) * band.Process(noise.White()).band;
    });
}

/// A tiny high sine ping (sparkles).
Samples Twinkle(double frequency) {
    return Make(0.12, [&](double t) { return Strike(t, 0.001, 0.02) * std::sin(kTwoPi * frequency * t); });
}

// ---- one-shots --------------------------------------------------------------------------------------------

// A round "bloop": a sine popping upwards.
Samples Button() {
    double phase = 0;
    return Make(0.14, [&](double t) {
        phase += (520 + 300 * (1 - std::exp(-t / 0.02))) / kSampleRate;
        const double p = kTwoPi * phase;
        return Strike(t, 0.003, 0.035) * (std::sin(p) + 0.2 * std::sin(2 * p));
    });
}

// A child is picked: a quick rising C major sparkle over a soft swish.
Samples SelectCharacter() {
    Samples out = Silence(1.0);
    const char* notes[] = {"C6", "E6", "G6", "C7"};
    for (int i = 0; i < 4; ++i) {
        Add(out, in::Glockenspiel(Hz(notes[i]), 0.2, 1), 0.07 * i, 0.45f);
        Add(out, in::Marimba(Hz(notes[i]) / 2, 0.2, 1), 0.07 * i, 0.45f);
    }
    Add(out, Whoosh(0.3, 600, 3000, 11), 0, 0.3f);
    out.resize(Frames(1.0));
    FadeOut(out, 0.3);
    return out;
}

// Camera shutter: two mechanical clicks with a short whirr between, in a small room.
Samples TakePicture() {
    Noise noise(21);
    Svf click(2600, 0.8), whirr(1300, 3.0), slap(1500, 1.2);
    Samples out = Make(0.45, [&](double t) {
        const float n = noise.White();
        const float clicks = Strike(t, 0.0008, 0.012) + 0.8f * Strike(t - 0.13, 0.0008, 0.014);
        const float body =
            (Strike(t, 0.001, 0.02) + 0.7f * Strike(t - 0.13, 0.001, 0.02)) * float(std::sin(kTwoPi * 160 * t));
        const double w = std::clamp((t - 0.015) / 0.105, 0.0, 1.0);
        const float motor = float(std::sin(std::numbers::pi * w) * (0.5 + 0.5 * std::sin(kTwoPi * 90 * t)));
        const float mirror = Strike(t, 0.002, 0.03) + 0.8f * Strike(t - 0.13, 0.002, 0.03);
        return clicks * click.Process(n).band + 0.15f * body + 0.6f * motor * whirr.Process(n).band +
               0.6f * mirror * slap.Process(n).band;
    });
    Reverb room(0.3f, 0.5f, 0.5f);
    ProcessWithTail(out, 0.1, [&](float x) { return room.Process(x); });
    return out;
}

// An item or sticker is picked: "bling", two bright notes and a few twinkles.
Samples StickerAndItem() {
    Samples out = Silence(0.7);
    Add(out, in::Glockenspiel(Hz("G6"), 0.1, 1), 0, 0.55f);
    Add(out, in::Glockenspiel(Hz("D7"), 0.1, 1), 0.06, 0.55f);
    Noise rnd(31);
    for (int k = 0; k < 6; ++k)
        Add(out, Twinkle(rnd.Uniform(3000, 6000)), 0.08 + 0.05 * k + rnd.Uniform(0, 0.02), 0.12f * (1 - k / 7.0f));
    out.resize(Frames(0.7));
    FadeOut(out, 0.25);
    return out;
}

// A garment or cloth is picked: a fabric swish and two plucked notes.
Samples SelectItemClothes() {
    Samples out = Whoosh(0.22, 700, 2600, 41, 1.0);
    for (float& s : out)
        s *= 0.5f;
    Add(out, in::Pluck(Hz("G5"), 0.15, 1), 0.1, 0.6f);
    Add(out, in::Pluck(Hz("D6"), 0.2, 1), 0.17, 0.6f);
    out.resize(Frames(0.6));
    FadeOut(out, 0.2);
    return out;
}

// Two pumps of a spray bottle: "psst, psst".
Samples Spray() {
    Noise noise(51);
    Svf high(2500, 0.7), low(7000, 0.7);
    const Adsr pump{0.015, 0.05, 0.8f, 0.12};
    Samples out = Make(0.75, [&](double t) {
        const float env = pump.At(t, 0.17) + 0.9f * pump.At(t - 0.33, 0.17);
        const float hiss = low.Process(high.Process(noise.White()).high).low;
        return env * hiss;
    });
    for (double at : {0.0, 0.33})
        Add(out, in::WoodBlock(2200, 0, 1), at, 0.06f);
    return out;
}

// Counting up on the scale and the height gauge: a light tick-tock that climbs a little in pitch.
Samples CountDown() {
    Samples out = Silence(2.1);
    constexpr int kTicks = 16;
    for (int k = 0; k < kTicks; ++k) {
        const double rise = std::pow(2.0, (4.0 / 12.0) * k / (kTicks - 1));
        const double f = (k % 2 ? 1500 : 1150) * rise;
        Add(out, in::WoodBlock(f, 0, 1), 0.02 + 0.125 * k, (k % 2 ? 0.7f : 1.0f) * (1 - 0.3f * k / kTicks));
    }
    return out;
}

// A wrong answer: a soft, hollow "uh-oh" that sags at the end.
Samples SelectFalse() {
    const Adsr first{0.02, 0.06, 0.8f, 0.05};
    const Adsr second{0.02, 0.1, 0.8f, 0.12};
    return Tone(
        0.65, Wave::SoftSquare,
        [](double t) {
            if (t < 0.19) return 440.0;
            return 349.2 * std::pow(2.0, -std::clamp((t - 0.35) / 0.2, 0.0, 1.0) / 12);
        },
        [&](double t) { return 0.8f * (first.At(t, 0.15) + second.At(t - 0.21, 0.3)); }, 1400);
}

// A right answer: "ding-ding!", a bright fifth upwards.
Samples SelectTrue() {
    Samples out = Silence(0.8);
    Add(out, in::Glockenspiel(Hz("C6"), 0.1, 1), 0, 0.5f);
    Add(out, in::Marimba(Hz("C5"), 0.1, 1), 0, 0.45f);
    Add(out, in::Glockenspiel(Hz("G6"), 0.1, 1), 0.11, 0.55f);
    Add(out, in::Marimba(Hz("G5"), 0.1, 1), 0.11, 0.45f);
    out.resize(Frames(0.8));
    FadeOut(out, 0.3);
    return out;
}

// The child walks in for five seconds: soft footsteps with a tiny squeak of new shoes.
Samples CharacterGo() {
    Samples out = Silence(5.0);
    int k = 0;
    for (double at = 0.04; at < 4.7; at += 0.34, ++k) {
        const double f = k % 2 ? 220 : 200;
        Noise noise(uint64_t(61 + k));
        Svf tap(900, 0.8);
        Samples step = Make(0.14, [&](double t) {
            return Strike(t, 0.003, 0.025) * (0.8 * std::sin(kTwoPi * f * t) + 3.0 * tap.Process(noise.White()).band);
        });
        Add(out, step, at, k % 2 ? 0.85f : 1.0f);
        const double squeak = 1250 + 60 * (k % 3);
        Add(out,
            Tone(
                0.05, Wave::Sine, [&](double t) { return squeak + 8000 * t; },
                [](double t) { return Strike(t, 0.004, 0.015); }),
            at + 0.01, 0.12f);
    }
    out.resize(Frames(5.0));
    FadeOut(out, 0.4);
    return out;
}

// The height gauge slides down: a slide whistle falling, over the soft clicks of a ratchet.
Samples GaugeMove() {
    const Adsr env{0.04, 0.1, 0.9f, 0.12};
    Samples out = Tone(
        1.1, Wave::Sine,
        [](double t) {
            const double x = std::clamp(t / 0.95, 0.0, 1.0);
            const double eased = x * x * (3 - 2 * x);
            return (600 + 800 * (1 - eased)) * (1 + 0.015 * std::sin(kTwoPi * 6 * t));
        },
        [&](double t) { return env.At(t, 0.93); });
    for (double at = 0.03; at < 0.95; at += 0.06)
        Add(out, in::WoodBlock(2600, 0, 1), at, 0.1f);
    return out;
}

// A won mini-game: a little fanfare, C major, with a sparkle on top.
Samples Win() {
    Samples out = Silence(2.6);
    const char* run[] = {"C5", "E5", "G5"};
    for (int i = 0; i < 3; ++i)
        Add(out, in::ToyLead(Hz(run[i]), 0.11, 1), 0.14 * i, 0.5f);
    Add(out, in::ToyLead(Hz("C6"), 1.2, 1), 0.42, 0.5f);
    for (const char* n : {"C4", "E4", "G4"})
        Add(out, in::Pad(Hz(n), 1.3, 1), 0.42, 0.3f);
    Add(out, in::Bass(Hz("C3"), 1.0, 1), 0.42, 0.5f);
    Add(out, in::Kick(0, 0, 1), 0.42, 0.5f);
    Add(out, in::Clap(0, 0, 1), 0.42, 0.4f);
    const char* sparkle[] = {"C6", "E6", "G6", "C7"};
    for (int i = 0; i < 4; ++i)
        Add(out, in::Glockenspiel(Hz(sparkle[i]), 0.1, 1), 0.6 + 0.08 * i, 0.3f);
    Noise noise(71);
    Svf shimmer(6000, 0.8);
    Add(out, Make(1.6, [&](double t) { return Strike(t, 0.01, 0.4) * shimmer.Process(noise.White()).band; }), 0.42,
        0.08f);
    Reverb room(0.5f, 0.4f, 0.6f);
    ProcessWithTail(out, 0, [&](float x) { return room.Process(x); });
    out.resize(Frames(2.6));
    FadeOut(out, 0.5);
    return out;
}

// A lost mini-game: a gentle, comic "wah wah wah waaah" on a muted horn (funny, not sad).
Samples Lose() {
    struct Step {
        double start, gate, frequency;
    };
    const Step steps[] = {
        {0.0, 0.33, Hz("G4")}, {0.42, 0.33, Hz("F#4")}, {0.84, 0.33, Hz("F4")}, {1.26, 0.8, Hz("E4")}};
    const Adsr env{0.03, 0.1, 0.8f, 0.1};
    auto frequency = [&](double t) {
        const Step* s = &steps[0];
        for (const Step& step : steps)
            if (t >= step.start) s = &step;
        const double local = t - s->start;
        const double bend = -0.3 / 12 * std::exp(-local / 0.04); // each note slides up into place
        const double depth = s == &steps[3] ? 0.025 * std::clamp((local - 0.15) / 0.3, 0.0, 1.0) : 0.0;
        return s->frequency * std::pow(2.0, bend) * (1 + depth * std::sin(kTwoPi * 5.5 * local));
    };
    auto level = [&](double t) {
        float sum = 0;
        for (const Step& step : steps)
            sum += env.At(t - step.start, step.gate);
        return 0.8f * sum;
    };
    Samples out = Tone(2.3, Wave::SoftSquare, frequency, level, 1100);
    Reverb room(0.4f, 0.5f, 0.4f);
    ProcessWithTail(out, 0, [&](float x) { return room.Process(x); });
    FadeOut(out, 0.2);
    return out;
}

// A skein lands in the basket: a soft "pomf", a little rising bloop and a twinkle.
Samples SkeinCaught() {
    Noise noise(81);
    OnePole soft(400);
    Samples out = Make(0.1, [&](double t) { return Strike(t, 0.003, 0.025) * soft.LowPass(noise.White()) * 4; });
    Add(out,
        Tone(
            0.12, Wave::Sine, [](double t) { return 700 + 500 * (1 - std::exp(-t / 0.015)); },
            [](double t) { return Strike(t, 0.002, 0.04); }),
        0.01, 0.6f);
    Add(out, in::Glockenspiel(Hz("A6"), 0.1, 1), 0.03, 0.3f);
    out.resize(Frames(0.4));
    FadeOut(out, 0.15);
    return out;
}

// A right pair: a quick G major roll on the marimba.
Samples MatchTrue() {
    Samples out = Silence(0.7);
    const char* roll[] = {"G5", "B5", "D6", "G6"};
    for (int i = 0; i < 4; ++i)
        Add(out, in::Marimba(Hz(roll[i]), 0.1, 1), 0.045 * i, 0.5f);
    Add(out, in::Glockenspiel(Hz("D7"), 0.1, 1), 0.15, 0.25f);
    out.resize(Frames(0.7));
    FadeOut(out, 0.25);
    return out;
}

// A wrong pair: two soft low "bonks".
Samples MatchFalse() {
    auto bonk = [](double from, double to) {
        double phase = 0;
        return Make(0.25, [&, from, to](double t) {
            phase += (to + (from - to) * std::exp(-t / 0.04)) / kSampleRate;
            const double p = kTwoPi * phase;
            return Strike(t, 0.004, 0.07) * (std::sin(p) + 0.3 * std::sin(2 * p) + 0.15 * std::sin(3 * p));
        });
    };
    Samples out = bonk(330, 250);
    Add(out, bonk(290, 210), 0.16, 0.9f);
    return out;
}

// A popup opens: air rising, then a small pop.
Samples OpenPopup() {
    Samples out = Whoosh(0.28, 500, 3500, 91);
    Add(out,
        Tone(
            0.06, Wave::Sine, [](double t) { return 800 + 5000 * t; }, [](double t) { return Strike(t, 0.002, 0.02); }),
        0.24, 0.5f);
    return out;
}

// A popup closes: air falling, then a low pop.
Samples ClosePopup() {
    Samples out = Whoosh(0.26, 3000, 450, 101);
    Add(out,
        Tone(
            0.06, Wave::Sine, [](double t) { return 600 - 2500 * t; }, [](double t) { return Strike(t, 0.002, 0.02); }),
        0.2, 0.45f);
    return out;
}

// The delivery car bumps into something: a cartoon crash (thump, clatter, rattle) and a wobbling spring.
Samples CarCrash() {
    Samples out = in::Kick(0, 0, 1);
    Noise noise(111);
    OnePole thud(900);
    Svf debris(2200, 0.8);
    Add(out, Make(0.5, [&](double t) { return Strike(t, 0.002, 0.09) * thud.LowPass(noise.White()) * 3; }), 0, 0.8f);
    Add(out, Make(0.8, [&](double t) { return Strike(t, 0.003, 0.18) * debris.Process(noise.White()).band; }), 0.01,
        0.35f);
    Noise rnd(112);
    for (int k = 0; k < 7; ++k) {
        const double f = rnd.Uniform(900, 2600);
        const double tau = rnd.Uniform(0.04f, 0.1f);
        Samples hit = Make(0.4, [&](double t) {
            float s = 0;
            const double ratios[] = {1, 1.48, 2.33, 3.1};
            for (int r = 0; r < 4; ++r)
                s += float(std::sin(kTwoPi * f * ratios[r] * t) / (r + 1));
            return Strike(t, 0.001, tau) * s;
        });
        Add(out, hit, 0.015 + rnd.Uniform(0, 0.35f), rnd.Uniform(0.25f, 0.4f));
    }
    Add(out,
        Tone(
            0.8, Wave::Triangle,
            [](double t) { return 170 * (1 + 0.25 * std::sin(kTwoPi * 11 * t) * std::exp(-t / 0.35)); },
            [](double t) { return Strike(t, 0.005, 0.25); }),
        0.3, 0.55f);
    Reverb room(0.4f, 0.5f, 0.4f);
    OnePole mellow(7000);
    ProcessWithTail(out, 0, [&](float x) { return mellow.LowPass(room.Process(x)); });
    out.resize(Frames(1.3));
    FadeOut(out, 0.3);
    return out;
}

// The short cheer when a step is finished: a crowd of children's voices shouting "yaaay", clapping, with a
// sparkle on top. Each voice is a soft saw through three formant filters gliding from "y" to "a" to "e".
Samples Congratulation() {
    Samples out = Silence(2.0);
    Noise rnd(121);
    constexpr int kVoices = 10;
    for (int v = 0; v < kVoices; ++v) {
        const double base = rnd.Uniform(280, 420);
        const double onset = rnd.Uniform(0, 0.15f);
        const double hold = rnd.Uniform(0.9f, 1.25f);
        const double rate = rnd.Uniform(5, 7);
        const double depth = rnd.Uniform(0.02f, 0.035f);
        const double shift = rnd.Uniform(0.95f, 1.08f); // smaller and larger children
        const Adsr env{rnd.Uniform(0.06f, 0.12f), 0.2, 0.8f, 0.4};
        Oscillator saw(Wave::SoftSaw, rnd.Uniform(0, 1));
        Svf f1(500, 5), f2(2400, 8), f3(3300, 10);
        Noise breath(uint64_t(200 + v));
        Samples voice = Make(env.Length(hold), [&](double t) {
            // "yay": up from below, a little overshoot, then slowly down.
            const double contour = t < 0.25 ? 0.85 + 0.25 * (t / 0.25) : 1.1 - 0.15 * std::min(1.0, (t - 0.25) / 1.0);
            const double f = base * contour * (1 + depth * std::sin(kTwoPi * rate * t));
            const double open = std::clamp(t / 0.1, 0.0, 1.0);                 // y -> a
            const double close = std::clamp((t - hold + 0.3) / 0.4, 0.0, 1.0); // a -> e
            f1.Set(shift * (500 + 500 * open - 450 * close * 0.6), 5);
            f2.Set(shift * (2400 - 600 * open + 600 * close), 8);
            f3.Set(shift * 3300, 10);
            const float src = saw.Next(f) + 0.08f * breath.White();
            const float formants = f1.Process(src).band + 0.7f * f2.Process(src).band + 0.3f * f3.Process(src).band;
            return env.At(t, hold) * formants;
        });
        Add(out, voice, onset, 0.35f);
    }
    for (int c = 0; c < 14; ++c)
        Add(out, in::Clap(0, 0, 1), rnd.Uniform(0.1f, 1.6f), rnd.Uniform(0.25f, 0.5f));
    const char* sparkle[] = {"C6", "E6", "G6", "C7"};
    for (int i = 0; i < 4; ++i)
        Add(out, in::Glockenspiel(Hz(sparkle[i]), 0.1, 1), 0.07 * i, 0.3f);
    Reverb room(0.5f, 0.4f, 0.6f);
    ProcessWithTail(out, 0, [&](float x) { return room.Process(x); });
    out.resize(Frames(2.0));
    FadeOut(out, 0.4);
    return out;
}

// ---- continuous loops -------------------------------------------------------------------------------------

// Tailor's chalk on cloth: two soft scratchy strokes per loop, never quite silent.
Samples Chalk() {
    const size_t n = Frames(0.6);
    Svf mid(2400, 0.8), bite(4200, 1.2), drag(600, 0.7), grainFilter(40, 0.7), top(7000, 0.7);
    Samples scratch = PeriodicNoise(n, 131, [&](float x) { return mid.Process(x).band; });
    Samples edge = PeriodicNoise(n, 132, [&](float x) { return top.Process(bite.Process(x).band).low; });
    Samples cloth = PeriodicNoise(n, 133, [&](float x) { return drag.Process(x).low; });
    Samples grain = PeriodicNoise(n, 134, [&](float x) { return grainFilter.Process(x).low; });
    const float grainPeak = Measure(grain).peak;
    Samples out(n);
    for (size_t i = 0; i < n; ++i) {
        const double phase = double(i) / double(n);
        const double stroke = std::pow(std::sin(2 * std::numbers::pi * phase), 2);
        const float env = float(0.08 + 0.92 * std::pow(stroke, 0.7));
        const float g = 0.65f + 0.35f * grain[i] / grainPeak;
        out[i] = env * (g * (scratch[i] + 0.25f * edge[i]) + 0.3f * cloth[i]);
    }
    return out;
}

// One snip of the scissors: the blades' slide, the click as they close and a crunch of cloth; silent at both
// ends, so it loops as a steady snip, snip.
Samples Scissors() {
    Noise noise(141);
    Svf slideHigh(3000, 0.7), slideBand(4500, 0.7), click(4000, 1.5), cloth(1100, 1.0);
    OnePole mellow(8000);
    const Adsr slide{0.03, 0.05, 0.6f, 0.03};
    const double close = 0.12;
    return Make(0.5, [&](double t) {
        const float n = noise.White();
        const float shh = slide.At(t - 0.02, 0.08) * slideBand.Process(slideHigh.Process(n).high).band;
        const double c = t - close;
        const float tick = 0.6f * Strike(c, 0.0008, 0.006) * click.Process(n).band;
        float ring = 0;
        const double modes[][2] = {{2900, 0.025}, {4100, 0.018}, {5600, 0.01}};
        for (auto& m : modes)
            ring += Strike(c, 0.0005, m[1]) * float(std::sin(kTwoPi * m[0] * std::max(0.0, c)));
        const float crunch = Strike(c, 0.002, 0.03) * cloth.Process(n).band;
        return mellow.LowPass(0.35f * shh + tick + 0.3f * ring / 3 + 0.7f * crunch);
    });
}

// The sewing machine running: a motor hum in whole cycles and twelve needle stitches a second.
Samples SewingMachine() {
    const double seconds = 1.0;
    const size_t n = Frames(seconds);
    constexpr int kStitches = 12;
    Samples out(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double chug = 0.75 + 0.25 * std::cos(kTwoPi * kStitches * t);
        out[i] = float(chug * (0.22 * std::sin(kTwoPi * 150 * t) + 0.16 * std::sin(kTwoPi * 300 * t) +
                               0.08 * std::sin(kTwoPi * 450 * t)));
    }
    Svf rattleBand(3000, 0.9);
    Samples rattle = PeriodicNoise(n, 151, [&](float x) { return rattleBand.Process(x).band; });
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double pulse = std::pow(0.5 + 0.5 * std::cos(kTwoPi * kStitches * (t - 0.03)), 6);
        out[i] += float(0.08 * (0.3 + 0.7 * pulse)) * rattle[i];
    }
    Noise rnd(152);
    for (int k = 0; k < kStitches; ++k) {
        const double at = 0.03 + double(k) / kStitches;
        const float vary = rnd.Uniform(0.85f, 1.0f);
        Samples stitch = in::WoodBlock(1800, 0, 1);
        Mix(stitch, Make(0.1, [](double t) { return Strike(t, 0.002, 0.018) * std::sin(kTwoPi * 260 * t); }), 0, 1.2f);
        Mix(out, stitch, long(Frames(at)), 0.35f * vary, true);
    }
    return out;
}

// Steam ironing: a soft puff of steam once a loop over the swish of the iron gliding on cloth.
Samples Iron() {
    const size_t n = Frames(1.2);
    Svf steam(3500, 0.6), top(7000, 0.7), glide(700, 0.7);
    Samples hiss = PeriodicNoise(n, 161, [&](float x) { return top.Process(steam.Process(x).band).low; });
    Samples swish = PeriodicNoise(n, 162, [&](float x) { return glide.Process(x).low; });
    Samples out(n);
    for (size_t i = 0; i < n; ++i) {
        const double phase = double(i) / double(n);
        const double puff = std::pow(std::sin(std::numbers::pi * phase), 2);
        const double slide = std::pow(std::sin(2 * std::numbers::pi * phase), 2);
        out[i] = float(0.6 * (0.15 + 0.85 * puff)) * hiss[i] + float(0.6 * (0.3 + 0.7 * slide)) * swish[i] * 2;
    }
    return out;
}

// ---- the family -------------------------------------------------------------------------------------------

struct Effect {
    const char* name;
    Samples (*make)();
    ClipFormat format;
};

// Loudness (dBFS) of one-shots is that of their loudest 50 ms; loops are quieter over their whole length.
constexpr ClipFormat OneShot(float loudnessDb) {
    return ClipFormat{false, loudnessDb, -1.5f, true};
}
constexpr ClipFormat Loop(float loudnessDb) {
    return ClipFormat{true, loudnessDb, -3.0f, false};
}

const Effect kEffects[] = {
    {"button", Button, OneShot(-11)},
    {"select_character", SelectCharacter, OneShot(-10)},
    {"takePicture", TakePicture, OneShot(-10)},
    {"stiker_and_item", StickerAndItem, OneShot(-11)},
    {"select_item_quan_ao", SelectItemClothes, OneShot(-11)},
    {"spray", Spray, OneShot(-12)},
    {"countDown", CountDown, OneShot(-12)},
    {"select_false", SelectFalse, OneShot(-11)},
    {"select_true", SelectTrue, OneShot(-10)},
    {"character_go", CharacterGo, OneShot(-13)},
    {"gauge_move", GaugeMove, OneShot(-12)},
    {"win", Win, OneShot(-9)},
    {"lose", Lose, OneShot(-10)},
    {"hung_cuon_chi", SkeinCaught, OneShot(-11)},
    {"match_true", MatchTrue, OneShot(-10)},
    {"match_false", MatchFalse, OneShot(-11)},
    {"open_popup", OpenPopup, OneShot(-13)},
    {"close_popup", ClosePopup, OneShot(-13)},
    {"xe_dam", CarCrash, OneShot(-9)},
    {"congratulation", Congratulation, OneShot(-9)},
    {"chalk", Chalk, Loop(-17)},
    {"scissors", Scissors, Loop(-20)},
    {"sewing_machine", SewingMachine, Loop(-16)},
    {"iron", Iron, Loop(-17)},
};

void WriteEffects(ContentWriter& out) {
    // Every effect is independent: render them side by side, write them in order.
    std::vector<std::future<Clip>> jobs;
    for (const Effect& e : kEffects)
        jobs.push_back(std::async(std::launch::async, [&e] { return Finish(e.make(), e.format); }));
    std::vector<std::pair<std::string, Clip>> clips;
    for (size_t i = 0; i < jobs.size(); ++i) {
        Clip clip = jobs[i].get();
        out.WriteBuiltin(std::string("Sounds/") + kEffects[i].name + ".wav", EncodeWav(clip));
        clips.emplace_back(kEffects[i].name, std::move(clip));
    }
    out.WritePreview("sounds_effects", DrawWaveforms(clips));
}

TAILOR_FAMILY("sounds_effects", WriteEffects);

} // namespace
} // namespace content
