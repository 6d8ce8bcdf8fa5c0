#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/engine/scene/Label.h"
#include "platform/engine/widget/ControlButton.h"
#include "platform/engine/widget/Menu.h"

namespace tav {

/// Fits a control for use on a scrolling page: it shares its touch with the view beneath, and drops the press once
/// the finger has moved far enough to mean a scroll.
template <class Control>
class ScrollAware : public Control {
 public:
  template <class... Args>
  explicit ScrollAware(Args&&... args) : Control(std::forward<Args>(args)...) {
    this->setTouchMode(engine::TouchMode::kShare);
  }

  /// Touches beyond this size, from the control's origin, do not press it.
  void setTouchSize(engine::Size size) { _touchSize = size; }

 protected:
  bool onTouchBegan(const engine::Touch& touch) override {
    _tracking = withinTouchSize(touch) && Control::onTouchBegan(touch);
    return _tracking;
  }

  void onTouchMoved(const engine::Touch& touch) override {
    if (distance(touch.start, touch.location) > kLongestTap || !withinTouchSize(touch)) onTouchCancelled(touch);
    if (_tracking) Control::onTouchMoved(touch);
  }

  void onTouchEnded(const engine::Touch& touch) override {
    if (std::exchange(_tracking, false)) Control::onTouchEnded(touch);
  }

  void onTouchCancelled(const engine::Touch& touch) override {
    if (std::exchange(_tracking, false)) Control::onTouchCancelled(touch);
  }

 private:
  static constexpr float kLongestTap = 10;

  bool withinTouchSize(const engine::Touch& touch) const {
    const engine::Vec2 local = this->toLocal(touch.location);
    return !_touchSize || (local.x <= _touchSize->width && local.y <= _touchSize->height);
  }

  std::optional<engine::Size> _touchSize;
  bool _tracking = false;
};

/// A menu for a scrolling page.
class ScrollMenu : public ScrollAware<engine::Menu> {
 public:
  using ScrollAware::ScrollAware;

  static engine::Ref<ScrollMenu> create(const std::vector<engine::Ref<engine::MenuItem>>& items) {
    return engine::make<ScrollMenu>(items);
  }
  static engine::Ref<ScrollMenu> createWithItem(const engine::Ref<engine::MenuItem>& item) { return create({item}); }
};

/// A control button for a scrolling page.
class ScrollControlButton : public ScrollAware<engine::ControlButton> {
 public:
  using ScrollAware::ScrollAware;

  static engine::Ref<ScrollControlButton> create(const engine::Ref<Node>& label,
                                                 const engine::Ref<engine::NineSliceSprite>& background) {
    return engine::make<ScrollControlButton>(label, background);
  }
  static engine::Ref<ScrollControlButton> create(const engine::Ref<engine::NineSliceSprite>& background = nullptr) {
    return create(nullptr, background);
  }
  static engine::Ref<ScrollControlButton> create(const std::string& title, const std::string& fontName,
                                                 float fontSize) {
    return create(engine::make<engine::Label>(title, fontName, fontSize), nullptr);
  }
};

/// A menu whose items' callbacks can ask where the tap ended.
class TouchPosMenu : public engine::Menu {
 public:
  using Menu::Menu;

  static engine::Ref<TouchPosMenu> create(const std::vector<engine::Ref<engine::MenuItem>>& items) {
    return engine::make<TouchPosMenu>(items);
  }
  static engine::Ref<TouchPosMenu> createWithItem(const engine::Ref<engine::MenuItem>& item) { return create({item}); }

  engine::Vec2 lastTouchEnd() const { return _lastTouchEnd; }

 protected:
  void onTouchEnded(const engine::Touch& touch) override {
    _lastTouchEnd = touch.location;
    Menu::onTouchEnded(touch);
  }

 private:
  engine::Vec2 _lastTouchEnd;
};

}  // namespace tav
