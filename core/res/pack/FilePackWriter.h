#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

/// Makes the packs of one version.
class FilePackWriter {
 public:
  virtual ~FilePackWriter() = default;

  /// Null for a version that has no writer.
  static const FilePackWriter* forVersion(int32_t version);
  /// Scripts, texts and descriptions are enciphered; pictures and sounds stay readable in place.
  static bool checkIfEncryptContent(std::string_view name);

  /// Makes `out` a pack of those files, each under the path that it is given by.
  virtual bool write(std::string& out, const std::vector<std::string>& files) const = 0;
};

/// The writer of the first format, whose version number is 0. A path of more than 63 bytes fails the whole pack.
class FilePackWriterV1 final : public FilePackWriter {
 public:
  bool write(std::string& out, const std::vector<std::string>& files) const override;
};

/// Writes pack files in the version that FilePackConfig names. A failure leaves `packPath` as it was.
struct FilePackSaver {
  static bool save(const std::string& packPath, const std::string& directory);
  static bool save(const std::string& packPath, const std::vector<std::string>& files);
};

}  // namespace tav
