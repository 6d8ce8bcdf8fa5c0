#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/stream/StreamObj.h"

namespace tav {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

/// Thrown by a read that would pass the end of the data.
struct BinaryStreamException {};

/// A byte string with a read position, holding little-endian numbers and length-prefixed strings.
/// Writes append; a read that fails leaves its target and the read position as they were.
class BinaryStream : public BinaryStreamObj {
 public:
  BinaryStream() = default;
  explicit BinaryStream(std::string data) : _data(std::move(data)) {}

  template <class Number>
  requires std::is_arithmetic_v<Number> BinaryStream& operator<<(Number value) {
    _data.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
  }
  BinaryStream& operator<<(std::string_view text);
  BinaryStream& operator<<(const BinaryStreamObj& object);
  template <class Key, class Value>
  BinaryStream& operator<<(const std::map<Key, Value>& map) {
    *this << static_cast<uint32_t>(map.size());
    for (const auto& [key, value] : map) *this << key << value;
    return *this;
  }

  template <class Number>
  requires std::is_arithmetic_v<Number>
  const BinaryStream& operator>>(Number& value) const {
    std::memcpy(&value, take(sizeof value).data(), sizeof value);
    return *this;
  }
  const BinaryStream& operator>>(bool& value) const;
  /// Appends to `text`.
  const BinaryStream& operator>>(std::string& text) const;
  const BinaryStream& operator>>(BinaryStreamObj& object) const;
  template <class Key, class Value>
  const BinaryStream& operator>>(std::map<Key, Value>& map) const {
    for (auto left = pop<uint32_t>(); left > 0; --left) *this >> map[pop<Key>()];
    return *this;
  }

  template <class Value>
  Value pop() const {
    Value value{};
    *this >> value;
    return value;
  }

  const std::string& data() const { return _data; }
  size_t remainingBytes() const { return _data.size() - _readPosition; }
  /// Throws when fewer than `count` bytes remain; otherwise gives the number that do.
  size_t verifyRemainingBytes(size_t count) const;
  void beginRead() const { _readPosition = 0; }
  void swap(BinaryStream& other) noexcept;

  void encode(BinaryStream& stream) const override { stream << _data; }
  void decode(const BinaryStream& stream) override { stream >> _data; }

 private:
  std::string_view take(size_t count) const;

  std::string _data;
  mutable size_t _readPosition = 0;
};

}  // namespace tav
