#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tav {

/// The RC4 stream cipher: enciphering and deciphering are one operation, and the state advances with every byte.
/// An empty key throws std::invalid_argument.
class RC4 {
 public:
  RC4(const unsigned char* key, int length) { init(key, length); }
  explicit RC4(std::string_view key);

  void init(const unsigned char* key, int length);

  /// `in` and `out` may be the same.
  void crypt(const unsigned char* in, unsigned char* out, int length);
  void crypt(const std::string& in, std::string& out);

 private:
  uint8_t nextKeyByte();

  std::array<uint8_t, 256> _permutation{};
  uint8_t _i = 0;
  uint8_t _j = 0;
};

}  // namespace tav
