#pragma once

#include <string>
#include <vector>

#include "core/android/AndroidUtils.h"

namespace tav {

/// Where downloads may lie, the best place first: the external cache while it is writable, then the internal one.
inline std::vector<std::string> cacheDirectories() {
  if (!AndroidUtils::isExternalWritable()) return {AndroidUtils::getInternalCacheDirectory()};
  return {AndroidUtils::getExternalCacheDirectory(), AndroidUtils::getInternalCacheDirectory()};
}

}  // namespace tav
