#pragma once

#include "core/ui/ModalLayer.h"
#include "core/ui/SlideDirection.h"

namespace tav {

/// A modal layer that slides in from one side, and out again on quit().
class SlideModalLayer : public ModalLayer {
 public:
  using ModalLayer::ModalLayer;

  void setDirection(SlideDirection direction) { _direction = direction; }
  /// Slides out and removes the layer. Meanwhile its buttons take no touches, and a second call does nothing.
  void quit();

 protected:
  void onModalAppear() override;

 private:
  SlideDirection _direction = SlideDirection::kLeft;
};

}  // namespace tav
