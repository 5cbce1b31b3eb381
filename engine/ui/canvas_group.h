#pragma once
// CanvasGroup: fades and locks a whole UI subtree at once (popups fading in, a panel that must not take
// touches while it slides). Its alpha multiplies into every graphic below it; interactable off makes the
// selectables below it refuse input (they ask IsInteractable); blocksRaycasts off lets pointer hits fall
// through every graphic below it. Groups nest: alphas multiply and any group saying no wins, up to the first
// group with ignoreParentGroups. A group whose alpha is 0 is not hit either (nothing visible takes a touch).
#include "engine/scene/behaviour.h"

namespace eng {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    /// Stops the walk up: groups above this one have no effect below it.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    /// The product of the enabled groups' alphas from `object` up.
    static float GroupAlpha(const GameObject& object);
    /// False when an enabled group from `object` up is not interactable (selectables call this).
    static bool IsInteractable(const GameObject& object);
    /// False when an enabled group from `object` up does not block raycasts or is fully transparent.
    static bool BlocksRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace eng
