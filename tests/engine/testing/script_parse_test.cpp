// The script parser: every command form it accepts, and each kind of bad line reported with its line number.
#include <gtest/gtest.h>

#include "engine/testing/script.h"

namespace eng {
namespace {

// Feeds script text straight to ParseScript, with no engine, and checks what comes back. Good text
// fills Script::commands in source order, each command with its kind, its line and the fields its
// form uses. Bad text returns false with a line and message in ScriptError and leaves the command
// list empty. A script that can't be read from disk takes the same error path through LoadScript.
TEST(ScriptParse, GoodLinesBecomeCommandsWithTheirArguments) {
    const char* text = "# a comment\n"
                       "\n"
                       "wait 0.5\n"
                       "frames 3   # trailing comment\n"
                       "tap PlayButton\n"
                       "tap \"TestScene:/Canvas/Play Button\"\n"
                       "tap-at 10 20.5\n"
                       "press 1 2\n"
                       "move 3 4\n"
                       "release 5 6\n"
                       "drag 1 2 300 400 0.25\n"
                       "drag-to A Canvas/B 1\n"
                       "screenshot shot.png\n"
                       "dump tree.json\n"
                       "wait-scene HomeScene 5\n"
                       "wait-active Panel 2\n"
                       "expect-scene HomeScene\n"
                       "expect-active Panel false\n"
                       "expect-text Status   Played 1 # times  \n"
                       "expect-text Status \"\"\n"
                       "expect-interactable PlayButton true\n"
                       "expect-pref Music 0.5\n"
                       "expect-file SaveClothes/**/*_Icon_?.png\n"
                       "key Escape\n"
                       "  quit\r\n";
    Script script;
    ScriptError error;
    ASSERT_TRUE(ParseScript(text, script, &error)) << error.ToString();
    // The text has 25 lines; the comment and the blank line give no command, so 23 remain and c[i]
    // comes from line i + 3. This must be an ASSERT because the checks below index up to c[22].
    ASSERT_EQ(script.commands.size(), 23u);
    const auto& c = script.commands;

    EXPECT_EQ(c[0].kind, CommandKind::Wait);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);
    EXPECT_EQ(c[1].frames, 3);
    EXPECT_EQ(c[2].name, "PlayButton");
    EXPECT_EQ(c[3].name, "TestScene:/Canvas/Play Button");
    EXPECT_EQ(c[4].kind, CommandKind::TapAt);
    // A command with one point keeps it in `from`; the drag below also fills `to`.
    EXPECT_EQ(c[4].from, Vec2(10, 20.5f));
    EXPECT_EQ(c[5].kind, CommandKind::Press);
    EXPECT_EQ(c[6].kind, CommandKind::Move);
    EXPECT_EQ(c[7].kind, CommandKind::Release);
    EXPECT_EQ(c[7].from, Vec2(5, 6));
    EXPECT_EQ(c[8].from, Vec2(1, 2));
    EXPECT_EQ(c[8].to, Vec2(300, 400));
    EXPECT_DOUBLE_EQ(c[8].seconds, 0.25);
    EXPECT_EQ(c[9].name, "A");
    // drag-to names two objects: the dragged one goes to `name`, the target to `name2`.
    EXPECT_EQ(c[9].name2, "Canvas/B");
    EXPECT_DOUBLE_EQ(c[9].seconds, 1);
    EXPECT_EQ(c[10].name, "shot.png");
    EXPECT_EQ(c[11].kind, CommandKind::Dump);
    EXPECT_EQ(c[12].name, "HomeScene");
    EXPECT_DOUBLE_EQ(c[12].seconds, 5);
    EXPECT_EQ(c[13].kind, CommandKind::WaitActive);
    EXPECT_EQ(c[14].kind, CommandKind::ExpectScene);
    EXPECT_FALSE(c[15].expected);
    // The text runs to the end of the line, '#' included; only the outer blanks go.
    EXPECT_EQ(c[16].text, "Played 1 # times");
    // A quoted empty string is a real argument, so a script can expect an empty label; leaving the
    // text out is the "missing TEXT" error tested below.
    EXPECT_EQ(c[17].text, "");
    EXPECT_TRUE(c[18].expected);
    EXPECT_EQ(c[19].name, "Music");
    // The value stays text here, as the parser can't know which type the preference holds.
    EXPECT_EQ(c[19].text, "0.5");
    EXPECT_EQ(c[20].kind, CommandKind::ExpectFile);
    EXPECT_EQ(c[20].name, "SaveClothes/**/*_Icon_?.png");
    EXPECT_EQ(c[21].kind, CommandKind::Key);
    EXPECT_EQ(c[21].name, "Escape");
    EXPECT_EQ(c[22].kind, CommandKind::Quit);
    // The last line is indented and ends in \r\n, yet still parses as a plain quit. Its number
    // counts the comment and blank lines too.
    EXPECT_EQ(c[22].line, 25);
}

TEST(ScriptParse, QuitAndQuotedTextWithEscapes) {
    Script script;
    // After C++ unescaping the parser still sees a backslash and an n, and backslashed inner
    // quotes, which it must turn into a newline and plain quotes. The quotes also keep the two
    // leading blanks that unquoted text would lose.
    ASSERT_TRUE(ParseScript("expect-text Status \"  two\\nlines \\\"q\\\"\"\nquit", script));
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].text, "  two\nlines \"q\"");
    EXPECT_EQ(script.commands[1].kind, CommandKind::Quit);
    EXPECT_EQ(script.commands[1].line, 2);
}

TEST(ScriptParse, BadLinesReportTheirLineNumber) {
    struct Case {
        const char* text;
        int line;
        const char* messagePart;
    };
    // "wait nan" has its own case because NaN compares false with everything, so a test for
    // seconds < 0 alone would let it pass.
    const Case cases[] = {
        {"tapp PlayButton", 1, "unknown command 'tapp'"},
        {"wait 1\n\n# c\nfly away", 4, "unknown command"},
        {"wait", 1, "missing S"},
        {"wait -1", 1, "seconds >= 0"},
        {"wait soon", 1, "seconds >= 0"},
        {"wait nan", 1, "seconds >= 0"},
        {"frames 2.5", 1, "whole number"},
        {"frames -3", 1, "whole number"},
        {"tap", 1, "missing NAME"},
        {"tap A B", 1, "too many arguments"},
        {"tap-at 10", 1, "missing Y"},
        {"tap-at 10 y", 1, "Y must be a number"},
        {"drag 1 2 3 4", 1, "missing S"},
        {"drag-to A B", 1, "missing S"},
        {"drag-follow A B*", 1, "missing S"},
        {"screenshot", 1, "missing FILE"},
        {"wait-scene HomeScene", 1, "missing TIMEOUT"},
        {"expect-active Panel yes", 1, "true or false"},
        {"expect-interactable PlayButton", 1, "missing true|false"},
        {"expect-text Status", 1, "missing TEXT"},
        {"expect-pref Key", 1, "missing VALUE"},
        {"expect-file", 1, "missing GLOB"},
        {"quit now", 1, "too many arguments"},
        {"key Esc", 1, "unknown key 'Esc'"},
        {"key", 1, "missing KEY"},
        {"tap \"Play Button", 1, "unterminated quote"},
        {"tap \"A\"B", 1, "followed by a blank"},
        {"tap \"\"", 1, "NAME is empty"},
        {"wait 1\r\nframes x\r\n", 2, "whole number"},
    };
    for (const Case& c : cases) {
        // Fresh objects for each case, so that the empty command list and the line come from this
        // parse alone.
        Script script;
        ScriptError error;
        EXPECT_FALSE(ParseScript(c.text, script, &error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_NE(error.message.find(c.messagePart), std::string::npos) << c.text << " -> " << error.message;
        // This matters where a good line precedes the bad one, as in "wait 1" before "fly away":
        // the command already read must not be left for a caller to run.
        EXPECT_TRUE(script.commands.empty()) << c.text;
        // rfind from position 0 compares only the start of the string, so this asks that it begin
        // with, for example, "4: ".
        EXPECT_EQ(error.ToString().rfind(std::to_string(c.line) + ": ", 0), 0u) << error.ToString();
    }
}

TEST(ScriptParse, MissingFileIsReportedAsLineZero) {
    Script script;
    ScriptError error;
    EXPECT_FALSE(LoadScript(std::string(TAILOR_BINARY_DIR) + "/no/such/script.txt", script, &error));
    // Script lines count from 1, so 0 can't be mistaken for a line of the script.
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.message.find("cannot read"), std::string::npos);
}

} // namespace
} // namespace eng
