#pragma once

#include <string>

#include "platform/engine/resource/SpriteFrame.h"
#include "platform/engine/scene/Node.h"

namespace engine {

/// A picture that fills its content size by stretching only its middle, so that its corners keep their shape.
class NineSliceSprite : public Node {
 public:
  /// The widths of the borders that do not stretch, in design points.
  struct Insets {
    float left;
    float top;
    float right;
    float bottom;
  };

  /// Each border is a third of the picture at first.
  explicit NineSliceSprite(const std::string& file);

  void setInsets(Insets insets) { _insets = insets; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Ref<SpriteFrame> _picture;
  Insets _insets;
};

}  // namespace engine
