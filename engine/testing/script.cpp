/*
 * Turns the text of an automation script into a list of typed commands, one per line, without
 * running any of them. A single table gives each command's name, kind and argument types, and
 * parsing, usage messages and kind-to-name lookup all read it. Text is split into lines, each line
 * into words, and each word is checked and stored according to the argument type at its place in
 * the table. The first bad line stops the parse with its number and a message, and the caller's
 * command list is then left empty.
 */
#include "engine/testing/script.h"

#include <climits>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/base/text_parse.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"

namespace eng {
namespace {

// Decides how ParseLine checks a word and which ScriptCommand field receives it. Rest differs from
// the others: it takes the remainder of the line instead of one word.
enum class ArgType { Name, Coordinate, Seconds, Count, Bool, KeyName, Rest };

struct ArgSpec {
    ArgType type;
    const char* label;
};

// The order of args is the order on the script line, and their labels appear in usage and error
// messages. A Rest argument must come last, because it consumes everything after it.
struct CommandSpec {
    const char* name;
    CommandKind kind;
    std::vector<ArgSpec> args;
};

const std::vector<CommandSpec>& Specs() {
    using enum ArgType;
    // Built on the first call and kept from then on, so pointers to entries stay valid. ParseLine
    // has room for two Name and four Coordinate arguments per command; a new entry needing more
    // requires new fields there.
    static const std::vector<CommandSpec> specs = {
        {"wait", CommandKind::Wait, {{Seconds, "S"}}},
        {"frames", CommandKind::Frames, {{Count, "N"}}},
        {"tap", CommandKind::Tap, {{Name, "NAME"}}},
        {"tap-same-text", CommandKind::TapSameText, {{Name, "GLOB"}, {Name, "SOURCE"}}},
        {"tap-at", CommandKind::TapAt, {{Coordinate, "X"}, {Coordinate, "Y"}}},
        {"press", CommandKind::Press, {{Coordinate, "X"}, {Coordinate, "Y"}}},
        {"move", CommandKind::Move, {{Coordinate, "X"}, {Coordinate, "Y"}}},
        {"release", CommandKind::Release, {{Coordinate, "X"}, {Coordinate, "Y"}}},
        {"drag",
         CommandKind::Drag,
         {{Coordinate, "X1"}, {Coordinate, "Y1"}, {Coordinate, "X2"}, {Coordinate, "Y2"}, {Seconds, "S"}}},
        {"drag-to", CommandKind::DragTo, {{Name, "NAME1"}, {Name, "NAME2"}, {Seconds, "S"}}},
        {"drag-follow", CommandKind::DragFollow, {{Name, "NAME"}, {Name, "GLOB"}, {Seconds, "S"}}},
        {"drag-through", CommandKind::DragThrough, {{Name, "PREFIX"}, {Count, "N"}}},
        {"drag-pair", CommandKind::DragPair, {{Name, "GLOB"}, {Name, "SUFFIX"}, {Seconds, "S"}}},
        {"screenshot", CommandKind::Screenshot, {{Name, "FILE"}}},
        {"dump", CommandKind::Dump, {{Name, "FILE"}}},
        {"wait-scene", CommandKind::WaitScene, {{Name, "NAME"}, {Seconds, "TIMEOUT"}}},
        {"wait-active", CommandKind::WaitActive, {{Name, "NAME"}, {Seconds, "TIMEOUT"}}},
        {"wait-loads", CommandKind::WaitLoads, {{Seconds, "TIMEOUT"}}},
        {"expect-scene", CommandKind::ExpectScene, {{Name, "NAME"}}},
        {"expect-active", CommandKind::ExpectActive, {{Name, "NAME"}, {Bool, "true|false"}}},
        {"expect-text", CommandKind::ExpectText, {{Name, "NAME"}, {Rest, "TEXT"}}},
        {"expect-interactable", CommandKind::ExpectInteractable, {{Name, "NAME"}, {Bool, "true|false"}}},
        {"expect-pref", CommandKind::ExpectPref, {{Name, "KEY"}, {Rest, "VALUE"}}},
        {"expect-file", CommandKind::ExpectFile, {{Name, "GLOB"}}},
        {"key", CommandKind::Key, {{KeyName, "KEY"}}},
        {"quit", CommandKind::Quit, {}},
    };
    return specs;
}

std::string Usage(const CommandSpec& spec) {
    std::string usage = std::string("usage: ") + spec.name;
    for (const ArgSpec& a : spec.args)
        usage += std::string(" ") + a.label;
    return usage;
}

// Counting '\r' as blank lets files with CRLF line ends parse like those with plain newlines. '\n'
// is absent because ParseScript has already split on it.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

struct Token {
    std::string text;
    bool quoted = false;
};

/// Reads the next word of `line` from `pos`: nullopt at the end of the line or at a comment. A quoted word
/// keeps blanks and understands \" \\ and \n; an unterminated quote sets `error`.
std::optional<Token> NextToken(std::string_view line, size_t& pos, std::string& error) {
    while (pos < line.size() && IsBlank(line[pos]))
        ++pos;
    // A '#' starts a comment only where a word would begin: "menu#2" is one word, while "menu #2"
    // is "menu" and a comment.
    if (pos >= line.size() || line[pos] == '#') return std::nullopt;
    Token token;
    if (line[pos] != '"') {
        const size_t start = pos;
        while (pos < line.size() && !IsBlank(line[pos]))
            ++pos;
        token.text = std::string(line.substr(start, pos - start));
        return token;
    }
    token.quoted = true;
    ++pos;
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == '"') {
            // Rejects input such as "a"b, which could otherwise pass as two words with no gap
            // between them.
            if (pos < line.size() && !IsBlank(line[pos])) {
                error = "a quoted argument must be followed by a blank";
                return std::nullopt;
            }
            return token;
        }
        // After a backslash, n becomes a newline and any other character stands for itself. A
        // backslash that ends the line is kept as text, and the word then fails as unterminated.
        if (c == '\\' && pos < line.size()) {
            const char e = line[pos++];
            token.text += e == 'n' ? '\n' : e;
            continue;
        }
        token.text += c;
    }
    error = "unterminated quote";
    return std::nullopt;
}

/// The rest of the line from `pos`, blanks trimmed at both ends; a rest that is one quoted word is unquoted
/// (so "" is an empty text and quotes can keep leading blanks).
bool RestOfLine(std::string_view line, size_t pos, std::string& out, std::string& error) {
    size_t begin = pos, end = line.size();
    while (begin < end && IsBlank(line[begin]))
        ++begin;
    while (end > begin && IsBlank(line[end - 1]))
        --end;
    std::string_view rest = line.substr(begin, end - begin);
    if (rest.size() >= 2 && rest.front() == '"') {
        size_t p = 0;
        std::optional<Token> token = NextToken(rest, p, error);
        // Unquotes only when the quoted word spans the whole rest. For "a" and "b" the word ends
        // at offset 3, before the end, so the text is kept as written, quotes included.
        if (token && p == rest.size()) {
            out = token->text;
            return true;
        }
        // A failed attempt at unquoting is no error here: the rest is simply taken literally, so a
        // lone opening quote is valid text.
        error.clear();
    }
    // Reached only by unquoted text, so a missing argument fails while "" has already returned
    // true with an empty string.
    if (rest.empty()) return false;
    out = std::string(rest);
    return true;
}

// Returns true with `out` unset for a blank or comment line, true with `out` set for a command,
// and false with `error` set otherwise. `error` must be empty on entry, since its emptiness tells
// the end of a line from a malformed word.
bool ParseLine(std::string_view line, int lineNumber, std::optional<ScriptCommand>& out, std::string& error) {
    size_t pos = 0;
    std::optional<Token> word = NextToken(line, pos, error);
    if (!word) return error.empty(); // blank line or comment
    const CommandSpec* spec = nullptr;
    // A quoted word never matches a command, even when its text is a valid name.
    for (const CommandSpec& s : Specs())
        if (!word->quoted && word->text == s.name) spec = &s;
    if (!spec) {
        error = "unknown command '" + word->text + "'";
        return false;
    }
    ScriptCommand command;
    command.kind = spec->kind;
    command.line = lineNumber;
    // Count the arguments of each type seen so far, which picks their field. For "drag 10 20 30 40
    // 0.5" the coordinates fill from.x, from.y, to.x and to.y in turn, giving from (10, 20) and to
    // (30, 40).
    int names = 0, coordinates = 0;
    for (const ArgSpec& arg : spec->args) {
        if (arg.type == ArgType::Rest) {
            if (!RestOfLine(line, pos, command.text, error)) {
                if (error.empty()) error = std::string("missing ") + arg.label + " (" + Usage(*spec) + ")";
                return false;
            }
            // Marks the line as used up, so the check for extra arguments below finds nothing.
            pos = line.size();
            continue;
        }
        std::optional<Token> token = NextToken(line, pos, error);
        if (!token) {
            if (error.empty()) error = std::string("missing ") + arg.label + " (" + Usage(*spec) + ")";
            return false;
        }
        const std::string& t = token->text;
        switch (arg.type) {
        case ArgType::Name:
            if (t.empty()) {
                error = std::string(arg.label) + " is empty (" + Usage(*spec) + ")";
                return false;
            }
            (names++ == 0 ? command.name : command.name2) = t;
            break;
        case ArgType::Coordinate: {
            double v = 0;
            if (!ParseDouble(t, v)) {
                error = std::string(arg.label) + " must be a number of pixels, got '" + t + "'";
                return false;
            }
            float* slots[] = {&command.from.x, &command.from.y, &command.to.x, &command.to.y};
            *slots[coordinates++] = float(v);
            break;
        }
        case ArgType::Seconds: {
            double v = 0;
            if (!ParseDouble(t, v) || v < 0) {
                error = std::string(arg.label) + " must be seconds >= 0, got '" + t + "'";
                return false;
            }
            command.seconds = v;
            break;
        }
        case ArgType::Count: {
            int64_t v = 0;
            // The range is checked in 64 bits before narrowing, so the cast to int below cannot
            // change the value.
            if (!ParseInt64(t, v) || v < 0 || v > INT_MAX) {
                error = std::string(arg.label) + " must be a whole number >= 0, got '" + t + "'";
                return false;
            }
            command.frames = int(v);
            break;
        }
        case ArgType::Bool:
            if (t != "true" && t != "false") {
                error = std::string("expected true or false, got '") + t + "'";
                return false;
            }
            command.expected = t == "true";
            break;
        case ArgType::KeyName:
            // The name is only validated here, so a misspelt key fails at parse time; the command
            // keeps the text, not the key.
            if (KeyFromName(t) == Key::None) {
                error = "unknown key '" + t + "' (keys are named as Escape, Enter, Space, A, Digit1, F11, ...)";
                return false;
            }
            command.name = t;
            break;
        case ArgType::Rest:
            break;
        }
    }
    if (std::optional<Token> extra = NextToken(line, pos, error)) {
        error = "too many arguments, '" + extra->text + "' is one too many (" + Usage(*spec) + ")";
        return false;
    }
    // No extra word was found, but the tail may still be malformed, such as an unclosed quote
    // after the last argument.
    if (!error.empty()) return false;
    out = std::move(command);
    return true;
}

} // namespace

// Gives "?" for a kind that has no entry in the table.
const char* CommandName(CommandKind kind) {
    for (const CommandSpec& s : Specs())
        if (s.kind == kind) return s.name;
    return "?";
}

bool ParseScript(std::string_view text, Script& out, ScriptError* error) {
    out.commands.clear();
    // Commands gather in a local script and move to `out` only after the last line parses, so a
    // failure never leaves a partial list.
    Script script;
    int lineNumber = 0;
    size_t start = 0;
    // With <=, a last line without a newline is handled, and empty text counts as one blank line
    // and succeeds with no commands. For "a\nb" (size 3) the starts are 0 and 2, then 4 ends the
    // loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        std::string message;
        std::optional<ScriptCommand> command;
        if (!ParseLine(text.substr(start, end - start), lineNumber, command, message)) {
            if (error) *error = {lineNumber, message};
            return false;
        }
        if (command) script.commands.push_back(std::move(*command));
        start = end + 1;
    }
    out = std::move(script);
    return true;
}

bool LoadScript(const std::string& path, Script& out, ScriptError* error) {
    out.commands.clear();
    std::optional<std::string> text;
    if (path == "-") {
        text = std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        // A script is small; the cap keeps a wrong path (a disk image, a device) from filling memory.
        text = Files::ReadAllText(path, size_t{16} << 20);
    }
    if (!text) {
        if (error) *error = {0, "cannot read script '" + path + "'"};
        return false;
    }
    return ParseScript(*text, out, error);
}

} // namespace eng
