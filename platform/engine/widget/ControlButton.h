#pragma once

#include <functional>

#include "platform/engine/widget/NineSliceSprite.h"

namespace engine {

/// A button that needs no menu: a title on a background that stretches to hold it. It darkens while it is pressed.
class ControlButton : public Node {
 public:
  /// Either part may be null.
  explicit ControlButton(Ref<Node> title = nullptr, Ref<NineSliceSprite> background = nullptr);

  void setLook(Ref<Node> title, Ref<NineSliceSprite> background);
  void setCallback(std::function<void()> callback) { _callback = std::move(callback); }
  void setEnabled(bool enabled) { _enabled = enabled; }
  bool isHighlighted() const { return _highlighted; }

 protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override { highlight(accepts(touch)); }
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch&) override { highlight(false); }

 private:
  bool accepts(const Touch& touch) const;
  void highlight(bool highlighted);

  std::function<void()> _callback;
  bool _enabled = true;
  bool _highlighted = false;
};

}  // namespace engine
