#pragma once
// FramePacer: keeps the GPU at most a fixed number of frames behind the main thread. After each frame's
// commands are submitted, End() puts a GL fence behind them; once more fences are pending than frames may
// be in flight, it waits on the oldest. Without it a driver that never blocks (Mesa's software renderer
// headless, or a window without vsync) queues frame after frame: memory climbs with every queued frame and
// the main thread stalls for seconds at the next read-back. With it, memory stays flat and a scripted
// second is a real second of rendering work.
//
//     eng::FramePacer pacer;           // on the thread whose GL context renders the frames
//     for (;;) {
//         RenderFrame();
//         pacer.End();                 // fence this frame; waits for the one two frames back
//         window->Swap();
//     }
//
// The fences belong to the context current when End() ran; destroy the pacer (or call Reset) while that
// context is still current.
#include <cstdint>
#include <deque>

namespace eng {

class FramePacer {
public:
    /// Frames the GPU may still be working on when End() returns.
    static constexpr int kFramesInFlight = 2;

    FramePacer() = default;
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    /// Fences the frame just submitted and waits until at most kFramesInFlight frames are unfinished.
    void End();
    /// Deletes every pending fence without waiting.
    void Reset();

    /// Fences not yet waited on (at most kFramesInFlight after End()).
    int pending() const { return int(fences_.size()); }
    /// Frames End() had to wait for because the GPU had not finished them yet.
    int64_t waits() const { return waits_; }

private:
    std::deque<void*> fences_; // GLsync handles, oldest first
    int64_t waits_ = 0;
};

} // namespace eng
