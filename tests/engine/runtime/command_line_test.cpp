// Flags of the tailor executable: good command lines set the options, bad ones give one error line.
#include <gtest/gtest.h>

#include "engine/runtime/command_line.h"

namespace eng {
namespace {

// The list holds only arguments, no program name. It mixes both spellings of a value:
// "--data-dir=/tmp/d" joins it with an equals sign, the others pass it as the next element, so
// "640x360" is consumed by --size and not taken for a stray argument.
TEST(CommandLine, GoodFlagsSetTheOptions) {
    const std::vector<std::string> args = {"--headless",
                                           "--size",
                                           "640x360",
                                           "--fullscreen",
                                           "--data-dir=/tmp/d",
                                           "--seed",
                                           "42",
                                           "--fixed-dt",
                                           "0.02",
                                           "--script",
                                           "-",
                                           "--shots",
                                           "out",
                                           "--scene",
                                           "TestScene",
                                           "--max-frames",
                                           "10",
                                           "--font",
                                           "f.ttf",
                                           "--content-url",
                                           "http://127.0.0.1:8000/remote/",
                                           "--offline"};
    CommandLineResult r = ParseCommandLine(args);
    ASSERT_EQ(r.status, CommandLineStatus::Run) << r.error;
    EXPECT_TRUE(r.options.engine.headless);
    EXPECT_EQ(r.options.engine.width, 640);
    EXPECT_EQ(r.options.engine.height, 360);
    EXPECT_TRUE(r.options.engine.fullscreen);
    EXPECT_EQ(r.options.engine.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.engine.seed, 42u);
    EXPECT_DOUBLE_EQ(r.options.engine.fixedDeltaTime, 0.02);
    // A lone "-" begins like a flag but is accepted as the value of --script and kept as it
    // stands.
    EXPECT_EQ(r.options.scriptPath, "-");
    EXPECT_EQ(r.options.shotsDir, "out");
    EXPECT_EQ(r.options.scene, "TestScene");
    EXPECT_FALSE(r.options.demo);
    EXPECT_EQ(r.options.maxFrames, 10);
    EXPECT_EQ(r.options.fontPath, "f.ttf");
    EXPECT_EQ(r.options.engine.contentUrl, "http://127.0.0.1:8000/remote/");
    EXPECT_TRUE(r.options.engine.offline);
    // --demo needs a parse of its own, because together with the --script above it would be an
    // error.
    EXPECT_TRUE(ParseCommandLine(std::vector<std::string>{"--demo"}).options.demo);
}

TEST(CommandLine, NoFlagsKeepTheDefaultsAndHelpAndVersionAreRecognised) {
    CommandLineResult r = ParseCommandLine(std::vector<std::string>{});
    EXPECT_EQ(r.status, CommandLineStatus::Run);
    EXPECT_FALSE(r.options.engine.headless);
    // Compared with a fresh EngineOptions and not a literal, so a changed default width does not
    // break this test.
    EXPECT_EQ(r.options.engine.width, EngineOptions{}.width);
    EXPECT_TRUE(r.options.scriptPath.empty());

    // This overload gets the program name in argv[0] and has to skip it: read as an argument,
    // "tailor" would be a stray word and give Error instead of Help.
    const char* argv[] = {"tailor", "--headless", "--help"};
    EXPECT_EQ(ParseCommandLine(3, argv).status, CommandLineStatus::Help);
    EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"-h"}).status, CommandLineStatus::Help);

    // --version still takes the other flags (it prints the data folder --data-dir chose); --help wins.
    r = ParseCommandLine(std::vector<std::string>{"--version", "--data-dir", "saves"});
    EXPECT_EQ(r.status, CommandLineStatus::Version);
    EXPECT_EQ(r.options.engine.dataDir, "saves");
    EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"--version", "--help"}).status, CommandLineStatus::Help);
    // --version is a switch, so an attached value is an error and the status isn't Version.
    EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"--version=1"}).status, CommandLineStatus::Error);
}

TEST(CommandLine, HelpListsEveryFlag) {
    const std::string help = CommandLineHelp();
    // Each entry is searched for as one exact string, with its placeholder where it has one, so
    // renaming WxH or changing the space before it in the help text fails here.
    for (const char* flag :
         {"--headless", "--size WxH", "--fullscreen", "--data-dir DIR", "--seed N", "--fixed-dt S", "--script FILE",
          "--shots DIR", "--scene NAME", "--demo", "--content-url URL", "--offline", "--help"})
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

TEST(CommandLine, BadFlagsGiveOneErrorLine) {
    struct Case {
        std::vector<std::string> args;
        const char* messagePart;
    };
    // Rows for --size separate two failures: "640x" has no second number and gets the format
    // message, while "0x360" reads as two numbers and fails on the range of a side. Both 0 and 2
    // are refused for --fixed-dt, so its range is bounded at each end. The last row has two flags
    // that are valid alone and fail only as a pair.
    const Case cases[] = {
        {{"--speed"}, "unknown flag '--speed'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--size"}, "--size wants a value"},
        {{"--size", "640"}, "WIDTHxHEIGHT"},
        {{"--size", "640x"}, "WIDTHxHEIGHT"},
        {{"--size", "0x360"}, "each side"},
        {{"--size", "100000x360"}, "each side"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "abc"}, "--seed"},
        {{"--fixed-dt", "0"}, "--fixed-dt"},
        {{"--fixed-dt", "2"}, "--fixed-dt"},
        {{"--fixed-dt", "fast"}, "--fixed-dt"},
        {{"--max-frames", "0"}, "--max-frames"},
        {{"--headless=yes"}, "takes no value"},
        {{"--script="}, "--script"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--content-url", "ftp://example.org/"}, "--content-url"},
        {{"--offline=1"}, "takes no value"},
        {{"--demo", "--script", "a.txt"}, "either --demo or --script"},
    };
    for (const Case& c : cases) {
        CommandLineResult r = ParseCommandLine(c.args);
        // args[0] labels a failure, so every row needs at least one argument.
        EXPECT_EQ(r.status, CommandLineStatus::Error) << c.args[0];
        EXPECT_NE(r.error.find(c.messagePart), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

} // namespace
} // namespace eng
