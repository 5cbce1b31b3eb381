// Shims the browser build includes before every file (-include): what its C++ library (libc++ 13) lacks.
// Only the web build sees this file.
#pragma once
#ifdef __cplusplus
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <string>

namespace std {
// Floating-point from_chars: parsed by strtod in the "C" locale (the only locale the game ever sets), from a
// bounded copy so the text need not end with a zero.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
    std::string text(first, last);
    if (format == chars_format::fixed) // no exponent, no hexadecimal, no inf or nan: stop before them
        text.resize(std::min(text.size(), text.find_first_not_of("0123456789.-")));
    if (text.empty() || text[0] == ' ' || text[0] == '\t' || text[0] == '\n' || text[0] == '+')
        return {first, errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - text.c_str()), errc::result_out_of_range};
    value = parsed;
    return {first + (end - text.c_str()), errc()};
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
    double d = 0;
    const from_chars_result r = from_chars(first, last, d, format);
    if (r.ec == errc()) value = float(d);
    return r;
}
} // namespace std
#endif
