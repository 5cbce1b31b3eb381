#pragma once
// MainLoop: runs the game's frames the way the platform wants them. On the desktop it is a plain loop on the
// calling thread; in the browser the page calls a frame at each of its animation frames, after main() has
// returned control to it, so whatever the frames use must live on the heap, not on main()'s stack.
//
//     auto game = std::make_unique<Game>();                  // engine, script runner, ...
//     eng::MainLoop::Run([g = game.get()] { g->engine.Step(); return !g->engine.quitRequested(); },
//                        [game = std::move(game)](int) mutable { game.reset(); }, exitCode);
#include <functional>

namespace eng {

class MainLoop {
public:
    /// Calls `frame` until it returns false, then `finished` once with what `exitCode` then holds. On the
    /// desktop both have run when Run returns; in the browser Run returns at once (main() should return) and
    /// the page reports the exit code to its script (Module.onTailorExit) after `finished`.
    static void Run(std::function<bool()> frame, std::function<void(int)> finished, const int& exitCode);
};

} // namespace eng
