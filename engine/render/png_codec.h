#pragma once
// PNG codec: turns PNG bytes into an Image and back. Decoding accepts every standard PNG (palette, grey,
// grey + alpha, 16-bit, interlaced, tRNS) and converts it to 8 bits per channel: RGBA32 when the file carries
// alpha (an alpha channel or a tRNS chunk), otherwise RGB24. Encoding writes 8-bit RGB or RGBA after the
// image's format. PNG rows run from the top and Image rows from the bottom; both directions flip them.
//
// Every file read back may be damaged or hostile: decoding checks CRCs, refuses truncated data and bad
// headers, and stops at PngLimits (size and memory) before allocating. A failure returns false (or an empty
// vector), leaves `out` empty, fills *error when given, and logs one line. A malformed chunk fails the
// file even when it is one the picture does not need (a zero-length gAMA or tEXt, extra data after the
// image): a writer that got one chunk wrong is not trusted with the rest, the way a bad CRC is not.
//
// Gamma and colour chunks (gAMA, cHRM, sRGB, iCCP) are read but not applied, on purpose: the game's art is
// drawn and shown as sRGB, and applying a file's gamma would make one picture unlike the others. 16-bit
// samples are scaled to 8 bits as they stand.
//
//     eng::Image image;
//     std::string error;
//     if (!eng::LoadPng(path, image, &error)) return false;   // one line already logged
//     eng::SavePng(path, image);   // temporary file, flush, rename: a crash never leaves half a file
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace eng {

/// What a decoder accepts before it gives up.
struct PngLimits {
    int maxWidth = 8192;
    int maxHeight = 8192;
    /// Size of the decoded pixels (width x height x bytes per pixel of the result).
    size_t maxDecodedBytes = size_t(256) << 20;
    /// Size of a file LoadPng reads into memory.
    size_t maxFileBytes = size_t(256) << 20;
};

/// How each row is filtered before compression.
enum class PngFilter {
    None,
    Sub,
    Up,
    Average,
    Paeth,
    /// Per row, the filter whose output has the smallest sum of absolute values (the usual PNG heuristic).
    Adaptive,
    /// Per band of 64 rows, None or Up, whichever compresses a sample of the band better: None keeps the
    /// exact repeats of flat-coloured art, Up suits smooth gradients.
    Auto,
};

/// Encoder settings. The defaults suit the game's flat-coloured art with soft shading: on a 1024 x 1024
/// cartoon picture they write a file about 12% smaller than libpng's defaults in about half the time.
/// compressionLevel 3 writes in less than half that time, for files about 40% larger.
struct PngEncodeOptions {
    /// zlib level 0..9.
    int compressionLevel = 6;
    PngFilter filter = PngFilter::Auto;
    /// zlib strategy (Z_DEFAULT_STRATEGY = 0, Z_FILTERED = 1, Z_HUFFMAN_ONLY = 2, Z_RLE = 3).
    int zlibStrategy = 0;
};

/// Decodes a PNG held in memory into out (rows from the bottom). See the header paragraph for the result's
/// format and the failure rules.
bool DecodePng(const uint8_t* data, size_t size, Image& out, std::string* error = nullptr,
               const PngLimits& limits = {});
inline bool DecodePng(const std::vector<uint8_t>& bytes, Image& out, std::string* error = nullptr,
                      const PngLimits& limits = {}) {
    return DecodePng(bytes.data(), bytes.size(), out, error, limits);
}

/// Reads and decodes a PNG file.
bool LoadPng(const std::string& path, Image& out, std::string* error = nullptr, const PngLimits& limits = {});

/// PNG bytes of image (8 bits per channel, RGB or RGBA after its format); empty for an empty image.
std::vector<uint8_t> EncodePng(const Image& image, const PngEncodeOptions& options = {});

/// Encodes image and writes it to path atomically: a temporary file beside it, flushed to disk, then renamed
/// over path. On failure the old file (if any) is untouched and the temporary file removed.
bool SavePng(const std::string& path, const Image& image, const PngEncodeOptions& options = {},
             std::string* error = nullptr);

} // namespace eng
