#pragma once
// The mini-games the home popup starts: each one's scene name (also the name the host is called with), the
// short name of its usage events and the preference key of its last result. "Cleanning" is a name the host
// accepts although no button starts it and no such scene exists.
//
//     if (const MiniGameInfo* game = FindMiniGame("SkeinCatching")) GameLogger::LogStartMinigame(game->shortName);
#include <string_view>

#include "game/core/preference_keys.h"

namespace game {

struct MiniGameInfo {
    std::string_view scene;
    std::string_view shortName;
    FlagPref lastResult;
    /// Whether its game is playable (the cleaning game has no scene).
    bool playable = true;
};

inline constexpr const char* MINIGAME_CATCHING = "SkeinCatching";
inline constexpr const char* MINIGAME_DELIVERY = "CarDelivery";
inline constexpr const char* MINIGAME_CLEANING = "Cleanning";
inline constexpr const char* MINIGAME_MATCHING = "Matching";
inline constexpr const char* MINIGAME_DESIGN = "Design";

inline constexpr MiniGameInfo kMiniGames[] = {
    {MINIGAME_CATCHING, "Catching", Pref::MiniGameResultLastTime_Catching},
    {MINIGAME_DELIVERY, "Delivery", Pref::MiniGameResultLastTime_Delivery},
    {MINIGAME_MATCHING, "Matching", Pref::MiniGameResultLastTime_Matching},
    {MINIGAME_DESIGN, "Design", Pref::MiniGameResultLastTime_Design},
    {MINIGAME_CLEANING, "Cleaning", Pref::MiniGameResultLastTime_Cleaning, false},
};

/// The mini-game of a scene name; nullptr for any other name.
const MiniGameInfo* FindMiniGame(std::string_view scene);

} // namespace game
