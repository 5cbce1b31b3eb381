// The JSON reader every data file goes through. Text it accepts must print and parse back to the same value.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto json = fuzz::ParseJson(data, size);
    if (!json) return 0;
    const std::string printed = json->dump();
    auto again = eng::JsonReader::Parse(printed, "fuzz output");
    if (!again || *again != *json) {
        // NaN never compares equal; the reader cannot produce one from JSON text, so any mismatch is a fault.
        __builtin_trap();
    }
    return 0;
}
