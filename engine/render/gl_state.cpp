/*
 * Remembers what GL was last told and passes a request on only when it differs from that copy. All
 * helpers share one static State that starts out as unknown, so first requests reach GL. Texture
 * binds go through the active-unit cache first, because GL binds to whichever unit is active.
 * Names about to be deleted must go through the Forget functions, and InvalidateState drops the
 * copy after GL was changed elsewhere.
 */
#include "engine/render/gl_state.h"

#include "engine/base/log.h"

namespace eng::gl {

namespace {

// Zero cannot stand for "unknown": it is a real value, the default framebuffer or no texture.
constexpr GLuint kUnknown = 0xFFFFFFFFu;

struct State {
    GLuint program = kUnknown;
    GLuint textures[kMaxTextureUnits] = {kUnknown, kUnknown, kUnknown, kUnknown,
                                         kUnknown, kUnknown, kUnknown, kUnknown};
    int activeUnit = -1;
    int blend = -1;
    int scissorEnabled = -1;
    int scissor[4] = {-1, -1, -1, -1};
    GLuint framebuffer = kUnknown;
    int viewport[4] = {-1, -1, -1, -1};
    int maxTextureSize = 0;
};

State& S() {
    static State state;
    return state;
}

void ActiveUnit(int unit) {
    if (S().activeUnit != unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        S().activeUnit = unit;
    }
}

const char* ErrorName(GLenum e) {
    switch (e) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    default:
        return "GL error";
    }
}

} // namespace

void UseProgram(GLuint program) {
    if (S().program != program) {
        glUseProgram(program);
        S().program = program;
    }
}

void BindTexture(int unit, GLuint texture) {
    if (unit < 0 || unit >= kMaxTextureUnits) return;
    if (S().textures[unit] != texture) {
        ActiveUnit(unit);
        glBindTexture(GL_TEXTURE_2D, texture);
        S().textures[unit] = texture;
    }
}

void BindTextureForEdit(GLuint texture) {
    // Switches the unit even when the texture is already bound there, since the edits that follow
    // act on the active unit. With texture 5 on unit 0 and unit 3 active, glActiveTexture is sent
    // and the bind is skipped.
    ActiveUnit(0);
    if (S().textures[0] != texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        S().textures[0] = texture;
    }
}

// GL may hand out a deleted name again; a stale entry would match the new texture and skip its
// bind. One texture can sit on several units, so the whole array is searched.
void ForgetTexture(GLuint texture) {
    for (GLuint& t : S().textures)
        if (t == texture) t = kUnknown;
}

void ForgetProgram(GLuint program) {
    if (S().program == program) S().program = kUnknown;
}

void ForgetFramebuffer(GLuint framebuffer) {
    if (S().framebuffer == framebuffer) S().framebuffer = kUnknown;
}

void SetBlend(BlendMode mode) {
    if (S().blend == int(mode)) return;
    S().blend = int(mode);
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    switch (mode) {
    case BlendMode::Alpha:
        // Source alpha enters at full weight so that coverage builds up: 0.5 over 0.5 gives 0.5 +
        // 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Premultiplied:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        // Adds light but leaves the destination alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case BlendMode::Opaque:
        break;
    }
}

void SetScissor(bool enabled, int x, int y, int width, int height) {
    if (S().scissorEnabled != int(enabled)) {
        if (enabled)
            glEnable(GL_SCISSOR_TEST);
        else
            glDisable(GL_SCISSOR_TEST);
        S().scissorEnabled = int(enabled);
    }
    // GL keeps its scissor rectangle while the test is off, so the cached one stays valid.
    if (!enabled) return;
    int* s = S().scissor;
    if (s[0] != x || s[1] != y || s[2] != width || s[3] != height) {
        glScissor(x, y, width, height);
        s[0] = x, s[1] = y, s[2] = width, s[3] = height;
    }
}

void BindFramebuffer(GLuint framebuffer) {
    if (S().framebuffer != framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        S().framebuffer = framebuffer;
    }
}

GLuint BoundFramebuffer() {
    if (S().framebuffer == kUnknown) {
        GLint fb = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fb);
        S().framebuffer = GLuint(fb);
    }
    return S().framebuffer;
}

void SetViewport(int x, int y, int width, int height) {
    int* v = S().viewport;
    if (v[0] != x || v[1] != y || v[2] != width || v[3] != height) {
        glViewport(x, y, width, height);
        v[0] = x, v[1] = y, v[2] = width, v[3] = height;
    }
}

void InvalidateState() {
    // The size limit survives the reset: it is not a binding that other code can change.
    int maxSize = S().maxTextureSize;
    S() = State{};
    S().maxTextureSize = maxSize;
}

int MaxTextureSize() {
    if (S().maxTextureSize == 0) {
        GLint size = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
        S().maxTextureSize = size > 0 ? size : 2048;
    }
    return S().maxTextureSize;
}

bool CheckError(const char* where) {
    bool ok = true;
    // One glGetError call returns one error; the bound of eight ends the loop even if GL keeps
    // reporting.
    for (int i = 0; i < 8; ++i) {
        GLenum e = glGetError();
        if (e == GL_NO_ERROR) break;
        Log::Error("GL: %s after %s", ErrorName(e), where);
        ok = false;
    }
    return ok;
}

} // namespace eng::gl
