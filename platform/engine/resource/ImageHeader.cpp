/*
 * Finds a picture's width and height in the leading bytes of a PNG or JPEG, without decoding
 * pixels.
 */
#include "platform/engine/resource/ImageHeader.h"

namespace engine {
namespace {

/// 0 past the end.
size_t bigEndian(std::string_view bytes, size_t offset, size_t length) {
  if (offset + length > bytes.size()) return 0;
  size_t value = 0;
  for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

// The size follows the 8-byte signature and the first chunk's 4-byte length and 4-byte type, hence
// offset 16.
Size pngSize(std::string_view bytes) { return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)}; }

Size jpegSize(std::string_view bytes) {
  constexpr size_t kBaselineFrame = 0xFFC0;
  constexpr size_t kProgressiveFrame = 0xFFC2;
  // A segment's length counts itself but not its 2-byte marker, hence the added 2. Past the end it
  // reads as 0, so the scan still moves on and ends.
  for (size_t segment = 2; segment < bytes.size(); segment += 2 + bigEndian(bytes, segment + 2, 2)) {
    if (const size_t marker = bigEndian(bytes, segment, 2); marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      return {bigEndian(bytes, segment + 7, 2), bigEndian(bytes, segment + 5, 2)};
    }
  }
  return {};
}

}  // namespace

std::optional<Size> declaredImageSize(std::string_view bytes) {
  Size size;
  if (bytes.starts_with("\x89PNG")) size = pngSize(bytes);
  if (bytes.starts_with("\xFF\xD8")) size = jpegSize(bytes);
  return size.empty() ? std::nullopt : std::optional(size);
}

}  // namespace engine
