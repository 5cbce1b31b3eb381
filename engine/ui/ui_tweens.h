#pragma once
// Tweens of UI looks: a graphic's colour and alpha, a filled image's fill amount, a canvas group's alpha.
// Each tween's target is the component, so it dies with it (see engine/tween/tweens.h for delays, eases,
// loops and callbacks on the handle returned).
//
//     TweenAlpha(popupBackground, 0.6f, 0.25f);
//     TweenFillAmount(progressBar, 1.0f, 2.0f).SetEase(Ease::Linear).OnComplete([this] { Done(); });
//     TweenGroupAlpha(popupGroup, 0.0f, 0.2f).OnComplete([popup] { popup->SetActive(false); });
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_image.h"

namespace eng {

/// The graphic's colour (tint) to `end`.
inline TweenHandle TweenColor(Graphic* g, Color end, float duration) {
    return Tweens::ColorTo(
        g, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration);
}

/// The graphic's alpha to `alpha`; red, green and blue stay.
inline TweenHandle TweenAlpha(Graphic* g, float alpha, float duration) {
    return Tweens::AlphaTo(
        g, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, alpha, duration);
}

/// A filled image's fill amount to `amount` (0..1).
inline TweenHandle TweenFillAmount(UIImage* image, float amount, float duration) {
    return Tweens::FloatTo(
        image, [image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); }, amount,
        duration);
}

/// A canvas group's alpha to `alpha` (fading a whole popup).
inline TweenHandle TweenGroupAlpha(CanvasGroup* group, float alpha, float duration) {
    return Tweens::FloatTo(
        group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration);
}

} // namespace eng
