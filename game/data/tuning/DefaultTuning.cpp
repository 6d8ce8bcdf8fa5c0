/*
 * Builds the tuning that is in force before any server record, in one ServerConfig that starts out
 * blank. The level and machine tables come from the `defaults` namespace; bonus games, map prizes,
 * fish, items and maps are filled here. No filler here reads what another one wrote, so their
 * order is free, but several append to lists and so must run just once on a given config.
 */
#include "game/data/tuning/DefaultTuning.h"

#include <algorithm>

#include "game/data/tuning/defaults/Defaults.h"
#include "game/data/tuning/defaults/Unlocks.h"

namespace {

// Rows of the prize wheel are its levels. The third gives its first class, the climb, a weight of
// 0: `prizeWheelUsable` accepts the table only because some row in reach ends the climb that way.
void fillBonusGames(ServerConfig& config) {
  // clang-format off
  config.rouletteProbs = {
      // climb  lowest prize                    highest prize
      {16000, 16000, 16000, 8000, 4000, 3000, 2000, 1000},
      { 2000, 10000,  8000, 6000, 4000, 2000, 2000, 1000},
      {    0, 10000,  9000, 8000, 6000, 4000, 2000, 1000},
  };
  config.roulettePayout = {{3, 9}, {5, 11}, {7, 19}};

  // Payouts and weights pair up by position: the payout 3 has 20000 of 80700 in all, the payout 15
  // only 200.
  config.matchTwoBonusGamePayout = {    3,     4,     5,     7,    9,   11,  13,  15};
  config.matchTwoBonusGameProbs  = {20000, 20000, 19000, 16000, 4000, 1200, 300, 200};

  config.chooseBonusGamePayout = {    3,     4,     5,     6,     7,    8,    9,   11,  13,  15};
  config.chooseBonusGameProbs  = {22000, 22000, 20000, 12000, 10000, 6000, 3000, 1000, 250, 150};
  // clang-format on

  config.hiloBonusGamePayout = config.chooseBonusGamePayout;
  // Both are copies, so the choose tables have to be filled before these two lines.
  config.hiloBonusGameProbs = config.chooseBonusGameProbs;
}

void fillMapPrizes(ServerConfig& config) {
  constexpr int kTwoDays = 48 * 60 * 60;
  config.chestPayout = {50, 100, 200, 300, 400, 500};
  config.meteorPayout = {5, 8, 10, 12, 15, 50};
  // The weights add up to 23500, so the best prize comes up about once in 47 draws.
  // `chestWheelUsable` wants exactly six weights and six payouts.
  config.chestProbs = config.meteorProbs = {8000, 8000, 4000, 2000, 1000, 500};
  config.chestInterval = config.meteorInterval = kTwoDays;
}

void fillFish(ServerConfig& config) {
  constexpr int kFirstOutput = 10'000;
  constexpr int kOutputStep = 1'000;
  constexpr int kTopOutput = 22'000;

  config.fishLevelUps = {7, 17, 27, 37, 47, 57, 67, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};
  // A species for the start and one more for each growth: 20 levels give the ids 1 to 21.
  const int species = static_cast<int>(config.fishLevelUps.size()) + 1;
  for (int id = 1; id <= species; ++id) {
    ExtraFishConfig& fish = config.extraFishConfigs[id];
    fish.outputMinutes = 60;
    // Id 1 yields 10'000 and id 13 reaches 22'000; from id 14 on the cap holds.
    fish.outputCoin = std::min(kFirstOutput + kOutputStep * (id - 1), kTopOutput);
  }
}

// A template because the experience and the win items are separate types in separate lists.
template <class Item>
void addDoublingItem(std::vector<Item>& items, int itemId, int spins, const char* icon) {
  Item& item = items.emplace_back();
  item.itemId = itemId;
  item.pileLimit = 9999;
  item.icon = icon;
  item.multiply = 2;
  item.spin = spins;
}

/// Each map opens with its first machine; the last entry, negative, announces a map yet to come at that level.
void fillMaps(ServerConfig& config) {
  constexpr int kComingMapLevel = 300;
  for (const catalogue::World& world : catalogue::kWorlds) {
    config.mapUnlockLevels.push_back(defaults::levelsOf(world).first);
  }
  // Stored as -300; the sign is what marks it as not yet open.
  config.mapUnlockLevels.push_back(-kComingMapLevel);
}

void fillItems(ServerConfig& config) {
  addDoublingItem(config.limitedSpinExpMultiplyItemConfigs, 1, 20, "ui/icon/icon_item_doubleexp_20spins.png");
  addDoublingItem(config.limitedSpinWinMultiplyItemConfigs, 2, 20, "ui/icon/icon_item_doublewin_20spins.png");
  addDoublingItem(config.limitedSpinExpMultiplyItemConfigs, 3, 100, "ui/icon/icon_item_doubleexp_100spins.png");
  addDoublingItem(config.limitedSpinWinMultiplyItemConfigs, 4, 100, "ui/icon/icon_item_doublewin_100spins.png");
}

}  // namespace

ServerConfig defaultTuning() {
  ServerConfig config;
  defaults::fillLevels(config);
  defaults::fillMachines(config);
  fillBonusGames(config);
  fillMapPrizes(config);
  fillFish(config);
  fillItems(config);
  fillMaps(config);
  config.dailyFirstShareRewardCoins = 1'000;
  return config;
}
