#pragma once

#include <functional>

#include "platform/engine/scene/Scene.h"

/// The registration of one bonus game.
struct BonusConfig {
  /// Builds the game's layer, or gives null when it cannot.
  using Factory = std::function<engine::Ref<engine::Layer>(const BonusConfig*)>;

  /// A new scene that holds the game; null when the factory fails.
  engine::Ref<engine::Scene> createBonusScene() const {
    const engine::Ref<engine::Layer> game = factory ? factory(this) : nullptr;
    return game ? engine::make<engine::Scene>(game) : nullptr;
  }

  int id = 0;
  Factory factory;
};
