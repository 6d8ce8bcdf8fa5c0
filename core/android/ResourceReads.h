#pragma once

#include <cstdint>
#include <string>

#include "core/util/Buffer.h"

namespace tav {

/// Raw reads of a file, or with `inAsset` of an entry of the app package. AndroidUtils and ClientUtils both offer them.
class ResourceReads {
 public:
  static Buffer readRes(const std::string& path, bool inAsset, int64_t& size);
  static bool readRes(const std::string& path, bool inAsset, std::string& out);

  /// Reads exactly `length` bytes. Of the assets, only those stored uncompressed can be read in part.
  static bool preadRes(const std::string& path, bool inAsset, int64_t offset, void* buffer, int64_t length);
  /// Reads `length` bytes, or as many as are left; CommonUtils::kToEnd reads the rest.
  static Buffer preadRes(const std::string& path, bool inAsset, int64_t offset, int64_t length, int64_t& lengthRead);

  /// Where an uncompressed asset lies inside the package file.
  static bool getAssetStartOffsetSize(const std::string& path, int64_t& start, int64_t& size);

  /// True, with `out` set to `path`, when the package holds that asset.
  static bool findResBundlePath(const std::string& path, std::string& out);
};

}  // namespace tav
