#include "core/codec/Crypt.h"

#include <algorithm>
#include <span>

#include "core/codec/RC4.h"

namespace tav {

void Crypt::encrypt(unsigned char* buffer, unsigned length, const std::string& key, unsigned char offset,
                    unsigned char mask) {
  RC4(key).crypt(buffer, buffer, static_cast<int>(length));
  for (unsigned char& byte : std::span(buffer, length)) byte = (byte ^ mask) - offset;
  std::reverse(buffer, buffer + length);
}

void Crypt::decrypt(unsigned char* buffer, unsigned length, const std::string& key, unsigned char offset,
                    unsigned char mask) {
  std::reverse(buffer, buffer + length);
  for (unsigned char& byte : std::span(buffer, length)) byte = (byte + offset) ^ mask;
  RC4(key).crypt(buffer, buffer, static_cast<int>(length));
}

void Crypt::encrypt(std::string& data, const std::string& key, unsigned char offset, unsigned char mask) {
  encrypt(reinterpret_cast<unsigned char*>(data.data()), data.size(), key, offset, mask);
}

void Crypt::decrypt(std::string& data, const std::string& key, unsigned char offset, unsigned char mask) {
  decrypt(reinterpret_cast<unsigned char*>(data.data()), data.size(), key, offset, mask);
}

}  // namespace tav
