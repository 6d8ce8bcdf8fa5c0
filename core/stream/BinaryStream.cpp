#include "core/stream/BinaryStream.h"

#include <utility>

namespace tav {

BinaryStream& BinaryStream::operator<<(std::string_view text) {
  *this << static_cast<uint32_t>(text.size());
  _data.append(text);
  return *this;
}

BinaryStream& BinaryStream::operator<<(const BinaryStreamObj& object) {
  object.encode(*this);
  return *this;
}

const BinaryStream& BinaryStream::operator>>(bool& value) const {
  value = pop<uint8_t>() != 0;
  return *this;
}

const BinaryStream& BinaryStream::operator>>(std::string& text) const {
  const size_t start = _readPosition;
  const auto length = pop<uint32_t>();
  if (remainingBytes() < length) {
    _readPosition = start;
    throw BinaryStreamException{};
  }
  text.append(take(length));
  return *this;
}

const BinaryStream& BinaryStream::operator>>(BinaryStreamObj& object) const {
  object.decode(*this);
  return *this;
}

size_t BinaryStream::verifyRemainingBytes(size_t count) const {
  if (remainingBytes() < count) throw BinaryStreamException{};
  return remainingBytes();
}

void BinaryStream::swap(BinaryStream& other) noexcept {
  _data.swap(other._data);
  std::swap(_readPosition, other._readPosition);
}

std::string_view BinaryStream::take(size_t count) const {
  verifyRemainingBytes(count);
  return std::string_view(_data).substr(std::exchange(_readPosition, _readPosition + count), count);
}

}  // namespace tav
