#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <vector>

#include "game/data/machine/BonusConfig.h"
#include "game/data/machine/SlotConfig.h"
#include "game/data/tuning/TuningTables.h"
#include "platform/engine/base/Immortal.h"

/// Holds the machines, their bonus games and the tuning in force. Only `applyTuning` writes the tables.
class ConfigMan : public TuningTables {
 public:
  static ConfigMan* getInstance();

  /// A machine stays at its address for good, also when another of the same id replaces it.
  void addSlotConfig(const SlotConfig& config);
  /// Null for an unknown id.
  const SlotConfig* getSlotConfig(int slotId) const;
  const std::map<int, SlotConfig>& getSlotConfigs() const { return _slotConfigs; }

  /// The bonus games register themselves from above; a later registration replaces an earlier one of its id.
  void addBonusConfig(BonusConfig config);
  /// These two give null for an id that is not registered, and the second also when the factory fails.
  const BonusConfig* getBonusConfig(int bonusId) const;
  engine::Ref<engine::Scene> createBonusScene(int bonusId) const;

  /// These three pass over unknown machines, and the last two over those that are switched off.
  void setSlotUnlockLevels(const std::map<int, int>& levels);
  void setPayTables(const MachinePayTables& payTables);
  /// A machine that is missing from a group, or whose weights there are unusable, keeps all its old weights.
  void setSymbolProbs(const std::vector<MachineWeights>& groups);

  void setLevelExps(const std::vector<int64_t>& exps);
  void setLevelRewardCoins(const std::vector<int>& coins);
  void setBonusLimit(const ByLevel<int>& coins, const ByLevel<int>& interval, const ByLevel<int>& collectableInterval);
  void setRouletteProbs(const std::vector<Weights>& probs, const std::vector<std::pair<int, int>>& payout);
  void setMatchTwoBonusGameProbs(const Weights& probs, const std::vector<int>& payout);
  void setChooseBonusGameProbs(const Weights& probs, const std::vector<int>& payout);
  void setHiloBonusGameProbs(const Weights& probs, const std::vector<int>& payout);
  void setFishConfig(const ByLevel<FishEconomic>& economics, const std::vector<int>& levelUps);
  void setChestConfig(const std::vector<int>& payout, const Weights& probs, int interval);
  void setMeteorConfig(const std::vector<int>& payout, const Weights& probs, int interval);

  /// The level at which experience stops growing.
  int getTopLevel() const { return static_cast<int>(levelExps.size()); }
  /// The experience needed to leave `level`, or the nearest level in the table.
  int64_t getLevelExp(int level) const;
  /// The coins for reaching `level`.
  int getRewardCoin(int level) const;

  int getBonusCoin(int level) const;
  int getBonusInterval(int level) const;
  int getBonusCollectableInterval(int level) const;

  /// A level below every key has the first entry.
  void getFishEconomic(int level, int64_t& foodPerFish, int64_t& coinsPerFish) const;
  /// The species of the player's own fish, from 1.
  int getFishId(int level) const;
  /// The levels [start, end) over which the fish stays what it is at `level`; `end` is -1 for the last. Gives `start`.
  int getFishShowRegion(int level, int& start, int& end) const;

  /// The coins on the chest wheel.
  void getChestPayout(int level, std::vector<int64_t>& amounts) const;
  /// The experience on the meteor wheel.
  void getMeteorPayout(int level, std::vector<int64_t>& amounts) const;

  /// Whether there is news that the player has not seen.
  bool checkNewNews() const;

  static bool isInTimeRange(std::time_t time, const std::vector<DateTimeRange>& ranges);
  /// The moment that `dateTime` names, with its open fields taken from `now`.
  static std::time_t getRangeTime(const std::tm& now, const DateTime& dateTime);

 private:
  friend class engine::Immortal<ConfigMan>;
  ConfigMan();

  std::map<const catalogue::Layout*, SchemeConfig> _schemes;
  std::map<int, SlotConfig> _slotConfigs;
  std::map<int, BonusConfig> _bonusConfigs;
};
