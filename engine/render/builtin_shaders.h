#pragma once
// The engine's built-in shaders. All read the batcher's vertices and multiply texture x vertex colour x
// "_Color"; each adds one effect the game's looks need. Property rectangles are (x, y, width, height) in the
// same space as the vertices (world units for sprites, canvas units for UI), so they can be copied straight
// from a transform.
//
// - Default  ("Sprites/Default"): texture x vertex colour tint. Sprites, UI images, skeleton meshes.
// - Mask     ("Sprites/Mask"): keeps the graphic inside the alpha of a mask texture laid over a rectangle:
//            _MaskTex (texture), _MaskRect (where the mask lies), _MaskUV (the part of _MaskTex used,
//            u, v, width, height; default the whole texture). Outside the rectangle nothing is drawn; a
//            zero-sized rectangle masks nothing.
// - Garment  ("Sprites/Garment"): the garment's own textures. _ActiveForCapturing = 0 (editing) draws
//            them tinted toward _EditTint by its alpha and with their alpha times _EditAlpha (default 0.5),
//            so placed pieces read as laid over a guide; 1 (capturing) draws them plain.
// - Hole     ("UI/Hole"): draws everything except inside _HoleRect (the iris transition's see-through
//            hole); a zero-sized hole hides nothing.
// - Flash    ("Sprites/Flash"): mixes the colour toward its grey (luma) by _GreyAmount, then toward
//            _FlashColor by _FlashAmount x _FlashColor.a (a photo flash, a disabled look).
#include <memory>
#include <string_view>

#include "engine/render/shader.h"

namespace eng {

enum class BuiltinShader { Default, Mask, Garment, Hole, Flash };
inline constexpr int kBuiltinShaderCount = 5;

/// "Sprites/Default", "Sprites/Mask", ...
const char* BuiltinShaderName(BuiltinShader shader);
/// Compiles one built-in shader and sets its property defaults (needs a current GL context).
std::shared_ptr<Shader> CreateBuiltinShader(BuiltinShader shader);
/// Sprites/Default without the _Color multiply (and, with whiteVertices, without the vertex colour too),
/// which the batcher draws with in place of Sprites/Default while a material's _Color is white (and every
/// vertex of the batch is white): the same pixels, a little less work for each.
std::shared_ptr<Shader> CreateUntintedDefaultShader(bool whiteVertices);

} // namespace eng
