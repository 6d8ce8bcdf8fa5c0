#pragma once

#include <GLES2/gl2.h>

#include <optional>
#include <span>
#include <vector>

#include "platform/engine/backend/Graphics.h"

namespace desktop {

/// What confines drawing: a box for the scissor test, which costs nothing, and for any other shape the stencil.
struct Clip {
  /// In the framebuffer's pixels.
  engine::Rect box;
  /// How many shapes are in the stencil; drawing is allowed where they all overlap.
  GLint stencilLevel = 0;
  /// The triangles that this clip added to the stencil, if any.
  std::vector<engine::Vertex> shape;
};

/// Drawing into one framebuffer: where the design area lies in it, and the clips in force.
struct Pass {
  GLuint framebuffer = 0;
  /// A canvas has its top row first, the window its bottom row.
  bool isTopDown = false;
  engine::Rect viewport;
  engine::Size designSize;
  /// Never empty: the first is the viewport.
  std::vector<Clip> clips{{viewport}};

  /// Takes design points to the viewport.
  engine::Matrix4 projection() const;
  /// Adapts a projection that has y pointing up to this framebuffer.
  engine::Matrix4 upright(engine::Matrix4 projection) const;
  /// The clip that a convex polygon in design points makes within the present one.
  Clip narrowedTo(std::span<const engine::Vec2> polygon) const;

  void bind() const;
  void applyClip() const;
};

}  // namespace desktop
