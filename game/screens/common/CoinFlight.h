#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/engine/scene/Node.h"

/// A stream of coins, or of other icons, that set off one after another and each take a second to reach a counter.
struct CoinFlight {
  /// The two control points of the curve between a start and the target.
  using Course = std::array<engine::Vec2, 2> (*)(engine::Vec2 start, engine::Vec2 target);
  static std::array<engine::Vec2, 2> straight(engine::Vec2 start, engine::Vec2 target);

  std::string picture;
  /// Cut down to thirty.
  int count = 0;
  /// Each coin starts somewhere in here.
  engine::Rect source;
  engine::Vec2 target;
  Course course = straight;
  std::function<void()> onFirstLanded;
  std::function<void()> onLastLanded;

  /// The coins fly above everything else on `parent` but its popups, and remove themselves.
  void launch(engine::Node* parent) const;
};
