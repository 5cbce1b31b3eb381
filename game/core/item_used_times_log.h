#pragma once
// ItemUsedTimesLog: how often and when the player applied each catalogue item. It lives in
// GameDataState::itemUsedTimes and is saved as the data file "ItemUsedTimesLogDataName" in this JSON form:
//
//     {"ItemUsedTimes":{"Boy_Shirt":{"3":{"Item1":2,"Item2":126230400}}}}
//
// kinds by their ResourceItemType name, items by their decimal catalogue itemIndex, Item1 = number of uses,
// Item2 = time of the last use in whole seconds since 2020-01-01 00:00 local time.
//
//     ItemUsedTimesLog::LoadIntoGameState();                          // start scene and home scene
//     GameDataState::IncreaseItemUsedTimeLog(ResourceItemType::Pattern, 12);   // counts and saves
//     if (auto* use = GameDataState::itemUsedTimes->Find(type, index)) entry.UsedTimes = use->Item1;
//
// Every counted use writes the log out (SaveAndLoadData::SaveJson), so the counts survive a scene change
// and a restart. A file that is not in the form above is damaged: it is moved aside (kept, with one warning
// line) and the log starts empty, so the next save never overwrites the player's old file.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/item_kinds.h"

namespace game {

/// Uses of one item: Item1 = count, Item2 = seconds since 2020 of the last use.
struct ItemUseCount {
    int Item1 = 0;
    int Item2 = 0;
    bool operator==(const ItemUseCount&) const = default;
};

class ItemUsedTimesLog {
public:
    /// Kind -> catalogue itemIndex -> uses.
    std::map<ResourceItemType, std::map<int, ItemUseCount>> ItemUsedTimes;

    /// Counts one use at time `now`: a new kind gets its map, a known item (count + 1, now), a new one (1, now).
    void CountUse(ResourceItemType itemType, int itemIndex, int now);
    /// The uses of an item; nullptr if it was never used.
    const ItemUseCount* Find(ResourceItemType itemType, int itemIndex) const;

    /// The JSON form above (compact; kinds in ResourceItemType order, items by index).
    std::string ToJson() const;
    /// Parses the JSON form; nullopt (one warning naming what is wrong) for text in any other form.
    static std::optional<ItemUsedTimesLog> FromJson(std::string_view text);

    /// The saved log: empty when there is no file; a damaged file is moved aside and gives an empty log.
    static ItemUsedTimesLog Load();
    /// Load() into GameDataState::itemUsedTimes, replacing the log in memory.
    static void LoadIntoGameState();
    /// Writes this log as the data file (in the background).
    void Save() const;
};

} // namespace game
