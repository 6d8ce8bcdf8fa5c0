#pragma once

#include "core/ui/ScrollControls.h"

/// A scroll menu whose touch areas follow the items' pictures, wherever those are anchored.
class ResizableScrollMenu : public tav::ScrollMenu {
 public:
  using ScrollMenu::ScrollMenu;

 protected:
  bool hits(const engine::MenuItem& item, engine::Vec2 world) const override {
    const auto* button = dynamic_cast<const engine::MenuItemImage*>(&item);
    return button ? button->normalImage()->contains(world) : item.contains(world);
  }
};
