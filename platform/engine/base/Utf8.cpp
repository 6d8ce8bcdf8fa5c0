/*
 * Converts between UTF-8, code points and UTF-16 with two helpers: takeCharacter() removes one
 * character from the front of a view, and append() writes one to the end of a string. Both put
 * U+FFFD in place of what is not a character, so a lone surrogate gets through in neither
 * direction. The UTF-16 functions split and join surrogate pairs around them.
 */
#include "platform/engine/base/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

/// The smallest character that needs a given number of continuation bytes.
constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, kFirstSupplementary};

bool isCharacter(char32_t code) { return code < kHighSurrogates || (code >= kSurrogatesEnd && code <= kLastCharacter); }

char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // The lead's count of leading ones is the sequence's length; a count of 1 is a continuation byte
  // with no lead before it.
  if (length == 1 || length > 4) return kReplacement;

  char32_t code = lead & (0x7F >> length);
  for (int taken = 1; taken < length; ++taken) {
    // The byte that breaks a sequence stays in the text and is read next as a lead of its own.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Overlong forms fail here: C0 80 gives code 0, below the 0x80 that two bytes require.
  return code >= kSmallest[length - 1] && isCharacter(code) ? code : kReplacement;
}

void append(std::string& text, char32_t code) {
  if (!isCharacter(code)) code = kReplacement;
  int continuations = 3;
  while (code < kSmallest[continuations]) --continuations;

  // The shift leaves the length marker in the low byte, which the cast keeps: two continuations
  // give 0x3FE0, hence 0xE0.
  const unsigned leadBits = continuations == 0 ? 0 : 0xFF80U >> continuations;
  text += static_cast<char>(leadBits | code >> (6 * continuations));
  while (continuations-- > 0) text += static_cast<char>(0x80 | (code >> (6 * continuations) & 0x3F));
}

}  // namespace

std::u32string decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

bool isValid(std::string_view text) {
  while (!text.empty()) {
    // U+FFFD spelled out in the text is well-formed, so it must be told apart from a replacement.
    const bool isReplacement = text.starts_with("\xEF\xBF\xBD");
    if (takeCharacter(text) == kReplacement && !isReplacement) return false;
  }
  return true;
}

std::string encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) append(text, code);
  return text;
}

std::u16string toUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t code : decode(text)) {
    if (code < kFirstSupplementary) {
      units += static_cast<char16_t>(code);
    } else {
      units += static_cast<char16_t>(kHighSurrogates + ((code - kFirstSupplementary) >> 10));
      // Subtracting 0x10000 would not change the low ten bits, so the code's own serve: U+1F600
      // becomes D83D DE00.
      units += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
    }
  }
  return units;
}

std::string fromUtf16(std::u16string_view units) {
  std::string text;
  for (size_t index = 0; index < units.size(); ++index) {
    char32_t code = units[index];
    // Zero is no low surrogate, so a high one at the very end stays unpaired and append() replaces
    // it.
    const char32_t next = index + 1 < units.size() ? units[index + 1] : 0;
    if (code >= kHighSurrogates && code < kLowSurrogates && next >= kLowSurrogates && next < kSurrogatesEnd) {
      code = kFirstSupplementary + ((code - kHighSurrogates) << 10) + (next - kLowSurrogates);
      ++index;
    }
    append(text, code);
  }
  return text;
}

}  // namespace engine::utf8
