/*
 * Turns text into a JSON value or nullopt. The size is checked before any parsing; depth is
 * checked by a callback during it, and both kinds of exception end here as a log line.
 */
#include "engine/assets/json_reader.h"

#include "engine/base/log.h"

namespace eng {
namespace {
struct TooDeep {};
} // namespace

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, const std::string& label, int maxDepth,
                                                size_t maxBytes) {
    if (text.size() > maxBytes) {
        Log::Warning("JSON %s rejected: %zu bytes is more than %zu", label.c_str(), text.size(), maxBytes);
        return std::nullopt;
    }
    try {
        // With maxDepth 1, [1] passes but [[1]] throws at the inner number, which has depth 2.
        // Throwing stops the parser right there.
        auto limit = [maxDepth](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > maxDepth) throw TooDeep{};
            return true;
        };
        nlohmann::json value = nlohmann::json::parse(text, limit, /*allow_exceptions=*/true);
        return value;
    } catch (const TooDeep&) {
        Log::Warning("JSON %s rejected: nested deeper than %d levels", label.c_str(), maxDepth);
    } catch (const std::exception& e) {
        Log::Warning("JSON %s rejected: %s", label.c_str(), e.what());
    }
    return std::nullopt;
}

} // namespace eng
