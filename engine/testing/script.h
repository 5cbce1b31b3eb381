#pragma once
// Automation scripts: the text form that `tailor --script FILE` and in-process tests run (docs/AUTOMATION.md
// is the full description). One command a line; a line whose first word starts with '#' is a comment, and
// so is everything from an unquoted word starting with '#' to the end of a line (except inside the TEXT of
// expect-text and the VALUE of expect-pref, which run to the end of the line). Arguments are separated by
// blanks; "double quotes" keep blanks inside one argument.
//
//     eng::Script script;
//     eng::ScriptError error;
//     if (!eng::ParseScript(text, script, &error)) { puts(error.ToString().c_str()); return 2; }
//     // script.commands: one ScriptCommand per command line, with its line number
//
// Parsing checks everything that can be checked before running: the command name, the number of
// arguments, numbers, booleans. Running the commands is ScriptRunner's work (script_runner.h).
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace eng {

enum class CommandKind {
    Wait,               ///< wait S
    Frames,             ///< frames N
    Tap,                ///< tap NAME
    TapSameText,        ///< tap-same-text GLOB SOURCE
    TapAt,              ///< tap-at X Y
    Press,              ///< press X Y
    Move,               ///< move X Y
    Release,            ///< release X Y
    Drag,               ///< drag X1 Y1 X2 Y2 S
    DragTo,             ///< drag-to NAME1 NAME2 S
    DragFollow,         ///< drag-follow NAME GLOB S
    DragThrough,        ///< drag-through PREFIX N
    DragPair,           ///< drag-pair GLOB SUFFIX S
    Screenshot,         ///< screenshot FILE
    Dump,               ///< dump FILE
    WaitScene,          ///< wait-scene NAME TIMEOUT
    WaitActive,         ///< wait-active NAME TIMEOUT
    WaitLoads,          ///< wait-loads TIMEOUT
    ExpectScene,        ///< expect-scene NAME
    ExpectActive,       ///< expect-active NAME true|false
    ExpectText,         ///< expect-text NAME TEXT
    ExpectInteractable, ///< expect-interactable NAME true|false
    ExpectPref,         ///< expect-pref KEY VALUE
    ExpectFile,         ///< expect-file GLOB
    Key,                ///< key NAME
    Quit,               ///< quit
};

/// The script word of a command ("tap-at").
const char* CommandName(CommandKind kind);

/// One parsed command line. Only the fields its kind uses are set.
struct ScriptCommand {
    CommandKind kind = CommandKind::Quit;
    /// 1-based line in the script text.
    int line = 0;
    /// Object, scene, file, preference key, glob or key name (the first word argument).
    std::string name;
    /// The second object of drag-to, the pattern of drag-follow.
    std::string name2;
    /// TEXT of expect-text, VALUE of expect-pref.
    std::string text;
    /// Pixel points (from the bottom-left): tap-at/press/move/release use `from`; drag uses both.
    Vec2 from{};
    Vec2 to{};
    /// wait, the duration of drag and drag-to, the timeout of wait-scene, wait-active and wait-loads.
    double seconds = 0;
    /// frames N; the frames per object of drag-through.
    int frames = 0;
    /// The true|false of expect-active and expect-interactable.
    bool expected = false;
};

struct Script {
    std::vector<ScriptCommand> commands;
};

/// Where and why a script could not be parsed.
struct ScriptError {
    int line = 0;
    std::string message;
    /// "LINE: message".
    std::string ToString() const { return std::to_string(line) + ": " + message; }
};

/// Parses a whole script. On failure returns false, fills *error with the first bad line, and leaves `out`
/// empty.
bool ParseScript(std::string_view text, Script& out, ScriptError* error = nullptr);

/// Reads and parses a script file ("-" = standard input). A file that cannot be read is reported as
/// line 0.
bool LoadScript(const std::string& path, Script& out, ScriptError* error = nullptr);

} // namespace eng
