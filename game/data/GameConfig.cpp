/*
 * Looks up the installed configuration as the game's own type on every call, so a later
 * replacement is seen.
 */
#include "game/data/GameConfig.h"

#include "core/app/TAVConfigMan.h"
#include "platform/engine/base/Immortal.h"

const GameConfig& gameConfig() {
  static const engine::Immortal<GameConfig> blank;
  // The cast gives null both when nothing is installed and when the object is of another type;
  // either way the blank one is returned.
  const auto* config = dynamic_cast<const GameConfig*>(tav::TAVConfigMan::_tavConfig);
  return config ? *config : *blank;
}
