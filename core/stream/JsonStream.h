#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/stream/DecimalKey.h"
#include "core/stream/DecodeBudget.h"
#include "core/stream/StreamObj.h"

namespace tav {

/// A cheap view on one JSON value, through which records write and read their members.
/// A missing member reads as zero, false or empty; one of the wrong type throws Json::Exception, which the coders
/// catch. Containers add to what they hold, and an empty one is written as null. What reads build, the elements of
/// containers and the null members left behind, is drawn from the decode budget.
class JsonStream {
 public:
  /// `value` must outlive the stream. Reads write to it too: a missing member is left behind as null.
  explicit JsonStream(const Json::Value& value) : _value(const_cast<Json::Value*>(&value)) {}

  /// Writes a record, container or scalar as the wrapped value itself.
  template <class Value>
  JsonStream& push(const Value& value) {
    write(value);
    return *this;
  }
  template <class Value>
  const JsonStream& pop(Value& value) const {
    read(value);
    return *this;
  }

  /// A slot is a member name or an array index.
  template <class Slot, class Value>
  JsonStream& push(const Slot& slot, const Value& value) {
    at(slot).write(value);
    return *this;
  }
  template <class Slot, class Value>
  const JsonStream& pop(const Slot& slot, Value& value) const {
    at(slot).read(value);
    return *this;
  }

  /// The stream over a slot, which is created as null when it is missing.
  JsonStream at(std::string_view name) const;
  JsonStream at(unsigned index) const;

  /// The number of elements of an array; 0 for any other value.
  unsigned arraySize() const;
  /// The member names of an object in ascending order; none for any other value.
  std::vector<std::string> memberNames() const;
  Json::Value& value() const { return *_value; }
  void swap(JsonStream& other);

 private:
  void writeScalar(bool value);
  void writeScalar(int64_t value);
  void writeScalar(uint64_t value);
  void writeScalar(double value);
  void writeText(std::string_view value);

  void readScalar(bool& value) const;
  void readScalar(int32_t& value) const;
  void readScalar(uint32_t& value) const;
  void readScalar(int64_t& value) const;
  void readScalar(uint64_t& value) const;
  void readScalar(double& value) const;
  void read(std::string& value) const;
  bool holdsPair() const;

  template <class Value>
  void write(const Value& value) {
    if constexpr (std::is_base_of_v<JsonStreamObj, Value>) {
      static_cast<const JsonStreamObj&>(value).encode(*this);
    } else if constexpr (std::is_enum_v<Value>) {
      write(static_cast<std::underlying_type_t<Value>>(value));
    } else if constexpr (std::is_same_v<Value, bool>) {
      writeScalar(value);
    } else if constexpr (std::is_floating_point_v<Value>) {
      writeScalar(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<Value>) {
      writeScalar(static_cast<std::conditional_t<std::is_signed_v<Value>, int64_t, uint64_t>>(value));
    } else {
      writeText(value);
    }
  }
  template <class Value>
  void write(const std::vector<Value>& vector) {
    writeArray(vector);
  }
  template <class Value>
  void write(const std::set<Value>& set) {
    writeArray(set);
  }
  template <class First, class Second>
  void write(const std::pair<First, Second>& pair) {
    push(0U, pair.first).push(1U, pair.second);
  }
  template <class Value>
  void write(const std::map<int, Value>& map) {
    for (const auto& [key, value] : map) push(std::to_string(key), value);
  }
  template <class Container>
  void writeArray(const Container& container) {
    unsigned index = 0;
    for (const auto& element : container) push(index++, element);
  }

  template <class Value>
  void read(Value& value) const {
    if constexpr (std::is_base_of_v<JsonStreamObj, Value>) {
      static_cast<JsonStreamObj&>(value).decode(*this);
    } else if constexpr (std::is_enum_v<Value>) {
      readAs<std::underlying_type_t<Value>>(value);
    } else if constexpr (std::is_same_v<Value, float>) {
      readAs<double>(value);
    } else if constexpr (std::is_same_v<Value, long long>) {
      readAs<int64_t>(value);
    } else if constexpr (std::is_same_v<Value, unsigned long long>) {
      readAs<uint64_t>(value);
    } else if constexpr (!std::is_same_v<Value, bool> && sizeof(Value) < sizeof(int32_t)) {
      readAs<int32_t>(value);
    } else {
      readScalar(value);
    }
  }
  template <class Wire, class Value>
  void readAs(Value& value) const {
    Wire wire{};
    read(wire);
    value = static_cast<Value>(wire);
  }
  template <class Value>
  void read(std::vector<Value>& vector) const {
    for (unsigned index = 0; index < arraySize(); ++index) {
      DecodeBudget::spend(sizeof(Value));
      pop(index, vector.emplace_back());
    }
  }
  template <class Value>
  void read(std::set<Value>& set) const {
    std::vector<Value> elements;
    read(elements);
    set.insert(elements.begin(), elements.end());
  }
  template <class First, class Second>
  void read(std::pair<First, Second>& pair) const {
    if (holdsPair()) pop(0U, pair.first).pop(1U, pair.second);
  }
  template <class Value>
  void read(std::map<int, Value>& map) const {
    const auto entry = [&map](int key) -> Value& {
      DecodeBudget::spend(kMapNodeCost + sizeof(Value));
      return map[key];
    };
    for (const std::string& name : memberNames()) pop(name, entry(decimalKey(name)));
    for (unsigned index = 0; index < arraySize(); ++index) pop(index, entry(static_cast<int>(index)));
  }

  /// What a map takes for an entry besides its value.
  static constexpr size_t kMapNodeCost = 48;

  Json::Value* _value;
};

}  // namespace tav
