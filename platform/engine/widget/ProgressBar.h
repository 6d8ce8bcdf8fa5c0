#pragma once

#include <string>

#include "platform/engine/resource/SpriteFrame.h"
#include "platform/engine/scene/Node.h"

namespace engine {

/// Uncovers a picture sideways as its percentage grows. Anchored at its centre.
class ProgressBar : public Node {
 public:
  static constexpr float kFromLeft = 0;
  static constexpr float kFromMiddle = 0.5F;

  /// It grows from `midpoint`, a fraction of the picture's width.
  explicit ProgressBar(const std::string& file, float midpoint = kFromLeft);

  float percentage() const { return _percentage; }
  /// Clamped to 0 to 100.
  void setPercentage(float percentage);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Ref<SpriteFrame> _picture;
  float _midpoint;
  float _percentage = 0;
};

}  // namespace engine
