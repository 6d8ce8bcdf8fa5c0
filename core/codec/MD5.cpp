#include "core/codec/MD5.h"

#include <iterator>

namespace tav {
namespace {

std::string digestOf(std::string_view data, bool hex) {
  MD5 md5;
  md5.update(data);
  std::string out;
  md5.final(out, hex);
  return out;
}

}  // namespace

std::string MD5::digest(std::string_view data) { return digestOf(data, false); }

std::string MD5::hexDigest(std::string_view data) { return digestOf(data, true); }

void MD5::init() { MD5Init(&_context); }

void MD5::update(const unsigned char* data, unsigned length) { MD5Update(&_context, data, length); }

void MD5::update(std::string_view data) {
  MD5Update(&_context, reinterpret_cast<const unsigned char*>(data.data()), data.size());
}

void MD5::final(unsigned char (&raw)[kSize]) { MD5Final(raw, &_context); }

void MD5::final(char (&hex)[2 * kSize]) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  unsigned char raw[kSize];
  final(raw);
  for (size_t index = 0; index < kSize; ++index) {
    hex[2 * index] = kDigits[raw[index] >> 4];
    hex[2 * index + 1] = kDigits[raw[index] & 0xF];
  }
}

void MD5::final(std::string& out, bool hex) {
  if (hex) {
    char digits[2 * kSize];
    final(digits);
    out.assign(std::begin(digits), std::end(digits));
  } else {
    unsigned char raw[kSize];
    final(raw);
    out.assign(std::begin(raw), std::end(raw));
  }
}

}  // namespace tav
