#pragma once

#include <algorithm>
#include <memory>
#include <string_view>

namespace tav {

/// Bytes that belong to the caller, whose number is reported beside them. Null stands for a failure.
using Buffer = std::unique_ptr<unsigned char[]>;

template <class Byte = unsigned char, class Size>
std::unique_ptr<Byte[]> toBuffer(std::string_view bytes, Size& size) {
  auto buffer = std::make_unique<Byte[]>(bytes.size());
  std::ranges::copy(bytes, buffer.get());
  size = static_cast<Size>(bytes.size());
  return buffer;
}

}  // namespace tav
