/*
 * Keeps use counts in nested maps and converts them to and from JSON text. Counting starts in
 * GameDataState::IncreaseItemUsedTimeLog, which loads the log if none is in memory, counts the use
 * and then saves the whole log again. Parsing is all or nothing: one bad entry rejects the full
 * text, and Load then moves the file aside before it returns an empty log.
 * GameDataState::itemUsedTimes is the shared copy, which LoadIntoGameState replaces with what the
 * file holds.
 */
#include "game/core/item_used_times_log.h"

#include <charconv>
#include <climits>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/json_reader.h"
#include "engine/base/log.h"
#include "engine/platform/platform_services.h"
#include "game/core/game_data_state.h"
#include "game/core/save_and_load_data.h"

namespace game {
namespace {

constexpr const char* kLabel = "ItemUsedTimesLogDataName.txt";

// Accepts only whole numbers that fit an int, so 2147483648 and 2.0 are both refused and `out`
// stays as it was. The unsigned case must come first because is_number_integer is true for
// unsigned values too: 18446744073709551615 read as int64_t would become -1 and pass.
bool ReadInt(const nlohmann::json& value, int& out) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > uint64_t(INT_MAX)) return false;
        out = int(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v < INT_MIN || v > INT_MAX) return false;
        out = int(v);
        return true;
    }
    return false;
}

// The whole text must be one decimal int: "12a" stops at the a and is refused, as are "", "+3" and
// " 3". A negative index such as "-3" passes.
bool ParseIndex(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

} // namespace

void ItemUsedTimesLog::CountUse(ResourceItemType itemType, int itemIndex, int now) {
    auto& kind = ItemUsedTimes[itemType]; // a kind never used before gets its map here
    auto it = kind.find(itemIndex);
    // The count stops at INT_MAX, since one more would overflow a signed int; the time is still
    // updated.
    if (it != kind.end())
        it->second = ItemUseCount{it->second.Item1 == INT_MAX ? INT_MAX : it->second.Item1 + 1, now};
    else
        kind.emplace(itemIndex, ItemUseCount{1, now});
}

// Looks up with find rather than [], so asking about an unused kind adds no empty map. The pointer
// leads into the map itself: it stays valid through later CountUse calls, but only while this log
// lives.
const ItemUseCount* ItemUsedTimesLog::Find(ResourceItemType itemType, int itemIndex) const {
    auto kind = ItemUsedTimes.find(itemType);
    if (kind == ItemUsedTimes.end()) return nullptr;
    auto it = kind->second.find(itemIndex);
    return it == kind->second.end() ? nullptr : &it->second;
}

std::string ItemUsedTimesLog::ToJson() const {
    nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
    for (const auto& [type, items] : ItemUsedTimes) {
        const std::string_view name = ResourceItemTypeName(type);
        // FromJson looks kinds up by name and one unknown name rejects the entire text, so a kind
        // that has no name is left out.
        if (name.empty()) continue;
        nlohmann::ordered_json entries = nlohmann::ordered_json::object();
        for (const auto& [index, use] : items)
            entries[std::to_string(index)] = nlohmann::ordered_json{{"Item1", use.Item1}, {"Item2", use.Item2}};
        kinds[std::string(name)] = std::move(entries);
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["ItemUsedTimes"] = std::move(kinds);
    return root.dump();
}

std::optional<ItemUsedTimesLog> ItemUsedTimesLog::FromJson(std::string_view text) {
    auto json = eng::JsonReader::Parse(text, kLabel); // logs its own line
    if (!json) return std::nullopt;
    auto fail = [](const std::string& what) {
        eng::Log::Warning("%s: %s", kLabel, what.c_str());
        return std::nullopt;
    };
    if (!json->is_object()) return fail("not an object");
    auto root = json->find("ItemUsedTimes");
    if (root == json->end() || !root->is_object()) return fail("no \"ItemUsedTimes\" object");
    ItemUsedTimesLog log;
    for (const auto& [kindName, items] : root->items()) {
        const auto type = ResourceItemTypeFromName(kindName);
        if (!type) return fail("unknown item kind \"" + kindName + "\"");
        if (!items.is_object()) return fail(kindName + " is not an object");
        auto& kind = log.ItemUsedTimes[*type];
        for (const auto& [indexText, use] : items.items()) {
            int index = 0;
            ItemUseCount count;
            if (!ParseIndex(indexText, index)) return fail(kindName + ": \"" + indexText + "\" is not an item index");
            if (!use.is_object() || !use.contains("Item1") || !use.contains("Item2") ||
                !ReadInt(use["Item1"], count.Item1) || !ReadInt(use["Item2"], count.Item2))
                return fail(kindName + "/" + indexText + " is not {\"Item1\": int, \"Item2\": int}");
            // Keys that differ as text but parse alike, such as "3" and "03", share one entry, and
            // the later one wins.
            kind[index] = count;
        }
    }
    return log;
}

ItemUsedTimesLog ItemUsedTimesLog::Load() {
    // A missing file reads as "" (with the "File not exist" line) and gives a new, empty log.
    const std::string text = SaveAndLoadData::ReadJson(GameDataState::ItemUsedTimesLogDataName);
    if (text.empty()) {
        // A file that is there but could not be read (too large, no permission) must not be saved over.
        std::error_code ec;
        const std::string path = SaveAndLoadData::FilePath(GameDataState::ItemUsedTimesLogDataName);
        // On failure file_size returns the largest uintmax_t, which would pass the > 0 test, so ec
        // is checked last. A file of zero bytes stays where it is.
        if (std::filesystem::exists(path, ec) && std::filesystem::file_size(path, ec) > 0 && !ec)
            SaveAndLoadData::MoveDamagedFileAside(GameDataState::ItemUsedTimesLogDataName);
        return {};
    }
    if (auto log = FromJson(text)) return std::move(*log);
    SaveAndLoadData::MoveDamagedFileAside(GameDataState::ItemUsedTimesLogDataName);
    return {};
}

void ItemUsedTimesLog::LoadIntoGameState() {
    GameDataState::itemUsedTimes = std::make_shared<ItemUsedTimesLog>(Load());
}

void ItemUsedTimesLog::Save() const {
    SaveAndLoadData::SaveJson(GameDataState::ItemUsedTimesLogDataName, ToJson());
}

void GameDataState::IncreaseItemUsedTimeLog(ResourceItemType ItemType, int ItemIndex) {
    // Never count into a log that was not read yet: saving it would replace the file's counts.
    if (!itemUsedTimes) itemUsedTimes = std::make_shared<ItemUsedTimesLog>(ItemUsedTimesLog::Load());
    itemUsedTimes->CountUse(ItemType, ItemIndex, GetCurrentTime());
    itemUsedTimes->Save();
}

int GameDataState::GetCurrentTime() {
    const int64_t seconds = eng::PlatformServices::Current().LocalSecondsSince2020();
    // Clamps instead of letting the cast wrap; INT_MAX seconds after 2020 is reached early in
    // 2088, and later uses all get that same time.
    return seconds > INT_MAX ? INT_MAX : seconds < INT_MIN ? INT_MIN : int(seconds);
}

} // namespace game
