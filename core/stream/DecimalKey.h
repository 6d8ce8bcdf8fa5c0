#pragma once

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

namespace tav {

/// The map key that a member name stands for: its leading decimal number, 0 when it has none.
inline int decimalKey(const std::string& name) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<long long>(std::strtoll(name.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

}  // namespace tav
