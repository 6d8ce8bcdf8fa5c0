#pragma once

#include <optional>

#include "platform/engine/base/Color.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace test {

/// An X server without a window manager, on which this process and its children open their windows.
class VirtualDisplay {
 public:
  VirtualDisplay();

  /// Runs xdotool with these commands on the game's window, once there is one; "%1" names it.
  void drive(const std::string& commands) const;
  /// What the screen shows, counted from its top left corner.
  engine::Color at(int x, int y) const;

 private:
  TempFolder _folder;
  std::optional<ChildProcess> _server;
};

}  // namespace test
