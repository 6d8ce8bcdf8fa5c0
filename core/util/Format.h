#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tav {

using FormatArgument = std::variant<long long, unsigned long long, double, std::string_view>;

std::string formatArguments(std::string_view text, std::initializer_list<FormatArgument> arguments);

template <class Value>
FormatArgument toFormatArgument(const Value& value) {
  if constexpr (std::is_floating_point_v<Value>) {
    return static_cast<double>(value);
  } else if constexpr (std::is_unsigned_v<Value>) {
    return static_cast<unsigned long long>(value);
  } else if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
    return static_cast<long long>(value);
  } else {
    return std::string_view(value);
  }
}

/// Fills the printf placeholders of a text that cannot be trusted, such as a translation or a server's.
///
/// %d, %i, %u, %x and %X take any integer, whatever their length modifier; %f, %e and %g a real number; %s a
/// string. Widths and precisions have at most two digits, and arguments left over are ignored. A text with any
/// other placeholder, or with one that has no argument of its kind, comes back as it stands.
template <class... Values>
std::string formatText(std::string_view text, const Values&... values) {
  return formatArguments(text, {toFormatArgument(values)...});
}

}  // namespace tav
