#pragma once

#include <string_view>

#include "platform/engine/base/Log.h"

namespace engine {

/// How the log line for an absent or unreadable resource begins. The tests fail on it.
inline constexpr std::string_view kMissingResource = "error:missing ";

inline void logMissing(std::string_view kind, std::string_view name) { log(kMissingResource, kind, ' ', name); }

}  // namespace engine
