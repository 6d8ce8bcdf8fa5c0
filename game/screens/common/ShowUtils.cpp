#include "game/screens/common/ShowUtils.h"

#include <cstdlib>

#include "core/util/Format.h"

std::string ShowUtils::showCoin(int64_t amount, const std::string& prefix, bool forceCents) {
  const int64_t cents = std::abs(amount % 100);
  return tav::formatText(forceCents || cents != 0 ? "%s%lld.%02d" : "%s%lld", prefix, amount / 100, cents);
}
