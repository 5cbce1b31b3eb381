#pragma once
// JsonReader: parses JSON text that came from a file (built-in data, manifests, downloaded entries) with
// limits, so that a damaged or hostile file gives nullopt and one log line instead of an exception or a
// stack overflow: the text is capped in size and nesting deeper than `maxDepth` is refused. The whole text
// must be one JSON value: anything after it, a NUL byte included, refuses the text.
//
//     if (auto json = eng::JsonReader::Parse(text, "catalogue.json")) Use(*json);
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class JsonReader {
public:
    static constexpr int kDefaultMaxDepth = 64;
    static constexpr size_t kDefaultMaxBytes = size_t(64) << 20;

    /// The parsed value; nullopt (one log line naming `label`) for bad, too deep or too large text.
    static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& label,
                                               int maxDepth = kDefaultMaxDepth, size_t maxBytes = kDefaultMaxBytes);
};

} // namespace eng
