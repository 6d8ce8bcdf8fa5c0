#pragma once

#include <md5.h>

#include <string>
#include <string_view>

namespace tav {

/// The MD5 digest of RFC 1321. After final() an object needs init() before it is used again.
class MD5 {
 public:
  static constexpr size_t kSize = 16;

  MD5() { init(); }

  /// The 16 raw bytes of the digest of `data`.
  static std::string digest(std::string_view data);
  /// The digest of `data` as 32 upper-case hexadecimal digits.
  static std::string hexDigest(std::string_view data);

  void init();
  void update(const unsigned char* data, unsigned length);
  void update(std::string_view data);

  void final(unsigned char (&raw)[kSize]);
  /// Writes no terminator.
  void final(char (&hex)[2 * kSize]);
  void final(std::string& out, bool hex);

 private:
  MD5_CTX _context{};
};

}  // namespace tav
