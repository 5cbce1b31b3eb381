/*
 * Reads two lists of strings out of a JSON object, all or nothing. LoadFromResources fetches the
 * JSON and hands it to FromJson, whose refusal it turns into a log line and empty tables, so its
 * callers need no failure path.
 */
#include "game/items/data_scale_civil.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/log.h"

namespace game {

std::optional<DataScaleCivil> DataScaleCivil::FromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) return error = "not an object", std::nullopt;
    DataScaleCivil tables;
    // Each pair ties a field name to the vector it fills, so both lists pass the same checks.
    // Order and duplicates are kept, and an empty list is accepted while a missing one is refused.
    for (auto [field, out] :
         {std::pair{"dataCivil", &tables.dataCivil}, std::pair{"dataScaleBone", &tables.dataScaleBone}}) {
        auto list = json.find(field);
        if (list == json.end() || !list->is_array()) return error = std::string("no ") + field + " list", std::nullopt;
        for (const auto& entry : *list) {
            if (!entry.is_string())
                return error = std::string(field) + " holds a value that is not a text", std::nullopt;
            out->push_back(entry.get<std::string>());
        }
    }
    return tables;
}

DataScaleCivil DataScaleCivil::LoadFromResources(const std::string& path) {
    auto json = eng::Resources::LoadJson(path);
    if (!json) {
        eng::Log::Error("outfit tables %s could not be read; every outfit is shown untucked", path.c_str());
        return {};
    }
    std::string error;
    auto tables = FromJson(*json, error);
    if (!tables) {
        eng::Log::Error("outfit tables %s: %s; every outfit is shown untucked", path.c_str(), error.c_str());
        return {};
    }
    // Moves the vectors out of the optional instead of copying them.
    return std::move(*tables);
}

} // namespace game
