#pragma once

#include <string>

#include "platform/engine/widget/MenuItem.h"

/// A button that also answers to being held: once for every full second of a press, which is then no click.
class HoldableMenuItemImage : public engine::MenuItemImage {
 public:
  HoldableMenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                        Callback click, Callback hold);

  void setSelected(bool selected) override;
  void activate() override;

 private:
  void onHold();

  Callback _hold;
  bool _held = false;
};
