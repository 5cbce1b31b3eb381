#include "engine/assets/json_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class JsonReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel, const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override { Log::SetSink(nullptr); }
    std::vector<std::string> logLines;
};

struct SuiteCase {
    std::string name;
    std::string text;
};

// The JSONTestSuite cases whose file name starts with `prefix` ("y_", "n_", "i_"), sorted by name.
std::vector<SuiteCase> SuiteCases(const std::string& prefix) {
    std::vector<SuiteCase> cases;
    const fs::path folder = fs::path(TAILOR_SOURCE_DIR) / "tests/data/json-test-suite/test_parsing";
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        cases.push_back({name, std::string(std::istreambuf_iterator<char>(in), {})});
    }
    std::sort(cases.begin(), cases.end(), [](const SuiteCase& a, const SuiteCase& b) { return a.name < b.name; });
    return cases;
}

// JSONTestSuite: y_ cases must parse, n_ cases must be refused, i_ cases may go either way (the suite leaves
// them to the implementation) but must come back without a crash or a sanitizer report. The count of each
// class guards against a copy of the suite that lost files.
TEST_F(JsonReaderTest, PassesJsonTestSuite) {
    const std::vector<SuiteCase> yes = SuiteCases("y_"), no = SuiteCases("n_"), either = SuiteCases("i_");
    EXPECT_EQ(yes.size(), 95u);
    EXPECT_EQ(no.size(), 188u);
    EXPECT_EQ(either.size(), 35u);
    auto accepted = [](const std::vector<SuiteCase>& cases) {
        std::vector<std::string> names;
        for (const SuiteCase& c : cases)
            if (JsonReader::Parse(c.text, c.name)) names.push_back(c.name);
        return names;
    };
    const std::vector<std::string> yesAccepted = accepted(yes), noAccepted = accepted(no);
    EXPECT_EQ(yesAccepted.size(), yes.size()) << "every y_ case must parse";
    EXPECT_TRUE(noAccepted.empty()) << "n_ cases accepted: " << testing::PrintToString(noAccepted);
    const size_t eitherAccepted = accepted(either).size();
    std::printf("JSONTestSuite: y_ %zu/%zu parsed, n_ %zu/%zu refused, i_ %zu accepted and %zu refused\n",
                yesAccepted.size(), yes.size(), no.size() - noAccepted.size(), no.size(), eitherAccepted,
                either.size() - eitherAccepted);
}

// A NUL byte ends the input for the JSON library's lexer; the reader still wants the whole text to be one
// value, and a raw NUL inside a string is no JSON either.
TEST_F(JsonReaderTest, NulByteAnywhereRefusesTheText) {
    using namespace std::string_literals;
    for (const std::string& text : {"{\"a\":1}\0garbage"s, "[1]\0\0\0"s, "123\0"s, "\0"s, "[\"a\0b\"]"s, " \0[1]"s}) {
        logLines.clear();
        EXPECT_FALSE(JsonReader::Parse(text, "nul.json").has_value()) << testing::PrintToString(text);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("nul.json"), std::string::npos) << logLines[0];
    }
    // The escaped form is a string holding a NUL, which is valid.
    const auto escaped = JsonReader::Parse(R"(["a\u0000b"])", "escaped.json");
    ASSERT_TRUE(escaped.has_value());
    EXPECT_EQ((*escaped)[0].get<std::string>(), "a\0b"s);
}

} // namespace
} // namespace eng
