#pragma once

#include <memory>
#include <string>

namespace tav {

/// Base64 with the alphabet and padding of RFC 4648. Decoding skips characters outside the alphabet, ends at the
/// first "=", drops an unpadded incomplete group, and fails on a padded group of one character.
struct Base64 {
  static void encode(const std::string& in, std::string& out);
  /// Leaves `out` as it was on failure.
  static bool decode(const std::string& in, std::string& out);

  /// The buffers have no terminator; a failure gives null and a length of 0.
  static std::unique_ptr<char[]> encode(const char* data, unsigned length, unsigned& outLength);
  static std::unique_ptr<char[]> decode(const char* text, unsigned length, unsigned& outLength);
};

}  // namespace tav
