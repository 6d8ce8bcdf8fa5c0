#pragma once

#include <optional>

#include "game/data/catalogue/Worlds.h"
#include "platform/engine/scene/Node.h"

/// The stretch across the map layer that a player's machine and the arrow at it take.
struct PlayersPlace {
  float left;
  float right;
};

/// Puts on a map its machines' buttons, the stars between them and the arrow over the player's place, as they are at
/// the player's present level. Returns where that place is, unless the map has no arrow.
std::optional<PlayersPlace> addMapTrail(engine::Node* mapLayer, const catalogue::World& world);
