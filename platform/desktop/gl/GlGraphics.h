#pragma once

#include "platform/desktop/gl/GlProgram.h"
#include "platform/desktop/gl/GlTexture.h"
#include "platform/desktop/gl/Pass.h"

namespace desktop {

/// Draws with OpenGL ES 2 in the current context. Often that is a software renderer, which pays for every pixel, so
/// each draw call gets the simplest shader and the fewest tests that serve it.
class GlGraphics : public engine::Graphics {
 public:
  GlGraphics();

  /// Sends frames to `canvas` in place of the window; it must outlive them.
  void setScreen(const GlCanvas* canvas) { _screen = canvas; }
  /// Since the frame began.
  int drawCalls() const { return _drawCalls; }

  std::unique_ptr<engine::DeviceTexture> upload(const engine::Image& image) override;
  std::unique_ptr<engine::DeviceCanvas> createCanvas(int width, int height) override;

  void beginFrame(engine::Rect viewport, engine::Size designSize) override;
  void beginCanvas(engine::DeviceCanvas& canvas, engine::Size designSize) override;
  void endCanvas() override;

  void drawTriangles(const engine::DeviceTexture* texture, engine::Blend blend,
                     std::span<const engine::Vertex> vertices) override;
  void drawMesh(const engine::DeviceTexture& texture, engine::Blend blend, const engine::Mesh& mesh) override;

  void pushClip(std::span<const engine::Vec2> polygon) override;
  void popClip() override;

 private:
  void beginPass(Pass pass, float clearAlpha);
  /// Applies `operation` to the stencil under the innermost clip's shape, where the stencil stands at `level`.
  void stencilShape(GLint level, GLenum operation);

  GlProgram _flat{"color"};
  GlProgram _textured{"texture2D(image, texCoord)"};
  GlProgram _tinted{"texture2D(image, texCoord) * color"};
  const GlCanvas* _screen = nullptr;
  /// The frame, then the canvases being drawn within it.
  std::vector<Pass> _passes;
  int _drawCalls = 0;
};

}  // namespace desktop
