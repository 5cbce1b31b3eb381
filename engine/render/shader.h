#pragma once
// Shader: a linked GLSL ES 3.00 program the batcher draws with. Every shader reads the batcher's vertex
// layout (attributes a_position: vec2, a_uv: vec2, a_color: vec4) and the view-projection uniform
// u_viewProjection (mat3, vertex space -> clip space); everything else it declares is a material property:
// a uniform float, vec4 (colour or vector) or sampler2D, named as the property ("_MainTex", "_Color",
// "_ActiveForCapturing", ...). "_MainTex" is always texture unit 0 and receives the draw's texture.
// A property a material does not set takes the shader's default (SetDefault...), so two materials on one
// shader never leak values into each other.
//
//     std::string log;
//     auto shader = eng::Shader::Create("My/Glow", vertexSource, fragmentSource, &log);
//     if (!shader) ShowBrokenLook(log);        // compile or link log, also written to the engine log
//     shader->SetDefaultFloat("_Strength", 1.0f);
//
// The built-in shaders are in builtin_shaders.h.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace eng {

enum class PropertyType { Float, Vector, Texture };

class Shader {
    struct Key {};

public:
    /// One property the program declares (an active uniform other than u_viewProjection).
    struct Property {
        std::string name;
        PropertyType type = PropertyType::Float;
        int location = -1;
        /// Texture unit of a sampler (0 for _MainTex).
        int unit = -1;
        float defaultFloat = 0.0f;
        Vec4 defaultVector{1, 1, 1, 1};
    };

    /// Compiles and links; nullptr when either stage fails to compile or the program fails to link, with
    /// the driver's log in *errorLog (when given) and in the engine log.
    static std::shared_ptr<Shader> Create(std::string name, std::string_view vertexSource,
                                          std::string_view fragmentSource, std::string* errorLog = nullptr);

    explicit Shader(Key) {}
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<Property>& properties() const { return properties_; }
    /// Index into properties(), or -1.
    int FindProperty(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return FindProperty(name) >= 0; }

    /// The value a property takes when a material does not set it (floats default to 0, vectors and
    /// colours to white; a texture without a value samples white).
    void SetDefaultFloat(std::string_view name, float value);
    void SetDefaultVector(std::string_view name, Vec4 value);
    void SetDefaultColor(std::string_view name, Color c) { SetDefaultVector(name, {c.r, c.g, c.b, c.a}); }

    uint32_t glProgram() const { return program_; }
    int viewProjectionLocation() const { return viewProjection_; }

private:
    std::string name_;
    uint32_t program_ = 0;
    int viewProjection_ = -1;
    std::vector<Property> properties_;
};

} // namespace eng
