/*
 * Takes a `ServerConfig` apart by subject and hands each table to the singleton that holds it.
 * Tables with a usability rule go through `accept`, which lets the old ones stand when the rule
 * fails; the others are replaced as they come. One refusal does not stop the rest, so the tables
 * in force may come from different configs. Within the machines the order of the calls matters.
 */
#include "game/data/tuning/ApplyTuning.h"

#include <string_view>

#include "game/data/items/ItemManager.h"
#include "game/data/tuning/BetConfig.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/data/tuning/TuningLimits.h"
#include "platform/engine/base/Log.h"

namespace {

// Gives `usable` back unchanged, so that a check and its log line fit into one condition.
bool accept(bool usable, std::string_view tables) {
  if (!usable) engine::log("error:applyTuning unusable ", tables, "; what is in force stays");
  return usable;
}

void applyLevels(const ServerConfig& config, ConfigMan& tables) {
  if (accept(tuning::levelExpsUsable(config), "levelExps")) tables.setLevelExps(config.levelExps);
  if (accept(!config.levelRewardCoins.empty(), "levelRewardCoins")) tables.setLevelRewardCoins(config.levelRewardCoins);
  // Both lists are indexed by bet level, so they are replaced together or not at all.
  if (accept(tuning::betsUsable(config), "betLevels, betLevelRequiredLevels")) {
    BetConfig::setBetConfigs(config.betLevels, config.betLevelRequiredLevels);
  }
  // Needs no check: the lookups in `ConfigMan` give 0 for an empty table and for a level below its
  // first key.
  tables.setBonusLimit(config.levelBonusCoins, config.levelBonusInterval, config.levelBonusCollectableInterval);
}

void applyMachines(const ServerConfig& config, ConfigMan& tables) {
  // The unlock levels go first, because they say which machines the other tables pass over.
  tables.setSlotUnlockLevels(config.slotUnlockLevels);
  tables.setPayTables(config.slotPayTables);
  // This judges the groups as a whole; `setSymbolProbs` then judges the weights of each machine
  // and may still leave one with its old ones.
  if (accept(tuning::probabilityGroupsUsable(config), "slotSymbolProbs, symbolProbGroups")) {
    tables.setSymbolProbs(config.slotSymbolProbs);
    tables.symbolProbGroups = config.symbolProbGroups;
    tables.purchaseProtectProbGroup = config.purchaseProtectProbGroup;
  }
  // Stands outside the check, so it is taken over even when the groups are refused.
  tables.purchaseProtectProbTimes = config.purchaseProtectProbTimes;
}

// Each game's weights are accepted or refused together with their payout, and a refusal in one
// game leaves the others to be updated.
void applyBonusGames(const ServerConfig& config, ConfigMan& tables) {
  if (accept(tuning::prizeWheelUsable(config), "rouletteProbs, roulettePayout")) {
    tables.setRouletteProbs(config.rouletteProbs, config.roulettePayout);
  }
  if (accept(tuning::matchTwoUsable(config), "matchTwoBonusGameProbs, matchTwoBonusGamePayout")) {
    tables.setMatchTwoBonusGameProbs(config.matchTwoBonusGameProbs, config.matchTwoBonusGamePayout);
  }
  if (accept(tuning::chooseUsable(config), "chooseBonusGameProbs, chooseBonusGamePayout")) {
    tables.setChooseBonusGameProbs(config.chooseBonusGameProbs, config.chooseBonusGamePayout);
  }
  if (accept(tuning::hiloUsable(config), "hiloBonusGameProbs, hiloBonusGamePayout")) {
    tables.setHiloBonusGameProbs(config.hiloBonusGameProbs, config.hiloBonusGamePayout);
  }
}

void applyFish(const ServerConfig& config, ConfigMan& tables) {
  const bool economicsUsable = accept(!config.fishEconomics.empty(), "fishEconomics");
  // The setter takes both tables at once, so a refused `fishEconomics` is replaced by the one in
  // force, which assigns it to itself, while the new `fishLevelUps` still go in.
  tables.setFishConfig(economicsUsable ? config.fishEconomics : tables.fishEconomics, config.fishLevelUps);
  tables.extraFishConfigs = config.extraFishConfigs;
}

void applyPrizes(const ServerConfig& config, ConfigMan& tables) {
  tables.rateRewardCoins = config.rateRewardCoins;
  tables.dailyFirstShareRewardCoins = config.dailyFirstShareRewardCoins;
  tables.discountPercents = config.discountPercents;
  // The interval goes with the wheel: when the weights or the payout are refused, the old interval
  // stays too. The meteor wheel follows the same rule.
  if (accept(tuning::chestWheelUsable(config.chestProbs, config.chestPayout), "chestProbs, chestPayout")) {
    tables.setChestConfig(config.chestPayout, config.chestProbs, config.chestInterval);
  }
  if (accept(tuning::chestWheelUsable(config.meteorProbs, config.meteorPayout), "meteorProbs, meteorPayout")) {
    tables.setMeteorConfig(config.meteorPayout, config.meteorProbs, config.meteorInterval);
  }
  if (accept(tuning::lotteriesUsable(config), "lotteryConfigs")) tables.lotteryConfigs = config.lotteryConfigs;
}

void applyMaps(const ServerConfig& config, ConfigMan& tables) {
  tables.mapUnlockLevels = config.mapUnlockLevels;
  tables.news = config.news;
  tables.night = config.night;
  tables.fireworksTime = config.fireworksTime;
  tables.fireworksMask = config.fireworksMask;
}

void applyItems(const ServerConfig& config, ItemManager& items) {
  // Cleared first, so that an item which the new config leaves out does not linger from the old
  // one.
  items.clearItemConfigs();
  items.setLimitedSpinExpMultiplyItemConfig(config.limitedSpinExpMultiplyItemConfigs);
  items.setLimitedSpinWinMultiplyItemConfig(config.limitedSpinWinMultiplyItemConfigs);
}

}  // namespace

void applyTuning(const ServerConfig& config) {
  // A blank record has to stop here, because the unchecked assignments further down would
  // overwrite good tables with empty ones.
  if (!accept(!config.isBlank(), "serverConfig")) return;
  ConfigMan& tables = *ConfigMan::getInstance();
  applyLevels(config, tables);
  applyMachines(config, tables);
  applyBonusGames(config, tables);
  applyFish(config, tables);
  applyPrizes(config, tables);
  applyMaps(config, tables);
  applyItems(config, *ItemManager::getInstance());
}
