#include "platform/engine/widget/MenuItem.h"

namespace engine {
namespace {

Ref<Sprite> spriteIfNamed(const std::string& file) { return file.empty() ? nullptr : make<Sprite>(file); }

}  // namespace

MenuItem::MenuItem(Callback callback, Size size) : _callback(std::move(callback)) {
  setAnchor(anchor::kCenter);
  setContentSize(size);
  setCascadesOpacity(true);
}

void MenuItem::setEnabled(bool enabled) {
  _enabled = enabled;
  updateLook();
}

void MenuItem::setSelected(bool selected) {
  _selected = selected;
  updateLook();
}

void MenuItem::activate() {
  // A copy, because the callback may replace itself.
  if (const Callback callback = _callback; callback && _enabled) callback();
}

MenuItemImage::MenuItemImage(const Ref<Sprite>& normal, const Ref<Sprite>& selected, const Ref<Sprite>& disabled,
                             Callback callback)
    : MenuItem(std::move(callback), normal->contentSize()), _normal(normal), _selected(selected), _disabled(disabled) {
  for (const Ref<Sprite>& image : {normal, selected, disabled}) {
    if (image) addChild(image)->setAnchor(anchor::kBottomLeft);
  }
  updateLook();
}

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                             Callback callback)
    : MenuItemImage(make<Sprite>(normal), spriteIfNamed(selected), spriteIfNamed(disabled), std::move(callback)) {}

void MenuItemImage::updateLook() {
  const bool pressed = isEnabled() && isSelected();
  Sprite* shown = _normal.get();
  if (pressed && _selected) shown = _selected.get();
  if (!isEnabled() && _disabled) shown = _disabled.get();
  for (Sprite* image : {_normal.get(), _selected.get(), _disabled.get()}) {
    if (image) image->setVisible(image == shown);
  }
}

}  // namespace engine
