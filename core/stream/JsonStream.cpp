#include "core/stream/JsonStream.h"

#include <json/value.h>

#include "core/stream/JsonText.h"

namespace tav {

JsonStream JsonStream::at(std::string_view name) const {
  const char* end = name.data() + name.size();
  if (const Json::Value* member = _value->find(name.data(), end)) return JsonStream(*member);
  DecodeBudget::spend(kJsonValueCost + name.size());
  return JsonStream(*_value->demand(name.data(), end));
}

JsonStream JsonStream::at(unsigned index) const {
  if (const unsigned size = arraySize(); index >= size)
    DecodeBudget::spend((size_t{index} + 1 - size) * kJsonValueCost);
  return JsonStream((*_value)[index]);
}

unsigned JsonStream::arraySize() const { return _value->isArray() ? _value->size() : 0; }

std::vector<std::string> JsonStream::memberNames() const {
  return _value->isObject() ? _value->getMemberNames() : std::vector<std::string>();
}

void JsonStream::swap(JsonStream& other) { _value->swap(*other._value); }

void JsonStream::writeScalar(bool value) { *_value = value; }
void JsonStream::writeScalar(int64_t value) { *_value = value; }
void JsonStream::writeScalar(uint64_t value) { *_value = value; }
void JsonStream::writeScalar(double value) { *_value = value; }
void JsonStream::writeText(std::string_view value) { *_value = std::string(value); }

void JsonStream::readScalar(bool& value) const { value = _value->asBool(); }
void JsonStream::readScalar(int32_t& value) const { value = _value->asInt(); }
void JsonStream::readScalar(int64_t& value) const { value = _value->asInt64(); }
void JsonStream::readScalar(uint64_t& value) const { value = _value->asUInt64(); }
void JsonStream::readScalar(double& value) const { value = _value->asDouble(); }

void JsonStream::readScalar(uint32_t& value) const {
  // A peer without unsigned types sends the upper half of the range as negative numbers.
  value = _value->asDouble() < 0 ? static_cast<uint32_t>(_value->asInt()) : _value->asUInt();
}

void JsonStream::read(std::string& value) const {
  // jsoncpp would quietly turn a number into its digits.
  if (_value->isNumeric()) Json::throwLogicError("a number where a string is expected");
  value = _value->asString();
}

bool JsonStream::holdsPair() const {
  // An object of two members passes for a pair, and then throws when it is indexed.
  return _value->isArray() || _value->isNull() || _value->size() == 2;
}

}  // namespace tav
