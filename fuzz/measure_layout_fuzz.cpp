// The measuring room's layout file.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "game/workshop/measure_layout.h"

// Feeds input that parses as JSON to the measuring room's layout reader, ignoring what it returns.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::MeasureLayout layout;
    if (auto json = fuzz::ParseJson(data, size)) game::MeasureLayout::Read(*json, layout);
    return 0;
}
