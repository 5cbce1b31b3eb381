// The browser's main loop: one frame per animation frame of the page (emscripten_set_main_loop at the
// display's rate), and the exit code handed to the page's script when the frames end.
#include <emscripten/emscripten.h>

#include <memory>

#include "engine/runtime/main_loop.h"

namespace eng {
namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<void(int)> finished;
    const int* exitCode = nullptr;
};

void OneFrame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    const int code = *loop->exitCode;
    loop->finished(code);
    delete loop;
    EM_ASM({ if (Module['onTailorExit']) Module['onTailorExit']($0); }, code);
}

} // namespace

void MainLoop::Run(std::function<bool()> frame, std::function<void(int)> finished, const int& exitCode) {
    auto* loop = new Loop{std::move(frame), std::move(finished), &exitCode};
    // 0 frames a second: the browser's own animation frames. false: return to main(), which returns.
    emscripten_set_main_loop_arg(OneFrame, loop, 0, false);
}

} // namespace eng
