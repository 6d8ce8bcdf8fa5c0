#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/stream/Record.h"

/// One prize of a gift lottery.
struct LotteryReward : tav::JsonRecord<LotteryReward, tav::StreamObj> {
  enum class Type { kNone = 0, kCoins = 1, kItem = 2, kProduct = 3 };

  Type type = Type::kNone;
  /// The coins, or the item's id.
  int64_t param1 = 0;
  /// The item's count.
  int64_t param2 = 0;
  /// The shop product's id.
  std::string param3;

  static void fields(auto& self, auto&& visit) {
    visit("type", self.type);
    visit("param1", self.param1);
    visit("param2", self.param2);
    visit("param3", self.param3);
  }
};

/// A gift lottery: its prizes and, by position, their weights.
struct LotteryConfig : tav::JsonRecord<LotteryConfig, tav::StreamObj> {
  std::vector<LotteryReward> rewards;
  std::vector<uint32_t> probs;

  static void fields(auto& self, auto&& visit) {
    visit("rewards", self.rewards);
    visit("probs", self.probs);
  }
};
