// PNG decoding (pictures inside downloaded bundles). libpng and zlib are the system's, without coverage, so
// most mutated inputs would only reach the CRC check: for inputs whose first byte is odd the target first
// rewrites every chunk's CRC, so that mutations of a chunk's contents reach libpng's chunk handling and the
// codec's limits and row handling. The limits are smaller than the game's so that inputs declaring a large
// picture do not spend the run zero-filling buffers; the code paths are the same.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/png_codec.h"

namespace {

uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Rewrites the CRC of every whole chunk after the signature.
void FixCrcs(std::vector<uint8_t>& png) {
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = ReadU32(&png[at]);
        if (length > png.size() - at - 12) return;
        const uint32_t crc = uint32_t(crc32(0L, &png[at + 4], uInt(4 + length)));
        uint8_t* out = &png[at + 8 + length];
        out[0] = uint8_t(crc >> 24), out[1] = uint8_t(crc >> 16), out[2] = uint8_t(crc >> 8), out[3] = uint8_t(crc);
        at += 12 + length;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    std::vector<uint8_t> png(data + 1, data + size);
    if (data[0] & 1) FixCrcs(png);
    eng::PngLimits limits;
    limits.maxWidth = 2048;
    limits.maxHeight = 2048;
    limits.maxDecodedBytes = size_t(4) << 20;
    eng::Image image;
    if (eng::DecodePng(png.data(), png.size(), image, nullptr, limits)) {
        // What decodes must encode and decode back to the same pixels.
        eng::Image again;
        if (!eng::DecodePng(eng::EncodePng(image), again) || !(again == image)) __builtin_trap();
    }
    return 0;
}
