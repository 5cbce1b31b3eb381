#pragma once
// Transform plugs: how a tween reads and writes the Transform or RectTransform it drives, as four float lanes
// (x y z w). Single-axis plugs read the whole vector, replace one component and write it back; rotations sit
// in the z lane. Used by the TweenManager only.
#include "engine/tween/tween.h"

namespace eng {

class Object;

/// `driven` must be the live Transform (RectTransform for the anchored/size plugs) of a transform plug.
void ReadTransformPlug(TweenPlug plug, Object* driven, float* out);
void WriteTransformPlug(TweenPlug plug, Object* driven, const float* value);

} // namespace eng
