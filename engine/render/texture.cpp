/*
 * Makes, fills and deletes 2D GL textures and keeps a CPU-side record of size, format, filter and
 * wrap beside them. Create, FromImage and CreateUnfilled check the size and then call Allocate,
 * which generates the GL name once and afterwards only redefines its storage, so a resized texture
 * keeps its name. Methods on a Texture bind through gl::BindTextureForEdit;
 * MakeGlTextureInCurrentContext binds directly, for another thread's context, and Adopt later
 * wraps the name it made. UploadRegion and UploadRows rely on the recorded size and format to
 * judge what fits.
 */
#include "engine/render/texture.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/render/gl_state.h"

namespace eng {

namespace {

// Must be paired with Format() of the same PixelFormat: GLES 3 accepts GL_RGB8 storage only with
// GL_RGB data.
GLenum InternalFormat(PixelFormat f) {
    return f == PixelFormat::RGB24 ? GL_RGB8 : GL_RGBA8;
}
GLenum Format(PixelFormat f) {
    return f == PixelFormat::RGB24 ? GL_RGB : GL_RGBA;
}

GLint GlWrap(WrapMode w) {
    switch (w) {
    case WrapMode::Repeat:
        return GL_REPEAT;
    case WrapMode::Mirror:
        return GL_MIRRORED_REPEAT;
    // Clamp leaves the switch for the shared return, so a value outside the enum clamps too.
    case WrapMode::Clamp:
        break;
    }
    return GL_CLAMP_TO_EDGE;
}

// Both sides must lie in 1..limit, the limit included. Callers test this before any GL texture is
// made or changed, so a refused size leaves existing pixels alone.
bool SizeOk(int width, int height, const char* what) {
    int limit = gl::MaxTextureSize();
    if (width <= 0 || height <= 0 || width > limit || height > limit) {
        Log::Error("Texture: %s: size %d x %d outside 1..%d", what, width, height, limit);
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, PixelFormat format) {
    if (!SizeOk(width, height, "create")) return nullptr;
    // Key is private, so only Texture's own code can name it, yet the constructor stays public as
    // make_shared needs.
    auto texture = std::make_shared<Texture>(Key{});
    if (!texture->Allocate(width, height, format, nullptr)) return nullptr;
    return texture;
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
    if (!SizeOk(image.width(), image.height(), "from image")) return nullptr;
    auto texture = std::make_shared<Texture>(Key{});
    if (!texture->Allocate(image.width(), image.height(), image.format(), image.data())) return nullptr;
    return texture;
}

// Makes no GL call: the filter and wrap fields keep their defaults, which match what
// MakeGlTextureInCurrentContext sets. The destructor deletes the name from here on, so the caller
// must not.
std::shared_ptr<Texture> Texture::Adopt(uint32_t glName, int width, int height, PixelFormat format) {
    auto texture = std::make_shared<Texture>(Key{});
    texture->name_ = glName;
    texture->width_ = width;
    texture->height_ = height;
    texture->format_ = format;
    return texture;
}

uint32_t Texture::MakeGlTextureInCurrentContext(const Image& image) {
    // Drains errors left by earlier calls; otherwise the check at the end would delete a good
    // texture because of them.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) return 0;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(InternalFormat(image.format())), image.width(), image.height(), 0,
                 Format(image.format()), GL_UNSIGNED_BYTE, image.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return 0;
    }
    return name;
}

// Passing no pixels and no fill skips the zero buffer, which for 4096 x 4096 RGBA32 would be 64
// MiB.
std::shared_ptr<Texture> Texture::CreateUnfilled(int width, int height, PixelFormat format) {
    if (!SizeOk(width, height, "create")) return nullptr;
    auto texture = std::make_shared<Texture>(Key{});
    if (!texture->Allocate(width, height, format, nullptr, false)) return nullptr;
    return texture;
}

Texture::~Texture() {
    if (name_ != 0) {
        // Comes before the deletion, because GL may give the same number to a later texture.
        gl::ForgetTexture(name_);
        GLuint n = name_;
        glDeleteTextures(1, &n);
    }
}

bool Texture::Allocate(int width, int height, PixelFormat format, const void* pixels, bool fill) {
    if (name_ == 0) {
        GLuint n = 0;
        glGenTextures(1, &n);
        if (n == 0) {
            Log::Error("Texture: glGenTextures failed (no GL context?)");
            return false;
        }
        name_ = n;
        gl::BindTextureForEdit(name_);
        // GL's default minifying filter expects mipmaps, and without them the texture would be
        // incomplete, so the stored settings are applied as soon as the name exists.
        SetFilter(filter_);
        SetWrap(wrapU_, wrapV_);
    }
    // Declared outside the if because pixels may point into it until glTexImage2D has read it. GL
    // leaves the contents undefined when given null, hence the explicit zeros.
    std::vector<uint8_t> zeros;
    if (!pixels && fill) {
        // The size_t cast comes first so the product is not computed in int: 32768 x 32768 x 4 is
        // 4294967296.
        zeros.assign(size_t(width) * height * BytesPerPixel(format), 0);
        pixels = zeros.data();
    }
    gl::BindTextureForEdit(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(InternalFormat(format)), width, height, 0, Format(format), GL_UNSIGNED_BYTE,
                 pixels);
    // The record changes only once GL has accepted the storage, so a failure keeps the old size
    // and format.
    if (!gl::CheckError("glTexImage2D")) return false;
    width_ = width;
    height_ = height;
    format_ = format;
    return true;
}

bool Texture::Upload(const Image& image) {
    if (!SizeOk(image.width(), image.height(), "upload")) return false;
    // With the same size and format the pixels are overwritten in place; otherwise Allocate
    // redefines the storage.
    if (image.width() == width_ && image.height() == height_ && image.format() == format_) {
        gl::BindTextureForEdit(name_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, Format(format_), GL_UNSIGNED_BYTE, image.data());
        return gl::CheckError("glTexSubImage2D");
    }
    return Allocate(image.width(), image.height(), image.format(), image.data());
}

bool Texture::UploadRegion(int x, int y, const Image& block) {
    // Subtracting from the texture's size avoids overflow in x + width. In a 100-wide texture at x
    // = 90, a block 10 wide fits and one 11 wide does not.
    if (block.empty() || x < 0 || y < 0 || block.width() > width_ - x || block.height() > height_ - y ||
        block.format() != format_) {
        Log::Error("Texture: region %d,%d %dx%d does not fit a %dx%d texture of its format", x, y, block.width(),
                   block.height(), width_, height_);
        return false;
    }
    gl::BindTextureForEdit(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, block.width(), block.height(), Format(format_), GL_UNSIGNED_BYTE,
                    block.data());
    return gl::CheckError("glTexSubImage2D");
}

bool Texture::UploadRows(const Image& image, int firstRow, int rows) {
    if (image.width() != width_ || image.height() != height_ || image.format() != format_ || firstRow < 0 ||
        rows <= 0 || rows > height_ - firstRow) {
        Log::Error("Texture: rows %d..%d of a %dx%d picture do not fit a %dx%d texture of its format", firstRow,
                   firstRow + rows, image.width(), image.height(), width_, height_);
        return false;
    }
    gl::BindTextureForEdit(name_);
    // Rows are read tightly packed. An RGB24 row 3 pixels wide is 9 bytes, and GL's default
    // alignment of 4 would step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width_, rows, Format(format_), GL_UNSIGNED_BYTE,
                    image.Row(firstRow));
    return gl::CheckError("glTexSubImage2D");
}

bool Texture::Resize(int width, int height, PixelFormat format) {
    if (!SizeOk(width, height, "resize")) return false;
    // Reallocates even when nothing differs, so resizing to the current size clears the texture.
    return Allocate(width, height, format, nullptr);
}

void Texture::SetFilter(FilterMode filter) {
    // Stored even without a GL name; Allocate applies it when it makes one.
    filter_ = filter;
    if (name_ == 0) return;
    gl::BindTextureForEdit(name_);
    GLint f = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
}

void Texture::SetWrap(WrapMode u, WrapMode v) {
    wrapU_ = u;
    wrapV_ = v;
    if (name_ == 0) return;
    gl::BindTextureForEdit(name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(u));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(v));
}

} // namespace eng
