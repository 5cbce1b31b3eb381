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
    // The library's lexer takes a NUL byte for the end of the input, so its own check that nothing follows
    // the value would pass "[1]\0garbage". JSON text never holds a raw NUL (inside a string it must be
    // written \u0000), so one anywhere refuses the text; the library's end check then means that the whole
    // input was consumed.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        Log::Warning("JSON %s rejected: NUL byte at offset %zu", label.c_str(), nul);
        return std::nullopt;
    }
    try {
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
