#pragma once

#include "platform/engine/scene/Layer.h"

namespace tav {

/// Popups and the busy indicator are added at this z, above everything else.
inline constexpr int kModalZOrder = 999;
/// What flies over a screen, such as the seasonal sleigh, is added at this z: above the screen, beneath every popup.
inline constexpr int kDecorationZOrder = kModalZOrder - 1;

/// A full-screen layer that darkens what lies beneath it and keeps every touch from it.
class ModalLayer : public engine::Layer {
 public:
  explicit ModalLayer(bool popIn = false, bool noDarken = false) : _popIn(popIn), _noDarken(noDarken) {}
  static engine::Ref<ModalLayer> create(engine::Color color, bool popIn, bool noDarken);

  /// The first step of every subclass's initialisation; the screen darkens to `color`.
  void initWithColor(engine::Color color);

  /// The darkening is a sibling just beneath this layer, so that it stays put while the layer moves.
  engine::ColorLayer* getBg() const { return _bg.get(); }
  void setBg(engine::Ref<engine::ColorLayer> bg) { _bg = std::move(bg); }
  void darken();

  void removeFromParent() override;

 protected:
  static constexpr float kTransitionSeconds = 0.4F;

  /// Runs once the darkening is in place; subclasses start their entrance here.
  virtual void onModalAppear() {}
  /// Keeps touches from the buttons from now on, so that nothing is accepted twice. False when it had begun already.
  bool beginLeaving();

  void onAppear() final;
  /// A layer that comes back with its darkening still in place appears to no one, its children included.
  bool passesAppearanceOn() const final { return !_bg || !_bg->parent(); }
  bool onTouchBegan(const engine::Touch&) override { return true; }
  bool admitsTouch(engine::Vec2) const override { return !_leaving; }

 private:
  engine::Ref<engine::ColorLayer> _bg;
  uint8_t _bgAlpha = 0;
  bool _popIn;
  bool _noDarken;
  bool _leaving = false;
};

}  // namespace tav
