/*
 * Builds a GL program from a fixed vertex shader and a fragment shader that wraps one given
 * expression, then selects it for drawing. Attribute numbers are the same in every program, so
 * vertex arrays can be set up without asking which one is in use.
 */
#include "platform/desktop/gl/GlProgram.h"

#include <string>

#include "platform/engine/base/Log.h"

namespace desktop {
namespace {

// Triangles supply two coordinates and meshes three; GL fills in z as 0 and w as 1.
constexpr char kVertexShader[] = R"(
uniform mat4 projection;
attribute vec4 inPosition;
attribute vec2 inTexCoord;
attribute vec4 inColor;
varying vec2 texCoord;
varying vec4 color;
void main() {
  gl_Position = projection * inPosition;
  texCoord = inTexCoord;
  color = inColor;
})";

// A software renderer pays for a lower precision with conversions.
constexpr char kFragmentPrologue[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D image;
varying vec2 texCoord;
varying vec4 color;
)";

void attachShader(GLuint program, GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader: GL keeps it until the program it is attached to is deleted.
  glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(const char* pixel) : _name(glCreateProgram()) {
  attachShader(_name, GL_VERTEX_SHADER, kVertexShader);
  attachShader(_name, GL_FRAGMENT_SHADER,
               kFragmentPrologue + std::string("void main() { gl_FragColor = ") + pixel + "; }");
  // Locations take effect at linking, so they must be bound before it.
  glBindAttribLocation(_name, kPosition, "inPosition");
  glBindAttribLocation(_name, kTexCoord, "inTexCoord");
  glBindAttribLocation(_name, kColor, "inColor");
  glLinkProgram(_name);

  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (!linked) engine::log("error:GlProgram the driver refused the shader ", pixel);
  _projectionLocation = glGetUniformLocation(_name, "projection");
}

void GlProgram::use(const engine::Matrix4& projection) {
  glUseProgram(_name);
  // A uniform's value stays with its program, so an unchanged matrix need not be sent again.
  if (projection == _projection) return;
  _projection = projection;
  glUniformMatrix4fv(_projectionLocation, 1, GL_FALSE, projection.data());
}

}  // namespace desktop
