#include "core/res/pack/FilePackWriter.h"

#include <algorithm>
#include <array>

#include "core/res/pack/PackFormat.h"
#include "core/stream/BinaryStream.h"
#include "core/util/CommonUtils.h"
#include "platform/engine/base/Immortal.h"

namespace tav {

const FilePackWriter* FilePackWriter::forVersion(int32_t version) {
  static engine::Immortal<FilePackWriterV1> first;
  return version == pack::kVersion1 ? first.get() : nullptr;
}

bool FilePackWriter::checkIfEncryptContent(std::string_view name) {
  constexpr std::array kExtensions = {".lua", ".js", ".strings", ".plist", ".scene"};
  return std::ranges::any_of(kExtensions, [&](const char* extension) { return name.ends_with(extension); });
}

bool FilePackWriterV1::write(std::string& out, const std::vector<std::string>& files) const {
  const int64_t headerSize = pack::headerSizeFor(std::ssize(files));
  BinaryStream common;
  common << static_cast<int32_t>(headerSize) << pack::kVersion1;
  BinaryStream index;
  index << static_cast<int32_t>(files.size());

  std::string contents;
  for (const std::string& name : files) {
    const bool encrypted = checkIfEncryptContent(name);
    std::string bytes;
    if (name.size() >= pack::kNameSize || !CommonUtils::readFile(name, bytes)) return false;
    if (encrypted && !pack::kContentCipher.encrypt(bytes)) return false;

    for (const char character : name + std::string(pack::kNameSize - name.size(), '\0')) index << character;
    index << int64_t{headerSize + std::ssize(contents)} << int64_t{std::ssize(bytes)} << encrypted;
    contents += bytes;
  }

  std::string commonBlock = common.data();
  std::string indexBlock = index.data();
  if (!pack::kCommonHeaderCipher.encrypt(commonBlock) || !pack::kFileHeaderCipher.encrypt(indexBlock)) return false;
  out = commonBlock + indexBlock + contents;
  return true;
}

bool FilePackSaver::save(const std::string& packPath, const std::string& directory) {
  std::vector<std::string> files;
  return CommonUtils::traverseDir(directory, files) && save(packPath, files);
}

bool FilePackSaver::save(const std::string& packPath, const std::vector<std::string>& files) {
  const FilePackWriter* writer = FilePackWriter::forVersion(FilePackConfig::_saverVersion);
  std::string bytes;
  return writer != nullptr && writer->write(bytes, files) && CommonUtils::writeFile(packPath, bytes);
}

}  // namespace tav
