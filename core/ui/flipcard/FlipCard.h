#pragma once

#include <functional>

#include "core/ui/flipcard/FlipZones.h"
#include "platform/engine/scene/RenderTexture.h"

namespace tav {

/// A card with two sides that is peeled back by dragging from its border, or by code while touch is disabled.
/// It lies flat until its owner chooses a deformer for mesh(). Handlers report only flips by touch.
class FlipCard : public engine::Node {
 public:
  using Handler = std::function<void()>;

  /// Null for a size that no texture can have.
  static engine::Ref<FlipCard> create(engine::Size size);
  bool initWithSize(engine::Size size);
  void createMesh();
  FlipCardMesh& mesh() { return *_mesh; }

  void loadFrontTexture(const std::string& path);
  void loadBackTexture(const std::string& path);
  engine::Blend getBlendFunc() const { return _blend; }
  void setBlendFunc(engine::Blend blend) { _blend = blend; }
  /// The size that the flat card appears to have, which is less than the node's.
  engine::Size getCardRealSize() const;

  virtual void setTouchEnabled(bool enabled);
  /// The set of directions from which a touch may start a flip; none at first.
  void setEnableFlipDirMask(int zones) { _zones = FlipZones(zones); }

  /// From 0, flat, to 1.
  float factor() const { return _factor; }
  /// Starts a flip, from flat unless it has this direction already.
  void setFlipDirection(FlipCardMesh::FlipDirection direction);
  /// Where a flip by code goes, at a speed of 1 a second.
  void setTargetFactor(float factor);
  void flipStop();

  /// The step handler is called each time the factor has moved this far; 0 means never.
  void setStepFactor(float factor) { _stepFactor = factor; }
  /// A flip that stops at or below this falls back flat.
  void setStartFactor(float factor) { _startFactor = factor; }
  /// A flip by touch that reaches this has ended for good.
  void setEndFactor(float factor) { _endFactor = factor; }

  void setStepHandler(Handler handler) { _stepHandler = std::move(handler); }
  void setEndHandler(Handler handler) { _endHandler = std::move(handler); }
  /// The handler may refuse the touch by calling flipStop().
  void setFlipStartHandler(Handler handler) { _startHandler = std::move(handler); }
  void setFlipStopHandler(Handler handler) { _stopHandler = std::move(handler); }
  void setFlipRestoreHandler(Handler handler) { _restoreHandler = std::move(handler); }

 protected:
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

  virtual void callStepHandler() { call(_stepHandler); }
  virtual void callEndHandler() { call(_endHandler); }
  virtual void callStartHandler() { call(_startHandler); }
  virtual void callStopHandler() { call(_stopHandler); }
  virtual void callRestoreHandler() { call(_restoreHandler); }

  void onAppear() override;
  void onExit() override;
  void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

 private:
  static void call(const Handler& handler);

  bool isTouchEnabled() const { return touchMode() != engine::TouchMode::kOff; }
  void update(float seconds);
  void approachTarget(float seconds);
  void reportProgress();
  void setFactor(float factor);
  /// Returns whether the card was low enough to fall.
  bool fallBack();
  void drawSide(engine::Graphics& graphics, engine::Texture* texture, FlipCardMesh::Indices strip) const;

  engine::Size _size;
  std::unique_ptr<FlipCardMesh> _mesh;
  engine::Ref<engine::Texture> _frontTexture;
  engine::Ref<engine::Texture> _backTexture;
  engine::Ref<engine::RenderTexture> _display;
  engine::Blend _blend = engine::Blend::kPremultiplied;

  FlipZones _zones;
  engine::Vec2 _lastTouch;
  bool _flipping = false;
  bool _ended = false;
  /// The mesh has not caught up with the factor.
  bool _dirty = false;

  float _factor = 0;
  float _targetFactor = 0;
  float _lastStepFactor = 0;
  float _stepFactor = 0;
  float _startFactor = 0.1F;
  float _endFactor = 1;

  Handler _stepHandler;
  Handler _endHandler;
  Handler _startHandler;
  Handler _stopHandler;
  Handler _restoreHandler;
};

}  // namespace tav
