/*
 * Writes the input as a pack file with enciphered headers, then reads it as the game's reader for
 * that version does: common header, index, and each record whole and in part. seeds() sets the
 * keys, so it must run before feed().
 */
#include <algorithm>
#include <fstream>

#include "core/res/pack/FilePackReader.h"
#include "core/res/pack/PackFormat.h"
#include "core/stream/BinaryStream.h"
#include "tests/fuzz/Harness.h"

using namespace tav;

namespace {

/// An input is a pack with its headers in the clear, where a mutation changes one field and not all that follow.
std::string encipherHeaders(const std::string& input) {
  if (input.size() < FilePackHeader::kSize) return input;
  // The input's first four bytes give the header size. Clamping keeps both substr() calls in
  // range: a size of 0 leaves an empty index, and a huge one takes the rest of the input as index.
  const auto headerSize = std::clamp<size_t>(BinaryStream(input).pop<uint32_t>(), FilePackHeader::kSize, input.size());
  std::string common = input.substr(0, FilePackHeader::kSize);
  std::string index = input.substr(common.size(), headerSize - common.size());
  pack::kCommonHeaderCipher.encrypt(common);
  pack::kFileHeaderCipher.encrypt(index);
  return common + index + input.substr(headerSize);
}

}  // namespace

std::vector<std::string> fuzz::seeds() {
  FilePackConfig::_commonHeaderEncryptKey = "common";
  FilePackConfig::_fileHeaderEncrypytKey = "index";
  FilePackConfig::_fileContentEncryptKey = "content";

  constexpr int64_t kHeaderSize = pack::headerSizeFor(1);
  const std::string content = "some words";
  std::string name = "words.txt";
  name.resize(pack::kNameSize);
  // kHeaderSize appears twice: as the size of the header, and as the position of the content,
  // which follows the header directly.
  return {(BinaryStream() << int32_t{kHeaderSize} << pack::kVersion1 << 1).data() + name +
          (BinaryStream() << kHeaderSize << content.size() << true).data() + content};
}

void fuzz::feed(std::string input) {
  const FilePack pack{.path = scratchFolder() / "input.pack"};
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read.
  std::ofstream(pack.path, std::ios::binary) << encipherHeaders(input);

  const auto header = FilePackReader::readCommonHeader(pack);
  const FilePackReader* reader = header ? FilePackReader::forVersion(header->version) : nullptr;
  std::vector<std::string> names;
  std::vector<FilePackRecord> records;
  if (!reader || !reader->readHeader(pack, *header, names, records)) return;

  for (const FilePackRecord& record : records) {
    int64_t size = 0;
    reader->readFile(pack, record, size);
    // The buffer has four bytes, so a read that went by the record's size instead of the argument
    // could overrun it.
    char piece[4];
    reader->readBytes(pack, record, 1, sizeof piece, piece, size);
  }
}
