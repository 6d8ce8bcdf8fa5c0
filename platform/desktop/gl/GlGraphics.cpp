/*
 * Turns triangle batches and meshes into GL calls, aimed by a stack of passes. A frame or canvas
 * must be begun before drawing or clipping, since both read the top pass for its projection and
 * clips; ending a canvas binds the pass beneath again. Clips nest within a pass: upright
 * rectangles need only the scissor, while other shapes are counted into the stencil through the
 * same path as ordinary triangles.
 */
#include "platform/desktop/gl/GlGraphics.h"

#include <algorithm>

namespace desktop {
namespace {

using engine::Blend;
using engine::Vertex;

void setBlend(Blend blend) {
  if (blend == Blend::kReplace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // Colours must already be multiplied by their alpha: half-covered white, 0.5 in all four
  // channels, over a red of 1 gives 0.5 + 1 * (1 - 0.5) = 1.
  glBlendFunc(GL_ONE, blend == Blend::kAdditive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void bindTexture(const engine::DeviceTexture& texture) {
  glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture&>(texture).name());
}

bool isTinted(const Vertex& vertex) { return vertex.color != engine::color::kWhite; }

}  // namespace

GlGraphics::GlGraphics() {
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);  // Of two meshes in one plane, the later lies on top.
  glEnableVertexAttribArray(GlProgram::kPosition);
  glEnableVertexAttribArray(GlProgram::kTexCoord);
}

std::unique_ptr<engine::DeviceTexture> GlGraphics::upload(const engine::Image& image) {
  return std::make_unique<GlTexture>(image.width, image.height, image.pixels.data());
}

std::unique_ptr<engine::DeviceCanvas> GlGraphics::createCanvas(int width, int height) {
  return std::make_unique<GlCanvas>(width, height);
}

void GlGraphics::beginFrame(engine::Rect viewport, engine::Size designSize) {
  _drawCalls = 0;
  _passes.clear();
  // A canvas counts rows from the top: on one 600 high, a viewport from 20 to 520 moves to 600 -
  // 520 = 80.
  if (_screen) viewport.origin.y = _screen->size().height - viewport.top();
  beginPass({_screen ? _screen->framebuffer() : 0, _screen != nullptr, viewport, designSize}, 1);
}

void GlGraphics::beginCanvas(engine::DeviceCanvas& canvas, engine::Size designSize) {
  const auto& target = static_cast<const GlCanvas&>(canvas);
  beginPass({target.framebuffer(), true, {{}, target.size()}, designSize}, 0);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void GlGraphics::endCanvas() {
  _passes.pop_back();
  if (!_passes.empty()) _passes.back().bind();
}

void GlGraphics::beginPass(Pass pass, float clearAlpha) {
  // Binding comes first: a new pass has a single clip, which turns the scissor off, so the clear
  // reaches the whole framebuffer.
  _passes.emplace_back(std::move(pass)).bind();
  glClearColor(0, 0, 0, clearAlpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlGraphics::drawTriangles(const engine::DeviceTexture* texture, Blend blend, std::span<const Vertex> vertices) {
  if (vertices.empty()) return;
  GlProgram* program = &_flat;
  if (texture) {
    bindTexture(*texture);
    program = std::ranges::any_of(vertices, isTinted) ? &_tinted : &_textured;
  }
  program->use(_passes.back().projection());
  setBlend(blend);

  const Vertex& first = vertices.front();
  glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
  glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
  glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
  glEnableVertexAttribArray(GlProgram::kColor);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  ++_drawCalls;
}

void GlGraphics::drawMesh(const engine::DeviceTexture& texture, Blend blend, const engine::Mesh& mesh) {
  bindTexture(texture);
  _textured.use(_passes.back().upright(mesh.projection));
  setBlend(blend);

  glVertexAttribPointer(GlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, 0, mesh.positions.data());
  glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, 0, mesh.texCoords.data());
  // A mesh has no colours; left enabled, this array would still point at the vertices of an
  // earlier drawTriangles.
  glDisableVertexAttribArray(GlProgram::kColor);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDrawElements(GL_TRIANGLE_STRIP, static_cast<GLsizei>(mesh.strip.size()), GL_UNSIGNED_SHORT, mesh.strip.data());
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  ++_drawCalls;
}

void GlGraphics::pushClip(std::span<const engine::Vec2> polygon) {
  Pass& pass = _passes.back();
  const Clip& clip = pass.clips.emplace_back(pass.narrowedTo(polygon));
  pass.applyClip();
  if (clip.shape.empty()) return;

  // Most frames need no stencil, so it is cleared only here, and only within the scissor's box.
  if (clip.stencilLevel == 1) glClear(GL_STENCIL_BUFFER_BIT);
  stencilShape(clip.stencilLevel - 1, GL_INCR);
  // stencilShape leaves its own test behind; this one admits only pixels at the new level.
  pass.applyClip();
}

void GlGraphics::popClip() {
  Pass& pass = _passes.back();
  const Clip& clip = pass.clips.back();
  // Level 1 is not undone, because the next push to reach it clears the stencil. A deeper shape is
  // taken back before its clip is popped, under the same box that it was added with. A rectangle
  // has no shape, so nothing is drawn for it.
  if (clip.stencilLevel > 1) stencilShape(clip.stencilLevel, GL_DECR);
  pass.clips.pop_back();
  pass.applyClip();
}

void GlGraphics::stencilShape(GLint level, GLenum operation) {
  // A first shape raises pixels from 0 to 1, and one nested in it from 1 to 2 where they overlap.
  // A changed pixel no longer equals `level`, so it counts once.
  glStencilFunc(GL_EQUAL, level, ~0U);
  glStencilOp(GL_KEEP, GL_KEEP, operation);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  drawTriangles(nullptr, Blend::kReplace, _passes.back().clips.back().shape);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace desktop
