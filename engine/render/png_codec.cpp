#include "engine/render/png_codec.h"

#include "engine/platform/files.h"

// [SECTION] libpng decoding (setjmp frames hold plain data only)
// [SECTION] encoding: row filters, zlib, chunks
// [SECTION] files: load, atomic save

#include <png.h>
#include <zlib.h>

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace eng {
namespace {

// -------------------------------------------------------------------------------------------------------------
// [SECTION] libpng decoding
//
// libpng reports errors by longjmp. A longjmp skips destructors, so the functions that call setjmp below hold
// only plain data and raw pointers; the Image and strings live in DecodeImpl, which never calls setjmp, and the
// libpng structs are freed by a guard there.

constexpr size_t kChunkMallocMax = size_t(8) << 20; // ancillary chunks (text, ICC profiles) beyond this fail

struct ReadContext {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    char message[256] = {};
    char warning[128] = {}; // the last warning, which often says why the error came
};

void OnPngError(png_structp png, png_const_charp message) {
    auto* ctx = static_cast<ReadContext*>(png_get_error_ptr(png));
    const char* text = message ? message : "libpng error";
    if (ctx->warning[0])
        std::snprintf(ctx->message, sizeof ctx->message, "%s (%s)", text, ctx->warning);
    else
        std::snprintf(ctx->message, sizeof ctx->message, "%s", text);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp png, png_const_charp message) {
    auto* ctx = static_cast<ReadContext*>(png_get_error_ptr(png));
    std::snprintf(ctx->warning, sizeof ctx->warning, "%s", message ? message : "");
}

void ReadFromMemory(png_structp png, png_bytep out, size_t count) {
    auto* ctx = static_cast<ReadContext*>(png_get_io_ptr(png));
    if (count > ctx->size - ctx->pos) png_error(png, "truncated data");
    std::memcpy(out, ctx->data + ctx->pos, count);
    ctx->pos += count;
}

struct DecodedHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    int channels = 0;
    int passes = 1;
    size_t rowBytes = 0;
};

// Reads up to the first IDAT and asks libpng to convert everything to 8-bit RGB or RGBA.
bool ReadHeader(png_structp png, png_infop info, const PngLimits* limits, DecodedHeader* header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, png_uint_32(std::max(limits->maxWidth, 1)), png_uint_32(std::max(limits->maxHeight, 1)));
    png_set_chunk_malloc_max(png, kChunkMallocMax);
    // A damaged ancillary chunk fails the file too: it is a sign the rest cannot be trusted.
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    // So does a chunk libpng finds malformed (a gAMA that is not 4 bytes, a tEXt without a keyword, extra
    // image data): libpng calls these "benign" and by default only warns while reading.
    png_set_benign_errors(png, 0);
    png_read_info(png, info);

    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (bitDepth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    header->passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    header->width = png_get_image_width(png, info);
    header->height = png_get_image_height(png, info);
    header->channels = png_get_channels(png, info);
    header->rowBytes = png_get_rowbytes(png, info);
    return true;
}

// Reads every pass of every row straight into the image, flipping rows (PNG row 0 is the top).
bool ReadRows(png_structp png, png_infop info, uint8_t* pixels, size_t stride, uint32_t height, int passes) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int pass = 0; pass < passes; ++pass) {
        for (uint32_t row = 0; row < height; ++row)
            png_read_row(png, pixels + size_t(height - 1 - row) * stride, nullptr);
    }
    png_read_end(png, nullptr); // checks the chunks after the image data, up to IEND
    return true;
}

struct PngReadGuard {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReadGuard() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Decodes without logging; returns an empty string on success, else what went wrong.
std::string DecodeImpl(const uint8_t* data, size_t size, Image& out, const PngLimits& limits) {
    out.Resize(0, 0);
    if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) return "not a PNG file";

    ReadContext ctx;
    ctx.data = data;
    ctx.size = size;
    PngReadGuard guard;
    guard.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &ctx, OnPngError, OnPngWarning);
    if (!guard.png) return "out of memory";
    guard.info = png_create_info_struct(guard.png);
    if (!guard.info) return "out of memory";
    png_set_read_fn(guard.png, &ctx, ReadFromMemory);

    DecodedHeader header;
    if (!ReadHeader(guard.png, guard.info, &limits, &header)) return ctx.message;
    if (int64_t(header.width) > limits.maxWidth || int64_t(header.height) > limits.maxHeight) {
        return "image " + std::to_string(header.width) + "x" + std::to_string(header.height) + " is over the limit";
    }
    if (header.channels != 3 && header.channels != 4) return "unsupported pixel layout";
    const PixelFormat format = header.channels == 4 ? PixelFormat::RGBA32 : PixelFormat::RGB24;
    const uint64_t decodedBytes = uint64_t(header.width) * header.height * uint64_t(header.channels);
    if (decodedBytes > limits.maxDecodedBytes) {
        return "decoded size " + std::to_string(decodedBytes) + " bytes is over the limit";
    }
    if (header.rowBytes != size_t(header.width) * size_t(header.channels)) return "unexpected row size";

    try {
        out.Resize(int(header.width), int(header.height), format);
    } catch (const std::bad_alloc&) {
        return "out of memory";
    }
    if (!ReadRows(guard.png, guard.info, out.data(), out.stride(), header.height, header.passes)) {
        out.Resize(0, 0);
        return ctx.message;
    }
    return {};
}

// -------------------------------------------------------------------------------------------------------------
// [SECTION] encoding
//
// Written directly on zlib rather than through libpng: the rows are filtered here, in one pass, with the
// filter the options name, and the zlib stream is cut into IDAT chunks as it comes out.

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kIdatChunkBytes = size_t(256) << 10;

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    out.insert(out.end(), b, b + 4);
}

void AppendChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* payload, size_t length) {
    PutU32(out, uint32_t(length));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (length) out.insert(out.end(), payload, payload + length);
    const uLong crc = crc32_z(0L, out.data() + typeAt, 4 + length);
    PutU32(out, uint32_t(crc));
}

inline uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return pb <= pc ? uint8_t(b) : uint8_t(c);
}

// Filters one row: out[0] is the filter type, out[1..n] the filtered bytes. prior is the row above (zeros
// for the first row).
void FilterRow(PngFilter filter, const uint8_t* raw, const uint8_t* prior, size_t n, int bpp, uint8_t* out) {
    uint8_t* f = out + 1;
    switch (filter) {
    case PngFilter::None:
        out[0] = 0;
        std::memcpy(f, raw, n);
        break;
    case PngFilter::Sub:
        out[0] = 1;
        for (int i = 0; i < bpp; ++i)
            f[i] = raw[i];
        for (size_t i = bpp; i < n; ++i)
            f[i] = uint8_t(raw[i] - raw[i - bpp]);
        break;
    case PngFilter::Up:
        out[0] = 2;
        for (size_t i = 0; i < n; ++i)
            f[i] = uint8_t(raw[i] - prior[i]);
        break;
    case PngFilter::Average:
        out[0] = 3;
        for (int i = 0; i < bpp; ++i)
            f[i] = uint8_t(raw[i] - (prior[i] >> 1));
        for (size_t i = bpp; i < n; ++i)
            f[i] = uint8_t(raw[i] - ((raw[i - bpp] + prior[i]) >> 1));
        break;
    case PngFilter::Paeth:
        out[0] = 4;
        for (int i = 0; i < bpp; ++i)
            f[i] = uint8_t(raw[i] - prior[i]);
        for (size_t i = bpp; i < n; ++i)
            f[i] = uint8_t(raw[i] - Paeth(raw[i - bpp], prior[i], prior[i - bpp]));
        break;
    case PngFilter::Adaptive:
    case PngFilter::Auto:
        break; // chosen by the caller
    }
}

// Sum of the filtered bytes read as signed values: small sums compress well.
uint64_t FilterCost(const uint8_t* filtered, size_t n) {
    uint64_t sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += uint64_t(std::abs(int(int8_t(filtered[i]))));
    return sum;
}

// Rows per band for PngFilter::Auto, and how many rows of each band the trial compresses.
constexpr int kBandRows = 64;
constexpr int kSampleRows = 8;

// PngFilter::Auto: for each band of rows, compresses a few of its rows with None and with Up at zlib level 1
// and keeps the filter that came out smaller. Flat-coloured art repeats exact pixel runs, which None keeps
// and Up breaks up; smooth gradients do the opposite. The trial costs a few percent of the encode.
std::vector<PngFilter> ChooseBandFilters(const Image& image, const uint8_t* zeros) {
    const int height = image.height(), bpp = BytesPerPixel(image.format());
    const size_t n = image.stride();
    std::vector<PngFilter> filters(size_t((height + kBandRows - 1) / kBandRows), PngFilter::Up);
    z_stream zs{};
    if (deflateInit2(&zs, 1, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return filters;
    std::vector<uint8_t> row(n + 1);
    std::vector<uint8_t> sink(compressBound(uLong(kSampleRows * (n + 1))));
    for (size_t band = 0; band < filters.size(); ++band) {
        const int first = int(band) * kBandRows;
        const int last = std::min(first + kSampleRows, height);
        uLong size[2] = {0, 0};
        const PngFilter tried[2] = {PngFilter::None, PngFilter::Up};
        for (int k = 0; k < 2; ++k) {
            deflateReset(&zs);
            zs.next_out = sink.data();
            zs.avail_out = uInt(sink.size());
            for (int r = first; r < last; ++r) {
                const uint8_t* raw = image.Row(height - 1 - r);
                const uint8_t* prior = r == 0 ? zeros : image.Row(height - r);
                FilterRow(tried[k], raw, prior, n, bpp, row.data());
                zs.next_in = row.data();
                zs.avail_in = uInt(row.size());
                deflate(&zs, r + 1 == last ? Z_FINISH : Z_NO_FLUSH);
            }
            size[k] = zs.total_out;
        }
        filters[band] = size[0] <= size[1] ? PngFilter::None : PngFilter::Up;
    }
    deflateEnd(&zs);
    return filters;
}

struct DeflateGuard {
    z_stream* stream = nullptr;
    ~DeflateGuard() {
        if (stream) deflateEnd(stream);
    }
};

// Feeds input to zlib (or finishes the stream with Z_FINISH). zs.next_out points into idat; each time idat is
// full it becomes one IDAT chunk and is reused.
bool Deflate(z_stream& zs, const uint8_t* input, size_t size, int flush, std::vector<uint8_t>& idat,
             std::vector<uint8_t>& out) {
    zs.next_in = const_cast<Bytef*>(input);
    zs.avail_in = uInt(size);
    for (;;) {
        const int rc = deflate(&zs, flush);
        if (rc == Z_STREAM_ERROR) return false;
        if (zs.avail_out == 0) {
            AppendChunk(out, "IDAT", idat.data(), idat.size());
            zs.next_out = idat.data();
            zs.avail_out = uInt(idat.size());
            continue;
        }
        // Room left in the output means zlib took all the input.
        if (flush != Z_FINISH) return true;
        if (rc != Z_STREAM_END) return false;
        const size_t used = idat.size() - zs.avail_out;
        if (used) AppendChunk(out, "IDAT", idat.data(), used);
        return true;
    }
}

} // namespace

bool DecodePng(const uint8_t* data, size_t size, Image& out, std::string* error, const PngLimits& limits) {
    std::string problem = DecodeImpl(data, size, out, limits);
    if (problem.empty()) return true;
    Log::Warning("DecodePng: %s", problem.c_str());
    if (error) *error = std::move(problem);
    return false;
}

namespace {

// Encodes without logging; on failure returns an empty vector and says why in problem.
std::vector<uint8_t> EncodeImpl(const Image& image, const PngEncodeOptions& options, std::string& problem) {
    if (image.empty()) {
        problem = "empty image";
        return {};
    }
    const int bpp = BytesPerPixel(image.format());
    const size_t n = image.stride();
    const uint32_t width = uint32_t(image.width()), height = uint32_t(image.height());

    std::vector<uint8_t> out;
    out.reserve(image.bytes().size() / 16 + 4096); // flat art compresses about 50:1; grows if needed
    out.insert(out.end(), kSignature, kSignature + 8);
    uint8_t ihdr[13] = {};
    for (int i = 0; i < 4; ++i) {
        ihdr[i] = uint8_t(width >> (24 - 8 * i));
        ihdr[4 + i] = uint8_t(height >> (24 - 8 * i));
    }
    ihdr[8] = 8;                                             // bits per channel
    ihdr[9] = image.format() == PixelFormat::RGBA32 ? 6 : 2; // colour type: RGBA or RGB
    ihdr[10] = ihdr[11] = ihdr[12] = 0;                      // deflate, adaptive filtering, no interlace
    AppendChunk(out, "IHDR", ihdr, sizeof ihdr);

    z_stream zs{};
    const int level = std::clamp(options.compressionLevel, 0, 9);
    if (deflateInit2(&zs, level, Z_DEFLATED, 15, 8, options.zlibStrategy) != Z_OK) {
        problem = "zlib refused level " + std::to_string(level) + " strategy " + std::to_string(options.zlibStrategy);
        return {};
    }
    DeflateGuard deflateGuard{&zs};
    std::vector<uint8_t> idat(kIdatChunkBytes);
    zs.next_out = idat.data();
    zs.avail_out = uInt(idat.size());
    const std::vector<uint8_t> zeros(n, 0);
    const int candidates = options.filter == PngFilter::Adaptive ? 5 : 1;
    std::vector<uint8_t> filtered(size_t(candidates) * (n + 1));
    const std::vector<PngFilter> bandFilters =
        options.filter == PngFilter::Auto ? ChooseBandFilters(image, zeros.data()) : std::vector<PngFilter>{};

    for (uint32_t row = 0; row < height; ++row) {
        // PNG row 0 is the image's top row.
        const uint8_t* raw = image.Row(int(height - 1 - row));
        const uint8_t* prior = row == 0 ? zeros.data() : image.Row(int(height - row));
        const uint8_t* chosen = filtered.data();
        if (options.filter == PngFilter::Adaptive) {
            uint64_t best = UINT64_MAX;
            for (int k = 0; k < 5; ++k) {
                uint8_t* candidate = filtered.data() + size_t(k) * (n + 1);
                FilterRow(PngFilter(k), raw, prior, n, bpp, candidate);
                const uint64_t cost = FilterCost(candidate + 1, n);
                if (cost < best) {
                    best = cost;
                    chosen = candidate;
                }
            }
        } else if (options.filter == PngFilter::Auto) {
            FilterRow(bandFilters[row / kBandRows], raw, prior, n, bpp, filtered.data());
        } else {
            FilterRow(options.filter, raw, prior, n, bpp, filtered.data());
        }
        if (!Deflate(zs, chosen, n + 1, Z_NO_FLUSH, idat, out)) {
            problem = "zlib stream error";
            return {};
        }
    }
    if (!Deflate(zs, nullptr, 0, Z_FINISH, idat, out)) {
        problem = "zlib stream error";
        return {};
    }
    AppendChunk(out, "IEND", nullptr, 0);
    return out;
}

} // namespace

std::vector<uint8_t> EncodePng(const Image& image, const PngEncodeOptions& options) {
    std::string problem;
    std::vector<uint8_t> bytes;
    try {
        bytes = EncodeImpl(image, options, problem);
    } catch (const std::bad_alloc&) {
        problem = "out of memory";
    }
    if (!problem.empty()) Log::Warning("EncodePng: %s", problem.c_str());
    return bytes;
}

// -------------------------------------------------------------------------------------------------------------
// [SECTION] files

namespace {

struct FdGuard {
    int fd = -1;
    ~FdGuard() {
        if (fd >= 0) ::close(fd);
    }
};

std::string ErrnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Reads a whole file into bytes, refusing files over maxBytes.
std::string ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes) {
    FdGuard file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return ErrnoText("cannot open");
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return ErrnoText("cannot stat");
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    if (uint64_t(st.st_size) > maxBytes) return "file of " + std::to_string(st.st_size) + " bytes is over the limit";
    try {
        bytes.resize(size_t(st.st_size));
    } catch (const std::bad_alloc&) {
        return "out of memory";
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return ErrnoText("read failed");
        if (got == 0) break; // the file shrank while being read: decode what is there (it will fail if short)
        done += size_t(got);
    }
    bytes.resize(done);
    return {};
}

} // namespace

bool LoadPng(const std::string& path, Image& out, std::string* error, const PngLimits& limits) {
    std::vector<uint8_t> bytes;
    std::string problem = ReadFile(path, limits.maxFileBytes, bytes);
    if (problem.empty())
        problem = DecodeImpl(bytes.data(), bytes.size(), out, limits);
    else
        out.Resize(0, 0);
    if (problem.empty()) return true;
    Log::Warning("LoadPng %s: %s", path.c_str(), problem.c_str());
    if (error) *error = std::move(problem);
    return false;
}

bool SavePng(const std::string& path, const Image& image, const PngEncodeOptions& options, std::string* error) {
    std::string problem;
    std::vector<uint8_t> bytes;
    try {
        bytes = EncodeImpl(image, options, problem);
    } catch (const std::bad_alloc&) {
        problem = "out of memory";
    }
    // Files writes atomically (temporary file, fsync, rename, folder fsync) and logs its own failure line.
    if (problem.empty()) {
        if (Files::WriteAllBytes(path, bytes)) return true;
        if (error) *error = "cannot write the file";
        return false;
    }
    Log::Warning("SavePng %s: %s", path.c_str(), problem.c_str());
    if (error) *error = std::move(problem);
    return false;
}

} // namespace eng
