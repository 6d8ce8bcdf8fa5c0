/*
 * Prepares a whole game for a test: the constructor starts the local server if one is asked for
 * and passes its address to the rig, and a launch writes a save file before starting the game on
 * it.
 */
#include "tests/support/rig/GameRig.h"

#include <stdexcept>

#include "core/util/CommonUtils.h"
#include "game/data/catalogue/Machines.h"
#include "game/data/player/Game.h"
#include "game/data/player/SaveFile.h"
#include "game/flow/LogicMan.h"
#include "platform/launcher/JavaMachine.h"

namespace test {
namespace {

// Runs while the base classes are being built. The server's holder is the first base, so it is
// ready to be filled here and outlives the rig.
RigOptions withServer(const GameOptions& options, std::optional<server::LocalServer>& localServer) {
  RigOptions rig = options.rig;
  if (options.server) rig.gateAddress = localServer.emplace(*options.server).address();
  return rig;
}

}  // namespace

std::string playOverlay() {
  std::string overlay;
  tav::CommonUtils::readFile(launcher::installDirectory() / "server.json", overlay);
  return overlay;
}

GameRig::GameRig(const GameOptions& options) : Rig(withServer(options, localServer)) {}

void GameRig::launchAs(const Player& player) {
  PlayerRecord record;
  record.level = player.level;
  record.coins = player.coins;
  record.helpState = 1;
  // The edit comes last, so it can override the level and coins set above.
  if (player.edit) player.edit(record);
  tav::CommonUtils::writeFile(LogicMan::getInstance()->getDataPath(), packSave(record));

  launchGame();
  if (player.machine == 0) return;
  LogicMan::getInstance()->enterSlot(player.machine);
  // A machine that did not become the current one was refused, so the test stops here instead of
  // playing on the map.
  if (Game::getInstance()->curSlotId != player.machine) {
    const catalogue::Machine* machine = catalogue::findMachine(player.machine);
    throw std::invalid_argument("machine " + (machine ? std::string(machine->name) : std::to_string(player.machine)) +
                                " is locked at level " + std::to_string(player.level));
  }
  step();
}

}  // namespace test
