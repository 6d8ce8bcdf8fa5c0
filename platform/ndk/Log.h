#pragma once

#include <string_view>

#include "platform/engine/base/Log.h"

namespace ndk {

/// The system log, whose lines carry the tag of their writer. On the desktop it is the engine's log.
inline void log(std::string_view tag, std::string_view message) { engine::log(tag, ": ", message); }

}  // namespace ndk
