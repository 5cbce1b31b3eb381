#include "engine/render/builtin_shaders.h"

#include <string>

namespace eng {

namespace {

// Shared by every built-in shader: positions are in vertex space (world or canvas); v_position carries
// them to the fragment stage for the rectangle-based effects. a_depth is the draw-order depth of the
// batcher's opaque pre-pass (0 when the pass has none).
constexpr const char* kVertex = R"(#version 300 es
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
layout(location = 3) in float a_depth;
uniform mat3 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_position;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_position = a_position;
    gl_Position = vec4((u_viewProjection * vec3(a_position, 1.0)).xy, a_depth, 1.0);
}
)";

// Has to come first in the fragment source: GLSL ES accepts #version only at the very start, and
// the bodies use the names declared here.
constexpr const char* kFragmentHeader = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_position;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
)";

constexpr const char* kDefault = R"(
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color * _Color;
}
)";

// Sprites/Default with a white _Color: one multiply less per pixel, the same result; and with white vertex
// colours too: the texture alone.
constexpr const char* kUntinted = R"(
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color;
}
)";

constexpr const char* kPlain = R"(
void main() {
    fragColor = texture(_MainTex, v_uv);
}
)";

// The size test also guards the division. With _MaskRect (10, 20, 4, 2), position (11, 21) gives m
// = (0.25, 0.5); with _MaskUV (0.5, 0, 0.5, 1) the mask is read at (0.625, 0.5). The clamp keeps
// the lookup within _MaskUV, while the step product zeroes alpha outside the rectangle.
constexpr const char* kMask = R"(
uniform sampler2D _MaskTex;
uniform vec4 _MaskRect;
uniform vec4 _MaskUV;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    if (_MaskRect.z > 0.0 && _MaskRect.w > 0.0) {
        vec2 m = (v_position - _MaskRect.xy) / _MaskRect.zw;
        float inside = step(0.0, m.x) * step(0.0, m.y) * step(m.x, 1.0) * step(m.y, 1.0);
        c.a *= inside * texture(_MaskTex, _MaskUV.xy + clamp(m, 0.0, 1.0) * _MaskUV.zw).a;
    }
    fragColor = c;
}
)";

// The flag is a float compared with 0.5, so 0 selects editing and 1 capturing. When editing, an
// alpha of 0.8 with _EditAlpha 0.5 becomes 0.4.
constexpr const char* kGarment = R"(
uniform float _ActiveForCapturing;
uniform vec4 _EditTint;
uniform float _EditAlpha;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    if (_ActiveForCapturing < 0.5) {
        c.rgb = mix(c.rgb, _EditTint.rgb, _EditTint.a);
        c.a *= _EditAlpha;
    }
    fragColor = c;
}
)";

// Left and bottom edges belong to the hole, right and top do not: (2, 1, 4, 3) discards x from 2
// up to but excluding 6. With zero width no x can pass both tests.
constexpr const char* kHole = R"(
uniform vec4 _HoleRect;
void main() {
    vec2 p = v_position - _HoleRect.xy;
    if (p.x >= 0.0 && p.y >= 0.0 && p.x < _HoleRect.z && p.y < _HoleRect.w) discard;
    fragColor = texture(_MainTex, v_uv) * v_color * _Color;
}
)";

constexpr const char* kFlash = R"(
uniform float _GreyAmount;
uniform vec4 _FlashColor;
uniform float _FlashAmount;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(grey), clamp(_GreyAmount, 0.0, 1.0));
    c.rgb = mix(c.rgb, _FlashColor.rgb, clamp(_FlashAmount * _FlashColor.a, 0.0, 1.0));
    fragColor = c;
}
)";

} // namespace

const char* BuiltinShaderName(BuiltinShader shader) {
    switch (shader) {
    case BuiltinShader::Default:
        return "Sprites/Default";
    case BuiltinShader::Mask:
        return "Sprites/Mask";
    case BuiltinShader::Garment:
        return "Sprites/Garment";
    case BuiltinShader::Hole:
        return "UI/Hole";
    case BuiltinShader::Flash:
        return "Sprites/Flash";
    }
    // Reached only by a value outside the enumerators; CreateBuiltinShader falls back to the
    // default body in the same case.
    return "Sprites/Default";
}

std::shared_ptr<Shader> CreateBuiltinShader(BuiltinShader which) {
    const char* body = kDefault;
    switch (which) {
    case BuiltinShader::Default:
        body = kDefault;
        break;
    case BuiltinShader::Mask:
        body = kMask;
        break;
    case BuiltinShader::Garment:
        body = kGarment;
        break;
    case BuiltinShader::Hole:
        body = kHole;
        break;
    case BuiltinShader::Flash:
        body = kFlash;
        break;
    }
    std::string fragment = std::string(kFragmentHeader) + body;
    auto shader = Shader::Create(BuiltinShaderName(which), kVertex, fragment);
    if (!shader) return nullptr;
    // Each shader gets the whole set, whichever of these its body declares. The zero alpha in
    // _EditTint means no tint, so an untouched garment is only faded to half its alpha.
    shader->SetDefaultColor("_Color", Color::White());
    shader->SetDefaultVector("_MaskRect", {0, 0, 0, 0});
    shader->SetDefaultVector("_MaskUV", {0, 0, 1, 1});
    shader->SetDefaultFloat("_ActiveForCapturing", 0.0f);
    shader->SetDefaultVector("_EditTint", {1, 1, 1, 0});
    shader->SetDefaultFloat("_EditAlpha", 0.5f);
    shader->SetDefaultVector("_HoleRect", {0, 0, 0, 0});
    shader->SetDefaultColor("_FlashColor", Color::White());
    return shader;
}

std::shared_ptr<Shader> CreateUntintedDefaultShader(bool whiteVertices) {
    if (whiteVertices) return Shader::Create("Sprites/Default (plain)", kVertex, std::string(kFragmentHeader) + kPlain);
    return Shader::Create("Sprites/Default (untinted)", kVertex, std::string(kFragmentHeader) + kUntinted);
}

} // namespace eng
