/*
 * Checks the engine's PNG encoder, decoder and file functions against libpng, so that a mistake
 * shared by the engine's writer and reader cannot hide. Some tests encode generated images and
 * read them back with both decoders; others let libpng write a file from a plain description and
 * compare the decoded pixels with values computed from the same samples. Further tests edit the
 * bytes or chunks of a good file and check that damage ends in an empty image, not in half-read
 * pixels. Images count rows from the bottom and PNG files from the top, so pixel comparisons flip
 * the row.
 */
#include "engine/render/png_codec.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "tests/engine/render/libpng_reference.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// ---- plain libpng, used to make test files and to read ours independently ----

struct PngSpec {
    int width = 0, height = 0;
    int colorType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<png_color> palette;
    // One alpha per palette entry, in palette order; an empty vector means that no tRNS chunk is
    // written.
    std::vector<png_byte> paletteAlpha; // tRNS for palette images
    bool colorKey = false;              // tRNS for grey/RGB images
    // Read only when colorKey is set. Grey images use the gray field, RGB images use red, green
    // and blue, and the values are in the file's own sample range.
    png_color_16 key{};
    // Rows from the top; samples of less than 8 bits one per byte, 16-bit samples big-endian.
    std::vector<std::vector<png_byte>> rows;
};

// libpng's write callback. The io pointer is the vector handed to png_set_write_fn, so the whole
// file collects there in write order.
void AppendBytes(png_structp png, png_bytep data, size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}
// Memory needs no flushing, but a function has to be given: with a null one libpng falls back to
// its default, which treats the io pointer as a stdio FILE.
void NoFlush(png_structp) {}

// setjmp frame with plain pointers only.
bool WriteWithLibpng(const PngSpec* spec, png_bytep* rows, std::vector<uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // An error inside libpng jumps back to here and ends in false. Both handles are assigned
    // before setjmp and not changed until they are destroyed, so they still hold their values
    // after the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, AppendBytes, NoFlush);
    png_set_IHDR(png, info, png_uint_32(spec->width), png_uint_32(spec->height), spec->bitDepth, spec->colorType,
                 spec->interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette and tRNS must be set before png_write_info, which writes these chunks out ahead
    // of the pixel data.
    if (!spec->palette.empty()) png_set_PLTE(png, info, spec->palette.data(), int(spec->palette.size()));
    if (!spec->paletteAlpha.empty())
        png_set_tRNS(png, info, spec->paletteAlpha.data(), int(spec->paletteAlpha.size()), nullptr);
    if (spec->colorKey) png_set_tRNS(png, info, nullptr, 0, &spec->key);
    png_write_info(png, info);
    // The spec keeps one sample per byte even at 1, 2 or 4 bits; packing makes libpng squeeze them
    // together, so that eight 1-bit samples become one byte.
    if (spec->bitDepth < 8) png_set_packing(png);
    // Takes whole rows and runs all seven Adam7 passes itself when the header asks for
    // interlacing, so interlaced specs need no other row layout.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Takes the spec by value because libpng wants non-const row pointers; these point into the copy's
// rows, which live until the call is over. If libpng fails, the test is marked as failed and the
// bytes written so far are still returned.
std::vector<uint8_t> LibpngWrite(PngSpec spec) {
    std::vector<png_bytep> rows;
    for (auto& row : spec.rows)
        rows.push_back(row.data());
    std::vector<uint8_t> out;
    EXPECT_TRUE(WriteWithLibpng(&spec, rows.data(), &out));
    return out;
}

// ---- our test images ----

// Flat runs mixed with noise, so every filter and both trial outcomes get used.
Image MakeTestImage(int width, int height, PixelFormat format, unsigned seed) {
    // The generator is seeded per image, so the same arguments give the same pixels and a failure
    // can be repeated.
    std::mt19937 rng(seed);
    Image image(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A checkerboard of blocks 5 wide and 3 high: (4, 2) gives 0 + 0 and is flat, (5, 2)
            // gives 1 + 0 and is noise, (5, 3) gives 1 + 1 and is flat again.
            const bool flat = (x / 5 + y / 3) % 2 == 0;
            const Color32 c = flat ? Color32{200, 40, uint8_t(y), uint8_t(x * 3)}
                                   : Color32{uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), uint8_t(rng())};
            image.SetPixel32(x, y, c);
        }
    }
    return image;
}

// Gives each test its own empty folder, named after the test, and collects the engine's log lines
// so that tests can count them. Nothing locks logLines, so the lines have to arrive on the test's
// own thread.
class PngCodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel, const std::string& line) { logLines.push_back(line); });
        folder = fs::path(TAILOR_BINARY_DIR) / "test_tmp" /
                 (std::string("png_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left, since some tests count the
        // folder's entries.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be taken out before the fixture is
        // destroyed; a later log line would otherwise write into a dead object.
        Log::SetSink(nullptr);
        fs::remove_all(folder);
    }
    std::vector<std::string> logLines;
    fs::path folder;
};

TEST_F(PngCodecTest, RoundTripsEveryFilterFormatAndOddSize) {
    struct Size {
        int width, height;
    };
    // One-pixel widths and heights leave filters without a left or upper neighbour, and the odd
    // widths keep rows from ending on round byte counts.
    const Size sizes[] = {{1, 1}, {3, 5}, {17, 9}, {255, 2}, {1, 130}, {70, 140}};
    const PngFilter filters[] = {PngFilter::None,  PngFilter::Sub,      PngFilter::Up,  PngFilter::Average,
                                 PngFilter::Paeth, PngFilter::Adaptive, PngFilter::Auto};
    unsigned seed = 1;
    for (PixelFormat format : {PixelFormat::RGB24, PixelFormat::RGBA32}) {
        for (const Size& size : sizes) {
            for (PngFilter filter : filters) {
                SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " format " +
                             std::to_string(int(format)) + " filter " + std::to_string(int(filter)));
                const Image original = MakeTestImage(size.width, size.height, format, seed++);
                PngEncodeOptions options;
                options.filter = filter;
                // The seed has already moved on here, so the first image (seed 1) is packed at
                // level 2. Seven filters step through ten levels, and over the twelve format and
                // size pairs each filter meets every level from 0 to 9.
                options.compressionLevel = int(seed % 10);
                const std::vector<uint8_t> bytes = EncodePng(original, options);
                ASSERT_FALSE(bytes.empty());

                Image decoded;
                std::string error;
                ASSERT_TRUE(DecodePng(bytes, decoded, &error)) << error;
                EXPECT_EQ(decoded, original);

                // libpng reads the same pixels, top row first.
                int w = 0, h = 0;
                const std::vector<uint8_t> rgba = LibpngReadRgba(bytes, w, h);
                ASSERT_EQ(w, size.width);
                ASSERT_EQ(h, size.height);
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
                        // With h = 5, file row 0 is compared with image row 4. An engine writer
                        // and reader that both forgot the flip would pass the round trip above but
                        // fail here.
                        ASSERT_EQ((Color32{p[0], p[1], p[2], p[3]}), original.GetPixel32(x, h - 1 - y));
                    }
                }
            }
        }
    }
    // Successful encodes and decodes must stay silent.
    EXPECT_TRUE(logLines.empty());
}

// 300 x 400 RGBA pixels are 480,000 raw bytes and about half of them are random, so some 240,000
// bytes remain at any compression level.
TEST_F(PngCodecTest, LargeImageSpansSeveralDataChunks) {
    // Noise does not compress, so the stream runs over several IDAT chunks.
    const Image original = MakeTestImage(300, 400, PixelFormat::RGBA32, 99);
    const std::vector<uint8_t> bytes = EncodePng(original);
    Image decoded;
    ASSERT_TRUE(DecodePng(bytes, decoded));
    EXPECT_EQ(decoded, original);
}

TEST_F(PngCodecTest, FileTopRowIsTheImageTopRow) {
    // A libpng file whose first (top) row is red and the rest blue.
    PngSpec spec;
    spec.width = 3;
    spec.height = 4;
    for (int y = 0; y < 4; ++y) {
        std::vector<png_byte> row;
        for (int x = 0; x < 3; ++x)
            row.insert(row.end(), {png_byte(y == 0 ? 255 : 0), 0, png_byte(y == 0 ? 0 : 255)});
        spec.rows.push_back(row);
    }
    Image image;
    ASSERT_TRUE(DecodePng(LibpngWrite(spec), image));
    EXPECT_EQ(image.format(), PixelFormat::RGB24);
    // The file has four rows, so its top row is image row 3 and its bottom row is image row 0.
    EXPECT_EQ(image.GetPixel32(0, 3), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(image.GetPixel32(2, 0), (Color32{0, 0, 255, 255}));

    // And our bottom-left pixel lands in the file's last row.
    Image marked(2, 2, PixelFormat::RGBA32);
    marked.SetPixel32(0, 0, {9, 8, 7, 6});
    int w = 0, h = 0;
    const std::vector<uint8_t> rgba = LibpngReadRgba(EncodePng(marked), w, h);
    // Stops the test before the iterators below would run past a short or empty result. Two rows
    // of two RGBA pixels are 16 bytes, so the last row starts at byte 8 and its left pixel is
    // bytes 8 to 11.
    ASSERT_EQ(rgba.size(), 16u);
    EXPECT_EQ(std::vector<uint8_t>(rgba.begin() + 8, rgba.begin() + 12), (std::vector<uint8_t>{9, 8, 7, 6}));
}

TEST_F(PngCodecTest, DecodesEveryPngKindTo8Bit) {
    // At 13 pixels a 1-bit row fills 2 bytes with 3 bits spare, a 2-bit row 4 bytes with 6 spare,
    // and a 4-bit row 7 bytes with 4 spare.
    const int W = 13, H = 7; // odd sizes exercise sub-byte row padding and every Adam7 pass
    const std::vector<png_color> palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {250, 250, 10}};
    // Each case builds its rows from a sample function and says what each pixel must decode to.
    struct Case {
        const char* name;
        int colorType;
        int bitDepth;
        bool interlaced;
        bool paletteAlpha;
        bool colorKey;
        PixelFormat expectFormat;
    };
    // The expected format follows one rule: RGBA32 when the file has an alpha channel or a tRNS
    // chunk, RGB24 otherwise, also for grey and palette files.
    const Case cases[] = {
        {"palette 8", PNG_COLOR_TYPE_PALETTE, 8, false, false, false, PixelFormat::RGB24},
        {"palette 2 + tRNS", PNG_COLOR_TYPE_PALETTE, 2, false, true, false, PixelFormat::RGBA32},
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1, false, false, false, PixelFormat::RGB24},
        {"grey 2", PNG_COLOR_TYPE_GRAY, 2, false, false, false, PixelFormat::RGB24},
        {"grey 4 interlaced", PNG_COLOR_TYPE_GRAY, 4, true, false, false, PixelFormat::RGB24},
        {"grey 8 + key", PNG_COLOR_TYPE_GRAY, 8, false, false, true, PixelFormat::RGBA32},
        {"grey 16", PNG_COLOR_TYPE_GRAY, 16, false, false, false, PixelFormat::RGB24},
        {"grey alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false, false, PixelFormat::RGBA32},
        {"grey alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false, false, PixelFormat::RGBA32},
        {"rgb 8 interlaced", PNG_COLOR_TYPE_RGB, 8, true, false, false, PixelFormat::RGB24},
        {"rgb 8 + key", PNG_COLOR_TYPE_RGB, 8, false, false, true, PixelFormat::RGBA32},
        {"rgb 16", PNG_COLOR_TYPE_RGB, 16, false, false, false, PixelFormat::RGB24},
        {"rgba 8 interlaced", PNG_COLOR_TYPE_RGBA, 8, true, false, false, PixelFormat::RGBA32},
        {"rgba 16 interlaced", PNG_COLOR_TYPE_RGBA, 16, true, false, false, PixelFormat::RGBA32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PngSpec spec;
        spec.width = W;
        spec.height = H;
        spec.colorType = c.colorType;
        spec.bitDepth = c.bitDepth;
        spec.interlaced = c.interlaced;
        if (c.colorType == PNG_COLOR_TYPE_PALETTE) spec.palette = palette;
        if (c.paletteAlpha) spec.paletteAlpha = {0, 128, 255, 40};
        // The largest sample value: 1, 3 or 15 for 1, 2 or 4 bits. 16-bit files count as 255
        // because their samples are generated as 8-bit values and widened when the rows are built.
        const int maxSample = c.bitDepth >= 8 ? 255 : (1 << c.bitDepth) - 1;
        const int channels = c.colorType == PNG_COLOR_TYPE_RGB          ? 3
                             : c.colorType == PNG_COLOR_TYPE_RGBA       ? 4
                             : c.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                        : 1;
        // 8-bit sample values per pixel; 16-bit files store v * 257, which scales back to exactly v.
        auto sample = [&](int x, int y, int ch) {
            // A palette sample is an index, so it must stay below the four entries.
            if (c.colorType == PNG_COLOR_TYPE_PALETTE) return (x + 2 * y) % 4;
            return (x * 37 + y * 91 + ch * 53) % (maxSample + 1);
        };
        // The key is the colour of file pixel (4, 2): 4 * 37 + 2 * 91 = 330, and 330 % 256 = 74.
        // Since 2 * 37 + 2 * 91 = 256, the pattern repeats two columns right and two rows down, so
        // (2, 0), (6, 4) and (8, 6) match the key too and must also turn transparent.
        const int keyGrey = sample(4, 2, 0);
        if (c.colorKey) {
            spec.colorKey = true;
            spec.key.gray = png_uint_16(keyGrey);
            spec.key.red = png_uint_16(sample(4, 2, 0));
            spec.key.green = png_uint_16(sample(4, 2, 1));
            spec.key.blue = png_uint_16(sample(4, 2, 2));
        }
        for (int y = 0; y < H; ++y) {
            std::vector<png_byte> row;
            for (int x = 0; x < W; ++x) {
                for (int ch = 0; ch < channels; ++ch) {
                    const int v = sample(x, y, ch);
                    if (c.bitDepth == 16)
                        row.insert(row.end(), {png_byte(v), png_byte(v)}); // v * 257
                    else
                        row.push_back(png_byte(v));
                }
            }
            spec.rows.push_back(row);
        }

        Image image;
        std::string error;
        ASSERT_TRUE(DecodePng(LibpngWrite(spec), image, &error)) << error;
        ASSERT_EQ(image.width(), W);
        ASSERT_EQ(image.height(), H);
        EXPECT_EQ(image.format(), c.expectFormat);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                // Stretches a low-bit sample to the full 8-bit range. A 4-bit 10 becomes 10 * 255
                // / 15 = 170; the divisions come out even for each depth used here, and 8-bit
                // values stay as they are.
                auto scale = [&](int v) { return uint8_t(v * 255 / maxSample); };
                Color32 want;
                if (c.colorType == PNG_COLOR_TYPE_PALETTE) {
                    const png_color& p = palette[size_t(sample(x, y, 0))];
                    want = {p.red, p.green, p.blue,
                            c.paletteAlpha ? spec.paletteAlpha[size_t(sample(x, y, 0))] : uint8_t(255)};
                } else if (channels <= 2) {
                    const uint8_t g = scale(sample(x, y, 0));
                    want = {g, g, g, channels == 2 ? scale(sample(x, y, 1)) : uint8_t(255)};
                    // The key is compared with the file's sample, and only alpha changes: a
                    // matching pixel keeps its grey value.
                    if (c.colorKey && sample(x, y, 0) == keyGrey) want.a = 0;
                } else {
                    want = {scale(sample(x, y, 0)), scale(sample(x, y, 1)), scale(sample(x, y, 2)),
                            channels == 4 ? scale(sample(x, y, 3)) : uint8_t(255)};
                    // All three channels have to match; a pixel that shares only one or two with
                    // the key stays opaque.
                    if (c.colorKey && sample(x, y, 0) == spec.key.red && sample(x, y, 1) == spec.key.green &&
                        sample(x, y, 2) == spec.key.blue)
                        want.a = 0;
                }
                // File row y (from the top) is image row H - 1 - y.
                ASSERT_EQ(image.GetPixel32(x, H - 1 - y), want) << "pixel " << x << "," << y;
            }
        }
        if (c.colorKey) {
            // Checks the key pixel by its place as well, so the case cannot pass with a key that
            // matches nothing.
            EXPECT_EQ(image.GetPixel32(4, H - 1 - 2).a, 0);
        }
    }
    EXPECT_TRUE(logLines.empty());
}

// ---- damaged and hostile input ----

uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
    // PNG stores its numbers with the highest byte first. There is no range check, so the caller
    // must make sure that four bytes exist at this offset.
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
void WriteU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
}
// Recomputes the CRC of the chunk that starts (length field) at offset at.
void FixCrc(std::vector<uint8_t>& b, size_t at) {
    // The CRC covers the chunk's type and data but not its length: for IHDR at offset 8 with
    // length 13 it runs over bytes 12 to 28 and is stored at 29. The length field is used to find
    // the CRC, so it must be correct before this is called.
    const uint32_t length = ReadU32(b, at);
    WriteU32(b, at + 8 + length, uint32_t(crc32(0, b.data() + at + 4, uInt(4 + length))));
}
// Offset of the first chunk of the given type.
size_t FindChunk(const std::vector<uint8_t>& b, const char* type) {
    // Starts after the 8-byte signature and steps over length, type, data and CRC: from IHDR at 8
    // the next chunk is at 8 + 12 + 13 = 33.
    for (size_t at = 8; at + 8 <= b.size(); at += 12 + ReadU32(b, at))
        if (std::memcmp(&b[at + 4], type, 4) == 0) return at;
    // No chunk can start at 0, where the signature is, so 0 means not found.
    return 0;
}

// Inserts a chunk (with a correct CRC) at offset at.
void InsertChunk(std::vector<uint8_t>& b, size_t at, const char* type, const std::string& payload) {
    // Twelve bytes hold the length, type and CRC around the payload. The type must have four
    // characters, and the offset must be the start of a chunk; everything from there on moves back
    // by the new chunk's size.
    std::vector<uint8_t> chunk(12 + payload.size());
    WriteU32(chunk, 0, uint32_t(payload.size()));
    std::memcpy(&chunk[4], type, 4);
    std::memcpy(&chunk[8], payload.data(), payload.size());
    FixCrc(chunk, 0);
    b.insert(b.begin() + std::ptrdiff_t(at), chunk.begin(), chunk.end());
}

TEST_F(PngCodecTest, AncillaryChunksAroundTheImageAreSkipped) {
    const Image original = MakeTestImage(10, 6, PixelFormat::RGB24, 8);
    std::vector<uint8_t> bytes = EncodePng(original);
    // IEND has no data and is 12 bytes long, so this offset is just before it. The payload length
    // is given because the text contains a zero byte, where a plain C string would end.
    InsertChunk(bytes, bytes.size() - 12, "tEXt", std::string("Comment\0after the pixels", 24));
    InsertChunk(bytes, FindChunk(bytes, "IDAT"), "tEXt", std::string("Title\0before", 12));
    Image decoded;
    std::string error;
    ASSERT_TRUE(DecodePng(bytes, decoded, &error)) << error;
    EXPECT_EQ(decoded, original);
}

TEST_F(PngCodecTest, DamagedInputFailsCleanly) {
    const std::vector<uint8_t> good = EncodePng(MakeTestImage(40, 30, PixelFormat::RGBA32, 7));
    const size_t ihdr = 8, idat = FindChunk(good, "IDAT");
    // 8 bytes of signature and 25 of IHDR. The cases below that cut at 33 rely on it, and a chunk
    // that was not found would stop the test here.
    ASSERT_EQ(idat, 33u);
    const uint32_t idatLength = ReadU32(good, idat);

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        PngLimits limits;
    };
    std::vector<Case> cases;
    // Each case changes its own copy of the good file. Cases aimed at a header value or the packed
    // data repair the CRC afterwards; without that the checksum alone would explain the refusal
    // and the check behind it would go untested.
    auto damaged = [&](const char* name, auto change, PngLimits limits = {}) {
        std::vector<uint8_t> b = good;
        change(b);
        cases.push_back({name, std::move(b), limits});
    };
    damaged("empty", [](auto& b) { b.clear(); });
    damaged("signature only", [](auto& b) { b.resize(8); });
    damaged("not a PNG", [](auto& b) { b[1] = 'J'; });
    damaged("cut in IHDR", [](auto& b) { b.resize(20); });
    damaged("cut after IHDR", [](auto& b) { b.resize(33); });
    damaged("cut in IDAT", [&](auto& b) { b.resize(idat + 8 + idatLength / 2); });
    damaged("no IEND", [](auto& b) { b.resize(b.size() - 12); });
    // The 13 data bytes of IHDR start 8 bytes into the chunk, so this is the first byte of its
    // CRC.
    damaged("bad IHDR CRC", [&](auto& b) { b[ihdr + 8 + 13] ^= 1; });
    damaged("bad IDAT CRC", [&](auto& b) { b[idat + 8 + idatLength] ^= 0x40; });
    damaged("flipped IDAT byte", [&](auto& b) { b[idat + 8 + idatLength / 2] ^= 0x10; });
    damaged("bad zlib data, good CRC", [&](auto& b) {
        // Starts at 2 to leave the two-byte zlib header intact, so the damage lies in the
        // compressed data behind it.
        for (uint32_t i = 2; i < idatLength; i += 7)
            b[idat + 8 + i] ^= 0x5a;
        FixCrc(b, idat);
    });
    damaged("zero width", [&](auto& b) {
        WriteU32(b, ihdr + 8, 0);
        FixCrc(b, ihdr);
    });
    damaged("zero height", [&](auto& b) {
        WriteU32(b, ihdr + 12, 0);
        FixCrc(b, ihdr);
    });
    damaged("huge width", [&](auto& b) {
        // The largest width that the PNG format allows, so a check against the format's own range
        // does not catch it.
        WriteU32(b, ihdr + 8, 0x7fffffff);
        FixCrc(b, ihdr);
    });
    damaged("width over 2^31", [&](auto& b) {
        // This would turn negative in a signed 32-bit integer.
        WriteU32(b, ihdr + 8, 0x80000001u);
        FixCrc(b, ihdr);
    });
    damaged("height over the limit", [&](auto& b) {
        WriteU32(b, ihdr + 12, 8193);
        FixCrc(b, ihdr);
    });
    damaged("bad bit depth", [&](auto& b) {
        // Offsets into IHDR's data: width at 8 and height at 12 from the chunk's start, then one
        // byte each for bit depth (16), colour type (17) and, at 20, interlacing.
        b[ihdr + 16] = 7;
        FixCrc(b, ihdr);
    });
    damaged("bad colour type", [&](auto& b) {
        b[ihdr + 17] = 5;
        FixCrc(b, ihdr);
    });
    damaged("bad interlace", [&](auto& b) {
        b[ihdr + 20] = 2;
        FixCrc(b, ihdr);
    });
    // The CRC is not repaired here: FixCrc would follow the false length far outside the buffer.
    damaged("IHDR length lies", [&](auto& b) { WriteU32(b, ihdr, 0x7ffffff0); });
    damaged("height claims more rows", [&](auto& b) {
        // The header asks for 31 rows while the pixel data still holds 30, so the shortage only
        // shows once the data is unpacked.
        WriteU32(b, ihdr + 12, 31);
        FixCrc(b, ihdr);
    });
    damaged("random after signature", [](auto& b) {
        std::mt19937 rng(5);
        for (size_t i = 8; i < b.size(); ++i)
            b[i] = uint8_t(rng());
    });
    damaged("random bytes", [](auto& b) {
        std::mt19937 rng(6);
        for (auto& v : b)
            v = uint8_t(rng());
    });
    damaged("bad CRC in a text chunk after the pixels", [](auto& b) {
        InsertChunk(b, b.size() - 12, "tEXt", std::string("Comment\0hello", 13));
        // After the insertion IEND is still the last 12 bytes, so the byte before it is the last
        // one of the text chunk's CRC.
        b[b.size() - 12 - 1] ^= 0x01;
    });
    // A capital first letter marks a chunk as critical: a reader that does not know it has to
    // refuse the file, whereas it may skip tEXt.
    damaged("unknown critical chunk", [&](auto& b) { InsertChunk(b, idat, "QUUX", "data"); });
    PngLimits small;
    // The good file is 40 pixels wide, one more than this limit. Its bytes stay unchanged, so only
    // the limit can cause the refusal.
    small.maxWidth = 39;
    damaged(
        "width over a caller's limit", [](auto&) {}, small);
    PngLimits tight;
    // One byte less than the 4,800 that the decoded RGBA pixels take.
    tight.maxDecodedBytes = 40 * 30 * 4 - 1;
    damaged(
        "decoded size over the limit", [](auto&) {}, tight);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        // Starts with pixels in it, so the check for an empty image proves that a failed decode
        // clears what the caller passed in.
        Image image(5, 5);
        std::string error;
        EXPECT_FALSE(DecodePng(c.bytes.data(), c.bytes.size(), image, &error, c.limits));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(image.empty());
        EXPECT_EQ(logLines.size(), 1u);
    }
    Image image;
    // A null buffer of size 0 is refused as well, here without an error string to write to.
    EXPECT_FALSE(DecodePng(nullptr, 0, image));
}

TEST_F(PngCodecTest, RandomCorruptionNeverCrashes) {
    const std::vector<uint8_t> good = EncodePng(MakeTestImage(24, 20, PixelFormat::RGB24, 3));
    std::mt19937 rng(11);
    for (int round = 0; round < 400; ++round) {
        std::vector<uint8_t> b = good;
        const int flips = 1 + int(rng() % 4);
        // XOR with 1 to 255 changes the byte each time; 0 is left out because it would do nothing.
        for (int i = 0; i < flips; ++i)
            b[rng() % b.size()] ^= uint8_t(1 + rng() % 255);
        // Every fifth round, 80 of the 400, also cuts the file to a random shorter length, which
        // may be 0.
        if (round % 5 == 0) b.resize(rng() % b.size());
        Image image;
        std::string error;
        const bool ok = DecodePng(b, image, &error);
        // A round may still decode, so only the agreement is checked: pixels on success, an empty
        // image on failure.
        EXPECT_EQ(image.empty(), !ok) << error;
    }
}

// ---- files ----

TEST_F(PngCodecTest, SaveAndLoadFiles) {
    const Image original = MakeTestImage(33, 21, PixelFormat::RGBA32, 21);
    const std::string path = (folder / "garment.png").string();
    ASSERT_TRUE(SavePng(path, original));
    Image loaded;
    ASSERT_TRUE(LoadPng(path, loaded));
    EXPECT_EQ(loaded, original);

    // Saving again replaces the file and leaves nothing else in the folder.
    const Image second = MakeTestImage(8, 8, PixelFormat::RGB24, 22);
    ASSERT_TRUE(SavePng(path, second));
    ASSERT_TRUE(LoadPng(path, loaded));
    EXPECT_EQ(loaded, second);
    // Counts the folder's entries, so a temporary file left behind by saving would show up.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(PngCodecTest, FailedSaveKeepsTheOldFile) {
    const std::string path = (folder / "icon.png").string();
    const Image original = MakeTestImage(6, 6, PixelFormat::RGBA32, 30);
    ASSERT_TRUE(SavePng(path, original));

    std::string error;
    // An empty image cannot be saved, and the attempt must not truncate or remove the file already
    // at this path.
    EXPECT_FALSE(SavePng(path, Image(), {}, &error));
    EXPECT_FALSE(error.empty());
    Image loaded;
    ASSERT_TRUE(LoadPng(path, loaded));
    EXPECT_EQ(loaded, original);

    // A missing folder fails without creating anything.
    const fs::path missing = folder / "no_such_folder" / "x.png";
    // Emptied so that the next failure has to supply its own message.
    error.clear();
    EXPECT_FALSE(SavePng(missing.string(), original, {}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(missing.parent_path()));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(PngCodecTest, LoadFailuresAreReported) {
    const std::string big = (folder / "big.png").string();
    ASSERT_TRUE(SavePng(big, MakeTestImage(20, 20, PixelFormat::RGBA32, 40)));
    const std::string broken = (folder / "broken.png").string();
    {
        std::vector<uint8_t> bytes = EncodePng(MakeTestImage(20, 20, PixelFormat::RGBA32, 41));
        bytes.resize(bytes.size() / 2);
        // The temporary stream closes at the end of this statement, so the half file is complete
        // on disk before it is loaded.
        std::ofstream(broken, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    PngLimits smallFiles;
    // Well below the size of big.png, whose noise alone takes some 800 bytes, so a sound file is
    // refused for its size only.
    smallFiles.maxFileBytes = 64;
    struct Case {
        const char* name;
        std::string path;
        PngLimits limits;
    };
    const Case cases[] = {
        {"missing file", (folder / "missing.png").string(), {}},
        {"a folder", folder.string(), {}},
        {"truncated file", broken, {}},
        {"file over the limit", big, smallFiles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        Image image(3, 3);
        std::string error;
        EXPECT_FALSE(LoadPng(c.path, image, &error, c.limits));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(image.empty());
        // Stops before logLines[0] is read if nothing was logged. The single line has to name the
        // path, so that the log shows which file failed.
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(c.path), std::string::npos);
    }
}

} // namespace
} // namespace eng
