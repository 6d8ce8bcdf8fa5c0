#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/stream/BinaryStream.h"
#include "core/stream/DecimalKey.h"

namespace tav {

/// A tree of named children with one binary value a node: the format of the save file.
/// A name that is missing leaves its target as it was, which is how data of older versions loads.
class KeyedStream : public BinaryStreamObj {
 public:
  /// Deeper trees are refused as malformed, so hostile bytes cannot exhaust the stack.
  static constexpr int kMaxDepth = 64;

  KeyedStream() = default;
  /// Parses `bytes`, throwing BinaryStreamException when they are malformed. Empty bytes give an empty tree.
  explicit KeyedStream(std::string bytes);

  /// Writes a whole record into this root and serializes it, after which data() holds the record's bytes.
  KeyedStream& push(const KeyedStreamObj& record);

  /// Writes a container's elements as this node's own children.
  template <class Container>
  requires(!std::is_base_of_v<KeyedStreamObj, Container>) KeyedStream& push(const Container& container) {
    write(container);
    return *this;
  }

  /// Reads a record or a container from this node's own children.
  template <class Value>
  const KeyedStream& pop(Value& value) const {
    read(value);
    return *this;
  }

  template <class Value>
  KeyedStream& push(const std::string& name, const Value& value) {
    _children[name].write(value);
    return *this;
  }

  template <class Value>
  const KeyedStream& pop(const std::string& name, Value& value) const {
    if (const auto child = _children.find(name); child != _children.end()) child->second.read(value);
    return *this;
  }

  const std::string& data() const { return _value.data(); }
  /// Replaces the value by the serialized form of the whole node.
  void finishPush();
  /// Parses the value, which holds a serialized node, into children and the node's own value.
  void beginPop() { parse(0); }
  void swap(KeyedStream& other) noexcept;

  void encode(BinaryStream& stream) const override { _value.encode(stream); }
  void decode(const BinaryStream& stream) override { _value.decode(stream); }

 private:
  void parse(int depth);
  std::vector<const KeyedStream*> childrenByNumber() const;

  template <class Value>
  void write(const Value& value) {
    if constexpr (std::is_base_of_v<KeyedStreamObj, Value>) {
      static_cast<const KeyedStreamObj&>(value).encode(*this);
    } else if constexpr (std::is_enum_v<Value>) {
      _value << static_cast<std::underlying_type_t<Value>>(value);
    } else {
      _value << value;
    }
  }
  template <class Value>
  void write(const std::map<int, Value>& map) {
    for (const auto& [key, value] : map) push(std::to_string(key), value);
  }
  template <class Value>
  void write(const std::map<std::string, Value>& map) {
    for (const auto& [key, value] : map) push(key, value);
  }
  template <class Value>
  void write(const std::vector<Value>& vector) {
    writeByPosition(vector);
  }
  template <class Value>
  void write(const std::set<Value>& set) {
    writeByPosition(set);
  }
  template <class Container>
  void writeByPosition(const Container& container) {
    int position = 0;
    for (const auto& element : container) push(std::to_string(position++), element);
  }

  template <class Value>
  void read(Value& value) const {
    if constexpr (std::is_base_of_v<KeyedStreamObj, Value>) {
      static_cast<KeyedStreamObj&>(value).decode(*this);
    } else {
      popPrimaryType(value);
    }
  }
  /// A value of its own type, read from the start of this node's value.
  template <class Value>
  void popPrimaryType(Value& value) const {
    _value.beginRead();
    if constexpr (std::is_enum_v<Value>) {
      value = static_cast<Value>(_value.pop<std::underlying_type_t<Value>>());
    } else {
      _value >> value;
    }
  }
  template <class Value>
  void read(std::map<int, Value>& map) const {
    for (const auto& [name, child] : _children) child.read(map[decimalKey(name)]);
  }
  template <class Value>
  void read(std::map<std::string, Value>& map) const {
    for (const auto& [name, child] : _children) child.read(map[name]);
  }
  template <class Value>
  void read(std::vector<Value>& vector) const {
    for (const KeyedStream* child : childrenByNumber()) child->read(vector.emplace_back());
  }
  template <class Value>
  void read(std::set<Value>& set) const {
    std::vector<Value> elements;
    read(elements);
    set.insert(elements.begin(), elements.end());
  }

  std::map<std::string, KeyedStream> _children;
  BinaryStream _value;
};

}  // namespace tav
