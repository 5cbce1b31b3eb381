// PNG decoding (pictures inside downloaded bundles). The limits are smaller than the game's so that inputs
// declaring a large picture do not spend the run zero-filling buffers; the code paths are the same.
#include <cstddef>
#include <cstdint>

#include "engine/render/png_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::PngLimits limits;
    limits.maxWidth = 2048;
    limits.maxHeight = 2048;
    limits.maxDecodedBytes = size_t(4) << 20;
    eng::Image image;
    if (eng::DecodePng(data, size, image, nullptr, limits)) {
        // What decodes must encode and decode back to the same pixels.
        eng::Image again;
        if (!eng::DecodePng(eng::EncodePng(image), again) || !(again == image)) __builtin_trap();
    }
    return 0;
}
