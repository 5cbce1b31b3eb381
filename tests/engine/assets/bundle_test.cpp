/*
 * Builds small archives in memory with Bundle::Write, then reads them with Bundle::Parse and Find.
 * One test checks that contents come back unchanged; the other patches or cuts a good file, or
 * writes entries with unacceptable names, and expects Parse to refuse each. The fixture collects
 * log lines for both, because a successful read has to be silent and a refusal has to log exactly
 * once.
 */
#include "engine/assets/bundle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace {

std::vector<uint8_t> B(const std::string& s) {
    return {s.begin(), s.end()};
}

// Overwrites `width` bytes from `at`, lowest byte first, without growing the file, so at + width
// must not exceed its size. Value 2 with width 4 gives 02 00 00 00.
void PutLe(std::vector<uint8_t>& file, size_t at, uint64_t value, int width) {
    for (int i = 0; i < width; ++i)
        file[at + i] = uint8_t(value >> (8 * i));
}

class BundleTest : public testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetSink([this](eng::LogLevel, const std::string& line) { logged.push_back(line); });
    }
    // The sink holds `this`, so it has to be removed before the fixture is destroyed.
    void TearDown() override { eng::Log::SetSink(nullptr); }
    std::vector<std::string> logged;
};

TEST_F(BundleTest, WrittenEntriesReadBack) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0, 1, 2};
    auto file = eng::Bundle::Write({{"Frame_3.png", png}, {"data/items.json", B("{}")}, {"empty.bin", {}}});
    auto bundle = eng::Bundle::Parse(file, "t");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->EntryCount(), 3u);
    auto frame = bundle->Find("Frame_3.png");
    EXPECT_EQ(std::vector<uint8_t>(frame.begin(), frame.end()), png);
    auto json = bundle->Find("data/items.json");
    EXPECT_EQ(std::string(json.begin(), json.end()), "{}");
    // An empty entry's view holds no bytes, so this flag is what proves that the entry exists.
    bool found = false;
    EXPECT_TRUE(bundle->Find("empty.bin", &found).empty());
    EXPECT_TRUE(found);
    bundle->Find("Frame_4.png", &found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(logged.empty());
}

// Each damaged or hostile file is refused with one log line, whatever part of it is wrong.
TEST_F(BundleTest, HostileFilesAreRejected) {
    const auto good = eng::Bundle::Write({{"a.png", B("AAAA")}, {"b.png", B("BBBBBB")}});
    // Layout of `good`: header 12 bytes; record "a.png" at 12 (length 2, name 5, offset 8, size 8) = 23 bytes.
    const size_t firstOffset = 12 + 2 + 5, firstSize = firstOffset + 8;
    struct Case {
        const char* what;
        std::function<std::vector<uint8_t>()> make;
    };
    const Case cases[] = {
        {"empty file", [] { return std::vector<uint8_t>{}; }},
        {"wrong magic",
         [&] {
             auto f = good;
             f[0] = 'X';
             return f;
         }},
        {"newer format",
         [&] {
             auto f = good;
             PutLe(f, 4, 2, 4);
             return f;
         }},
        {"huge entry count",
         [&] {
             auto f = good;
             PutLe(f, 8, 0xFFFFFFFF, 4);
             return f;
         }},
        {"count larger than the index",
         [&] {
             auto f = good;
             // Only two records exist, so a third would be read out of the entry data that follows
             // them.
             PutLe(f, 8, 3, 4);
             return f;
         }},
        {"truncated data",
         [&] {
             auto f = good;
             f.pop_back();
             return f;
         }},
        {"truncated index",
         [&] {
             auto f = good;
             // Twenty bytes end one byte into the first record's offset field, which starts at 19.
             f.resize(20);
             return f;
         }},
        {"offset inside the index",
         [&] {
             auto f = good;
             PutLe(f, firstOffset, 0, 8);
             return f;
         }},
        {"size past the end",
         [&] {
             auto f = good;
             PutLe(f, firstSize, 1000, 8);
             return f;
         }},
        {"size that wraps around",
         [&] {
             auto f = good;
             // Added to a nonzero offset, this size wraps to offset - 1, so a plain check of
             // offset + size against the file length would pass.
             PutLe(f, firstSize, ~uint64_t(0), 8);
             return f;
         }},
        {"name leaving the folder",
         [] {
             return eng::Bundle::Write({{"../evil.png", B("x")}});
         }},
        {"absolute name",
         [] {
             return eng::Bundle::Write({{"/etc/passwd", B("x")}});
         }},
        {"backslash name",
         [] {
             return eng::Bundle::Write({{"..\\evil", B("x")}});
         }},
        {"empty name",
         [] {
             return eng::Bundle::Write({{"", B("x")}});
         }},
        {"name twice",
         [] {
             return eng::Bundle::Write({{"a.png", B("1")}, {"a.png", B("2")}});
         }},
    };
    for (const auto& c : cases) {
        // Cleared before make() runs, so a line logged by Write inside a case would count towards
        // the one allowed.
        logged.clear();
        EXPECT_FALSE(eng::Bundle::Parse(c.make(), "hostile")) << c.what;
        EXPECT_EQ(logged.size(), 1u) << c.what;
    }
}

} // namespace
