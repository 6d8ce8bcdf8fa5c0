#include "core/stream/KeyedStream.h"

#include <utility>

namespace tav {

KeyedStream::KeyedStream(std::string bytes) : _value(std::move(bytes)) {
  if (!data().empty()) beginPop();
}

KeyedStream& KeyedStream::push(const KeyedStreamObj& record) {
  record.encode(*this);
  finishPush();
  return *this;
}

void KeyedStream::finishPush() {
  for (auto& [name, child] : _children) child.finishPush();
  BinaryStream node;
  node << _children << _value;
  _value.swap(node);
}

void KeyedStream::swap(KeyedStream& other) noexcept {
  _children.swap(other._children);
  _value.swap(other._value);
}

void KeyedStream::parse(int depth) {
  if (depth > kMaxDepth) throw BinaryStreamException{};
  std::exchange(_value, BinaryStream()) >> _children >> _value;
  for (auto& [name, child] : _children) child.parse(depth + 1);
}

std::vector<const KeyedStream*> KeyedStream::childrenByNumber() const {
  std::multimap<int, const KeyedStream*> numbered;
  for (const auto& [name, child] : _children) numbered.emplace(decimalKey(name), &child);

  std::vector<const KeyedStream*> children;
  children.reserve(numbered.size());
  for (const auto& [number, child] : numbered) children.push_back(child);
  return children;
}

}  // namespace tav
