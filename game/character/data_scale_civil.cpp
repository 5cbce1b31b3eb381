/*
 * Copies two string lists out of a JSON document, in file order and without parsing the entries.
 * Load fetches the document and hands it to FromJson, which keeps what it can read.
 */
#include "game/character/data_scale_civil.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"

namespace game {

DataScaleCivil DataScaleCivil::Load(const std::string& path) {
    auto file = eng::Resources::LoadJson(path);
    if (!file) return {}; // Resources logged
    return FromJson(*file, path);
}

DataScaleCivil DataScaleCivil::FromJson(const nlohmann::json& file, const std::string& label) {
    DataScaleCivil out;
    if (!file.is_object()) {
        eng::Log::Error("%s: not a tuck and proportion table", label.c_str());
        return out;
    }
    // A newer version only warns and reading goes on; a version that is missing or not an integer
    // passes silently.
    if (auto v = file.find("formatVersion");
        v != file.end() && v->is_number_integer() && v->get<int>() > kFormatVersion)
        eng::Log::Warning("%s: format version %d is newer than this build's %d", label.c_str(), v->get<int>(),
                          kFormatVersion);
    size_t skipped = 0;
    // A field that is missing or not an array leaves its list empty without a log line. The
    // skipped count runs over both fields, so one warning covers them.
    auto read = [&](const char* field, std::vector<std::string>& list) {
        auto it = file.find(field);
        if (it == file.end() || !it->is_array()) return;
        list.reserve(it->size());
        for (const auto& entry : *it) {
            if (entry.is_string())
                list.push_back(entry.get<std::string>());
            else
                ++skipped;
        }
    };
    read("dataCivil", out.dataCivil);
    read("dataScaleBone", out.dataScaleBone);
    if (skipped) eng::Log::Warning("%s: %zu entries that are not text skipped", label.c_str(), skipped);
    return out;
}

} // namespace game
