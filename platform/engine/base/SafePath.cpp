/*
 * Wraps the path in slashes, so that one search finds a ".." segment at either end too, while
 * "a..b" passes.
 */
#include "platform/engine/base/SafePath.h"

#include <string>

namespace engine {

bool isSafeRelativePath(std::string_view path) {
  if (path.empty() || path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
  return ("/" + std::string(path) + "/").find("/../") == std::string::npos;
}

}  // namespace engine
