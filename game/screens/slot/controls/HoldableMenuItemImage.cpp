/*
 * Times a press with a timer that starts on selection and stops on deselection, and swallows the
 * click that would follow a hold.
 */
#include "game/screens/slot/controls/HoldableMenuItemImage.h"

#include <utility>

namespace {

constexpr float kHoldSeconds = 1;
constexpr char kHoldTimer[] = "hold";

}  // namespace

HoldableMenuItemImage::HoldableMenuItemImage(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, Callback click, Callback hold)
    : MenuItemImage(normal, selected, disabled, std::move(click)), _hold(std::move(hold)) {}

void HoldableMenuItemImage::setSelected(bool selected) {
  MenuItemImage::setSelected(selected);
  if (selected) {
    // Cleared on a new press rather than on release, so that activate() at the end of a hold still
    // finds it set.
    _held = false;
    schedule(kHoldTimer, kHoldSeconds, [this] { onHold(); });
  } else {
    unschedule(kHoldTimer);
  }
}

void HoldableMenuItemImage::activate() {
  if (!_held) MenuItemImage::activate();
}

void HoldableMenuItemImage::onHold() {
  _held = true;
  if (_hold) _hold();
}
