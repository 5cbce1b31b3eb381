/*
 * Decides from plain vectors when a pull counts and how far the seam has come. PullMoves filters
 * the pointer movement, the caller moves the offset along direction(), and Advance compares that
 * offset with the next dot and the next corner, moving its two indices forward only.
 */
#include "game/workshop/sewing_seam.h"

#include <cmath>
#include <utility>

namespace game {
namespace {

int Sign(float v) {
    return v >= 0 ? 1 : -1;
}

float Diagonal(eng::Vec2 v) {
    return v.x + v.y;
}

} // namespace

SewingSeam::SewingSeam(std::vector<eng::Vec2> corners, std::vector<eng::Vec2> dots)
    : corners_(std::move(corners)), dots_(std::move(dots)) {
    // Reads the member, since the parameter has been moved from. With fewer than two corners the
    // direction stays zero.
    if (corners_.size() >= 2) direction_ = (corners_[1] - corners_[0]).Normalized();
}

float SewingSeam::PixelPerUnit(float screenWidth, float screenHeight) {
    if (screenWidth <= 0) return 108;
    // A 1024 x 768 screen gives 768 x 1920 x 108 / (1024 x 1080) = 144.
    return (screenHeight * 1920) * 108 / (screenWidth * 1080);
}

bool SewingSeam::PullMoves(eng::Vec2 direction, eng::Vec2 movement) {
    // A movement of (0.5, 0.5) sums to exactly 1 and still counts as resting.
    if (std::fabs(movement.x) + std::fabs(movement.y) <= kRestingPixels) return false;
    const double lengths = std::sqrt(double(direction.SqrLength()) * double(movement.SqrLength()));
    if (lengths < kNoAngle) return false;
    // Above 90 degrees: the cosine is negative.
    return double(eng::Vec2::Dot(direction, movement)) / lengths < 0;
}

// With a at 0 and b at 100 along the direction, 40 gives +1 x -1 = -1, and 100 gives +1, so
// standing on b is already past it.
int SewingSeam::AlongSide(eng::Vec2 offset, eng::Vec2 a, eng::Vec2 b, eng::Vec2 direction) {
    const float p = eng::Vec2::Dot(offset, direction);
    return Sign(p - eng::Vec2::Dot(a, direction)) * Sign(p - eng::Vec2::Dot(b, direction));
}

int SewingSeam::DiagonalSide(eng::Vec2 offset, eng::Vec2 a, eng::Vec2 b) {
    const float m = Diagonal(offset);
    return Sign(m - Diagonal(a)) * Sign(m - Diagonal(b));
}

SewingSeam::Step SewingSeam::Advance(eng::Vec2 offset) {
    Step step;
    if (done()) return step;
    const eng::Vec2 next = corners_[size_t(currentStepIndex_) + 1];
    // Tested before the corner check, which may replace the direction this test needs.
    if (guidePointIndex_ + 1 < int(dots_.size()) &&
        AlongSide(offset, dots_[size_t(guidePointIndex_) + 1], next, direction_) < 0) {
        ++guidePointIndex_;
        step.dotLit = true;
    }
    if (AlongSide(offset, currentCorner(), next, direction_) > 0) {
        ++currentStepIndex_;
        step.cornerReached = true;
        if (done()) {
            step.done = true;
            guidePointIndex_ = int(dots_.size()) - 1;
        } else {
            // The corner just reached projects onto the new stretch's start, which counts as
            // between its ends, so the next call does not finish that stretch at once.
            direction_ = (corners_[size_t(currentStepIndex_) + 1] - currentCorner()).Normalized();
        }
    }
    return step;
}

} // namespace game
