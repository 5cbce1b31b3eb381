/*
 * Moves a pen along a list of points, frame by frame, in a single routine. Write builds the list
 * and replaces a running routine; the pen is parked at kAway on Awake and after each finished
 * path.
 */
#include "game/workshop/pen_script.h"

#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"

namespace game {

void PenScript::Awake() {
    MoveTo(kAway);
}

void PenScript::MoveTo(eng::Vec2 position) {
    if (eng::RectTransform* rect = gameObject()->rectTransform())
        rect->SetAnchoredPosition(position);
    else
        transform()->SetLocalPosition({position.x, position.y, transform()->localPosition().z});
}

eng::Vec2 PenScript::Position() const {
    if (eng::RectTransform* rect = gameObject()->rectTransform()) return rect->anchoredPosition();
    const eng::Vec3 p = transform()->localPosition();
    return {p.x, p.y};
}

bool PenScript::IsWriting() const {
    return eng::RoutineRunner::Main().IsRunning(writing_);
}

void PenScript::Write() {
    positionList.clear();
    // A text at {140, 160} with offsets {-70, -10} and {-30, 12} gives the points {70, 150} and
    // {110, 172}.
    for (eng::Vec2 text : textElementPositionList)
        for (eng::Vec2 offset : offsetVector)
            positionList.push_back(text + offset);
    // The old routine reads this same list by index, so it must not resume on the new path.
    StopRoutine(writing_);
    writing_ = StartRoutine(WriteRoutine());
}

eng::Routine PenScript::WriteRoutine() {
    if (!positionList.empty()) {
        MoveTo(positionList.front());
        for (size_t i = 1; i < positionList.size(); ++i) {
            const eng::Vec2 from = positionList[i - 1];
            const eng::Vec2 to = positionList[i];
            // At 300 units a second, 45 units take 0.15 seconds. A speed of zero or less, or two
            // equal points, gives 0, which skips the loop and its division.
            const float seconds = speed > 0 ? (to - from).Length() / speed : 0;
            for (float elapsed = 0; elapsed < seconds;) {
                co_await eng::NextFrame();
                elapsed += eng::Time::deltaTime;
                MoveTo(eng::Vec2::Lerp(from, to, elapsed / seconds));
            }
            // The last frame can overshoot the duration, so the pen is set exactly on the point.
            MoveTo(to);
        }
        co_await eng::NextFrame();
    }
    MoveTo(kAway);
}

} // namespace game
