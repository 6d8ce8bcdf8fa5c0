#pragma once

#include <cstdint>
#include <string>

/// How amounts and times read on screen.
class ShowUtils {
 public:
  /// `amount` is in hundredths of a coin: 150 reads "1.50", and 200 reads "2" unless the cents are forced.
  static std::string showCoin(int64_t amount, const std::string& prefix = "", bool forceCents = false);
  /// 3725 seconds read "01:02:05", or "62:05" without the hours.
  static std::string showTime(int64_t seconds, bool withHours);
};
