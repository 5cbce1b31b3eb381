#pragma once
// Selectable: the base of the UI controls the player presses (Button, Slider, InputField, Toggle). It keeps
// the control's interactable flag and shows its state on a target graphic by a colour tint:
//
//   Normal       nothing happening
//   Highlighted  the pointer is over it (the mouse hovering, or a finger that slid back onto a pressed one)
//   Pressed      a press on it is held with the pointer over it
//   Disabled     not interactable (its own flag off, or a CanvasGroup above it saying no)
//
// The tint goes to Graphic::SetStateTint, so the graphic's own colour (the designer's) is never lost. It
// fades over colors.fadeDuration seconds of unscaled time, or changes at once when that is 0; becoming
// enabled shows the current state at once.
//
//     auto* button = go->AddComponent<Button>();       // tints the UIImage on the same object by default
//     button->colors.pressedColor = Color(0.7f, 0.7f, 0.7f);
//     button->SetInteractable(false);                    // disabled look, presses ignored
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/graphic.h"

namespace eng {

enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Disabled };

/// How a selectable shows its state.
enum class SelectableTransition : uint8_t {
    None,      ///< the target graphic is left alone
    ColorTint, ///< the target graphic is tinted with the state's colour
};

/// The tint of each state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Multiplies every state colour (brightens above 1).
    float colorMultiplier = 1;
    /// Seconds a change of tint takes; 0 changes at once.
    float fadeDuration = 0.1f;

    Color ColorOf(SelectionState state) const;
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    /// The graphic that shows the state; when unset, the first Graphic on the same object is used.
    Ref<Graphic> targetGraphic;

    /// Raised with the new value when SetInteractable changes the flag.
    Event<bool> onInteractableChanged;

    /// The control's own flag.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// Whether the control takes input now: its flag is on, no CanvasGroup above refuses, it is active and
    /// enabled.
    bool IsInteractable() const;

    SelectionState currentSelectionState() const { return state_; }
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    /// The graphic the tint goes to (targetGraphic, else the object's own Graphic).
    Graphic* tintTarget() const;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Shows `state` on the target graphic (a fade, or at once). Subclasses may add looks of their own.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Works the state out from the flags and moves the look to it when it changed.
    void EvaluateAndTransition(bool instant);

private:
    SelectionState ComputeState() const;

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState state_ = SelectionState::Normal;
    bool stateShown_ = false;
    // The running fade of the tint.
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;
    bool fading_ = false;
};

} // namespace eng
