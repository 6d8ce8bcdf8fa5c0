#pragma once

#include <string>

#include "platform/engine/resource/SpriteFrame.h"
#include "platform/engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre and sized by the frame that it shows.
class Sprite : public Node {
 public:
  /// Shows nothing until it is given a frame.
  Sprite() { setAnchor(anchor::kCenter); }
  explicit Sprite(const std::string& file) : Sprite() { setImage(file); }
  explicit Sprite(Ref<SpriteFrame> frame) : Sprite() { setFrame(std::move(frame)); }

  void setImage(const std::string& file);
  void setFrame(Ref<SpriteFrame> frame);
  SpriteFrame* frame() const { return _frame.get(); }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Ref<SpriteFrame> _frame;
};

}  // namespace engine
