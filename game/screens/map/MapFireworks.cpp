/*
 * Places a looping sprite on each chosen machine at construction, and ties one looping sound to
 * entering and leaving the screen.
 */
#include "game/screens/map/MapFireworks.h"

#include "game/data/tuning/ConfigMan.h"
#include "game/screens/map/MapParts.h"

namespace {

bool hasFireworks(int slotId) {
  constexpr size_t kWordBits = 32;
  const std::vector<int>& mask = ConfigMan::getInstance()->fireworksMask;
  // Slots count from 1 and bits from 0: slot 34 is bit 33, which is bit 1 of the second word. Slot
  // 0 wraps to a huge number and fails the size check.
  const size_t bit = slotId - 1;
  return bit / kWordBits < mask.size() && (static_cast<uint32_t>(mask[bit / kWordBits]) >> bit % kWordBits & 1U) != 0;
}

}  // namespace

MapFireworks::MapFireworks(const catalogue::World& world) {
  for (int i = 0; i < mapParts::placedMachines(world); ++i) {
    if (hasFireworks(world.getStartSlotId() + i)) {
      ui::add(this, ui::makeLoopingSprite("ui/map/fireworks.plist", 1), mapParts::at(world.getSlotIconPos(i)));
    }
  }
}

void MapFireworks::onEnter() {
  // A map without any chosen machine stays silent.
  if (!children().empty()) _sound = engine::Audio::getInstance()->playEffect("audio/fireworks.mp3", true);
}

void MapFireworks::onExit() {
  if (_sound != 0) engine::Audio::getInstance()->stopEffect(_sound);
}
