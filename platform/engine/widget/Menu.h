#pragma once

#include "platform/engine/scene/Layer.h"
#include "platform/engine/widget/MenuItem.h"

namespace engine {

/// Turns touches into presses of its items, which are its children. Its opacity reaches their pictures.
class Menu : public Layer {
 public:
  explicit Menu(const std::vector<Ref<MenuItem>>& items);
  explicit Menu(const Ref<MenuItem>& item) : Menu(std::vector{item}) {}

  bool isEnabled() const { return _enabled; }
  void setEnabled(bool enabled) { _enabled = enabled; }

 protected:
  /// Whether a point lies on an item.
  virtual bool hits(const MenuItem& item, Vec2 world) const { return item.contains(world); }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void onExit() override { press(nullptr); }

 private:
  MenuItem* itemForTouch(const Touch& touch) const;
  void press(MenuItem* item);

  Ref<MenuItem> _pressed;
  bool _enabled = true;
};

}  // namespace engine
