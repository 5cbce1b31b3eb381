// The game's music: two background tunes and three mini-game tunes, cheerful and simple (major keys, three
// or four chords, a singable melody on soft instruments). Each is one loop of whole bars rendered round in a
// circle: notes ringing past the end, the reverb's tail and the DC filter all fold back into the start, so the
// last sample leads straight into the first and the music repeats without a seam. Stored as 44.1 kHz mono
// 16-bit WAV (the game's own rate: a looping clip must not be resampled) under builtin/Sounds/<name>.wav.
// preview/sounds_music.png shows each loop twice in a row, so a seam would show in the middle.
#include <future>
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

/// A chord strummed on a ukulele: the strings start one after another, lowest first.
std::vector<Note> Strum(std::string_view chord, double beat, double beats, float velocity) {
    std::vector<Note> notes = ParseNotes(std::string(chord) + ":" + std::to_string(beats));
    for (size_t i = 0; i < notes.size(); ++i) {
        notes[i].beat = beat + 0.03 * double(i);
        notes[i].velocity = velocity;
    }
    return notes;
}

/// The same line one or more octaves up (factor 2, 4) or down (0.5).
std::vector<Note> Transpose(std::vector<Note> notes, double factor) {
    for (Note& n : notes)
        n.frequency *= factor;
    return notes;
}

Samples Finished(const Tune& tune, float reverbWet) {
    Samples loop = RenderLoop(tune);
    Reverb room(0.55f, 0.45f, reverbWet);
    ProcessLooped(loop, [&](float x) { return room.Process(x); });
    return loop;
}

// Home, pattern and decorating scenes: C major, relaxed and sunny. An ocarina sings the tune over a marimba,
// a plucked arpeggio, a soft pad, bass, kick and shaker.
Samples Background1() {
    Tune tune{132, 8, 4, {}};
    const char* melody = "E5:1 G5:0.5 G5 A5:1 G5 | E5 C5 D5 E5 | F5 A5:0.5 A5 C6:1 A5 | G5:2 D5:1 -:1 |"
                         "E5:1 G5:0.5 G5 A5:1 G5 | C6:1 B5:0.5 A5 E5:2 | F5:1 A5 G5 B4 | C5:3 -:1";
    const char* chords = "C4+E4+G4:4 A3+C4+E4 F3+A3+C4 G3+B3+D4 C4+E4+G4 A3+C4+E4 F3+A3+C4:2 G3+B3+D4 C4+E4+G4:4";
    const char* bass =
        "C3:1 - G2 - | A2 - E3 - | F2 - C3 - | G2 - D3 - | C3 - G2 - | A2 - E3 - | F2 - G2 - | C3 - G2 -";
    const char* arpeggio = "C4:0.5 G4 E4 G4 C5 G4 E4 G4 | A3 E4 C4 E4 A4 E4 C4 E4 | F3 C4 A3 C4 F4 C4 A3 C4 |"
                           "G3 D4 B3 D4 G4 D4 B3 D4 | C4 G4 E4 G4 C5 G4 E4 G4 | A3 E4 C4 E4 A4 E4 C4 E4 |"
                           "F3 C4 A3 C4 G3 D4 B3 D4 | C4 G4 E4 G4 C5 G4 E4 G4";
    tune.tracks = {
        {in::Ocarina, ParseNotes(melody), 0.5f},
        {in::Marimba, ParseNotes(melody), 0.22f},
        {in::Pad, ParseNotes(chords), 0.16f},
        {in::Bass, ParseNotes(bass), 0.45f},
        {in::Pluck, ParseNotes(arpeggio), 0.22f},
        {in::Kick, Repeat(ParsePattern("x.x.", 1), 8, 4), 0.35f},
        {in::Shaker, Repeat(ParsePattern("oxoxoxox", 0.5), 8, 4), 0.15f},
    };
    return Finished(tune, 0.3f);
}

// Choosing, the shop, sewing, ironing and the wardrobe: F major, a busy little workshop. Marimba and
// glockenspiel tune, strummed ukulele, bouncing bass, a wood block on the off-beats.
Samples Background2() {
    Tune tune{126, 8, 4, {}};
    const char* melody = "A4:0.5 C5 F5:1 E5:0.5 F5 A5:1 | D5:1 F5:0.5 A5 G5:1 F5 | D5:0.5 F5 Bb5:1 A5:0.5 G5 F5:1 |"
                         "E5:1 G5 C5:2 | A4:0.5 C5 F5:1 E5:0.5 F5 A5:1 | Bb5:1 A5:0.5 G5 F5:1 D5 |"
                         "C5:1 E5 G5 Bb5 | A5:2 F5:1 -:1";
    const char* chordNames[] = {"A3+C4+F4+A4", "A3+D4+F4+A4",   "Bb3+D4+F4+Bb4", "G3+C4+E4+G4",
                                "A3+C4+F4+A4", "Bb3+D4+F4+Bb4", "G3+C4+E4+Bb4",  "A3+C4+F4+A4"};
    std::vector<Note> strums;
    for (int bar = 0; bar < 8; ++bar) {
        // Down, down-up, up-down-up.
        const double at = bar * 4.0;
        const std::pair<double, float> pattern[] = {{0, 0.9f},   {1, 0.7f}, {1.5, 0.5f},
                                                    {2.5, 0.5f}, {3, 0.7f}, {3.5, 0.5f}};
        for (auto [beat, velocity] : pattern) {
            auto s = Strum(chordNames[bar], at + beat, 0.45, velocity);
            strums.insert(strums.end(), s.begin(), s.end());
        }
    }
    const char* bass =
        "F2:1 - C3 - | D3 - A2 - | Bb2 - F2 - | C3 - G2 - | F2 - C3 - | Bb2 - F2 - | C3 - G2 - | F2 - C3 -";
    tune.tracks = {
        {in::Marimba, ParseNotes(melody), 0.5f},
        {in::Glockenspiel, Transpose(ParseNotes(melody), 2), 0.1f},
        {in::Pluck, strums, 0.12f},
        {in::Bass, ParseNotes(bass), 0.45f},
        {in::WoodBlock, Repeat(ParsePattern(".x.x", 1), 8, 4), 0.12f},
        {in::Kick, Repeat(ParsePattern("x.x.", 1), 8, 4), 0.3f},
        {in::Shaker, Repeat(ParsePattern("oxoxoxox", 0.5), 8, 4), 0.12f},
    };
    return Finished(tune, 0.25f);
}

// Design and skein-catching mini-games: G major, quick and playful. A toy lead over octave-bouncing bass,
// marimba off-beat chords, kick and clap.
Samples MiniGame1() {
    Tune tune{164, 8, 4, {}};
    const char* melody = "G4:0.5 B4 D5 G5 - D5 B4:1 | E5:0.5 - E5 G5 B5:1 G5 | C5:0.5 E5 G5 E5 C6:1 B5 |"
                         "A5:1.5 F#5:0.5 D5:1 -:1 | G4:0.5 B4 D5 G5 - D5 B4:1 | E5:0.5 G5 B5 G5 E5:1 B4 |"
                         "C5:0.5 E5 G5:1 A5:0.5 F#5 D5:1 | G5:2 -:2";
    const char* roots[] = {"G2", "E2", "C3", "D3", "G2", "E2", "C3", "G2"};
    std::string bass;
    for (int bar = 0; bar < 8; ++bar) {
        std::string r = roots[bar];
        std::string up = r.substr(0, r.size() - 1) + char(r.back() + 1);
        if (bar == 6)
            bass += "C3:0.5 C4 C3 C4 D3 D4 D3 D4 ";
        else
            for (int i = 0; i < 4; ++i)
                bass += r + ":0.5 " + up + " ";
    }
    const char* stabs[] = {"B3+D4+G4", "B3+E4+G4", "C4+E4+G4", "A3+D4+F#4",
                           "B3+D4+G4", "B3+E4+G4", "C4+E4+G4", "B3+D4+G4"};
    std::vector<Note> chords;
    for (int bar = 0; bar < 8; ++bar)
        for (double off : {0.5, 1.5, 2.5, 3.5}) {
            const char* chord = bar == 6 && off > 2 ? "A3+D4+F#4" : stabs[bar];
            auto s = ParseNotes(std::string(chord) + ":0.3", bar * 4.0 + off);
            chords.insert(chords.end(), s.begin(), s.end());
        }
    tune.tracks = {
        {in::ToyLead, ParseNotes(melody), 0.42f},
        {in::Bass, ParseNotes(bass), 0.4f},
        {in::Marimba, chords, 0.14f},
        {in::Kick, Repeat(ParsePattern("x.x.", 1), 8, 4), 0.4f},
        {in::Clap, Repeat(ParsePattern(".x.x", 1), 8, 4), 0.22f},
        {in::Shaker, Repeat(ParsePattern("oxoxoxox", 0.5), 8, 4), 0.15f},
    };
    return Finished(tune, 0.2f);
}

// The matching mini-game: a light waltz in D major for thinking. Plucked tune with a glockenspiel halo,
// oom-pah-pah on bass and marimba.
Samples MiniGame2() {
    Tune tune{150, 8, 3, {}};
    const char* melody = "F#5:2 A5:1 | G5:1 B5 D6 | C#6:2 A5:1 | D6:1.5 A5:0.5 F#5:1 | B5:2 F#5:1 | G5:1 E5 D5 |"
                         "E5:1 A5 C#5 | D5:2 -:1";
    const char* bass = "D3:1 -:2 | G2:1 -:2 | A2:1 -:2 | D3:1 -:2 | B2:1 -:2 | G2:1 -:2 | A2:1 -:2 | D3:1 -:2";
    const char* chords[] = {"F#4+A4+D5", "G4+B4+D5", "E4+A4+C#5", "F#4+A4+D5",
                            "F#4+B4+D5", "G4+B4+D5", "E4+G4+C#5", "F#4+A4+D5"};
    std::vector<Note> pahs;
    for (int bar = 0; bar < 8; ++bar)
        for (double beat : {1.0, 2.0}) {
            auto s = ParseNotes(std::string(chords[bar]) + ":0.5@0.7", bar * 3.0 + beat);
            pahs.insert(pahs.end(), s.begin(), s.end());
        }
    tune.tracks = {
        {in::Pluck, ParseNotes(melody), 0.5f},
        {in::Glockenspiel, ParseNotes(melody), 0.12f},
        {in::Bass, ParseNotes(bass), 0.45f},
        {in::Marimba, pahs, 0.12f},
        {in::Shaker, Repeat(ParsePattern("x.o.o.", 0.5), 8, 3), 0.1f},
    };
    return Finished(tune, 0.3f);
}

// The car-delivery mini-game: A major, driving along. Toy lead, pumping bass eighths, off-beat ukulele
// chops, four-on-the-floor kick, clap and shaker.
Samples CarDelivery() {
    Tune tune{172, 8, 4, {}};
    const char* melody = "E5:1 A5:0.5 B5 C#6:1 A5 | F#5:0.5 A5 F#5 D5 F#5:1 A5 | G#5:1 B5:0.5 G#5 E5:1 B4 |"
                         "C#5:0.5 E5 A5:1 -:2 | C#6:1 A5:0.5 F#5 C#5:1 F#5 | D5:0.5 F#5 A5:1 B5:0.5 A5 F#5:1 |"
                         "E5:0.5 G#5 B5 G#5 E5 D5 B4:1 | A4:0.5 C#5 E5:1 A5 -";
    const char* roots[] = {"A2", "D3", "E3", "A2", "F#2", "D3", "E3", "A2"};
    const char* chords[] = {"A3+C#4+E4",  "A3+D4+F#4", "G#3+B3+E4", "A3+C#4+E4",
                            "A3+C#4+F#4", "A3+D4+F#4", "G#3+B3+E4", "A3+C#4+E4"};
    std::string bass;
    std::vector<Note> chops;
    for (int bar = 0; bar < 8; ++bar) {
        const std::string r = roots[bar];
        const std::string up = r.substr(0, r.size() - 1) + char(r.back() + 1);
        for (int i = 0; i < 7; ++i)
            bass += r + ":0.5 ";
        bass += up + " ";
        for (double off : {0.5, 1.5, 2.5, 3.5}) {
            auto s = Strum(chords[bar], bar * 4.0 + off, 0.3, 0.7f);
            chops.insert(chops.end(), s.begin(), s.end());
        }
    }
    tune.tracks = {
        {in::ToyLead, ParseNotes(melody), 0.4f},
        {in::Ocarina, Transpose(ParseNotes(melody), 0.5), 0.12f},
        {in::Bass, ParseNotes(bass), 0.4f},
        {in::Pluck, chops, 0.14f},
        {in::Kick, Repeat(ParsePattern("xxxx", 1), 8, 4), 0.35f},
        {in::Clap, Repeat(ParsePattern(".x.x", 1), 8, 4), 0.2f},
        {in::Shaker, Repeat(ParsePattern("oxoxoxox", 0.5), 8, 4), 0.15f},
    };
    return Finished(tune, 0.2f);
}

struct Music {
    const char* name;
    Samples (*make)();
};

const Music kMusic[] = {
    {"background_1", Background1},        {"background_2", Background2},     {"background_minigame_1", MiniGame1},
    {"background_minigame_2", MiniGame2}, {"background_duaxe", CarDelivery},
};

void WriteMusic(ContentWriter& out) {
    // Music sits well below the effects: the loudness of the whole loop, with room below full scale.
    const ClipFormat format{true, -19, -3, false};
    // The tunes are independent: render them side by side, write them in order.
    std::vector<std::future<Clip>> jobs;
    for (const Music& m : kMusic)
        jobs.push_back(std::async(std::launch::async, [&m, &format] { return Finish(m.make(), format); }));
    std::vector<std::pair<std::string, Clip>> clips;
    for (size_t i = 0; i < jobs.size(); ++i) {
        Clip clip = jobs[i].get();
        out.WriteBuiltin(std::string("Sounds/") + kMusic[i].name + ".wav", EncodeWav(clip));
        clips.emplace_back(kMusic[i].name, std::move(clip));
    }
    out.WritePreview("sounds_music", DrawWaveforms(clips));
}

TAILOR_FAMILY("sounds_music", WriteMusic);

} // namespace
} // namespace content
