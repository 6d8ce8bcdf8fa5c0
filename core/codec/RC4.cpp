#include "core/codec/RC4.h"

#include <numeric>
#include <stdexcept>
#include <utility>

namespace tav {

RC4::RC4(std::string_view key)
    : RC4(reinterpret_cast<const unsigned char*>(key.data()), static_cast<int>(key.size())) {}

void RC4::init(const unsigned char* key, int length) {
  if (length <= 0) throw std::invalid_argument("RC4 needs a key");
  std::iota(_permutation.begin(), _permutation.end(), 0);
  uint8_t j = 0;
  for (size_t i = 0; i < _permutation.size(); ++i) {
    j += _permutation[i] + key[i % length];
    std::swap(_permutation[i], _permutation[j]);
  }
  _i = 0;
  _j = 0;
}

void RC4::crypt(const unsigned char* in, unsigned char* out, int length) {
  for (int index = 0; index < length; ++index) out[index] = in[index] ^ nextKeyByte();
}

void RC4::crypt(const std::string& in, std::string& out) {
  out = in;
  for (char& byte : out) byte = static_cast<char>(byte ^ nextKeyByte());
}

uint8_t RC4::nextKeyByte() {
  _j += _permutation[++_i];
  std::swap(_permutation[_i], _permutation[_j]);
  return _permutation[static_cast<uint8_t>(_permutation[_i] + _permutation[_j])];
}

}  // namespace tav
