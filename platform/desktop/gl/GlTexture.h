#pragma once

#include "platform/desktop/gl/GlName.h"
#include "platform/engine/backend/Graphics.h"

namespace desktop {

/// A smoothly filtered RGBA texture of any size.
class GlTexture : public engine::DeviceTexture {
 public:
  /// Null `pixels` leave the content undefined.
  GlTexture(int width, int height, const engine::Color* pixels);

  GLuint name() const { return _name.get(); }

 private:
  GlName<glGenTextures, glDeleteTextures> _name;
};

/// A texture that can be drawn into, with depth and stencil. Like an uploaded one, it holds its top row first.
class GlCanvas : public engine::DeviceCanvas {
 public:
  GlCanvas(int width, int height);

  const GlTexture& texture() const override { return _texture; }
  engine::Image read() const override;

  GLuint framebuffer() const { return _framebuffer.get(); }
  engine::Size size() const { return {_width, _height}; }

 private:
  int _width;
  int _height;
  GlTexture _texture;
  GlName<glGenRenderbuffers, glDeleteRenderbuffers> _depthAndStencil;
  GlName<glGenFramebuffers, glDeleteFramebuffers> _framebuffer;
};

}  // namespace desktop
