#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/data/items/MultiplyItemConfig.h"

/// The items that the tuning in force defines, by id.
class ItemManager {
 public:
  static ItemManager* getInstance();

  /// Null for an unknown id. New tuning replaces every configuration, so keep the id and not the pointer.
  const ItemConfig* getItemConfig(int itemId) const;

  void clearItemConfigs() { _configs.clear(); }
  void setLimitedSpinExpMultiplyItemConfig(const std::vector<LimitedSpinExpMultiplyItemConfig>& configs) {
    add(configs);
  }
  void setLimitedSpinWinMultiplyItemConfig(const std::vector<LimitedSpinWinMultiplyItemConfig>& configs) {
    add(configs);
  }

 private:
  template <class Config>
  void add(const std::vector<Config>& configs) {
    for (const Config& config : configs) _configs[config.itemId] = std::make_unique<Config>(config);
  }

  std::map<int, std::unique_ptr<const ItemConfig>> _configs;
};
