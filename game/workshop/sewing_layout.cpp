/*
 * Overlays the sewing layout JSON on the built-in values, all or nothing. Load fetches the
 * document, and Read fills a local copy that reaches the caller only when each key present has
 * parsed; absent keys keep their defaults.
 */
#include "game/workshop/sewing_layout.h"

#include <optional>

#include "engine/assets/resources.h"
#include "engine/base/log.h"

namespace game {
namespace {

using nlohmann::json;

eng::Vec2 Point(const json& v) {
    // Throwing a json exception sends a bad point to the same handler in Read as a failed number
    // conversion. Values past the second are ignored.
    if (!v.is_array() || v.size() < 2) throw json::type_error::create(302, "a point is two numbers", &v);
    return {v[0].get<float>(), v[1].get<float>()};
}

} // namespace

bool SewingLayout::Read(const json& j, SewingLayout& out) {
    SewingLayout layout;
    try {
        if (auto colors = j.find("threadColors"); colors != j.end()) {
            layout.threadColors.clear();
            for (const json& c : *colors) {
                if (!c.is_array() || c.size() < 4) throw json::type_error::create(302, "a colour is four numbers", &c);
                layout.threadColors.push_back(
                    {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()});
            }
        }
        if (j.contains("machineSize")) layout.machineSize = Point(j.at("machineSize"));
        if (j.contains("bedSize")) layout.bedSize = Point(j.at("bedSize"));
        if (j.contains("bedCenter")) layout.bedCenter = Point(j.at("bedCenter"));
        // The defaults hold colours, so an empty list here came from the file.
        if (layout.threadColors.empty()) throw json::other_error::create(501, "no thread colours", &j);
    } catch (const json::exception& e) {
        eng::Log::Warning("sewing: %s does not read (%s); the built-in layout is used", kPath, e.what());
        out = SewingLayout();
        return false;
    }
    out = std::move(layout);
    return true;
}

SewingLayout SewingLayout::Load() {
    SewingLayout layout;
    // Read's result can be ignored: on failure it has already reset layout to the defaults.
    if (std::optional<json> j = eng::Resources::LoadJson(kPath)) Read(*j, layout);
    return layout;
}

} // namespace game
