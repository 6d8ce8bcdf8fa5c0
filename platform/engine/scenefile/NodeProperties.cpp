/*
 * Converts the attributes of one XML element into typed values. The typed readers share read(),
 * which handles absence and rejects malformed text, so the small parsers only take words from a
 * stream and leave failure in its state.
 */
#include "platform/engine/scenefile/NodeProperties.h"

#include <tinyxml.h>

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

template <class Number>
Number next(std::istream& words) {
  Number number{};
  words >> number;
  return number;
}

float nextLength(std::istream& words, float whole) {
  const auto number = next<float>(words);
  // The end is tested first because peeking there would set the fail bit, and read() would then
  // refuse a plain last number. With a width of 320, "50%" gives 160.
  if (words.eof() || words.peek() != '%') return number;
  words.ignore();
  return whole * number / 100;
}

uint8_t nextChannel(std::istream& words) { return static_cast<uint8_t>(std::clamp(next<int>(words), 0, 255)); }

}  // namespace

template <class Value, class Parse>
std::optional<Value> NodeProperties::read(const char* name, Parse parse) const {
  const std::optional<std::string> written = text(name);
  if (!written) return std::nullopt;

  std::istringstream words(*written);
  const Value value = parse(words);
  // Text left over is an error as much as a failed parse: "12 px" is no number, and "12.5" is no
  // integer because ".5" remains.
  if (std::string rest; words.fail() || words >> rest) throw BadSceneFile(name + (" cannot be " + *written));
  return value;
}

std::optional<std::string> NodeProperties::text(const char* name) const {
  const char* value = _element.Attribute(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<float> NodeProperties::number(const char* name) const { return read<float>(name, next<float>); }

std::optional<int> NodeProperties::integer(const char* name) const { return read<int>(name, next<int>); }

std::optional<Vec2> NodeProperties::pair(const char* name) const {
  return read<Vec2>(name, [this](std::istream& words) {
    // Read in a statement of its own, since the order in which function arguments are evaluated is
    // not fixed and the width must come first.
    const float across = nextLength(words, _parentSize.width);
    return Vec2(across, nextLength(words, _parentSize.height));
  });
}

std::optional<Color> NodeProperties::color(const char* name) const {
  return read<Color>(name, [](std::istream& words) {
    Color value;
    for (uint8_t* channel : {&value.r, &value.g, &value.b}) *channel = nextChannel(words);
    return value;
  });
}

std::function<void()> NodeProperties::callback(const char* name) const {
  const std::optional<std::string> wanted = text(name);
  if (!wanted || !_owner) return nullptr;
  std::function<void()> found = _owner->callbackNamed(*wanted);
  // A name that the owner lacks fails the load instead of leaving a control that silently does
  // nothing.
  if (!found) throw BadSceneFile("the owner has no callback " + *wanted);
  return found;
}

}  // namespace engine
