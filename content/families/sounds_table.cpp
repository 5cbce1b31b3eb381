// The sound table: one record per sound the game plays (its TypeSound name, the clip's resource path, the
// volume and whether it loops), written as builtin/Sounds/sound_table.json for the sound controller. The
// clips themselves come from the sounds_effects and sounds_music families, which run before this one (the
// families run in name order); a record without its clip fails the build.
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "content/core/content_writer.h"
#include "content/core/family.h"

namespace content {
namespace {

struct SoundRecord {
    const char* type = "";
    int value = 0; ///< the TypeSound value
    float volumn = 1;
    bool loop = false;
};

// Music sits lower than effects; continuous tool sounds (chalk, scissors, sewing machine, iron) are quieter
// still because they play for as long as the child works. Their clips are seamless loops, but the flag stays
// off: the controller plays them as one-shots and asks again while the tool moves, so they end when it stops.
// The walking sound is as long as the walk, so it does not loop either.
constexpr SoundRecord kSounds[] = {
    {"background_1", 1, 0.55f, true},
    {"background_2", 2, 0.55f, true},
    {"button", 3, 0.8f, false},
    {"select_character", 4, 0.9f, false},
    {"takePicture", 5, 1.0f, false},
    {"stiker_and_item", 6, 0.8f, false},
    {"select_item_quan_ao", 7, 0.8f, false},
    {"spray", 8, 0.8f, false},
    {"iron", 9, 0.6f, false},
    {"countDown", 10, 0.7f, false},
    {"select_false", 11, 0.8f, false},
    {"select_true", 12, 0.9f, false},
    {"character_go", 13, 0.6f, false},
    {"gauge_move", 14, 0.7f, false},
    {"background_minigame_1", 15, 0.55f, true},
    {"background_minigame_2", 16, 0.55f, true},
    {"background_duaxe", 17, 0.55f, true},
    {"win", 18, 1.0f, false},
    {"lose", 19, 0.9f, false},
    {"hung_cuon_chi", 20, 0.8f, false},
    {"match_true", 21, 0.9f, false},
    {"match_false", 22, 0.8f, false},
    {"open_popup", 23, 0.7f, false},
    {"close_popup", 24, 0.7f, false},
    {"xe_dam", 25, 0.9f, false},
    {"chalk", 26, 0.6f, false},
    {"scissors", 27, 0.8f, false},
    {"sewing_machine", 28, 0.6f, false},
};

constexpr const char* kCongratulation = "congratulation";

std::string ClipPath(const char* name) {
    return std::string("Sounds/") + name;
}

void RequireClip(const ContentWriter& out, const char* name) {
    const std::string file = out.root() + "builtin/" + ClipPath(name) + ".wav";
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("sound table names a missing clip " + file);
}

void WriteSoundTable(ContentWriter& out) {
    nlohmann::json list = nlohmann::json::array();
    for (const SoundRecord& s : kSounds) {
        RequireClip(out, s.type);
        // Rounded to two decimals so the file reads as written here, not as the nearest float.
        list.push_back({{"type", s.type},
                        {"typeValue", s.value},
                        {"clip", ClipPath(s.type)},
                        {"volumn", std::round(double(s.volumn) * 100) / 100},
                        {"loop", s.loop}});
    }
    RequireClip(out, kCongratulation);
    nlohmann::json table = {
        {"formatVersion", 1},
        {"listSounds", list},
        {"congratSound", {{"clip", ClipPath(kCongratulation)}}},
    };
    out.WriteBuiltinJson("Sounds/sound_table.json", table);
}

TAILOR_FAMILY("sounds_table", WriteSoundTable);

} // namespace
} // namespace content
