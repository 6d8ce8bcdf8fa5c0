#pragma once

#include <cstdint>
#include <string>

#include "core/codec/Crypt.h"
#include "core/res/pack/FilePack.h"

/// What the reader and the writer of packs agree on. Numbers are little-endian.
///
///   common header   int32 header size, int32 version
///   file header     int32 count; for each file: char name[64], int64 offset, int64 size, uint8 enciphered
///   contents        back to back, in that order
namespace tav::pack {

inline constexpr int32_t kVersion1 = 0;
/// The terminator included.
inline constexpr size_t kNameSize = 64;

constexpr int64_t headerSizeFor(int64_t fileCount) {
  constexpr int64_t kRecordSize = kNameSize + 2 * sizeof(int64_t) + sizeof(uint8_t);
  return FilePackHeader::kSize + int64_t{sizeof(int32_t)} + kRecordSize * fileCount;
}

/// The cipher of one of the three kinds of block. It fails when its key is empty.
struct Cipher {
  const std::string& key;
  uint8_t offset;
  uint8_t mask;

  bool encrypt(std::string& block) const {
    if (!key.empty()) Crypt::encrypt(block, key, offset, mask);
    return !key.empty();
  }

  bool decrypt(std::string& block) const {
    if (!key.empty()) Crypt::decrypt(block, key, offset, mask);
    return !key.empty();
  }
};

inline constexpr Cipher kCommonHeaderCipher{FilePackConfig::_commonHeaderEncryptKey, settings::kPackCommonHeaderOffset,
                                            settings::kPackCommonHeaderMask};
inline constexpr Cipher kFileHeaderCipher{FilePackConfig::_fileHeaderEncrypytKey, settings::kPackFileHeaderOffset,
                                          settings::kPackFileHeaderMask};
inline constexpr Cipher kContentCipher{FilePackConfig::_fileContentEncryptKey, settings::kPackContentOffset,
                                       settings::kPackContentMask};

}  // namespace tav::pack
