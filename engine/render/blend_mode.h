#pragma once
// BlendMode: how a draw is combined with what is already in the target.
namespace eng {

enum class BlendMode {
    /// Straight alpha: colour over the target by its alpha; the target's alpha accumulates coverage, so a
    /// capture into a transparent render target keeps correct alpha.
    Alpha,
    /// The colour is already multiplied by its alpha (premultiplied textures).
    Premultiplied,
    /// Adds colour times alpha (glows, flashes).
    Additive,
    /// Replaces the target, alpha included.
    Opaque,
};

} // namespace eng
