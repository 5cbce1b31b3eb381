/*
 * Keeps per-material overrides in a short list searched by name and resolves them against the
 * shader's defaults when read or drawn. Setters go through FindOrAdd, which also moves version_
 * on, while the main texture sits in its own field outside the list. Apply walks the shader's
 * declared properties rather than the list, so an override the shader lacks is never uploaded.
 */
#include "engine/render/material.h"

#include "engine/render/gl_state.h"

namespace eng {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    ++version_;
}

Material::Value* Material::Find(std::string_view name) {
    for (Value& v : values_)
        if (v.name == name) return &v;
    return nullptr;
}

const Material::Value* Material::Find(std::string_view name) const {
    for (const Value& v : values_)
        if (v.name == name) return &v;
    return nullptr;
}

Material::Value& Material::FindOrAdd(std::string_view name, PropertyType type) {
    Value* v = Find(name);
    if (!v) {
        values_.push_back(Value{std::string(name), type, {}, nullptr});
        v = &values_.back();
    }
    // Retyping keeps the old contents: SetVector to (1, 2, 3, 4) and then SetFloat to 9 on one
    // name leaves (9, 2, 3, 4). The returned reference holds only until the next push_back, so
    // setters write through it at once.
    v->type = type;
    ++version_;
    return *v;
}

void Material::SetFloat(std::string_view name, float value) {
    FindOrAdd(name, PropertyType::Float).vector.x = value;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    FindOrAdd(name, PropertyType::Vector).vector = value;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // Kept out of values_, so that GetTexture, HasProperty and mainTexture() agree on one copy.
    if (name == "_MainTex") {
        SetMainTexture(std::move(texture));
        return;
    }
    FindOrAdd(name, PropertyType::Texture).texture = std::move(texture);
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    mainTexture_ = std::move(texture);
    ++version_;
}

float Material::GetFloat(std::string_view name) const {
    if (const Value* v = Find(name)) return v->vector.x;
    int i = shader_ ? shader_->FindProperty(name) : -1;
    return i >= 0 ? shader_->properties()[size_t(i)].defaultFloat : 0.0f;
}

Vec4 Material::GetVector(std::string_view name) const {
    if (const Value* v = Find(name)) return v->vector;
    int i = shader_ ? shader_->FindProperty(name) : -1;
    return i >= 0 ? shader_->properties()[size_t(i)].defaultVector : Vec4{1, 1, 1, 1};
}

Color Material::GetColor(std::string_view name) const {
    Vec4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    if (name == "_MainTex") return mainTexture_;
    const Value* v = Find(name);
    return v ? v->texture : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    if (name == "_MainTex" && mainTexture_) return true;
    return Find(name) || (shader_ && shader_->HasProperty(name));
}

void Material::Apply(uint32_t whiteTexture) const {
    if (!shader_) return;
    // glUniform calls write to the current program, so this must precede the loop.
    gl::UseProgram(shader_->glProgram());
    for (const Shader::Property& p : shader_->properties()) {
        const Value* v = Find(p.name);
        // The shader's declared type decides, not the stored one: a vector set on a Float property
        // uploads just its x.
        switch (p.type) {
        case PropertyType::Float:
            glUniform1f(p.location, v ? v->vector.x : p.defaultFloat);
            break;
        case PropertyType::Vector: {
            Vec4 x = v ? v->vector : p.defaultVector;
            glUniform4f(p.location, x.x, x.y, x.z, x.w);
            break;
        }
        case PropertyType::Texture:
            // An override holding a null texture gets white too, just like no override.
            if (p.unit > 0) gl::BindTexture(p.unit, v && v->texture ? v->texture->glName() : whiteTexture);
            break;
        }
    }
}

} // namespace eng
