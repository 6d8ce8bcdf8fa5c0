#pragma once

#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/screens/common/Ui.h"

/// One kind of fish as the two tank popups see it.
struct FishSpecies {
  /// Null when the tuning says nothing of it.
  const ExtraFishConfig* config() const {
    const auto& configs = ConfigMan::getInstance()->extraFishConfigs;
    return configs.contains(id) ? &configs.at(id) : nullptr;
  }

  bool isOpen() const {
    const Game& game = *Game::getInstance();
    return id <= ConfigMan::getInstance()->getFishId(game.level) || game.unlockedExtraFish.contains(id);
  }

  bool isInTank() const { return Game::getInstance()->extraFish.contains(id); }
  /// It has paid, and its next period starts when the coins are collected.
  bool isWaiting() const { return isInTank() && Game::getInstance()->extraFish.at(id) == 0; }

  /// The swimming fish, or while it is locked a question mark and a lock.
  void addPortrait(engine::Node* parent, engine::Vec2 position, engine::Vec2 lockPosition) const;

  int id;
};
