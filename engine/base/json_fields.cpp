/*
 * Checks and converts parsed JSON values in two layers. The getters for one value test the type,
 * then the range or length, and leave through Fail, which throws, on the first mismatch. The keyed
 * overloads look the value up with Member and pass it to those getters with the key added to the
 * place, so a present value of the wrong type throws instead of giving the default.
 */
#include "engine/base/json_fields.h"

#include <cmath>

namespace eng::JsonFields {

void Fail(const std::string& where, const std::string& what) {
    throw JsonFieldError(where + ": " + what);
}

const Json* Member(const Json& object, const char* key) {
    // A parent that is not an object counts as having no members, so the keyed getters return
    // their default for it.
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

const Json& Object(const Json& value, const std::string& where) {
    if (!value.is_object()) Fail(where, "must be an object");
    return value;
}

const Json& Array(const Json& value, const std::string& where, size_t maxLength) {
    if (!value.is_array()) Fail(where, "must be an array");
    if (value.size() > maxLength) Fail(where, "has more than " + std::to_string(maxLength) + " entries");
    return value;
}

float Number(const Json& value, const std::string& where, double limit) {
    if (!value.is_number()) Fail(where, "must be a number");
    const double d = value.get<double>();
    // NaN compares false with the limit, so isfinite has to catch it. The default limit of 1e30 is
    // below the largest float, so the narrowing cannot overflow.
    if (!std::isfinite(d) || std::fabs(d) > limit) Fail(where, "is not a usable number");
    return float(d);
}

int Whole(const Json& value, int lo, int hi, const std::string& where) {
    if (!value.is_number()) Fail(where, "must be a whole number");
    const double d = value.get<double>();
    if (!std::isfinite(d) || d != std::floor(d)) Fail(where, "must be a whole number");
    // Compared while still a double, because converting an out-of-range double to int is
    // undefined. 3.0 gets here and gives 3; 3.5 was refused above.
    if (d < lo || d > hi) Fail(where, "is out of range (" + std::to_string(lo) + ".." + std::to_string(hi) + ")");
    return int(d);
}

std::string Text(const Json& value, const std::string& where, size_t maxLength) {
    if (!value.is_string()) Fail(where, "must be a string");
    std::string s = value.get<std::string>();
    if (s.size() > maxLength) Fail(where, "is longer than " + std::to_string(maxLength) + " bytes");
    return s;
}

bool Flag(const Json& value, const std::string& where) {
    if (value.is_number()) return value.get<double>() != 0;
    if (!value.is_boolean()) Fail(where, "must be true or false");
    return value.get<bool>();
}

Vec2 Pair(const Json& value, const std::string& where, double limit) {
    if (!value.is_array() || value.size() != 2) Fail(where, "must be a pair of numbers");
    return {Number(value[0], where + "[0]", limit), Number(value[1], where + "[1]", limit)};
}

float Number(const Json& object, const char* key, float def, const std::string& where) {
    const Json* v = Member(object, key);
    return v ? Number(*v, where + "." + key) : def;
}

int Whole(const Json& object, const char* key, int def, int lo, int hi, const std::string& where) {
    const Json* v = Member(object, key);
    // The default is not held to lo..hi, so -1 can mark an absent key with a range of 0..10.
    return v ? Whole(*v, lo, hi, where + "." + key) : def;
}

std::string Text(const Json& object, const char* key, const std::string& def, const std::string& where) {
    const Json* v = Member(object, key);
    return v ? Text(*v, where + "." + key) : def;
}

bool Flag(const Json& object, const char* key, bool def, const std::string& where) {
    const Json* v = Member(object, key);
    return v ? Flag(*v, where + "." + key) : def;
}

} // namespace eng::JsonFields
