#pragma once
// JsonFields: typed reading of fields from parsed JSON (engine/assets/json_reader.h parses it) for the
// readers of data files. Every getter names the place it read ("pieces.desk.pivot") in the error it throws,
// so a damaged file fails with one clear line; the getters that take a default return it when the field is
// absent or null. Numbers must be finite and within a limit (1e30 unless given), so no NaN or infinity
// reaches the game. The caller catches JsonFieldError once, around the whole file.
//
//     try {
//         const nlohmann::json& box = eng::JsonFields::Object(root["box"], "box");
//         float w = eng::JsonFields::Number(box, "width", 32, "box");        // 32 when absent
//         eng::Vec2 at = eng::JsonFields::Pair(box["center"], "box.center"); // throws when not two numbers
//     } catch (const eng::JsonFieldError& e) {
//         Log::Error("layout: %s", e.what());
//     }
#include <cstddef>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/math.h"

namespace eng {

/// A damaged field: "where: what is wrong".
struct JsonFieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace JsonFields {

using Json = nlohmann::json;

inline constexpr double kNumberLimit = 1e30;

[[noreturn]] void Fail(const std::string& where, const std::string& what);

/// The member `key` of an object, or nullptr when it is absent, null or `object` is not an object.
const Json* Member(const Json& object, const char* key);

// ---- one value (the place names the value itself) ----
const Json& Object(const Json& value, const std::string& where);
/// An array of at most maxLength entries.
const Json& Array(const Json& value, const std::string& where, size_t maxLength = size_t(-1));
float Number(const Json& value, const std::string& where, double limit = kNumberLimit);
/// A whole number in lo..hi.
int Whole(const Json& value, int lo, int hi, const std::string& where);
/// A string of at most maxLength bytes.
std::string Text(const Json& value, const std::string& where, size_t maxLength = size_t(-1));
/// true / false (some exporters write 1 / 0).
bool Flag(const Json& value, const std::string& where);
/// [x, y].
Vec2 Pair(const Json& value, const std::string& where, double limit = kNumberLimit);

// ---- a member with a default (the place names the object; the key is added) ----
float Number(const Json& object, const char* key, float def, const std::string& where);
int Whole(const Json& object, const char* key, int def, int lo, int hi, const std::string& where);
std::string Text(const Json& object, const char* key, const std::string& def, const std::string& where);
bool Flag(const Json& object, const char* key, bool def, const std::string& where);

} // namespace JsonFields
} // namespace eng
