#pragma once

#include "game/data/catalogue/Worlds.h"
#include "platform/engine/scene/Node.h"

/// Puts on a map its machines' buttons, the stars between them and the arrow over the player's place, as they are at
/// the player's present level.
void addMapTrail(engine::Node* mapLayer, const catalogue::World& world);
