#pragma once
// Strict number parsing for the command line and the script language: the whole text must be the number
// (no leading or trailing characters), and a floating-point value must be finite.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace eng {

inline bool ParseDouble(std::string_view text, double& out) {
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

inline bool ParseInt64(std::string_view text, int64_t& out) {
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

inline bool ParseUint64(std::string_view text, uint64_t& out) {
    if (text.empty() || text.front() == '-') return false;
    if (text.front() == '+') text.remove_prefix(1);
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

} // namespace eng
