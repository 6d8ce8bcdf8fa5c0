#include "game/data/player/SaveFile.h"

#include "config/Settings.h"
#include "core/util/CommonUtils.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ApplyTuning.h"
#include "game/data/tuning/DefaultTuning.h"
#include "game/flow/LogicMan.h"
#include "tests/fuzz/Harness.h"

std::vector<std::string> fuzz::seeds() {
  applyTuning(defaultTuning());
  Game& game = *Game::getInstance();
  game.level = 30;
  game.coins = 1'000'000;
  game.inventory.init();
  LogicMan::getInstance()->addInitItems();
  game.freespins[1].freespin = 5;
  game.extraFish = {{2, 1}};
  game.winBuff = {.itemId = 1, .leftSpins = 3, .multiply = 2};
  return {tav::KeyedStream().push(game).data()};
}

void fuzz::feed(std::string input) {
  PlayerRecord player;
  unpackSave(input, player);

  // No mutation would ever get the digest right, so the input is sealed as a save is.
  tav::CommonUtils::digestData(input);
  for (char& byte : input) byte = static_cast<char>(byte ^ settings::kSaveMask);
  if (!unpackSave(input, player)) return;
  static_cast<PlayerRecord&>(*Game::getInstance()) = player;
  play();
}
