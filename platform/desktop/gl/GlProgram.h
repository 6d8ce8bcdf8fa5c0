#pragma once

#include <GLES2/gl2.h>

#include "platform/engine/backend/Graphics.h"

namespace desktop {

/// A shader that places vertices by a matrix and colours pixels by one expression.
class GlProgram {
 public:
  enum Attribute : GLuint { kPosition, kTexCoord, kColor };

  /// `pixel` is GLSL that may use `image`, `texCoord` and `color`.
  explicit GlProgram(const char* pixel);
  ~GlProgram() { glDeleteProgram(_name); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use(const engine::Matrix4& projection);

 private:
  GLuint _name;
  GLint _projectionLocation;
  engine::Matrix4 _projection{};
};

}  // namespace desktop
