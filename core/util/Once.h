#pragma once

#include <type_traits>

#include "platform/engine/base/Immortal.h"

namespace tav {

/// Runs a lambda the first time, on whichever thread, and keeps its result for the process. The result is kept by
/// the lambda's type, so every place of use has its own.
template <class Lambda>
requires std::is_empty_v<Lambda>
const auto& once(Lambda compute) {
  static const engine::Immortal<std::invoke_result_t<Lambda>> result(compute());
  return *result;
}

}  // namespace tav
