#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/Buffer.h"
#include "platform/ndk/AssetManager.h"

namespace tav {

inline constexpr std::string_view ASSET_PREFIX = ndk::AssetManager::kPrefix;

/// Reads the app package as it is, past the search paths and the file map. A path may begin with ASSET_PREFIX or not.
class ApkAssetsReader {
 public:
  static ApkAssetsReader* getInstance();

  bool isFileExist(const std::string& path) const;
  Buffer getFileData(const std::string& path, int64_t& size) const;
};

}  // namespace tav
