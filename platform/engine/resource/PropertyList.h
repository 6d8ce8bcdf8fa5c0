#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// A value of an XML property list: a dictionary of further values, or the text of a scalar.
struct PropertyList {
  /// Empty when `xml` is no property list.
  static PropertyList parse(const std::string& xml);

  /// An empty value when there is no such entry.
  const PropertyList& operator[](std::string_view key) const;
  /// `fallback` when the text is no number.
  float number(float fallback = 0) const;

  std::string text;
  std::map<std::string, PropertyList, std::less<>> entries;
};

}  // namespace engine
