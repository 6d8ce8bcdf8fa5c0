#pragma once

#include "core/ui/ModalLayer.h"
#include "core/ui/SlideDirection.h"

namespace tav {

/// A modal layer that zooms in, pulses, and leaves by itself.
class FlashModalLayer : public ModalLayer {
 public:
  /// In seconds; the stay counts from the start of the appearance.
  struct Timing {
    float appear = 0.4F;
    float stay = 4;
    float disappear = 0.4F;
  };

  using ModalLayer::ModalLayer;
  void setTiming(Timing timing) { _timing = timing; }

 protected:
  virtual void willAppear() {}
  virtual void willDisappear() {}
  /// The node that zooms and pulses.
  virtual engine::Node* getAnimNode() { return this; }

  void onModalAppear() override;
  virtual void updateDisappear();

  const Timing& timing() const { return _timing; }
  void beginStay();

 private:
  Timing _timing;
};

/// A flash that slides in and out in place of zooming.
class SlideFlashModalLayer : public FlashModalLayer {
 public:
  using FlashModalLayer::FlashModalLayer;
  void setDirection(SlideDirection direction) { _direction = direction; }

 protected:
  /// The slide-in has ended.
  virtual void doAppear() {}

  void onModalAppear() override;
  void updateDisappear() override;

 private:
  SlideDirection _direction = SlideDirection::kLeft;
};

}  // namespace tav
