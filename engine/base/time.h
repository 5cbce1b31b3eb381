#pragma once
// Time: the clock the game reads. The player loop advances it once a frame; headless runs advance every
// field by the same fixed step so that tests are exact.
#include <cstdint>

namespace eng {

struct Time {
    static inline float deltaTime = 0;          ///< scaled seconds of the last frame
    static inline float unscaledDeltaTime = 0;  ///< real seconds of the last frame
    static inline float time = 0;               ///< scaled seconds since start
    static inline float unscaledTime = 0;       ///< real seconds since start (frame-stepped)
    static inline float realtimeSinceStartup = 0;
    static inline float timeScale = 1;
    static inline uint64_t frameCount = 0;

    /// Starts a new frame of `realDelta` seconds; realtimeSinceStartup advances by `realtimeDelta`.
    static void Advance(double realDelta, double realtimeDelta) {
        unscaledDeltaTime = float(realDelta);
        deltaTime = float(realDelta * timeScale);
        timeAcc_ += realDelta * timeScale;
        unscaledAcc_ += realDelta;
        realtimeAcc_ += realtimeDelta;
        time = float(timeAcc_);
        unscaledTime = float(unscaledAcc_);
        realtimeSinceStartup = float(realtimeAcc_);
        ++frameCount;
    }
    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0;
        timeScale = 1;
        frameCount = 0;
        timeAcc_ = unscaledAcc_ = realtimeAcc_ = 0;
    }

private:
    static inline double timeAcc_ = 0, unscaledAcc_ = 0, realtimeAcc_ = 0;
};

} // namespace eng
