#pragma once
// SewingSeam: the rules of the seam the player sews, without any scene objects, so they can be checked by
// themselves. The seam is a chain of corners with guide dots along it (cloth units); the needle's place on
// the cloth (`offset`) moves along the current stretch while the player pulls. Each step lights the next
// guide dot once the needle is past it and finishes the stretch once the needle is past its far corner.
//
//     SewingSeam seam(corners, dots);
//     if (SewingSeam::PullMoves(seam.direction(), fingerMove)) offset += seam.direction() * speed * dt;
//     SewingSeam::Step step = seam.Advance(offset);          // step.dotLit, step.cornerReached, step.done
//
// "Past" is measured along the stretch's own direction: the needle is between two points when its
// projection on the direction lies between theirs. (A measure that adds x and y cannot tell the ends of a
// stretch along (1, -1) apart; DiagonalSide keeps it for comparison.)
#include <vector>

#include "engine/base/math.h"

namespace game {

class SewingSeam {
public:
    /// The pointer must move more than this many pixels (|dx| + |dy|) in a frame to pull the cloth.
    static constexpr float kRestingPixels = 1;
    /// Below this the length product of the two vectors counts as zero (no angle).
    static constexpr double kNoAngle = 1e-15;

    struct Step {
        bool dotLit = false;
        bool cornerReached = false;
        /// The corner reached is the last one: the seam is done.
        bool done = false;
    };

    SewingSeam() = default;
    /// `corners` needs at least two entries; `dots` are the guide dots in seam order.
    SewingSeam(std::vector<eng::Vec2> corners, std::vector<eng::Vec2> dots);

    /// Canvas units per world unit on a W x H screen: (H x 1920) x 108 / (W x 1080), 108 on 1920 x 1080.
    static float PixelPerUnit(float screenWidth, float screenHeight);
    /// Whether a pointer movement pulls the cloth: more than kRestingPixels, and against `direction` (the
    /// angle between them above 90 degrees, both non-zero).
    static bool PullMoves(eng::Vec2 direction, eng::Vec2 movement);

    /// Sign products of the two measures: negative while `offset` lies between a and b, positive once past
    /// both (or before both). The sign of 0 is +1.
    static int AlongSide(eng::Vec2 offset, eng::Vec2 a, eng::Vec2 b, eng::Vec2 direction);
    static int DiagonalSide(eng::Vec2 offset, eng::Vec2 a, eng::Vec2 b);

    /// One step after the needle moved to `offset`: at most one dot lit, then the stretch checked. A finished
    /// stretch moves on to the next corner; reaching the last corner lights every dot still dark.
    Step Advance(eng::Vec2 offset);

    const std::vector<eng::Vec2>& corners() const { return corners_; }
    int currentStepIndex() const { return currentStepIndex_; }
    int guidePointIndex() const { return guidePointIndex_; }
    eng::Vec2 direction() const { return direction_; }
    eng::Vec2 currentCorner() const { return corners_[size_t(currentStepIndex_)]; }
    bool done() const { return !corners_.empty() && currentStepIndex_ >= int(corners_.size()) - 1; }
    int dotCount() const { return int(dots_.size()); }

private:
    std::vector<eng::Vec2> corners_;
    std::vector<eng::Vec2> dots_;
    int currentStepIndex_ = 0;
    int guidePointIndex_ = -1;
    eng::Vec2 direction_{};
};

} // namespace game
