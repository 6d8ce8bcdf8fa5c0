#pragma once

#include <functional>
#include <string>

#include "platform/engine/scene/Sprite.h"

namespace engine {

/// Something to tap in a Menu, anchored at its centre. This base is an invisible area of its content size.
class MenuItem : public Node {
 public:
  /// The item lives until the callback returns, so it may capture the item or its owner as a plain pointer.
  using Callback = std::function<void()>;

  explicit MenuItem(Callback callback, Size size = {});

  void setCallback(Callback callback) { _callback = std::move(callback); }
  bool isEnabled() const { return _enabled; }
  void setEnabled(bool enabled);
  /// Whether a finger is pressing it.
  bool isSelected() const { return _selected; }
  virtual void setSelected(bool selected);
  virtual void activate();

 protected:
  virtual void updateLook() {}

 private:
  Callback _callback;
  bool _enabled = true;
  bool _selected = false;
};

/// A menu item that shows a picture for each of its states and has the size of the normal one.
class MenuItemImage : public MenuItem {
 public:
  /// A state whose picture is null, or whose file name is empty, shows the normal picture.
  MenuItemImage(const Ref<Sprite>& normal, const Ref<Sprite>& selected, const Ref<Sprite>& disabled, Callback callback);
  MenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled, Callback callback);

  Sprite* normalImage() const { return _normal.get(); }
  Sprite* selectedImage() const { return _selected.get(); }
  Sprite* disabledImage() const { return _disabled.get(); }

 protected:
  void updateLook() final;

 private:
  Ref<Sprite> _normal;
  Ref<Sprite> _selected;
  Ref<Sprite> _disabled;
};

}  // namespace engine
