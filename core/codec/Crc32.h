#pragma once

#include <cstdint>
#include <string>

namespace tav {

/// The CRC-32 of IEEE 802.3.
struct crc32 {
  static uint32_t checksum(const void* data, unsigned length);
  static uint32_t checksum(const std::string& data);
};

}  // namespace tav
