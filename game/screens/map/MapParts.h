#pragma once

#include <vector>

#include "core/ui/ScrollControls.h"
#include "game/data/catalogue/Worlds.h"
#include "game/screens/common/Ui.h"

/// What the parts of a map scene have in common.
namespace mapParts {

constexpr engine::Vec2 at(catalogue::Spot spot) { return {spot.x, spot.y}; }

/// The touch area of a harbour, around its spot, where the map's picture shows its ship and the sign of its way.
constexpr engine::Size kHarbourSize{60, 60};

/// The areas of the world's harbours on the map layer.
std::vector<engine::Rect> harboursOf(const catalogue::World& world);

/// How many of the world's machines, from its first, have a spot to stand on; the map shows no other.
int placedMachines(const catalogue::World& world);

/// Rises by `height` in half a second and sinks back, for ever.
engine::Action bobbing(float height, float sinkSeconds);

/// Puts a button on the landscape, which can then still be dragged from there. Returns its menu.
engine::Node* addOnLandscape(engine::Node* parent, const engine::Ref<engine::MenuItem>& item, engine::Vec2 position);

/// A button that loops `animation` from the frame `firstFrame` on.
engine::Ref<engine::MenuItem> makeAnimatedButton(engine::Animation& animation, size_t firstFrame,
                                                 ui::Callback callback);

/// Takes a node that may be absent off the screen, and forgets it.
void dismiss(engine::Node*& node);

}  // namespace mapParts
