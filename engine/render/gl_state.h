#pragma once
// Internal to engine/render: the OpenGL ES 3.0 header and a cache of the GL state the renderer changes
// (program, textures per unit, blending, scissor, framebuffer, viewport), so that redundant GL calls are
// skipped. Every render file goes through these helpers instead of calling glUseProgram / glBindTexture /
// glEnable(GL_BLEND) itself, or the cache would go stale. One context per process; after foreign code
// (another renderer, a context switch) touched GL state, call gl::InvalidateState().
#include <GLES3/gl3.h>

#include "engine/render/blend_mode.h"

namespace eng::gl {

/// The renderer uses texture units 0 .. kMaxTextureUnits - 1; _MainTex is always unit 0.
inline constexpr int kMaxTextureUnits = 8;

void UseProgram(GLuint program);
void BindTexture(int unit, GLuint texture);
/// Binds a texture for an upload or a parameter change (unit 0, remembered in the cache).
void BindTextureForEdit(GLuint texture);
/// Called before glDeleteTextures / glDeleteProgram / glDeleteFramebuffers so the cache forgets the name.
void ForgetTexture(GLuint texture);
void ForgetProgram(GLuint program);
void ForgetFramebuffer(GLuint framebuffer);
void SetBlend(BlendMode mode);
void SetScissor(bool enabled, int x, int y, int width, int height);
void BindFramebuffer(GLuint framebuffer);
GLuint BoundFramebuffer();
void SetViewport(int x, int y, int width, int height);
/// Forgets every cached value: the next call of each helper reaches GL.
void InvalidateState();

/// GL_MAX_TEXTURE_SIZE of the current context (queried once).
int MaxTextureSize();
/// Logs and clears pending GL errors; false if there was one.
bool CheckError(const char* where);

} // namespace eng::gl
