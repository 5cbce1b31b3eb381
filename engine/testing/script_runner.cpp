/*
 * Plays a parsed script against the engine as a small state machine that advances between engine
 * steps. Frame() calls Update(), which runs commands back to back until one yields for a frame,
 * then steps the engine. The afterRender subscription advances the frame count and the clock that
 * waits and drags measure against. A command that spans frames is called again from the top on the
 * next frame and finds its place through stage_, so what it must remember lives in members, not
 * locals. Commands share those members, which works because one command is in progress at a time
 * and stage_ returns to 0 before the next begins.
 */
#include "engine/testing/script_runner.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>

#include "engine/assets/asset_system.h"
#include "engine/base/text_parse.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preference_store.h"
#include "engine/runtime/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/glob.h"
#include "engine/testing/object_probe.h"
#include "engine/testing/scene_dump.h"
#include "engine/testing/tap_check.h"

namespace eng {
namespace {

// Frame times add up in floating point; a wait of 0.5 s at 1/60 s per frame ends on frame 30, not 31.
constexpr double kTimeEpsilon = 1e-6;

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// %g drops trailing zeros, so a timeout of 2 reads "2 s" and 0.5 reads "0.5 s" in failure
// messages.
std::string FormatSeconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g s", s);
    return buf;
}

// Gives the "got" part of messages about scenes and missing objects. It lists what
// GetLoadedScenes() returns without the isLoaded() test of SceneIsLoaded, so it is a report and
// not a substitute for that check.
std::string LoadedSceneList() {
    std::string list;
    for (Scene* scene : SceneManager::GetLoadedScenes())
        list += (list.empty() ? "" : ", ") + scene->name();
    return list.empty() ? "no scene loaded" : "loaded: " + list;
}

// Being in the list is not enough: the scene must also report isLoaded(). Both wait-scene and
// expect-scene decide through this test.
bool SceneIsLoaded(const std::string& name) {
    for (Scene* scene : SceneManager::GetLoadedScenes())
        if (scene->name() == name && scene->isLoaded()) return true;
    return false;
}

const char* Bool(bool b) {
    return b ? "true" : "false";
}

} // namespace

// Finds the stored type by probing string, then int, then float, and compares in that type.
// `actual` is filled for the failure message even when the values differ.
bool PrefHolds(const std::string& key, const std::string& expected, std::string& actual) {
    actual.clear();
    if (!Prefs::HasKey(key)) return false;
    // Prefs gives the default back for a Get of another type than the key holds; two different defaults
    // tell which type it is.
    const std::string noText = "\x01no text\x01";
    if (std::string s = Prefs::GetString(key, noText); s != noText) {
        actual = s;
        return s == expected;
    }
    // A key that holds an int returns the same number for both defaults, while another type
    // returns INT_MIN once and INT_MAX once. A stored INT_MIN or INT_MAX is still recognised,
    // because the two reads then agree as well.
    const int i = Prefs::GetInt(key, INT_MIN);
    if (i == Prefs::GetInt(key, INT_MAX)) {
        actual = std::to_string(i);
        int64_t want = 0;
        // The comparison is made in 64 bits, so an expected 4294967297 does not wrap round and
        // match a stored 1.
        return ParseInt64(expected, want) && want == i;
    }
    // NaN serves as the "not a float" default. It has to be tested with isnan, since NaN compares
    // unequal even to itself.
    const float f = Prefs::GetFloat(key, std::nanf(""));
    if (std::isnan(f)) return false;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(f));
    actual = buf;
    double want = 0;
    // The expected number is narrowed to float first: 0.1 as a double differs from 0.1f widened to
    // double, so comparing as doubles would reject a stored 0.1f. The %g text above has six
    // significant digits and is for display, not for the comparison.
    return ParseDouble(expected, want) && float(want) == f;
}

// The body reads options_, not the parameter, which has been moved from by then. The subscription
// captures `this`, so the runner must stay at one address while subscribed; the deleted copy
// operations keep to that.
ScriptRunner::ScriptRunner(Engine& engine, Script script, ScriptRunnerOptions options)
    : engine_(engine), script_(std::move(script)), options_(std::move(options)), shots_(engine) {
    frameToken_ = engine_.afterRender.Subscribe([this] {
        ++frames_;
        clock_ += engine_.frameSeconds();
    });
    if (options_.sceneShots) shots_.EnableSceneShots(options_.shotsDir.empty() ? "." : options_.shotsDir);
}

// The engine can outlive the runner, and a callback left subscribed would then write to a
// destroyed object.
ScriptRunner::~ScriptRunner() {
    engine_.afterRender.Unsubscribe(frameToken_);
}

// The loop body is empty because Frame() does both the script's work and the engine step.
int ScriptRunner::Run() {
    while (Frame()) {
    }
    return result_.exitCode;
}

// Update() runs before the frame limit is tested, so a script that ends after exactly maxFrames
// frames still passes. With a limit of 10, ten steps are allowed, and the run fails when the
// script then asks for an eleventh.
bool ScriptRunner::Frame() {
    if (Update()) {
        if (options_.maxFrames > 0 && frames_ >= options_.maxFrames) {
            Stop("expected the script to end within " + std::to_string(options_.maxFrames) + " frames, got more");
        } else {
            engine_.Step();
            // Update() has just asked for this frame, so the script still had work to do when the
            // game quit. Stop() marks the run finished, this call still returns true for the step
            // it made, and the next call returns false and stores the frame count.
            if (engine_.quitRequested() && !finished_)
                Stop("expected the script to run to its end, got the game quitting");
            return true;
        }
    }
    result_.frames = frames_;
    return false;
}

// Used for endings that come from outside a command's handler, so it sets finished_ itself, where
// Fail() leaves that to Update(). The line is that of the command at pc_, or 0 when there is none,
// as when the game quits during the first frame of an empty script.
void ScriptRunner::Stop(const std::string& message) {
    const int line = pc_ < script_.commands.size() ? script_.commands[pc_].line : 0;
    result_.exitCode = kExitFailed;
    result_.line = line;
    result_.message = std::to_string(line) + ": " + message;
    finished_ = true;
}

// Next moves on to the following command within the same call, so checks placed after a tap see
// the state left by the tap's last frame, with no extra frame between. Yield keeps pc_ and stage_,
// so the same command resumes after the step. End leaves the loop with pc_ still on the ending
// command.
bool ScriptRunner::Update() {
    if (finished_) return false;
    // The first frame carries out the start scene's load; commands begin after it.
    if (frames_ == 0) return true;
    while (pc_ < script_.commands.size()) {
        const Outcome outcome = Execute(script_.commands[pc_]);
        if (outcome == Outcome::Yield) return true;
        if (outcome == Outcome::End) break;
        ++pc_;
        // The next command has to start at stage 0; a leftover stage would make it skip its setup
        // and use the previous command's points or deadline.
        stage_ = 0;
    }
    finished_ = true;
    result_.frames = frames_;
    return false;
}

// Records the failure and returns End, so a handler can write `return Fail(...)`. The run stops
// once that End reaches Update().
ScriptRunner::Outcome ScriptRunner::Fail(const ScriptCommand& c, const std::string& message) {
    result_.exitCode = kExitFailed;
    result_.line = c.line;
    result_.message = std::to_string(c.line) + ": " + message;
    return Outcome::End;
}

// Missing and inactive get separate messages. It fills `failure` and does not end the run, so
// DragPair can try another candidate after a miss.
GameObject* ScriptRunner::FindActive(const std::string& name, std::string& failure) {
    GameObject* object = FindScriptObject(name);
    if (!object) {
        failure = "expected an object " + Quote(name) + ", got none (" + LoadedSceneList() + ")";
        return nullptr;
    }
    if (!object->activeInHierarchy()) {
        failure = "expected " + Quote(name) + " active, got inactive";
        return nullptr;
    }
    return object;
}

// `out` is set before the tap check, so it can hold a point even when the result is false; callers
// must go by the return value. Without `toTap` the object may be covered, which suits the end
// point of a drag.
bool ScriptRunner::CentreOf(const std::string& name, Vec2& out, std::string& failure, bool toTap) {
    GameObject* object = FindActive(name, failure);
    if (!object) return false;
    std::optional<Rect> rect = ScreenRect(*object, engine_.screenWidth(), engine_.screenHeight());
    if (!rect) {
        failure = "expected " + Quote(name) + " on screen, got no camera or canvas showing it";
        return false;
    }
    out = rect->center();
    return !toTap || CheckTapPoint(*object, out, engine_.screenWidth(), engine_.screenHeight(), failure);
}

namespace {

/// The text an object shows: its own Text, else the first Text below it (a button's label).
std::optional<std::string> ShownText(const GameObject& object) {
    // The search goes depth first and stops at the first Text found, even one holding an empty
    // string. Inactive children are skipped with all that lies below them.
    if (auto text = TextOf(object)) return text;
    for (const auto& child : object.children())
        if (child->activeInHierarchy())
            if (auto text = ShownText(*child)) return text;
    return std::nullopt;
}

} // namespace

// Reads the text shown by the source first, then looks for an object showing exactly the same
// text. The source needs to be active but not tappable; the match must pass the tap check.
bool ScriptRunner::CentreOfSameText(const std::string& glob, const std::string& source, Vec2& out,
                                    std::string& failure) {
    GameObject* from = FindActive(source, failure);
    if (!from) return false;
    const std::optional<std::string> wanted = ShownText(*from);
    if (!wanted) {
        failure = "expected text on " + Quote(source) + ", got no text on it";
        return false;
    }
    GameObject* match = nullptr;
    std::vector<Scene*> scenes;
    SceneManager::AllScenes(scenes);
    for (Scene* scene : scenes)
        scene->ForEachObject([&](GameObject& go) {
            // ForEachObject is not stopped early, so once a match is set the remaining calls
            // return at once. This keeps the first match in scene order.
            if (match || !go.activeInHierarchy() || !GlobMatch(glob, go.name)) return;
            if (auto shown = ShownText(go); shown && *shown == *wanted) match = &go;
        });
    if (!match) {
        failure = "expected an active object " + Quote(glob) + " showing " + Quote(*wanted) + ", got none";
        return false;
    }
    std::optional<Rect> rect = ScreenRect(*match, engine_.screenWidth(), engine_.screenHeight());
    if (!rect) {
        failure = "expected " + Quote(match->name) + " on screen, got no camera or canvas showing it";
        return false;
    }
    out = rect->center();
    return CheckTapPoint(*match, out, engine_.screenWidth(), engine_.screenHeight(), failure);
}

// An absolute path, or an empty shotsDir, leaves the name unchanged; a relative name is otherwise
// placed under shotsDir.
std::string ScriptRunner::ResolveOutputPath(const std::string& file) const {
    if (options_.shotsDir.empty() || std::filesystem::path(file).is_absolute()) return file;
    return DataFolder::Join(options_.shotsDir, file);
}

// The press, the moves and the release go out in separate frames, and the points are kept at stage
// 0 because later calls may pass anything. At 1/60 s a frame, a 0.5 s drag takes one frame for the
// press, 30 for moves and one for the release. Stage 3 then returns Next without using a frame.
ScriptRunner::Outcome ScriptRunner::Drag(const ScriptCommand& c, Vec2 from, Vec2 to) {
    switch (stage_) {
    case 0:
        from_ = from;
        to_ = to;
        startClock_ = clock_;
        Input::InjectPointer(PointerAction::Down, from_);
        stage_ = 1;
        return Outcome::Yield;
    case 1: {
        // The position follows elapsed clock time, not a count of moves, so a long frame makes a
        // longer step and min() stops it at the end point. A duration of zero or less would divide
        // badly, so it becomes a single move straight to the end. The epsilon keeps rounding from
        // adding one more move.
        const double t = c.seconds <= 0 ? 1.0 : std::min(1.0, (clock_ - startClock_ + kTimeEpsilon) / c.seconds);
        Input::InjectPointer(PointerAction::Move, from_ + (to_ - from_) * float(t));
        if (t >= 1.0) stage_ = 2;
        return Outcome::Yield;
    }
    case 2:
        Input::InjectPointer(PointerAction::Up, to_);
        stage_ = 3;
        return Outcome::Yield;
    default:
        return Outcome::Next;
    }
}

// Y grows upwards from the bottom of the screen, so the lowest object has the smallest y. On a tie
// the first one found stays. `out` is untouched when nothing matches, which DragFollow relies on.
bool ScriptRunner::LowestMatch(const std::string& glob, Vec2& out) const {
    bool found = false;
    std::vector<Scene*> scenes;
    SceneManager::AllScenes(scenes);
    for (Scene* scene : scenes)
        scene->ForEachObject([&](GameObject& go) {
            if (!go.activeInHierarchy() || !GlobMatch(glob, go.name)) return;
            const std::optional<Rect> rect = ScreenRect(go, engine_.screenWidth(), engine_.screenHeight());
            if (!rect || (found && rect->center().y >= out.y)) return;
            out = rect->center();
            found = true;
        });
    return found;
}

// Looks its target up again on each move frame, so the pointer keeps up with an object that moves,
// or changes to another match that is now lower. The release happens at the last point moved to.
ScriptRunner::Outcome ScriptRunner::DragFollow(const ScriptCommand& c) {
    std::string failure;
    switch (stage_) {
    case 0:
        if (!CentreOf(c.name, from_, failure)) return Fail(c, failure);
        to_ = from_;
        startClock_ = clock_;
        Input::InjectPointer(PointerAction::Down, from_);
        stage_ = 1;
        return Outcome::Yield;
    case 1:
        LowestMatch(c.name2, to_); // with nothing to follow the pointer stays where it is
        Input::InjectPointer(PointerAction::Move, to_);
        if (clock_ - startClock_ + kTimeEpsilon >= c.seconds) stage_ = 2;
        return Outcome::Yield;
    case 2:
        Input::InjectPointer(PointerAction::Up, to_);
        stage_ = 3;
        return Outcome::Yield;
    default:
        return Outcome::Next;
    }
}

// Collects all the points before pressing, so objects that move during the drag do not change the
// path. With three points and N = 2 it takes one press frame, six move frames and one release
// frame; the first two moves stay on the starting point.
ScriptRunner::Outcome ScriptRunner::DragThrough(const ScriptCommand& c) {
    const int perPoint = std::max(1, c.frames);
    switch (stage_) {
    case 0: {
        // The objects PREFIX0, PREFIX1, ... as far as they exist and are active, where they are now.
        path_.clear();
        std::string failure;
        // The numbering must have no gaps: with PREFIX0, PREFIX1 and PREFIX3 active, the path ends
        // at PREFIX1. An active object that has no screen rectangle fails the command instead of
        // ending the path.
        for (int i = 0;; ++i) {
            const std::string name = c.name + std::to_string(i);
            GameObject* object = FindScriptObject(name);
            if (!object || !object->activeInHierarchy()) break;
            Vec2 centre{};
            if (!CentreOf(name, centre, failure)) return Fail(c, failure);
            path_.push_back(centre);
        }
        if (path_.empty()) return Fail(c, "expected an active object " + Quote(c.name + "0") + ", got none");
        Input::InjectPointer(PointerAction::Down, path_[0]);
        pathIndex_ = 0;
        frameTarget_ = 0;
        stage_ = 1;
        return Outcome::Yield;
    }
    case 1:
        Input::InjectPointer(PointerAction::Move, path_[pathIndex_]);
        // Here frameTarget_ counts the moves made on the current point, unlike in RunFrames, where
        // it is a frame number to reach.
        if (++frameTarget_ >= perPoint) {
            frameTarget_ = 0;
            if (++pathIndex_ >= path_.size()) stage_ = 2;
        }
        return Outcome::Yield;
    case 2:
        Input::InjectPointer(PointerAction::Up, path_.back());
        stage_ = 3;
        return Outcome::Yield;
    default:
        return Outcome::Next;
    }
}

// The pair is chosen once, at stage 0; Drag() stores the points there and later frames pass them
// back. With GLOB "Piece*" and SUFFIX "_Slot", Piece3 pairs with Piece3_Slot, while Piece3_Slot
// itself matches the glob but drops out unless a Piece3_Slot_Slot is active.
ScriptRunner::Outcome ScriptRunner::DragPair(const ScriptCommand& c) {
    if (stage_ != 0) return Drag(c, from_, to_);
    std::vector<std::string> candidates;
    std::vector<Scene*> scenes;
    SceneManager::AllScenes(scenes);
    for (Scene* scene : scenes)
        scene->ForEachObject([&](GameObject& go) {
            if (!go.activeInHierarchy() || !GlobMatch(c.name, go.name)) return;
            const GameObject* partner = FindScriptObject(go.name + c.name2);
            if (partner && partner->activeInHierarchy()) candidates.push_back(go.name);
        });
    // The first one a tap would reach (pieces scrolled out of view or covered are passed over).
    for (const std::string& name : candidates) {
        std::string failure;
        Vec2 a{}, b{};
        // The piece must be reachable by a tap, but its partner needs just a place on screen. A
        // failure here moves on to the next candidate, so its message is dropped in favour of the
        // general one below.
        if (CentreOf(name, a, failure, true) && CentreOf(name + c.name2, b, failure)) return Drag(c, a, b);
    }
    return Fail(c, "expected a tappable active object " + Quote(c.name) + " with an active partner " +
                       Quote("..." + c.name2) + ", got none");
}

// One handler a command kind, in CommandKind's order; Execute looks the command's handler up here.
const ScriptRunner::Handler ScriptRunner::kHandlers[] = {
    &ScriptRunner::RunWait,               // Wait
    &ScriptRunner::RunFrames,             // Frames
    &ScriptRunner::RunTap,                // Tap
    &ScriptRunner::RunTap,                // TapSameText
    &ScriptRunner::RunTap,                // TapAt
    &ScriptRunner::RunPointer,            // Press
    &ScriptRunner::RunPointer,            // Move
    &ScriptRunner::RunPointer,            // Release
    &ScriptRunner::RunDrag,               // Drag
    &ScriptRunner::RunDragTo,             // DragTo
    &ScriptRunner::DragFollow,            // DragFollow
    &ScriptRunner::DragThrough,           // DragThrough
    &ScriptRunner::DragPair,              // DragPair
    &ScriptRunner::RunScreenshot,         // Screenshot
    &ScriptRunner::RunDump,               // Dump
    &ScriptRunner::RunWaitFor,            // WaitScene
    &ScriptRunner::RunWaitFor,            // WaitActive
    &ScriptRunner::RunWaitLoads,          // WaitLoads
    &ScriptRunner::RunExpectScene,        // ExpectScene
    &ScriptRunner::RunExpectActive,       // ExpectActive
    &ScriptRunner::RunExpectText,         // ExpectText
    &ScriptRunner::RunExpectInteractable, // ExpectInteractable
    &ScriptRunner::RunExpectPref,         // ExpectPref
    &ScriptRunner::RunExpectFile,         // ExpectFile
    &ScriptRunner::RunKey,                // Key
    &ScriptRunner::RunQuit,               // Quit
};
ScriptRunner::Outcome ScriptRunner::Execute(const ScriptCommand& c) {
    // Quit has to stay the last CommandKind for this count to hold. The assertion checks the
    // number of handlers, not their order, so a new kind needs its entry at the matching position
    // in the table.
    static_assert(std::size(kHandlers) == size_t(CommandKind::Quit) + 1, "one handler for every command kind");
    const size_t index = size_t(c.kind);
    if (index >= std::size(kHandlers)) return Outcome::Next;
    return (this->*kHandlers[index])(c);
}

// The deadline is fixed on the first call and later calls compare against it. A wait of 0 is
// already due and passes without a frame.
ScriptRunner::Outcome ScriptRunner::RunWait(const ScriptCommand& c) {
    if (stage_ == 0) {
        deadline_ = clock_ + c.seconds;
        stage_ = 1;
    }
    return clock_ + kTimeEpsilon >= deadline_ ? Outcome::Next : Outcome::Yield;
}

// The target is an absolute frame number: `frames 3` begun at frame 12 ends when frames_ reaches
// 15. A count of 0 takes no frame.
ScriptRunner::Outcome ScriptRunner::RunFrames(const ScriptCommand& c) {
    if (stage_ == 0) {
        frameTarget_ = frames_ + c.frames;
        stage_ = 1;
    }
    return frames_ >= frameTarget_ ? Outcome::Next : Outcome::Yield;
}

// tap-at uses its point as given, with no check of what lies there; the other two forms must pass
// the tap check. The release reuses from_, so an object that moves after the press does not shift
// it.
ScriptRunner::Outcome ScriptRunner::RunTap(const ScriptCommand& c) {
    std::string failure;
    if (stage_ == 0) {
        if (c.kind == CommandKind::TapAt)
            from_ = c.from;
        else if (c.kind == CommandKind::TapSameText ? !CentreOfSameText(c.name, c.name2, from_, failure)
                                                    : !CentreOf(c.name, from_, failure, true))
            return Fail(c, failure);
        Input::InjectPointer(PointerAction::Down, from_);
        stage_ = 1;
        return Outcome::Yield;
    }
    if (stage_ == 1) {
        Input::InjectPointer(PointerAction::Up, from_);
        stage_ = 2;
        return Outcome::Yield;
    }
    return Outcome::Next;
}

// Sends a single event and leaves the pointer in that state, so a script can build its own gesture
// from press, move and release with other commands between them.
ScriptRunner::Outcome ScriptRunner::RunPointer(const ScriptCommand& c) {
    if (stage_ == 0) {
        const PointerAction action = c.kind == CommandKind::Press  ? PointerAction::Down
                                     : c.kind == CommandKind::Move ? PointerAction::Move
                                                                   : PointerAction::Up;
        Input::InjectPointer(action, c.from);
        stage_ = 1;
        return Outcome::Yield;
    }
    return Outcome::Next;
}

// Stage 0 injects the key with true and stage 1 with false, each followed by a frame, so the game
// gets a frame between the two events.
ScriptRunner::Outcome ScriptRunner::RunKey(const ScriptCommand& c) {
    if (stage_ < 2) {
        Input::InjectKey(KeyFromName(c.name), stage_ == 0);
        ++stage_;
        return Outcome::Yield;
    }
    return Outcome::Next;
}

ScriptRunner::Outcome ScriptRunner::RunDrag(const ScriptCommand& c) {
    return Drag(c, c.from, c.to);
}

// Both centres are found before the press and then kept, so a target that moves during the drag is
// not followed; drag-follow does that. The start must be tappable, the end just on screen.
ScriptRunner::Outcome ScriptRunner::RunDragTo(const ScriptCommand& c) {
    if (stage_ == 0) {
        std::string failure;
        Vec2 a{}, b{};
        if (!CentreOf(c.name, a, failure, true) || !CentreOf(c.name2, b, failure)) return Fail(c, failure);
        return Drag(c, a, b);
    }
    return Drag(c, from_, to_);
}

// The result arrives through a callback, so the command yields until shotDone_ is set. It has no
// timeout of its own; maxFrames is what bounds the wait. The flag is cleared before the request so
// that an earlier screenshot's result is not taken for this one.
ScriptRunner::Outcome ScriptRunner::RunScreenshot(const ScriptCommand& c) {
    if (stage_ == 0) {
        shotDone_ = false;
        shots_.Request(ResolveOutputPath(c.name), [this](bool ok, const std::string& error) {
            shotDone_ = true;
            shotOk_ = ok;
            shotError_ = error;
        });
        stage_ = 1;
        return Outcome::Yield;
    }
    if (!shotDone_) return Outcome::Yield;
    if (!shotOk_) return Fail(c, "expected a screenshot written to " + Quote(c.name) + ", got " + shotError_);
    return Outcome::Next;
}

// Writes at once, without a frame, so the dump shows the scene as the preceding command left it.
ScriptRunner::Outcome ScriptRunner::RunDump(const ScriptCommand& c) {
    std::string error;
    if (!WriteSceneDump(ResolveOutputPath(c.name), engine_.screenWidth(), engine_.screenHeight(), &error))
        return Fail(c, "expected the scene tree written to " + Quote(c.name) + ", got " + error);
    return Outcome::Next;
}

// The condition is tested before the deadline, so one that comes true on the last frame still
// passes. A timeout of 0 makes a single check with no frame.
ScriptRunner::Outcome ScriptRunner::RunWaitFor(const ScriptCommand& c) {
    if (stage_ == 0) {
        deadline_ = clock_ + c.seconds;
        stage_ = 1;
    }
    bool done = false;
    if (c.kind == CommandKind::WaitScene) {
        done = SceneIsLoaded(c.name);
    } else {
        GameObject* object = FindScriptObject(c.name);
        done = object && object->activeInHierarchy();
    }
    if (done) return Outcome::Next;
    if (clock_ + kTimeEpsilon < deadline_) return Outcome::Yield;
    if (c.kind == CommandKind::WaitScene)
        return Fail(c, "expected scene " + Quote(c.name) + " within " + FormatSeconds(c.seconds) + ", got " +
                           LoadedSceneList());
    // Looked up again just to word the message; no frame has run since the check above.
    GameObject* object = FindScriptObject(c.name);
    return Fail(c, "expected " + Quote(c.name) + " active within " + FormatSeconds(c.seconds) + ", got " +
                       (object ? "inactive" : "no such object"));
}

// Reads the pending count afresh on each call, so loads started during the wait are waited for
// too, up to the same deadline.
ScriptRunner::Outcome ScriptRunner::RunWaitLoads(const ScriptCommand& c) {
    if (stage_ == 0) {
        deadline_ = clock_ + c.seconds;
        stage_ = 1;
    }
    const size_t pending = AssetSystem::PendingOperations();
    if (pending == 0) return Outcome::Next;
    if (clock_ + kTimeEpsilon < deadline_) return Outcome::Yield;
    return Fail(c, "expected no load pending within " + FormatSeconds(c.seconds) + ", got " + std::to_string(pending) +
                       " pending");
}

ScriptRunner::Outcome ScriptRunner::RunExpectScene(const ScriptCommand& c) {
    if (SceneIsLoaded(c.name)) return Outcome::Next;
    return Fail(c, "expected scene " + Quote(c.name) + ", got " + LoadedSceneList());
}

// Drops the End that Fail() returns, so a caller that gets nullptr must return Outcome::End
// itself; returning Next would carry on after a recorded failure.
GameObject* ScriptRunner::FindNamed(const ScriptCommand& c) {
    GameObject* object = FindScriptObject(c.name);
    if (!object) Fail(c, "expected an object " + Quote(c.name) + ", got none (" + LoadedSceneList() + ")");
    return object;
}

// An inactive object is found too, so `false` can pass, but a missing object fails whichever value
// is expected.
ScriptRunner::Outcome ScriptRunner::RunExpectActive(const ScriptCommand& c) {
    GameObject* object = FindNamed(c);
    if (!object) return Outcome::End;
    if (object->activeInHierarchy() == c.expected) return Outcome::Next;
    return Fail(c, "expected " + Quote(c.name) + " active " + Bool(c.expected) + ", got " +
                       Bool(object->activeInHierarchy()));
}

// Reads the object's own text and does not search its children as ShownText does, so a script must
// name the label itself. The whole text has to match exactly.
ScriptRunner::Outcome ScriptRunner::RunExpectText(const ScriptCommand& c) {
    GameObject* object = FindNamed(c);
    if (!object) return Outcome::End;
    std::optional<std::string> text = TextOf(*object);
    if (!text) return Fail(c, "expected text " + Quote(c.text) + " on " + Quote(c.name) + ", got no text on it");
    if (*text == c.text) return Outcome::Next;
    return Fail(c, "expected text " + Quote(c.text) + " on " + Quote(c.name) + ", got " + Quote(*text));
}

ScriptRunner::Outcome ScriptRunner::RunExpectInteractable(const ScriptCommand& c) {
    GameObject* object = FindNamed(c);
    if (!object) return Outcome::End;
    // An empty optional means there is no button, which fails even when `false` is expected; not
    // interactable and not a button are kept apart.
    std::optional<bool> interactable = InteractableOf(*object);
    if (!interactable)
        return Fail(c, "expected " + Quote(c.name) + " interactable " + Bool(c.expected) + ", got no button on it");
    if (*interactable == c.expected) return Outcome::Next;
    return Fail(c, "expected " + Quote(c.name) + " interactable " + Bool(c.expected) + ", got " + Bool(*interactable));
}

ScriptRunner::Outcome ScriptRunner::RunExpectPref(const ScriptCommand& c) {
    std::string actual;
    if (PrefHolds(c.name, c.text, actual)) return Outcome::Next;
    // HasKey separates a missing key from one that holds an empty string, since `actual` is empty
    // in both cases.
    return Fail(c, "expected preference " + Quote(c.name) + " = " + Quote(c.text) + ", got " +
                       (Prefs::HasKey(c.name) ? Quote(actual) : std::string("no value")));
}

// One matching file is enough; its contents are not looked at.
ScriptRunner::Outcome ScriptRunner::RunExpectFile(const ScriptCommand& c) {
    const std::string root = DataFolder::Path();
    if (!GlobFiles(root, c.name).empty()) return Outcome::Next;
    return Fail(c, "expected a file matching " + Quote(c.name) + " in the data folder " + root + ", got none");
}

// Returns End without Fail(), so the exit code keeps its initial kExitOk and any commands after
// this one are not run.
ScriptRunner::Outcome ScriptRunner::RunQuit(const ScriptCommand&) {
    return Outcome::End;
}

ScriptResult RunScript(Engine& engine, std::string_view text, ScriptRunnerOptions options) {
    Script script;
    ScriptError error;
    // On a parse error no runner is created and the engine is not stepped, so `frames` stays 0.
    // ToString() already puts the line number in front, matching the form of the runner's own
    // messages.
    if (!ParseScript(text, script, &error)) {
        ScriptResult bad;
        bad.exitCode = kExitBadInput;
        bad.line = error.line;
        bad.message = error.ToString();
        return bad;
    }
    ScriptRunner runner(engine, std::move(script), std::move(options));
    runner.Run();
    // The result is returned by value because the runner that holds it is destroyed here.
    return runner.result();
}

} // namespace eng
