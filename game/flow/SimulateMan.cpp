/*
 * Plays a long series of spins for each pair of probability group and machine, starting each from
 * a cleared player. The results gather in Game, so the next series wipes those of the one before.
 */
#include "game/flow/SimulateMan.h"

#include "core/util/Random.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"

namespace {

constexpr int kGroups = 3;
constexpr int kMachines[] = {2, 21};
constexpr int64_t kPaidSpins = 500'000;
constexpr int kLevelAboveEveryLock = 100'000;

/// Class 0 climbs to the wheel's next level; any other ends the game.
void turnPrizeWheel() {
  for (const Weights& wheel : ConfigMan::getInstance()->rouletteProbs) {
    if (tav::Random::i32RandomUniformSelect(wheel) != 0) return;
  }
}

void simulate(Game& game, int machine) {
  game.clearUserData();
  // The level is raised only so that the machine counts as unlocked and can be chosen; play itself
  // runs at the top level.
  game.level = kLevelAboveEveryLock;
  LogicMan::getInstance()->calculateUnlockedSlots();
  if (!game.setCurSlotId(machine)) return;
  game.level = ConfigMan::getInstance()->getTopLevel();

  for (int64_t spinsLeft = kPaidSpins; spinsLeft > 0; --spinsLeft) {
    game.genSpinResult();
    // Free spins use up no paid ones: with 100 left, a spin that wins 10 makes it 110, and after
    // the spin and its 10 free ones 99 remain.
    spinsLeft += game.result.freeSpins;
    if (!game.result.bonusLines.empty()) turnPrizeWheel();
  }
}

}  // namespace

void SimulateMan::run() {
  Game& game = *Game::getInstance();
  for (int group = 0; group < kGroups; ++group) {
    game.symbolProbGroup = group;
    for (const int machine : kMachines) simulate(game, machine);
  }
}
