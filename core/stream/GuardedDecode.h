#pragma once

#include <string_view>

#include "platform/engine/base/Log.h"

namespace tav {

/// The result of `decode()`; when that throws, a log line in the name of `coder` and false or null.
template <class Decode>
auto guardedDecode(std::string_view coder, Decode decode) -> decltype(decode()) {
  try {
    return decode();
  } catch (...) {
    engine::log("error:", coder, " decode exception");
    return {};
  }
}

}  // namespace tav
