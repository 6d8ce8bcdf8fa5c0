#pragma once

#include <cstddef>

#include "core/util/Buffer.h"
#include "platform/engine/resource/FileUtils.h"

namespace tav {

/// The engine's file utilities with the resource file map in between: every lookup is mapped, and every read has its
/// disguise undone.
class TAVFileUtils : public engine::FileUtils {
 public:
  /// This platform's kind, for the caller to install.
  static std::unique_ptr<TAVFileUtils> createFileUtils();

  std::optional<std::string> getDataFromFile(const std::string& filename) const override;
  /// Null, with a size of 0, when the file is absent or empty.
  Buffer getFileData(const std::string& filename, size_t& size) const;

  /// The bytes as they are stored; nothing when the file is absent or empty. This class reads the file system only.
  virtual std::optional<std::string> getRawData(const std::string& filename) const;

 protected:
  std::string getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                 const std::string& searchPath) const override;
};

}  // namespace tav
