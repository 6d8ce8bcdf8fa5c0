#pragma once

#include <string>

namespace tav {

/// The cipher of stored files, in place: RC4, then (byte XOR mask) - offset, then the whole buffer reversed.
/// The key must not be empty.
struct Crypt {
  static void encrypt(unsigned char* buffer, unsigned length, const std::string& key, unsigned char offset,
                      unsigned char mask);
  static void decrypt(unsigned char* buffer, unsigned length, const std::string& key, unsigned char offset,
                      unsigned char mask);
  static void encrypt(std::string& data, const std::string& key, unsigned char offset, unsigned char mask);
  static void decrypt(std::string& data, const std::string& key, unsigned char offset, unsigned char mask);
};

}  // namespace tav
