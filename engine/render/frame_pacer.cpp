#include "engine/render/frame_pacer.h"

#include "engine/render/gl_state.h"

namespace eng {
namespace {
// A fence that takes longer than this is given up on (a lost context must not hang the game); the wait is
// retried frame by frame until the GPU catches up.
constexpr GLuint64 kWaitNanoseconds = 2'000'000'000;
} // namespace

FramePacer::~FramePacer() {
    Reset();
}

void FramePacer::End() {
#ifdef __EMSCRIPTEN__
    // The browser paces the page's frames itself, and WebGL allows no waiting on a fence: nothing to do.
    return;
#endif
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (fence) fences_.push_back(fence);
    while (int(fences_.size()) > kFramesInFlight) {
        auto oldest = static_cast<GLsync>(fences_.front());
        // The flush bit makes sure the fence itself reaches the GPU, so the wait cannot wait for nothing.
        GLenum result = glClientWaitSync(oldest, 0, 0);
        if (result == GL_TIMEOUT_EXPIRED) {
            ++waits_;
            result = glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
        }
        if (result == GL_TIMEOUT_EXPIRED) break; // keep it; the next frame waits again
        glDeleteSync(oldest);
        fences_.pop_front();
    }
}

void FramePacer::Reset() {
    for (void* fence : fences_)
        glDeleteSync(static_cast<GLsync>(fence));
    fences_.clear();
}

} // namespace eng
