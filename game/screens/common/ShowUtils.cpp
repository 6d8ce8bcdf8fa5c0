#include "game/screens/common/ShowUtils.h"

#include <cstdlib>

#include "core/util/Format.h"

// Splits amounts and seconds by whole division, so nothing is rounded.
std::string ShowUtils::showCoin(int64_t amount, const std::string& prefix, bool forceCents) {
  // The remainder of a negative amount is negative too. Without abs(), -150 would show a second
  // minus sign instead of reading "-1.50".
  const int64_t cents = std::abs(amount % 100);
  return tav::formatText(forceCents || cents != 0 ? "%s%lld.%02d" : "%s%lld", prefix, amount / 100, cents);
}

std::string ShowUtils::showTime(int64_t seconds, bool withHours) {
  const int64_t minutes = seconds / 60;
  if (withHours) return tav::formatText("%02lld:%02lld:%02lld", minutes / 60, minutes % 60, seconds % 60);
  return tav::formatText("%02lld:%02lld", minutes, seconds % 60);
}
