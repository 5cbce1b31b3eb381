// A bundle's index (downloaded files): the header, the entry records and their ranges.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto bundle = eng::Bundle::Parse(std::vector<uint8_t>(data, data + size), "fuzz bundle");
    if (bundle && bundle->EntryCount() > eng::Bundle::kMaxEntries) __builtin_trap();
    return 0;
}
