#pragma once
// Material: a shader plus named property values (floats, colours/vectors, textures) and a blend mode.
// Materials are shared by reference (std::shared_ptr<Material>): every sprite, UI image or skeleton that
// draws with one material sees its changes on the next frame. "_MainTex" is the main texture: a draw that
// brings no texture of its own (a skeleton page, a UI image without a sprite) samples the material's main
// texture, so swapping it re-skins everything drawn with that material. Values are read when the batcher
// draws (at the end of a pass), so the last value set before the pass ends is the one shown.
//
//     auto garment = eng::Material::Create(device.GetShader(eng::BuiltinShader::Garment));
//     garment->SetMainTexture(bodyTexture);
//     garment->SetFloat("_ActiveForCapturing", 1.0f);    // plain look while the canvas is photographed
//
// A property the shader does not declare is kept (a later shader may use it) but has no effect.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/blend_mode.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace eng {

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader) {
        return std::make_shared<Material>(std::move(shader));
    }
    /// A new material with the same shader, values and blend mode (an "instance" of a shared material).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    /// The value set on this material, else the shader's default, else 0 / white / nullptr.
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    /// True if the material sets it or its shader declares it.
    bool HasProperty(std::string_view name) const;

    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture);
    /// "_Color", a tint multiplied into every built-in shader's output (white by default).
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    BlendMode blendMode() const { return blendMode_; }
    void SetBlendMode(BlendMode mode) { blendMode_ = mode; }

    /// Grows by one with every change (lets the renderer skip re-applying an unchanged material).
    uint64_t version() const { return version_; }

    /// For the batcher: makes the shader's program current and sets every property (values from this
    /// material or the shader's defaults; textures other than _MainTex bound to their units; a missing
    /// texture is `white`). The main texture unit is left to the caller.
    void Apply(uint32_t whiteTexture) const;

    std::string name;

private:
    struct Value {
        std::string name;
        PropertyType type = PropertyType::Float;
        Vec4 vector{};
        std::shared_ptr<Texture> texture;
    };
    Value* Find(std::string_view name);
    const Value* Find(std::string_view name) const;
    Value& FindOrAdd(std::string_view name, PropertyType type);

    std::shared_ptr<Shader> shader_;
    std::vector<Value> values_;
    std::shared_ptr<Texture> mainTexture_;
    BlendMode blendMode_ = BlendMode::Alpha;
    uint64_t version_ = 1;
};

} // namespace eng
