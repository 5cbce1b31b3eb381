#pragma once
// SoundController: the persistent player of every sound of the game. It has three audio sources side by
// side on its object: effects, the scene's background music and the mini-games' music. Sounds are named by
// TypeSound; the sound table (one ItemSound per sound: clip, volume, loop) ships as Sounds/sound_table.json
// and is loaded by CreateSoundController:
//
//     SoundController* sounds = CreateSoundController(persistentRoot);   // once, in the start scene
//     SoundController::instance->PlaySoundBG(TypeSound::background_1);   // a scene's music (no restart)
//     SoundController::instance->PlaySound(TypeSound::button);           // an effect
//
// Rules the scenes rely on:
// - The same music asked for again keeps playing without a restart (consecutive scenes share a tune).
// - The four continuous tool sounds (chalk, scissors, sewing_machine, iron) are asked for every frame while
//   the tool moves; they are not restarted while they still play, so one clip follows the next.
// - character_go (the walk-in) is the one stoppable effect: the next other effect cuts it.
// - Switching effects or music off mutes their sources for the rest of the run; the sounds are still
//   started and tracked (switching back on makes the next ones audible). The setting is not stored: every
//   run starts with both on.
// - A type missing from the table plays nothing and logs nothing.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/ref.h"
#include "engine/scene/persistent_singleton.h"

namespace eng {
class AudioClip;
class AudioSource;
class GameObject;
} // namespace eng

namespace game {

/// The sounds of the game. The numbers are the sound table's typeValue; never renumber them.
enum class TypeSound : int {
    none = 0,
    background_1 = 1,
    background_2 = 2,
    button = 3,
    select_character = 4,
    takePicture = 5,
    stiker_and_item = 6,
    select_item_quan_ao = 7,
    spray = 8,
    iron = 9,
    countDown = 10,
    select_false = 11,
    select_true = 12,
    character_go = 13,
    gauge_move = 14,
    background_minigame_1 = 15,
    background_minigame_2 = 16,
    background_duaxe = 17,
    win = 18,
    lose = 19,
    hung_cuon_chi = 20,
    match_true = 21,
    match_false = 22,
    open_popup = 23,
    close_popup = 24,
    xe_dam = 25,
    chalk = 26,
    scissors = 27,
    sewing_machine = 28,
};

/// The enumeration name ("background_1"); "" outside the table.
std::string_view TypeSoundName(TypeSound type);
/// The value of an enumeration name; nullopt for an unknown name.
std::optional<TypeSound> TypeSoundFromName(std::string_view name);

/// One row of the sound table.
struct ItemSound {
    TypeSound type = TypeSound::none;
    /// nullptr when the clip could not be loaded (no audio device, missing file): the sound plays nothing.
    std::shared_ptr<eng::AudioClip> clip;
    float volumn = 1.0f;
    bool loop = false;
};

/// The sound table as shipped: the rows in order and the cheer of a finished step.
struct SoundTable {
    std::vector<ItemSound> listSounds;
    std::shared_ptr<eng::AudioClip> congratSound;
};

/// Reads a sound table (the JSON form of docs/CONTENT.md, "Sounds") and makes its clips from the built-in
/// resources without reading them yet: the music streams from its file while it plays, an effect is read
/// and decoded at its first play. Rows with an unknown type or a bad field are skipped with one log line each; a table
/// that is not an object with a "listSounds" array gives nullopt and one log line.
std::optional<SoundTable> ParseSoundTable(const nlohmann::json& json);
/// ParseSoundTable of the built-in Sounds/sound_table.json.
std::optional<SoundTable> LoadSoundTable();

class SoundController : public eng::PersistentSingleton<SoundController> {
public:
    eng::Ref<eng::AudioSource> effectAudioSource;
    eng::Ref<eng::AudioSource> musicAudioSource;
    eng::Ref<eng::AudioSource> minigameBGAudioSource;
    /// The short cheer when a step is finished.
    std::shared_ptr<eng::AudioClip> congratSound;
    bool isTurnOnEffect = true;
    bool isTurnOnBGMusic = true;
    /// The sound table; dicSound is built from it when the controller is created (or SetSoundTable).
    std::vector<ItemSound> listSounds;
    std::map<TypeSound, ItemSound> dicSound;
    /// The effect played last, and the music playing.
    TypeSound typeSoundEffect = TypeSound::none;
    TypeSound typeSoundBg = TypeSound::background_1;

    /// Replaces the table and rebuilds dicSound (the first row of a type wins).
    void SetSoundTable(std::vector<ItemSound> table);

    /// Plays an effect (the rules in the header comment).
    void PlaySound(TypeSound type);
    /// Switches the background music; the tune already playing is not restarted.
    void PlaySoundBG(TypeSound type);
    /// Stops the background music if it plays.
    void StopSoundBG();
    /// After a mini-game: if the background music does not play, stops the mini-game music and starts the
    /// background music again.
    void ReplaySoundBG();
    /// A mini-game's music: the background music stops and the mini-game source plays the tune.
    void PlaySoundBGMinigame(TypeSound type);
    /// Effects audible / silent (the effect source is unmuted / muted).
    void SetSoundOn();
    void SetSoundOff();
    /// Music audible / silent (both music sources).
    void SetMusicOn();
    void SetMusicOff();
    /// Puts congratSound on the effect source and plays it.
    void PlayCongratSoundEffect();
    /// Asked when the photo studio changes its backdrop; the music stays as it is.
    void ChangeSoundBg() {}
    /// If effects are on: `clip` as the effect source's clip (replacing the one playing) / as a one-shot.
    void PlaySoundEffect(const std::shared_ptr<eng::AudioClip>& clip);
    void PlaySoundEffectOneShot(const std::shared_ptr<eng::AudioClip>& clip);

    /// Plays `type` on the instance when there is one (for callers that may run without the shell).
    static void Play(TypeSound type) {
        if (instance) instance->PlaySound(type);
    }

protected:
    void Awake() override;

private:
    void BuildDictionary();
};

/// Adds the sound controller with its three audio sources to `host` and fills it from the built-in sound
/// table (an unreadable table leaves it silent, with one log line). The shell calls it once on a root object
/// of the start scene; the controller keeps that root across scene loads. A second call (a later start
/// scene) destroys its own object, as every persistent singleton does, and returns nullptr.
SoundController* CreateSoundController(eng::GameObject* host);

} // namespace game
