#pragma once

#include <functional>
#include <string>

#include "game/data/machine/SlotConfig.h"
#include "platform/engine/scene/Node.h"

/// The glow behind each reel that marks the free spins.
class FreeSpinOverlays : public engine::Node {
 public:
  explicit FreeSpinOverlays(const SlotConfig& machine) : _machine(machine) {}

  /// Lights up with the free-spin sound, then keeps glowing.
  void appear(std::function<void()> onAppeared);
  /// Glows at once.
  void show();
  void disappear(std::function<void()> onGone);

 private:
  /// Replaces the overlays by ones that loop the named sheet.
  void play(const std::string& sheet);
  void playOnce(const std::string& sheet, std::function<void()> then);

  const SlotConfig& _machine;
};
