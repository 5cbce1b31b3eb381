// The item catalogues (the master list and each child's) and the size table beside them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/items/data_scale_civil.h"
#include "game/items/resource_item_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto json = fuzz::ParseJson(data, size);
    if (!json) return 0;
    std::string error;
    game::ResourceItemData::FromJson(*json, error);
    game::DataScaleCivil::FromJson(*json, error);
    return 0;
}
