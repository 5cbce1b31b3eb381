#pragma once
// Every key the game keeps in the preference store (eng::Prefs), with its type and its value when absent,
// as small typed handles:
//
//     if (!Pref::SETTING_DEF.Exists()) { Pref::SETTING_DEF.Set("ON"); Pref::MUSIC.Set("ON"); }
//     if (!Pref::HasReachMeasureScene.Get()) { ...guided first visit...; Pref::HasReachMeasureScene.Set(true); }
//     Pref::STT_PHOTO.Set(Pref::STT_PHOTO.Get() + 1);
//     int done = Pref::GetFinishStepTutorial(1);            // each reader gives its own default
//
// Flags are ints 0/1 in the store. Every Set commits at once (eng::Prefs::Save), so a value the game has set
// survives a kill. The music and effects switches are kept in keys of their own (Settings.*), so a child who
// switched the music off finds it off in the next run; SETTING_DEF and MUSIC stay as the first run writes
// them.
#include <array>
#include <string>
#include <string_view>

#include "engine/platform/preference_store.h"
#include "game/core/game_data_state.h"

namespace game {

/// An int preference with its value when absent.
struct IntPref {
    const char* key = "";
    int defaultValue = 0;

    int Get() const { return eng::Prefs::GetInt(key, defaultValue); }
    void Set(int value) const {
        eng::Prefs::SetInt(key, value);
        eng::Prefs::Save();
    }
};

/// An int 0/1 preference read as a flag (any non-zero value is true).
struct FlagPref {
    const char* key = "";
    bool defaultValue = false;

    bool Get() const { return eng::Prefs::GetInt(key, defaultValue ? 1 : 0) != 0; }
    void Set(bool value) const {
        eng::Prefs::SetInt(key, value ? 1 : 0);
        eng::Prefs::Save();
    }
};

/// A text preference whose presence matters ("absent" is its default).
struct TextPref {
    const char* key = "";

    bool Exists() const { return eng::Prefs::HasKey(key); }
    /// The text, or "" when absent.
    std::string Get() const { return eng::Prefs::GetString(key, ""); }
    void Set(const std::string& value) const {
        eng::Prefs::SetString(key, value);
        eng::Prefs::Save();
    }
};

namespace Pref {

/// Set to "ON" on the first start of the home scene; its presence marks a run after the first.
inline constexpr TextPref SETTING_DEF{"SETTING_DEF"};
/// Set to "ON" together with SETTING_DEF; nothing reads it.
inline constexpr TextPref MUSIC{"MUSIC"};

/// The guided mode's progress (an int). Its default depends on the reader (see the tool buttons).
inline constexpr const char* FinishStepTutorial = GameDataState::FinishStepTutorial;
inline int GetFinishStepTutorial(int readerDefault) {
    return eng::Prefs::GetInt(FinishStepTutorial, readerDefault);
}
inline void SetFinishStepTutorial(int value) {
    eng::Prefs::SetInt(FinishStepTutorial, value);
    eng::Prefs::Save();
}

// First visits: 0 until the scene named in the key has started once.
inline constexpr FlagPref HasReachChooseCharScene{GameDataState::HasReachChooseCharScene, false};
inline constexpr FlagPref HasReachChooseModelScene{GameDataState::HasReachChooseModelScene, false};
inline constexpr FlagPref HasReachMeasureScene{GameDataState::HasReachMeasureScene, false};
inline constexpr FlagPref HasReachDrawScene{GameDataState::HasReachDrawScene, false};
inline constexpr FlagPref HasReachSewingScene{GameDataState::HasReachSewingScene, false};
inline constexpr FlagPref HasReachIronScene{GameDataState::HasReachIronScene, false};
inline constexpr FlagPref HasReachPatternScene{GameDataState::HasReachPatternScene, false};
inline constexpr FlagPref HasReachDecorateScene{GameDataState::HasReachDecorateScene, false};
inline constexpr FlagPref HasReachWardRobeScene{GameDataState::HasReachWardRobeScene, false};
inline constexpr FlagPref HasReachPhotoScene{GameDataState::HasReachPhotoScene, false};
inline constexpr FlagPref HasReachGalleryScene{GameDataState::HasReachGalleryScene, false};
/// The first-visit keys in the order of the design flow.
inline constexpr std::array<FlagPref, 11> kFirstVisitKeys = {
    HasReachChooseCharScene, HasReachChooseModelScene, HasReachMeasureScene, HasReachDrawScene,
    HasReachSewingScene,     HasReachIronScene,        HasReachPatternScene, HasReachDecorateScene,
    HasReachWardRobeScene,   HasReachPhotoScene,       HasReachGalleryScene,
};

/// 1 until the choose-model next button first becomes usable (the hand pointer is shown while it is 1).
inline constexpr FlagPref tutorialHandChooseModel{"tutorialHandChooseModel", true};
/// Photos saved since the photo studio last started (reset to 0 there, -1 per photo the gallery deletes).
inline constexpr IntPref STT_PHOTO{"STT_PHOTO", 0};

// Mini-game results: 1 until the mini-game records its last result.
inline constexpr FlagPref MiniGameResultLastTime_Catching{"MiniGameResultLastTime_Catching", true};
inline constexpr FlagPref MiniGameResultLastTime_Cleaning{"MiniGameResultLastTime_Cleaning", true};
inline constexpr FlagPref MiniGameResultLastTime_Delivery{"MiniGameResultLastTime_Delivery", true};
inline constexpr FlagPref MiniGameResultLastTime_Design{"MiniGameResultLastTime_Design", true};
inline constexpr FlagPref MiniGameResultLastTime_Matching{"MiniGameResultLastTime_Matching", true};
inline constexpr std::array<FlagPref, 5> kMiniGameResultKeys = {
    MiniGameResultLastTime_Catching, MiniGameResultLastTime_Cleaning, MiniGameResultLastTime_Delivery,
    MiniGameResultLastTime_Design,   MiniGameResultLastTime_Matching,
};
/// The result key of a mini-game by the key's suffix ("Catching", "Cleaning", "Delivery", "Design",
/// "Matching"); a key with an empty name for any other text.
inline FlagPref MiniGameResultLastTime(std::string_view suffix) {
    constexpr std::string_view prefix = "MiniGameResultLastTime_";
    for (const FlagPref& p : kMiniGameResultKeys)
        if (std::string_view(p.key).substr(prefix.size()) == suffix) return p;
    return FlagPref{"", true};
}

/// The music and effects switches of the settings row (on until a player switches one off).
inline constexpr FlagPref SettingsMusicOn{"Settings.MusicOn", true};
inline constexpr FlagPref SettingsSoundOn{"Settings.SoundOn", true};

/// On the first run (SETTING_DEF absent) stores SETTING_DEF = MUSIC = "ON" and returns true; later runs
/// leave both keys as they are and return false.
inline bool MarkFirstRunSettings() {
    if (SETTING_DEF.Exists()) return false;
    eng::Prefs::SetString(SETTING_DEF.key, "ON");
    eng::Prefs::SetString(MUSIC.key, "ON");
    eng::Prefs::Save();
    return true;
}

} // namespace Pref
} // namespace game
