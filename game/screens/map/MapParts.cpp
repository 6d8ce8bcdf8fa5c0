/*
 * Small helpers for placing, animating and removing what stands on a map.
 */
#include "game/screens/map/MapParts.h"

#include <algorithm>
#include <utility>

namespace mapParts {

using namespace engine;

int placedMachines(const catalogue::World& world) {
  return std::min(world.getSlotCount(), static_cast<int>(world.machines.size()));
}

std::vector<Rect> harboursOf(const catalogue::World& world) {
  std::vector<Rect> harbours;
  for (const std::optional<catalogue::Spot>& spot : {world.previous, world.next}) {
    // The rectangle starts at its lower left corner: a spot at 100, 200 gives an area from 70, 170
    // to 130, 230.
    if (spot) harbours.push_back({at(*spot) - Vec2(kHarbourSize.width / 2, kHarbourSize.height / 2), kHarbourSize});
  }
  return harbours;
}

Action bobbing(float height, float sinkSeconds) {
  return act::forever(act::sequence({act::moveBy(0.5F, {0, height}), act::moveBy(sinkSeconds, {0, -height})}));
}

Node* addOnLandscape(Node* parent, const Ref<MenuItem>& item, Vec2 position) {
  // The menu is returned rather than the item, because removing the item alone would leave its
  // menu behind.
  return ui::addInMenu<tav::ScrollMenu>(parent, item, position)->parent();
}

Ref<MenuItem> makeAnimatedButton(Animation& animation, size_t firstFrame, ui::Callback callback) {
  auto& frames = animation.frames;
  // This reorders the caller's own animation, and `firstFrame` must not exceed the number of
  // frames. Starting at 2, the frames 0 1 2 3 become 2 3 0 1.
  std::rotate(frames.begin(), frames.begin() + static_cast<ptrdiff_t>(firstFrame), frames.end());
  const auto normal = make<Sprite>(frames.front());
  normal->runAction(act::forever(act::animate(animation)));
  return make<MenuItemImage>(normal, make<Sprite>(frames.front()), nullptr, std::move(callback));
}

void dismiss(Node*& node) {
  // The caller's pointer is cleared before the node goes, so it never points to a removed one.
  if (node) std::exchange(node, nullptr)->removeFromParent();
}

}  // namespace mapParts
