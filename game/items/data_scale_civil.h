#pragma once
// DataScaleCivil: the tuck and proportion tables of the outfits, generated into the built-in resources as
// Catalogue/DataScaleCivil.json ({"formatVersion": 1, "dataCivil": [...], "dataScaleBone": [...]}). Each
// string is an outfit key, "_" and a value; the clothes loader splits them into its look-up tables.
//
//     DataScaleCivil tables = DataScaleCivil::LoadFromResources();
//     for (const std::string& entry : tables.dataCivil) ...
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct DataScaleCivil {
    static constexpr const char* kPath = "Catalogue/DataScaleCivil";

    std::vector<std::string> dataCivil;     ///< "<outfit key>_True" (tucked) or "_False"
    std::vector<std::string> dataScaleBone; ///< "<outfit key>_<shirt>,<flag>,<left>,<flag>,<right>"

    /// The tables in the JSON form above; nullopt with `error` set for any other form.
    static std::optional<DataScaleCivil> FromJson(const nlohmann::json& json, std::string& error);
    /// The tables at a built-in resource path; empty tables and one error line when missing or damaged.
    static DataScaleCivil LoadFromResources(const std::string& path = kPath);
};

} // namespace game
