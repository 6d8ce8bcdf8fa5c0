/*
 * Tracks the one item under a touch and activates it on release. Changes of the pressed item go
 * through press(), which keeps the selected look in step with it.
 */
#include "platform/engine/widget/Menu.h"

namespace engine {

Menu::Menu(const std::vector<Ref<MenuItem>>& items) {
  setCascadesOpacity(true);
  setTouchMode(TouchMode::kSwallow);
  for (const Ref<MenuItem>& item : items) addChild(item);
}

bool Menu::onTouchBegan(const Touch& touch) {
  press(itemForTouch(touch));
  return _pressed != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) { press(itemForTouch(touch)); }

void Menu::onTouchEnded(const Touch& touch) {
  // Holds the item while press() lets go of it, and through activate(), which may change the menu.
  const Ref<MenuItem> released = _pressed;
  press(nullptr);
  if (released && released == itemForTouch(touch)) released->activate();
}

void Menu::onTouchCancelled(const Touch&) { press(nullptr); }

MenuItem* Menu::itemForTouch(const Touch& touch) const {
  if (!_enabled) return nullptr;
  // Runs from the last child back, so where items overlap the one added later is found first.
  for (auto child = children().rbegin(); child != children().rend(); ++child) {
    auto* item = dynamic_cast<MenuItem*>(child->get());
    if (item && item->isEnabled() && item->isReachable(touch.location) && hits(*item, touch.location)) return item;
  }
  return nullptr;
}

void Menu::press(MenuItem* item) {
  if (_pressed == item) return;
  if (_pressed) _pressed->setSelected(false);
  _pressed = item;
  if (_pressed) _pressed->setSelected(true);
}

}  // namespace engine
