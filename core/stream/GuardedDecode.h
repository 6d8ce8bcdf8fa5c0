#pragma once

#include <string_view>

#include "core/stream/DecodeBudget.h"
#include "platform/engine/base/Log.h"

namespace tav {

/// The result of `decode()`; when that throws, a log line in the name of `coder` and false or null.
/// The decoding has a budget of its own, or shares that of a decoding under way; an overspent budget fails the whole
/// message, so a decoding inside another passes that failure on to it.
template <class Decode>
auto guardedDecode(std::string_view coder, Decode decode) -> decltype(decode()) {
  const DecodeBudget::Scope budget;
  try {
    auto result = decode();
    budget.check();
    return result;
  } catch (...) {
    if (budget.isNested() && DecodeBudget::isSpent()) throw;
    engine::log("error:", coder, " decode exception");
    return {};
  }
}

}  // namespace tav
