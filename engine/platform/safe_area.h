#pragma once
// SafeArea: the part of the screen that no notch, rounded corner or system bar covers, in drawable pixels
// from the bottom-left. On the desktop that is the whole window.
//
//     eng::Rect safe = eng::SafeArea::Get(window);
#include "engine/base/math.h"

namespace eng {

class Window;

class SafeArea {
public:
    /// The safe area of `window`; without one, of the window whose GL context is current; an empty rectangle
    /// when there is no window at all.
    static Rect Get(const Window* window = nullptr);
};

} // namespace eng
