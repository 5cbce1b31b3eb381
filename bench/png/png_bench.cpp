// PNG encode and decode of two 1024 x 1024 pictures, the engine's codec against plain libpng with its
// default settings (png_write_png / png_read_png, no transforms): a cartoon-like RGBA picture (the game's
// art) and a photo-like RGB one (what the photo studio saves: smooth shading with noise on every pixel).
// Prints both files' sizes for each picture and ends with
//     ratio png_encode VALUE goal 1.0          (cartoon)
//     ratio png_decode VALUE goal 1.0          (cartoon)
//     ratio png_encode_photo VALUE goal 1.0
//     ratio png_decode_photo VALUE goal 1.0
// where VALUE = libpng time / our time. Both decoders read the same bytes (the file libpng writes by default).
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/png/cartoon_image.h"
#include "bench/png/photo_image.h"
#include "engine/base/log.h"
#include "engine/render/png_codec.h"

namespace {

/// The benchmarks' argument `picture`: 0 the cartoon, 1 the photo.
const eng::Image& Picture(int which = 0) {
    static const eng::Image cartoon = bench_png::MakeCartoonImage(), photo = bench_png::MakePhotoImage();
    return which == 0 ? cartoon : photo;
}

// ---- plain libpng, default settings ----

void WriteToVector(png_structp png, png_bytep data, size_t size) {
    // The io pointer is the vector that LibpngEncode registers with png_set_write_fn; libpng calls
    // this repeatedly with pieces of the file, so each one is appended.
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}
// An explicit no-op is needed because libpng replaces a null flush callback with its default one,
// which treats the io pointer as a FILE.
void NoFlush(png_structp) {}

std::vector<uint8_t> LibpngEncode(const eng::Image& image) {
    std::vector<uint8_t> out;
    std::vector<png_bytep> rows(size_t(image.height()));
    // Rows are handed over in reverse: at height 1024, rows[0] points to Row(1023) and rows[1023]
    // to Row(0). The pointers refer to the image's own memory, so nothing is copied.
    for (int y = 0; y < image.height(); ++y)
        rows[size_t(y)] = const_cast<png_bytep>(image.Row(image.height() - 1 - y));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // A libpng error jumps back here with a nonzero value, and the caller gets an empty vector.
    // Both vectors are constructed above this point, so the jump skips none of their destructors.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, WriteToVector, NoFlush);
    // Any format other than RGBA32 is described as 8-bit RGB.
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 image.format() == eng::PixelFormat::RGBA32 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    // Writes header, rows and end in one call, so the callback, IHDR and row pointers must all be
    // set before it.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A read cursor over bytes it does not own; the vector must outlive the decode.
struct MemoryReader {
    const std::vector<uint8_t>* bytes = nullptr;
    size_t pos = 0;
};
void ReadFromVector(png_structp png, png_bytep data, size_t size) {
    auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Comparing with the bytes left avoids overflow in pos + size, and pos never passes the end.
    // With 10 bytes and pos 8, a request for 4 exceeds the remaining 2; png_error then jumps to
    // the setjmp in LibpngDecode instead of returning.
    if (size > r->bytes->size() - r->pos) png_error(png, "truncated");
    std::memcpy(data, r->bytes->data() + r->pos, size);
    r->pos += size;
}

// Decodes with png_read_png and returns the sum of the first byte of every row (keeps the work observable).
unsigned LibpngDecode(const std::vector<uint8_t>& bytes) {
    MemoryReader reader{&bytes, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return 0;
    }
    png_set_read_fn(png, &reader, ReadFromVector);
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    // The row memory belongs to the png structs, so the sum must be taken before they are
    // destroyed.
    png_bytepp rows = png_get_rows(png, info);
    unsigned sum = 0;
    for (png_uint_32 y = 0; y < png_get_image_height(png, info); ++y)
        sum += rows[y][0];
    png_destroy_read_struct(&png, &info, nullptr);
    return sum;
}

const std::vector<uint8_t>& LibpngFile(int which = 0) {
    static const std::vector<uint8_t> cartoon = LibpngEncode(Picture(0)), photo = LibpngEncode(Picture(1));
    return which == 0 ? cartoon : photo;
}
const std::vector<uint8_t>& OurFile(int which = 0) {
    static const std::vector<uint8_t> cartoon = eng::EncodePng(Picture(0)), photo = eng::EncodePng(Picture(1));
    return which == 0 ? cartoon : photo;
}

// ---- benchmarks ----

void BM_EncodeLibpng(benchmark::State& state) {
    size_t size = 0;
    for (auto _ : state) {
        std::vector<uint8_t> bytes = LibpngEncode(Picture(int(state.range(0))));
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_EncodeLibpng)->Arg(0)->Arg(1)->ArgName("picture")->Unit(benchmark::kMillisecond);

void BM_EncodeOurs(benchmark::State& state) {
    size_t size = 0;
    for (auto _ : state) {
        std::vector<uint8_t> bytes = eng::EncodePng(Picture(int(state.range(0))));
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_EncodeOurs)->Arg(0)->Arg(1)->ArgName("picture")->Unit(benchmark::kMillisecond);

void BM_DecodeLibpng(benchmark::State& state) {
    const int which = int(state.range(0));
    const std::vector<uint8_t>& bytes = state.range(1) == 0 ? LibpngFile(which) : OurFile(which);
    for (auto _ : state)
        benchmark::DoNotOptimize(LibpngDecode(bytes));
}
BENCHMARK(BM_DecodeLibpng)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"picture", "ourfile"})
    ->Unit(benchmark::kMillisecond);

void BM_DecodeOurs(benchmark::State& state) {
    const int which = int(state.range(0));
    const std::vector<uint8_t>& bytes = state.range(1) == 0 ? LibpngFile(which) : OurFile(which);
    for (auto _ : state) {
        eng::Image image; // a fresh image each time, like libpng's fresh rows
        if (!eng::DecodePng(bytes, image)) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_DecodeOurs)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"picture", "ourfile"})
    ->Unit(benchmark::kMillisecond);

// Collects each run's real time per iteration so main can print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates such as means and failed runs are left out. With repetitions, the last
            // one overwrites the earlier times under the same name.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        // The base class still prints the usual table.
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Check before timing that both paths produce the same pixels from both files.
    for (int which : {0, 1}) {
        eng::Image a, b;
        if (!eng::DecodePng(LibpngFile(which), a) || !eng::DecodePng(OurFile(which), b) || !(a == Picture(which)) ||
            !(b == a)) {
            std::fprintf(stderr, "png bench: round trip mismatch (picture %d)\n", which);
            return 1;
        }
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto ratio = [&](const char* libpng, const char* ours) {
        auto l = reporter.times.find(libpng), o = reporter.times.find(ours);
        return l == reporter.times.end() || o == reporter.times.end() || o->second <= 0 ? 0.0 : l->second / o->second;
    };
    const char* names[] = {"cartoon", "photo"};
    for (int which : {0, 1}) {
        const std::string pic = "/picture:" + std::to_string(which);
        std::printf("%s: size libpng_default %zu bytes, ours %zu bytes (%.1f%%); encode libpng %.1f ms, ours %.1f ms\n",
                    names[which], LibpngFile(which).size(), OurFile(which).size(),
                    100.0 * double(OurFile(which).size()) / double(LibpngFile(which).size()),
                    reporter.times["BM_EncodeLibpng" + pic], reporter.times["BM_EncodeOurs" + pic]);
        std::printf(
            "%s: decode of our own file: libpng time / our time %.2f\n", names[which],
            ratio(("BM_DecodeLibpng" + pic + "/ourfile:1").c_str(), ("BM_DecodeOurs" + pic + "/ourfile:1").c_str()));
    }
    std::printf("ratio png_encode %.2f goal 1.0\n", ratio("BM_EncodeLibpng/picture:0", "BM_EncodeOurs/picture:0"));
    std::printf("ratio png_decode %.2f goal 1.0\n",
                ratio("BM_DecodeLibpng/picture:0/ourfile:0", "BM_DecodeOurs/picture:0/ourfile:0"));
    std::printf("ratio png_encode_photo %.2f goal 1.0\n",
                ratio("BM_EncodeLibpng/picture:1", "BM_EncodeOurs/picture:1"));
    std::printf("ratio png_decode_photo %.2f goal 1.0\n",
                ratio("BM_DecodeLibpng/picture:1/ourfile:0", "BM_DecodeOurs/picture:1/ourfile:0"));
    return 0;
}
