#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/res/pack/FilePack.h"
#include "core/util/Buffer.h"

namespace tav {

/// Reads the packs of one version.
class FilePackReader {
 public:
  virtual ~FilePackReader() = default;

  /// Null for a version that has no reader.
  static const FilePackReader* forVersion(int32_t version);
  static std::optional<FilePackHeader> readCommonHeader(const FilePack& pack);

  /// Appends one name and one record for each file, or nothing when the index does not agree with the pack's size.
  virtual bool readHeader(const FilePack& pack, const FilePackHeader& header, std::vector<std::string>& names,
                          std::vector<FilePackRecord>& records) const = 0;
  /// The whole file, deciphered.
  virtual Buffer readFile(const FilePack& pack, const FilePackRecord& record, int64_t& size) const = 0;
  /// Up to `length` bytes from an offset inside the file, as they are stored: enciphered contents stay so.
  virtual bool readBytes(const FilePack& pack, const FilePackRecord& record, int64_t offset, int64_t length,
                         void* buffer, int64_t& lengthRead) const = 0;
};

/// The reader of the first format, whose version number is 0.
class FilePackReaderV1 final : public FilePackReader {
 public:
  bool readHeader(const FilePack& pack, const FilePackHeader& header, std::vector<std::string>& names,
                  std::vector<FilePackRecord>& records) const override;
  Buffer readFile(const FilePack& pack, const FilePackRecord& record, int64_t& size) const override;
  bool readBytes(const FilePack& pack, const FilePackRecord& record, int64_t offset, int64_t length, void* buffer,
                 int64_t& lengthRead) const override;
};

}  // namespace tav
