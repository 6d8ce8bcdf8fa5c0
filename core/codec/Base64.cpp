#include "core/codec/Base64.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/util/Buffer.h"

namespace tav {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupDigits = 4;

constexpr int kNoDigit = -1;
constexpr auto kDigitValues = [] {
  std::array<int, 256> values{};
  values.fill(kNoDigit);
  for (size_t value = 0; value < kAlphabet.size(); ++value) {
    values[static_cast<uint8_t>(kAlphabet[value])] = static_cast<int>(value);
  }
  return values;
}();

/// Appends the whole bytes that the first `digits` digits of a group hold.
void appendGroup(std::string& bytes, uint32_t group, size_t digits) {
  for (size_t index = 0; index + 1 < digits; ++index) bytes += static_cast<char>(group >> (16 - 8 * index));
}

}  // namespace

void Base64::encode(const std::string& in, std::string& out) {
  std::string text;
  for (size_t start = 0; start < in.size(); start += kGroupBytes) {
    const std::string_view bytes = std::string_view(in).substr(start, kGroupBytes);
    uint32_t group = 0;
    for (size_t index = 0; index < bytes.size(); ++index) {
      group |= static_cast<uint8_t>(bytes[index]) << (16 - 8 * index);
    }
    for (size_t index = 0; index < kGroupDigits; ++index) {
      text += index <= bytes.size() ? kAlphabet[(group >> (18 - 6 * index)) & 0x3F] : kPadding;
    }
  }
  out = std::move(text);
}

bool Base64::decode(const std::string& in, std::string& out) {
  std::string bytes;
  uint32_t group = 0;
  size_t digits = 0;
  for (const char character : in) {
    if (character == kPadding) {
      if (digits == 1) return false;
      appendGroup(bytes, group, digits);
      break;
    }
    const int value = kDigitValues[static_cast<uint8_t>(character)];
    if (value == kNoDigit) continue;
    group |= value << (18 - 6 * digits);
    if (++digits == kGroupDigits) appendGroup(bytes, std::exchange(group, 0), std::exchange(digits, 0));
  }
  out = std::move(bytes);
  return true;
}

std::unique_ptr<char[]> Base64::encode(const char* data, unsigned length, unsigned& outLength) {
  std::string text;
  encode(std::string(data, length), text);
  return toBuffer<char>(text, outLength);
}

std::unique_ptr<char[]> Base64::decode(const char* text, unsigned length, unsigned& outLength) {
  outLength = 0;
  std::string bytes;
  return decode(std::string(text, length), bytes) ? toBuffer<char>(bytes, outLength) : nullptr;
}

}  // namespace tav
