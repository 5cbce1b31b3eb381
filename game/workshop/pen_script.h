#pragma once
// PenScript: a pen that writes in the notebook. Write() runs its path: every text position plus every offset
// in turn (all offsets of the first text, then of the next, ...). The pen jumps to the first point, moves in
// straight lines at `speed` units a second to each following point and, after the last one, is put out of
// view at kAway. Positions are in the pen's parent (anchored positions for a pen on a canvas).
//
//     pen->textElementPositionList = {{140, 160}};              // the line just answered
//     pen->offsetVector = {{-70, -10}, {-30, 12}, {10, -12}};   // a scribble over it
//     pen->Write();
#include <vector>

#include "engine/base/math.h"
#include "engine/base/routine.h"
#include "engine/scene/behaviour.h"

namespace game {

class PenScript : public eng::Behaviour {
public:
    static constexpr float kSpeed = 300.0f;
    /// Out of view.
    static constexpr eng::Vec2 kAway{10000, 0};

    /// Scene settings: where the texts are, and the strokes over each of them.
    std::vector<eng::Vec2> textElementPositionList;
    std::vector<eng::Vec2> offsetVector;
    /// The path of the last Write.
    std::vector<eng::Vec2> positionList;
    float speed = kSpeed;

    /// Writes over the texts (replacing a write that is still running).
    void Write();
    bool IsWriting() const;
    /// Where the pen is (in its parent).
    eng::Vec2 Position() const;

protected:
    void Awake() override;

private:
    void MoveTo(eng::Vec2 position);
    eng::Routine WriteRoutine();
    eng::RoutineHandle writing_;
};

} // namespace game
