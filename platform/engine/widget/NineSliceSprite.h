#pragma once

#include <string>

#include "platform/engine/resource/SpriteFrame.h"
#include "platform/engine/scene/Node.h"

namespace engine {

/// A picture that fills its content size by stretching only its middle thirds, so that its corners keep their shape.
class NineSliceSprite : public Node {
 public:
  explicit NineSliceSprite(const std::string& file);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Ref<SpriteFrame> _picture;
};

}  // namespace engine
