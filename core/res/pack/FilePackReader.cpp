#include "core/res/pack/FilePackReader.h"

#include <algorithm>
#include <limits>

#include "core/res/pack/PackFormat.h"
#include "core/stream/BinaryStream.h"
#include "core/util/ClientUtils.h"
#include "platform/engine/base/Immortal.h"

namespace tav {
namespace {

/// Whether the pack has at least `size` bytes. Trying the last one works for assets and plain files alike.
bool reaches(const FilePack& pack, int64_t size) {
  char last = 0;
  return ClientUtils::preadRes(pack.path, pack.inBundle, size - 1, &last, 1);
}

/// Makes room for the bytes only once the pack is known to have them.
bool readBlock(const FilePack& pack, int64_t offset, int64_t length, std::string& block) {
  if (!reaches(pack, offset + length)) return false;
  block.resize(length);
  return length == 0 || ClientUtils::preadRes(pack.path, pack.inBundle, offset, block.data(), length);
}

std::optional<std::string> popName(const BinaryStream& index) {
  std::string field(pack::kNameSize, '\0');
  for (char& character : field) index >> character;
  const size_t end = field.find('\0');
  return end == std::string::npos ? std::nullopt : std::optional(field.substr(0, end));
}

}  // namespace

const FilePackReader* FilePackReader::forVersion(int32_t version) {
  static engine::Immortal<FilePackReaderV1> first;
  return version == pack::kVersion1 ? first.get() : nullptr;
}

std::optional<FilePackHeader> FilePackReader::readCommonHeader(const FilePack& pack) {
  std::string block;
  if (!readBlock(pack, 0, FilePackHeader::kSize, block) || !pack::kCommonHeaderCipher.decrypt(block)) return {};
  FilePackHeader header;
  BinaryStream(std::move(block)) >> header.headerSize >> header.version;
  return header;
}

bool FilePackReaderV1::readHeader(const FilePack& pack, const FilePackHeader& header, std::vector<std::string>& names,
                                  std::vector<FilePackRecord>& records) const {
  std::string block;
  if (header.headerSize < pack::headerSizeFor(0) ||
      !readBlock(pack, FilePackHeader::kSize, header.headerSize - FilePackHeader::kSize, block) ||
      !pack::kFileHeaderCipher.decrypt(block)) {
    return false;
  }
  const BinaryStream index(std::move(block));
  const auto count = index.pop<int32_t>();
  if (pack::headerSizeFor(count) != header.headerSize) return false;

  std::vector<std::string> foundNames;
  std::vector<FilePackRecord> foundRecords;
  int64_t end = header.headerSize;
  for (int32_t file = 0; file < count; ++file) {
    const std::optional<std::string> name = popName(index);
    FilePackRecord record;
    index >> record.offset >> record.size >> record.encrypted;
    if (!name || record.offset < header.headerSize || record.size < 0 ||
        record.size > std::numeric_limits<int64_t>::max() - record.offset) {
      return false;
    }
    end = std::max(end, record.offset + record.size);
    foundNames.push_back(*name);
    foundRecords.push_back(record);
  }
  if (!reaches(pack, end)) return false;

  names.insert(names.end(), foundNames.begin(), foundNames.end());
  records.insert(records.end(), foundRecords.begin(), foundRecords.end());
  return true;
}

Buffer FilePackReaderV1::readFile(const FilePack& pack, const FilePackRecord& record, int64_t& size) const {
  std::string contents;
  if (!readBlock(pack, record.offset, record.size, contents)) return nullptr;
  if (record.encrypted && !pack::kContentCipher.decrypt(contents)) return nullptr;
  return toBuffer(contents, size);
}

bool FilePackReaderV1::readBytes(const FilePack& pack, const FilePackRecord& record, int64_t offset, int64_t length,
                                 void* buffer, int64_t& lengthRead) const {
  if (offset < 0 || offset >= record.size) return false;
  length = std::min(length, record.size - offset);
  if (!ClientUtils::preadRes(pack.path, pack.inBundle, record.offset + offset, buffer, length)) return false;
  lengthRead = length;
  return true;
}

}  // namespace tav
