#pragma once

#include "game/data/catalogue/Worlds.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/Node.h"

/// Fireworks over those of a map's machines that the server has chosen, heard for as long as they are on screen.
class MapFireworks : public engine::Node {
 public:
  explicit MapFireworks(const catalogue::World& world);

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  engine::EffectId _sound = 0;
};
