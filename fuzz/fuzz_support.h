#pragma once
// What every fuzz target shares: the log is silenced (a fuzzer feeds millions of bad inputs, and a refused
// input is one warning line each), and the bytes of an input become JSON the way the game reads a data file
// (through eng::JsonReader, so its size and depth limits apply).
//
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//         if (auto json = fuzz::ParseJson(data, size)) game::ParseSoundTable(*json);
//         return 0;
//     }
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/json_reader.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::optional<nlohmann::json> ParseJson(const uint8_t* data, size_t size) {
    return eng::JsonReader::Parse(Text(data, size), "fuzz input");
}

} // namespace fuzz
