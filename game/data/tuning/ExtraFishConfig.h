#pragma once

#include <cstdint>
#include <string>

#include "core/stream/Record.h"

/// What a species pays as the tank's extra fish, and what it costs to unlock early.
struct ExtraFishConfig : tav::JsonRecord<ExtraFishConfig> {
  int outputMinutes = 0;
  int64_t outputCoin = 0;
  int64_t unlockCoin = 0;
  /// Empty when no shop product unlocks it.
  std::string unlockProduct;

  static void fields(auto& self, auto&& visit) {
    visit("outputMinutes", self.outputMinutes);
    visit("outputCoin", self.outputCoin);
    visit("unlockCoin", self.unlockCoin);
    visit("unlockProduct", self.unlockProduct);
  }
};
