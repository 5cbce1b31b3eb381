/*
 * Turns a JSON sound table into clips and plays them by TypeSound through three audio sources. The
 * table's rows go into listSounds and from there into dicSound, where the calls that take a type
 * look their sound up; an unlisted type or an unset source ends such a call quietly. Scene music
 * and mini-game music have separate sources, so the scene's tune keeps its place while a mini-game
 * plays its own. typeSoundEffect remembers the last effect asked for by type, and PlaySound
 * decides from it whether to skip the request or cut the walk-in first.
 */
#include "game/core/sound_controller.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace game {
namespace {

// Indexed by the numeric value of TypeSound, so the order must match the enum: "character_go" sits
// at index 13 because TypeSound::character_go is 13. The "type" field of a table row is matched
// against these same names.
constexpr std::array<std::string_view, 29> kTypeSoundNames = {
    "none",
    "background_1",
    "background_2",
    "button",
    "select_character",
    "takePicture",
    "stiker_and_item",
    "select_item_quan_ao",
    "spray",
    "iron",
    "countDown",
    "select_false",
    "select_true",
    "character_go",
    "gauge_move",
    "background_minigame_1",
    "background_minigame_2",
    "background_duaxe",
    "win",
    "lose",
    "hung_cuon_chi",
    "match_true",
    "match_false",
    "open_popup",
    "close_popup",
    "xe_dam",
    "chalk",
    "scissors",
    "sewing_machine",
};

/// The tool sounds asked for every frame while the tool moves.
bool IsContinuous(TypeSound type) {
    return type == TypeSound::chalk || type == TypeSound::scissors || type == TypeSound::sewing_machine ||
           type == TypeSound::iron;
}

/// The scenes' and mini-games' music: streamed while it plays instead of being held decoded.
bool IsMusic(TypeSound type) {
    return type == TypeSound::background_1 || type == TypeSound::background_2 ||
           type == TypeSound::background_minigame_1 || type == TypeSound::background_minigame_2 ||
           type == TypeSound::background_duaxe;
}

/// The clip at a built-in resource path; nullptr (with the audio module's log line) when it cannot load.
/// Nothing is read here: an effect is read and decoded at its first play, music streams from its file.
std::shared_ptr<eng::AudioClip> LoadClip(const std::string& path, bool music) {
    const std::string file = eng::Resources::FindAudioFile(path);
    if (file.empty()) return nullptr;
    return eng::AudioClip::FromFile(file, music ? eng::AudioClipMode::Streamed : eng::AudioClipMode::Decoded);
}

} // namespace

// A TypeSound can hold any int after a cast, so both ends are checked: 28 gives "sewing_machine",
// while -1 and 29 give "".
std::string_view TypeSoundName(TypeSound type) {
    int value = int(type);
    if (value < 0 || value >= int(kTypeSoundNames.size())) return "";
    return kTypeSoundNames[size_t(value)];
}

// The match is exact and case-sensitive. "none" is a known name and gives TypeSound::none, not
// nullopt, so ParseSoundTable has to turn that value away itself.
std::optional<TypeSound> TypeSoundFromName(std::string_view name) {
    for (size_t i = 0; i < kTypeSoundNames.size(); ++i)
        if (kTypeSoundNames[i] == name) return TypeSound(int(i));
    return std::nullopt;
}

std::optional<SoundTable> ParseSoundTable(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("listSounds") || !json["listSounds"].is_array()) {
        eng::Log::Error("Sound table: not an object with a listSounds array");
        return std::nullopt;
    }
    SoundTable table;
    int row = 0;
    for (const nlohmann::json& item : json["listSounds"]) {
        ++row;
        // is_object is tested first because value() throws on anything but an object. The type and
        // clip defaults are null and fail the test when the field is absent; volumn and loop
        // default to valid values, so a row may leave them out.
        const bool wellFormed = item.is_object() && item.value("type", nlohmann::json()).is_string() &&
                                item.value("clip", nlohmann::json()).is_string() &&
                                item.value("volumn", nlohmann::json(1.0)).is_number() &&
                                item.value("loop", nlohmann::json(false)).is_boolean();
        std::optional<TypeSound> type;
        if (wellFormed) type = TypeSoundFromName(item["type"].get<std::string>());
        if (!type || *type == TypeSound::none) {
            eng::Log::Warning("Sound table: row %d skipped (bad type or field)", row);
            continue;
        }
        ItemSound sound;
        sound.type = *type;
        // A volume out of range is clamped, not rejected: 1.7 becomes 1.0 and -0.2 becomes 0.
        sound.volumn = std::clamp(item.value("volumn", 1.0f), 0.0f, 1.0f);
        sound.loop = item.value("loop", false);
        // A row whose clip cannot be loaded is still kept, with a null clip, so the play methods
        // can meet a known type that has no sound.
        sound.clip = LoadClip(item["clip"].get<std::string>(), IsMusic(sound.type));
        table.listSounds.push_back(std::move(sound));
    }
    if (json.contains("congratSound") && json["congratSound"].is_object() &&
        json["congratSound"].value("clip", nlohmann::json()).is_string())
        table.congratSound = LoadClip(json["congratSound"]["clip"].get<std::string>(), false);
    return table;
}

std::optional<SoundTable> LoadSoundTable() {
    auto json = eng::Resources::LoadJson("Sounds/sound_table");
    if (!json) return std::nullopt;
    return ParseSoundTable(*json);
}

void SoundController::Awake() {
    if (!RegisterInstance()) return;
    BuildDictionary();
}

void SoundController::SetSoundTable(std::vector<ItemSound> table) {
    listSounds = std::move(table);
    BuildDictionary();
}

// The map holds copies of the rows, so a later change to listSounds has no effect until this runs
// again. try_emplace leaves an existing key alone, which is what makes the first row of a type
// win.
void SoundController::BuildDictionary() {
    dicSound.clear();
    for (const ItemSound& sound : listSounds)
        dicSound.try_emplace(sound.type, sound);
}

void SoundController::PlaySound(TypeSound type) {
    auto found = dicSound.find(type);
    if (found == dicSound.end() || !effectAudioSource) return;
    const ItemSound& sound = found->second;
    eng::AudioSource& effects = *effectAudioSource;
    // A tool that asks again on the next frame ends here while its clip still sounds. Without this
    // check each frame would stack another one-shot on the last.
    if (typeSoundEffect == type && effects.isPlaying() && IsContinuous(type)) return;
    if (type == TypeSound::character_go) {
        typeSoundEffect = type;
        effects.SetVolume(sound.volumn);
        effects.SetLoop(sound.loop);
        effects.SetClip(sound.clip);
        effects.Play();
        return;
    }
    // Only the walk-in is cut: a button press after character_go stops it first, while a button
    // press after spray leaves the spray alone.
    if (typeSoundEffect == TypeSound::character_go && effects.isPlaying()) effects.Stop();
    typeSoundEffect = type;
    effects.SetVolume(sound.volumn);
    effects.SetLoop(sound.loop);
    effects.PlayOneShot(sound.clip);
}

void SoundController::PlaySoundBG(TypeSound type) {
    auto found = dicSound.find(type);
    if (found == dicSound.end() || !musicAudioSource) return;
    const ItemSound& sound = found->second;
    eng::AudioSource& music = *musicAudioSource;
    // Clips are compared, not types, and the test does not ask whether the source is playing: a
    // tune halted by StopSoundBG is started again through ReplaySoundBG.
    if (sound.clip == music.clip()) return;
    music.Stop();
    music.SetClip(sound.clip);
    music.SetVolume(sound.volumn);
    music.SetLoop(sound.loop);
    // With a null clip the old tune has already stopped, nothing starts, and typeSoundBg keeps its
    // previous value.
    if (sound.clip) {
        music.Play();
        typeSoundBg = type;
    }
}

void SoundController::StopSoundBG() {
    if (musicAudioSource && musicAudioSource->isPlaying()) musicAudioSource->Stop();
}

void SoundController::ReplaySoundBG() {
    // While the background music plays, this returns before touching the mini-game source.
    if (!musicAudioSource || musicAudioSource->isPlaying()) return;
    if (minigameBGAudioSource) minigameBGAudioSource->Stop();
    musicAudioSource->Play();
}

// The lookup comes before StopSoundBG, so a type missing from the table leaves the scene's music
// running. Unlike PlaySoundBG, asking for the same tune again restarts it.
void SoundController::PlaySoundBGMinigame(TypeSound type) {
    auto found = dicSound.find(type);
    if (found == dicSound.end() || !minigameBGAudioSource) return;
    const ItemSound& sound = found->second;
    StopSoundBG();
    eng::AudioSource& minigame = *minigameBGAudioSource;
    minigame.Stop();
    minigame.SetClip(sound.clip);
    minigame.SetVolume(sound.volumn);
    minigame.SetLoop(sound.loop);
    if (sound.clip) minigame.Play();
}

void SoundController::SetSoundOn() {
    isTurnOnEffect = true;
    if (effectAudioSource) effectAudioSource->SetMute(false);
}

void SoundController::SetSoundOff() {
    isTurnOnEffect = false;
    if (effectAudioSource) effectAudioSource->SetMute(true);
}

void SoundController::SetMusicOn() {
    isTurnOnBGMusic = true;
    if (musicAudioSource) musicAudioSource->SetMute(false);
    if (minigameBGAudioSource) minigameBGAudioSource->SetMute(false);
}

void SoundController::SetMusicOff() {
    isTurnOnBGMusic = false;
    if (musicAudioSource) musicAudioSource->SetMute(true);
    if (minigameBGAudioSource) minigameBGAudioSource->SetMute(true);
}

void SoundController::PlayCongratSoundEffect() {
    if (!effectAudioSource) return;
    effectAudioSource->SetClip(congratSound);
    effectAudioSource->Play();
}

void SoundController::PlaySoundEffect(const std::shared_ptr<eng::AudioClip>& clip) {
    // Here the switch is tested and the clip is dropped, whereas PlaySound starts its effect on
    // the muted source.
    if (!isTurnOnEffect || !effectAudioSource) return;
    effectAudioSource->SetClip(clip);
    effectAudioSource->Play();
}

void SoundController::PlaySoundEffectOneShot(const std::shared_ptr<eng::AudioClip>& clip) {
    if (!isTurnOnEffect || !effectAudioSource) return;
    effectAudioSource->PlayOneShot(clip);
}

// The sources are added before the controller but assigned only once it is known to survive, so a
// duplicate returns without loading the table. If the table cannot be read, dicSound stays empty
// and calls by type do nothing.
SoundController* CreateSoundController(eng::GameObject* host) {
    if (!host) return nullptr;
    auto* effects = host->AddComponent<eng::AudioSource>();
    auto* music = host->AddComponent<eng::AudioSource>();
    auto* minigame = host->AddComponent<eng::AudioSource>();
    auto* controller = host->AddComponent<SoundController>();
    if (host->isDestroyPending()) return nullptr; // a later duplicate: the first controller stays
    controller->effectAudioSource = effects;
    controller->musicAudioSource = music;
    controller->minigameBGAudioSource = minigame;
    if (std::optional<SoundTable> table = LoadSoundTable()) {
        controller->congratSound = table->congratSound;
        controller->SetSoundTable(std::move(table->listSounds));
    }
    return controller;
}

} // namespace game
