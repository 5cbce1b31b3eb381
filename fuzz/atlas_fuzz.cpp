// Atlas text (the page and region list beside every rig and garment picture), read without its pictures.
#include <cstddef>
#include <cstdint>

#include "engine/skeleton/atlas.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::AtlasOptions options;
    options.loadTextures = false;
    if (auto atlas = eng::Atlas::Parse(fuzz::Text(data, size), "pages/", options)) {
        for (const auto& region : atlas->regions()) {
            if (!region) continue;
            atlas->FindRegion(region->name);
            region->PageUV(0.5f, 0.5f);
        }
    }
    return 0;
}
