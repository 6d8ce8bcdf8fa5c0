#pragma once

#include <cstdint>
#include <string>

#include "game/screens/common/Ui.h"

/// How items appear wherever they are shown.
namespace ui {

/// The colour of the texts that describe an item.
inline constexpr engine::Color kItemTextColor{201, 194, 43};

/// The picture of an item. Empty when the tuning no longer has the item, or names a path outside the game's files.
std::string itemIcon(int itemId);
/// Empty when the tuning no longer has the item.
std::string itemDescription(int itemId);

/// "×3" in green, on a dark tag that makes it readable on any icon.
engine::Node* addItemCount(engine::Node* parent, int64_t count, float fontSize, Place place);
/// An item's picture with its count at the right edge, `countDrop` below the middle.
void addItemPile(engine::Node* parent, const std::string& icon, engine::Vec2 position, int64_t count, float fontSize,
                 float countDrop);

}  // namespace ui
