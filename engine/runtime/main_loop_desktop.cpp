/*
 * Runs frames back to back, reading exitCode only after the last one.
 */
#include "engine/runtime/main_loop.h"

namespace eng {

void MainLoop::Run(std::function<bool()> frame, std::function<void(int)> finished, const int& exitCode) {
    while (frame()) {
    }
    finished(exitCode);
}

} // namespace eng
