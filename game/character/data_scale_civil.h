#pragma once
// DataScaleCivil: the shipped tuck and proportion tables (built-in resource "Catalogue/DataScaleCivil").
// Each entry is an outfit key "topKind,topIndex,bottomKind,bottomIndex" (ResourceItemType numbers), an
// underscore and a value: in dataCivil "True" for a shirt worn tucked in, in dataScaleBone five fields
// "shirtScale,flag,leftLeg,flag,rightLeg".
//
//     auto data = DataScaleCivil::Load("Catalogue/DataScaleCivil");   // empty tables (one log line) if bad
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

class DataScaleCivil {
public:
    static constexpr int kFormatVersion = 1;
    static constexpr const char* kResourcePath = "Catalogue/DataScaleCivil";

    /// The tables of a built-in resource; empty tables (one log line) when it is missing or damaged.
    static DataScaleCivil Load(const std::string& path = kResourcePath);
    /// The tables of a parsed file; empty tables (one log line naming `label`) when it is not one. Entries
    /// that are not strings are skipped.
    static DataScaleCivil FromJson(const nlohmann::json& file, const std::string& label);

    std::vector<std::string> dataCivil;
    std::vector<std::string> dataScaleBone;
};

} // namespace game
