#pragma once
// ScriptRunner: plays a parsed automation script (script.h) against the running Engine, frame by frame.
// The executable's --script and --demo use it, and so do tests, in-process:
//
//     eng::Engine engine({.headless = true, .width = 640, .height = 360});
//     engine.Init();
//     eng::SceneManager::LoadSceneAsync("TestScene");
//     eng::ScriptResult r = eng::RunScript(engine, "tap PlayButton\nexpect-text Status Played 1\n");
//     EXPECT_EQ(r.exitCode, 0) << r.message;
//
// The runner lets one frame run before its first command (the frame that carries out the start scene's
// load), then runs commands in order. Commands that check or write something (expect-*, dump) take no
// frame; pointer commands inject their events through eng::Input (the same path as SDL's events, so the UI
// EventSystem sees them) and step a frame after each event; waits step frames until their condition holds
// or their time is up. Time is the engine's frame time (the fixed step in headless runs), so a script
// replays exactly.
//
// Result: exit code kExitOk when the script ran to its end or to `quit`; kExitFailed at the first failed
// expectation, with message "LINE: expected ..., got ..."; kExitBadInput (from RunScript) for a script that
// does not parse, with message "LINE: ...". The runner prints nothing; the caller decides.
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/runtime/command_line.h"
#include "engine/testing/screenshotter.h"
#include "engine/testing/script.h"

namespace eng {

class Engine;
class GameObject;

struct ScriptRunnerOptions {
    /// Where relative screenshot and dump paths go ("" = the working directory).
    std::string shotsDir;
    /// Also write NNN_SceneName.png into shotsDir at every scene load.
    bool sceneShots = false;
    /// Fail the script when it has not ended after this many frames (0 = no limit).
    int64_t maxFrames = 0;
};

struct ScriptResult {
    int exitCode = kExitOk;
    /// Line of the command that failed (0 when none did, or for a file that could not be read).
    int line = 0;
    /// "LINE: expected ..., got ..." (empty on success).
    std::string message;
    /// Frames stepped while the script ran.
    int64_t frames = 0;
};

class ScriptRunner {
public:
    ScriptRunner(Engine& engine, Script script, ScriptRunnerOptions options = {});
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    /// Runs the whole script, stepping the engine, and returns the exit code (see result()).
    int Run();
    /// One frame of Run: the script's part of the frame, then one engine step; false once the script has
    /// ended (result() is then final). For a loop the platform drives (eng::MainLoop).
    bool Frame();
    /// Runs the commands due before the next frame. Returns true while the script wants another frame
    /// (the caller then steps the engine once), false once it has ended. Run() is a loop over this.
    bool Update();
    bool finished() const { return finished_; }
    const ScriptResult& result() const { return result_; }

private:
    enum class Outcome { Next, Yield, End };

    using Handler = Outcome (ScriptRunner::*)(const ScriptCommand&);
    /// The handlers of the command kinds, indexed by CommandKind.
    static const Handler kHandlers[];

    /// Runs (a stage of) one command through its kind's handler.
    Outcome Execute(const ScriptCommand& c);
    Outcome RunWait(const ScriptCommand& c);
    Outcome RunFrames(const ScriptCommand& c);
    /// tap, tap-at and tap-same-text: down at the point, one frame, up, one frame.
    Outcome RunTap(const ScriptCommand& c);
    /// press, move and release: one pointer event, one frame.
    Outcome RunPointer(const ScriptCommand& c);
    Outcome RunKey(const ScriptCommand& c);
    Outcome RunDrag(const ScriptCommand& c);
    Outcome RunDragTo(const ScriptCommand& c);
    Outcome RunScreenshot(const ScriptCommand& c);
    Outcome RunDump(const ScriptCommand& c);
    /// wait-scene and wait-active: frames until the condition holds or the timeout passes.
    Outcome RunWaitFor(const ScriptCommand& c);
    /// wait-loads: frames until no asset load is pending, or the timeout passes.
    Outcome RunWaitLoads(const ScriptCommand& c);
    Outcome RunExpectScene(const ScriptCommand& c);
    Outcome RunExpectActive(const ScriptCommand& c);
    Outcome RunExpectText(const ScriptCommand& c);
    Outcome RunExpectInteractable(const ScriptCommand& c);
    Outcome RunExpectPref(const ScriptCommand& c);
    Outcome RunExpectFile(const ScriptCommand& c);
    Outcome RunQuit(const ScriptCommand& c);
    /// The object a command names (active or not), or nullptr after failing the command.
    GameObject* FindNamed(const ScriptCommand& c);
    Outcome Fail(const ScriptCommand& c, const std::string& message);
    /// Ends the run as failed at the command in progress (frame limit, the game quitting).
    void Stop(const std::string& message);
    /// The active object a command names, or nullptr with `failure` set (missing or inactive).
    GameObject* FindActive(const std::string& name, std::string& failure);
    /// The centre of the first active object whose name matches `glob` and that shows the text `source`
    /// shows (its own or its label's).
    bool CentreOfSameText(const std::string& glob, const std::string& source, Vec2& out, std::string& failure);
    /// The centre of an object's screen rectangle; false with `failure` set when it has none, or with `toTap`
    /// when a tap there would not reach it (off screen or covered: tap_check.h).
    bool CentreOf(const std::string& name, Vec2& out, std::string& failure, bool toTap = false);
    std::string ResolveOutputPath(const std::string& file) const;
    Outcome Drag(const ScriptCommand& c, Vec2 from, Vec2 to);
    Outcome DragFollow(const ScriptCommand& c);
    /// The screen centre of the lowest active object whose name matches `glob` and that is drawn; false when
    /// there is none.
    bool LowestMatch(const std::string& glob, Vec2& out) const;
    /// drag-through: down on PREFIX0, N frames of moves onto each of PREFIX1, PREFIX2, ..., up on the last.
    Outcome DragThrough(const ScriptCommand& c);
    /// drag-pair: drags the first tappable active object matching GLOB onto the active object named its name
    /// followed by SUFFIX (a piece onto its place).
    Outcome DragPair(const ScriptCommand& c);

    Engine& engine_;
    Script script_;
    ScriptRunnerOptions options_;
    ScriptResult result_;
    Screenshotter shots_;
    EventToken frameToken_ = 0;

    size_t pc_ = 0;
    int stage_ = 0;
    bool finished_ = false;
    // Frames and seconds of frame time seen since the runner started.
    int64_t frames_ = 0;
    double clock_ = 0;
    // State of the command in progress.
    double deadline_ = 0;
    double startClock_ = 0;
    int64_t frameTarget_ = 0;
    Vec2 from_{};
    Vec2 to_{};
    /// The screen points of drag-through and the one being moved onto.
    std::vector<Vec2> path_;
    size_t pathIndex_ = 0;
    bool shotDone_ = false;
    bool shotOk_ = false;
    std::string shotError_;
};

/// Parses `text` and runs it (kExitBadInput without running when it does not parse).
ScriptResult RunScript(Engine& engine, std::string_view text, ScriptRunnerOptions options = {});

/// The expect-pref check on its own: whether the preference `key` holds `expected` (compared as the type
/// the key holds: text exactly, int and float as numbers); `actual` gets what it holds ("" when missing).
bool PrefHolds(const std::string& key, const std::string& expected, std::string& actual);

} // namespace eng
