/*
 * Compiles two GLSL stages, links them and turns the program's active uniforms into a list of
 * material properties. Create runs these steps in order, deleting GL objects by hand on failure
 * until a Shader exists to own the program. The default setters look names up in the finished list
 * and change only that, without touching GL.
 */
#include "engine/render/shader.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/gl_state.h"

namespace eng {

namespace {

std::string StageLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator and is 0 without a log; at least one byte is
    // allocated, and the loop below trims terminator and newlines.
    std::string log(size_t(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n'))
        log.pop_back();
    return log;
}

GLuint Compile(GLenum stage, std::string_view source, std::string& log) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a null character, so the length is passed explicitly.
    GLint length = GLint(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object and must be read before the delete.
        log = StageLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::shared_ptr<Shader> Shader::Create(std::string name, std::string_view vertexSource, std::string_view fragmentSource,
                                       std::string* errorLog) {
    std::string log;
    // Reports whatever log holds, so each failing step fills it first.
    auto fail = [&](const char* what) -> std::shared_ptr<Shader> {
        Log::Error("Shader %s: %s failed: %s", name.c_str(), what, log.c_str());
        if (errorLog) *errorLog = log;
        return nullptr;
    };
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    if (vs == 0) return fail("vertex shader compile");
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (fs == 0) {
        glDeleteShader(vs);
        return fail("fragment shader compile");
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute bindings take effect only at link time. Fixing them at 0, 1 and 2 lets every
    // shader share one vertex layout.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_uv");
    glBindAttribLocation(program, 2, "a_color");
    glLinkProgram(program);
    // Attached shaders are only marked for deletion and go with the program, so this suits both
    // link results.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        log.assign(size_t(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        while (!log.empty() && (log.back() == '\0' || log.back() == '\n'))
            log.pop_back();
        glDeleteProgram(program);
        return fail("link");
    }

    auto shader = std::make_shared<Shader>(Key{});
    shader->name_ = std::move(name);
    shader->program_ = program;
    shader->viewProjection_ = glGetUniformLocation(program, "u_viewProjection");

    GLint count = 0, maxLength = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
    std::string buffer(size_t(std::max(maxLength, 1)), '\0');
    // Unit 0 is kept for _MainTex and the others count up as GL reports them: _Mask, _MainTex,
    // _Noise get 1, 0, 2.
    int nextUnit = 1;
    // glUniform1i below writes to the program in use, so this must come before the loop.
    gl::UseProgram(program);
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, GLuint(i), maxLength, &length, &size, &type, buffer.data());
        Property p;
        p.name.assign(buffer.data(), size_t(length));
        // Skipped because it isn't a material property; as a mat3 it would otherwise trigger the
        // type warning.
        if (p.name == "u_viewProjection") continue;
        // The uniform's index i is not its location, so that is asked for by name.
        p.location = glGetUniformLocation(program, p.name.c_str());
        switch (type) {
        case GL_FLOAT:
            p.type = PropertyType::Float;
            break;
        case GL_FLOAT_VEC4:
            p.type = PropertyType::Vector;
            break;
        case GL_SAMPLER_2D:
            p.type = PropertyType::Texture;
            break;
        default:
            Log::Warning("Shader %s: uniform %s has a type materials cannot set", shader->name_.c_str(),
                         p.name.c_str());
            // Continues the for loop, not the switch, so the uniform never enters the property
            // list.
            continue;
        }
        if (p.type == PropertyType::Texture) {
            if (p.name == "_MainTex") {
                p.unit = 0;
            } else if (nextUnit < gl::kMaxTextureUnits) {
                p.unit = nextUnit++;
            } else {
                // The sampler is left out of the list and keeps GL's initial value, unit 0, so it
                // reads the same unit as _MainTex.
                Log::Warning("Shader %s: too many textures, %s ignored", shader->name_.c_str(), p.name.c_str());
                continue;
            }
            glUniform1i(p.location, p.unit);
        }
        shader->properties_.push_back(std::move(p));
    }
    // An error here is only logged; the linked shader is still returned.
    if (!gl::CheckError("Shader::Create")) {
        Log::Error("Shader %s: GL error while reading its uniforms", shader->name_.c_str());
    }
    return shader;
}

Shader::~Shader() {
    if (program_ != 0) {
        // GL may reuse the program's name, so the tracked state must drop it before the delete.
        gl::ForgetProgram(program_);
        glDeleteProgram(program_);
    }
}

int Shader::FindProperty(std::string_view name) const {
    for (size_t i = 0; i < properties_.size(); ++i)
        if (properties_[i].name == name) return int(i);
    return -1;
}

// A name not in the list is ignored, including a uniform the driver removed because the shader
// never uses it. The property's type isn't checked.
void Shader::SetDefaultFloat(std::string_view name, float value) {
    int i = FindProperty(name);
    if (i >= 0) properties_[size_t(i)].defaultFloat = value;
}

void Shader::SetDefaultVector(std::string_view name, Vec4 value) {
    int i = FindProperty(name);
    if (i >= 0) properties_[size_t(i)].defaultVector = value;
}

} // namespace eng
