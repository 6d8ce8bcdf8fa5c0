#include "core/codec/Crc32.h"

#include <zlib.h>

namespace tav {

uint32_t crc32::checksum(const void* data, unsigned length) {
  return static_cast<uint32_t>(crc32_z(0, static_cast<const Bytef*>(data), length));
}

uint32_t crc32::checksum(const std::string& data) { return checksum(data.data(), data.size()); }

}  // namespace tav
