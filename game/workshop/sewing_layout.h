#pragma once
// SewingLayout: the numbers of the sewing scene that come from its art, read from Scenes/Sewing/layout.json
// (the content build writes it beside the pictures): the thread colours by clew, where the needle's tip is in
// the machine rig, and the machine's size. A missing or damaged file leaves the built-in values (one log
// line).
//
//     const SewingLayout layout = SewingLayout::Load();
//     script->list_color = layout.threadColors;
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/math.h"

namespace game {

struct SewingLayout {
    static constexpr const char* kPath = "Scenes/Sewing/layout.json";

    /// One per clew, in item order.
    std::vector<eng::Color> threadColors{{0.90f, 0.25f, 0.35f, 1}, {0.25f, 0.50f, 0.90f, 1}};
    /// The machine rig's size (rig units at scale 1) and its origin: the needle's tip.
    eng::Vec2 machineSize{1100, 900};
    /// Bed of the machine under the cloth: size and centre from the needle's tip (rig units).
    eng::Vec2 bedSize{1300, 170};
    eng::Vec2 bedCenter{150, -40};

    static bool Read(const nlohmann::json& j, SewingLayout& out);
    static SewingLayout Load();
};

} // namespace game
