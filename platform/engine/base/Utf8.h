#pragma once

#include <string>
#include <string_view>

/// Conversions between UTF-8 and wider forms. Whatever is malformed becomes U+FFFD.
namespace engine::utf8 {

std::u32string decode(std::string_view text);
/// Whether `text` is well-formed, so that decoding it replaces nothing.
bool isValid(std::string_view text);
std::string encode(std::u32string_view characters);

std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);

}  // namespace engine::utf8
