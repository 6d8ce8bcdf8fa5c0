#pragma once

#include <cstdint>
#include <string>

/// How amounts read on screen.
class ShowUtils {
 public:
  /// `amount` is in hundredths of a coin: 150 reads "1.50", and 200 reads "2" unless the cents are forced.
  static std::string showCoin(int64_t amount, const std::string& prefix = "", bool forceCents = false);
};
