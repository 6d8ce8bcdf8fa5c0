/*
 * Creates textures and the framebuffers that draw into them, and reads canvases back. Creating or
 * reading a canvas may happen in the middle of a pass, so the framebuffer binding is put back
 * afterwards. The texture binding is not, which is why each textured draw binds its own.
 */
#include "platform/desktop/gl/GlTexture.h"

#include <GLES2/gl2ext.h>

#include "platform/engine/base/Log.h"

namespace desktop {
namespace {

/// Binds a framebuffer for a moment, in the midst of drawing into another.
class FramebufferVisit {
 public:
  explicit FramebufferVisit(GLuint framebuffer) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }
  ~FramebufferVisit() { glBindFramebuffer(GL_FRAMEBUFFER, _previous); }
  FramebufferVisit(const FramebufferVisit&) = delete;
  FramebufferVisit& operator=(const FramebufferVisit&) = delete;

 private:
  GLint _previous = 0;
};

}  // namespace

GlTexture::GlTexture(int width, int height, const engine::Color* pixels) {
  glBindTexture(GL_TEXTURE_2D, name());
  // Without mipmaps, GL's default minifying filter would leave the texture incomplete. Clamping is
  // also what lets ES 2 accept sizes that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlCanvas::GlCanvas(int width, int height) : _width(width), _height(height), _texture(width, height, nullptr) {
  glBindRenderbuffer(GL_RENDERBUFFER, _depthAndStencil.get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);

  const FramebufferVisit visit(framebuffer());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.name(), 0);
  // ES 2 has no joint attachment point, so the one packed buffer is attached twice, for depth and
  // for stencil.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthAndStencil.get());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthAndStencil.get());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    engine::log("error:GlCanvas cannot draw into a texture of ", width, " x ", height);
  }
}

engine::Image GlCanvas::read() const {
  engine::Image image{_width, _height, std::vector<engine::Color>(static_cast<size_t>(_width) * _height)};
  const FramebufferVisit visit(framebuffer());
  // Row 0 of a canvas is its top row, so the image needs no flipping. Pixels of four bytes also
  // keep each row on GL's default alignment of 4.
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

}  // namespace desktop
