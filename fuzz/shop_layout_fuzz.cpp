// The shop's layout file (rooms, pieces, colliders, walking paths).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/shop/shop_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    if (auto json = fuzz::ParseJson(data, size)) game::ShopLayout::FromJson(*json, &error);
    return 0;
}
