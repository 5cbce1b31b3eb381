#pragma once
// WaitDurations: the waits the scenes share, in seconds, so that the same pause reads the same everywhere.
namespace game {

struct WaitDurations {
    static constexpr float twoSecond = 2.0f;
    static constexpr float oneSecond = 1.0f;
    static constexpr float halfSecond = 0.5f;
    static constexpr float quaterSecond = 0.25f;
    static constexpr float fadeTime = 0.05f;
    static constexpr float particlePlayTime = 3.0f;
    static constexpr float handPlayTime = 5.0f;
    static constexpr float growingHairDelay = 0.03f;
};

} // namespace game
