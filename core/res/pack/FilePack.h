#pragma once

#include <cstdint>
#include <string>

#include "config/Settings.h"

namespace tav {

/// The keys and the version that packs are made with. As long as a key is empty, whatever needs it fails.
struct FilePackConfig {
  static constexpr int32_t kNoVersion = -1;

  static inline std::string _commonHeaderEncryptKey = settings::kPackCommonHeaderKey;
  static inline std::string _fileHeaderEncrypytKey = settings::kPackFileHeaderKey;
  static inline std::string _fileContentEncryptKey = settings::kPackContentKey;
  static inline int32_t _saverVersion = kNoVersion;
};

/// A file that bundles many resources behind an enciphered index.
struct FilePack {
  int32_t version = 0;
  std::string path;
  /// Whether the path names an asset of the app package.
  bool inBundle = false;
};

/// Where one resource lies in its pack.
struct FilePackRecord {
  static constexpr int kUnregistered = -1;

  int packIndex = kUnregistered;
  int64_t offset = 0;
  int64_t size = 0;
  bool encrypted = false;
};

/// How a pack of any version begins.
struct FilePackHeader {
  static constexpr int32_t kSize = 8;

  /// Of all that lies before the contents, these eight bytes included.
  int32_t headerSize = 0;
  int32_t version = 0;
};

}  // namespace tav
