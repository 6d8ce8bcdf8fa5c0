/*
 * Maps design points to a framebuffer and keeps the clips that confine drawing there. Narrowing a
 * clip only computes it; the caller pushes it, applies it and draws its shape into the stencil.
 * Binding restores the whole state of a pass, so passes can interrupt one another.
 */
#include "platform/desktop/gl/Pass.h"

#include <algorithm>

namespace desktop {
namespace {

using engine::Rect;
using engine::Vec2;

bool isUprightRectangle(std::span<const Vec2> polygon) {
  constexpr float kTolerance = 0.01F;

  if (polygon.size() != 4) return false;
  for (size_t index = 0; index < polygon.size(); ++index) {
    const Vec2 edge = polygon[(index + 1) % polygon.size()] - polygon[index];
    // An edge passes if it is nearly level or nearly plumb: (100, 0.004) does, (100, 5) does not.
    if (std::min(std::abs(edge.x), std::abs(edge.y)) > kTolerance) return false;
  }
  return true;
}

/// The whole pixels that bound `points`, as far as they lie within `limit`.
Rect boundsWithin(const std::vector<Vec2>& points, Rect limit) {
  if (points.empty()) return {};
  // Clamping both ends collapses a box that lies outside: with a limit of 0 to 100, points from
  // 120 to 150 both become 100, and a width of 0 lets nothing through.
  const auto across = [limit](Vec2 point) { return std::clamp(std::round(point.x), limit.left(), limit.right()); };
  const auto up = [limit](Vec2 point) { return std::clamp(std::round(point.y), limit.bottom(), limit.top()); };
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
  return {{across(left), up(bottom)}, {across(right) - across(left), up(top) - up(bottom)}};
}

void setBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), Rect box) {
  setter(static_cast<GLint>(box.left()), static_cast<GLint>(box.bottom()), static_cast<GLsizei>(box.size.width),
         static_cast<GLsizei>(box.size.height));
}

}  // namespace

engine::Matrix4 Pass::projection() const {
  // Takes 0 to -1 and the full size to 1: in a design 800 wide, x = 600 becomes 600 * 2 / 800 - 1
  // = 0.5.
  return upright({2 / designSize.width, 0, 0, 0,   //
                  0, 2 / designSize.height, 0, 0,  //
                  0, 0, 1, 0,                      //
                  -1, -1, 0, 1});
}

engine::Matrix4 Pass::upright(engine::Matrix4 projection) const {
  if (!isTopDown) return projection;
  // Elements 1, 5, 9 and 13 form the row that yields y, as the matrix is stored by columns.
  for (size_t y = 1; y < projection.size(); y += 4) projection[y] = -projection[y];
  return projection;
}

Clip Pass::narrowedTo(std::span<const Vec2> polygon) const {
  std::vector<Vec2> pixels;
  for (const Vec2 point : polygon) {
    const float up = point.y / designSize.height;
    pixels.push_back(viewport.at({point.x / designSize.width, isTopDown ? 1 - up : up}));
  }

  Clip clip{boundsWithin(pixels, clips.back().box), clips.back().stencilLevel};
  if (isUprightRectangle(polygon)) return clip;

  ++clip.stencilLevel;
  // A fan around the first point, which covers the polygon exactly only if it is convex: five
  // points give the triangles 0-1-2, 0-2-3 and 0-3-4. They stay in design points, as the pass's
  // projection applies when they are drawn.
  for (size_t last = 2; last < polygon.size(); ++last) {
    clip.shape.insert(clip.shape.end(), {{polygon[0]}, {polygon[last - 1]}, {polygon[last]}});
  }
  return clip;
}

void Pass::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  setBox(glViewport, viewport);
  // Turning y over reverses the winding of every triangle, so the front side must change with it
  // or culling would drop the wrong faces.
  glFrontFace(isTopDown ? GL_CW : GL_CCW);
  applyClip();
}

void Pass::applyClip() const {
  const Clip& clip = clips.back();
  (clips.size() > 1 ? glEnable : glDisable)(GL_SCISSOR_TEST);
  setBox(glScissor, clip.box);
  (clip.stencilLevel > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, clip.stencilLevel, ~0U);
}

}  // namespace desktop
