/*
 * Turns pointer events and the interactable flags into one of four states and shows it as a tint
 * on a graphic. The handlers set pointerInside_ and pointerDown_, ComputeState derives the state
 * from them, and EvaluateAndTransition passes a changed state to DoStateTransition, which sets the
 * tint or starts a fade. Update re-evaluates the state and then advances that fade, so a fade
 * needs Update to run.
 */
#include "engine/ui/selectable.h"

#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"

namespace eng {

Color ColorBlock::ColorOf(SelectionState state) const {
    Color c = normalColor;
    switch (state) {
    case SelectionState::Normal:
        c = normalColor;
        break;
    case SelectionState::Highlighted:
        c = highlightedColor;
        break;
    case SelectionState::Pressed:
        c = pressedColor;
        break;
    case SelectionState::Disabled:
        c = disabledColor;
        break;
    }
    return c * colorMultiplier;
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // Drops a held press, so turning the control back on before the release does not bring back
    // the pressed look.
    if (!on) pointerDown_ = false;
    // Listeners run before the look is updated, so currentSelectionState() still holds the old
    // state inside them.
    onInteractableChanged.Invoke(on);
    if (isActiveAndEnabled()) EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    const GameObject* go = gameObject();
    return go && CanvasGroup::IsInteractable(*go);
}

Graphic* Selectable::tintTarget() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    const SelectionState state = ComputeState();
    // stateShown_ is false until the first evaluation and after OnDisable, so a state equal to the
    // default Normal is still drawn then.
    if (stateShown_ && state == state_ && !instant) return;
    state_ = state;
    stateShown_ = true;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != SelectableTransition::ColorTint) return;
    Graphic* g = tintTarget();
    if (!g) return;
    const Color target = colors.ColorOf(state);
    if (instant || colors.fadeDuration <= 0) {
        fading_ = false;
        g->SetStateTint(target);
        return;
    }
    // Starting from the tint shown now, not from the old state's colour, keeps an interrupted fade
    // from jumping.
    fadeFrom_ = g->stateTint();
    fadeTo_ = target;
    fadeElapsed_ = 0;
    fadeDuration_ = colors.fadeDuration;
    fading_ = true;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    pointerDown_ = true;
    // A finger has no hover: the press itself puts it over the control.
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // The release counts even when a CanvasGroup has refused input since the press; otherwise
    // pointerDown_ would stay set.
    if (e.button != PointerButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnEnable() {
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
    fading_ = false;
    stateShown_ = false;
    state_ = SelectionState::Normal;
    // Written directly, since ComputeState gives Disabled for a control that is not active and
    // enabled.
    if (transition == SelectableTransition::ColorTint)
        if (Graphic* g = tintTarget()) g->SetStateTint(colors.ColorOf(SelectionState::Normal));
}

void Selectable::Update() {
    // A CanvasGroup above may have changed its mind since the last frame.
    EvaluateAndTransition(false);
    if (!fading_) return;
    Graphic* g = tintTarget();
    if (!g) {
        fading_ = false;
        return;
    }
    fadeElapsed_ += Time::unscaledDeltaTime;
    const float t = fadeDuration_ > 0 ? fadeElapsed_ / fadeDuration_ : 1.0f;
    g->SetStateTint(Color::Lerp(fadeFrom_, fadeTo_, t));
    if (t >= 1) fading_ = false;
}

} // namespace eng
