#include "core/util/Format.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace tav {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr size_t kMaxFlags = 4;
constexpr size_t kMaxDigits = 2;
constexpr size_t kMaxLengthLetters = 2;

struct Placeholder {
  /// The "%" with its flags, width and precision.
  std::string layout;
  char conversion = 0;
};

bool isOneOf(char character, std::string_view set) { return set.find(character) != std::string_view::npos; }

std::string_view takeRun(std::string_view& text, std::string_view set, size_t maxLength) {
  const std::string_view run = text.substr(0, std::min(text.find_first_not_of(set), maxLength));
  text.remove_prefix(run.size());
  return run;
}

/// Takes what follows a "%" off `text`. Whatever is malformed or too long shows as an unknown conversion.
Placeholder takePlaceholder(std::string_view& text) {
  Placeholder placeholder{.layout = "%"};
  placeholder.layout += takeRun(text, "-+ 0", kMaxFlags);
  placeholder.layout += takeRun(text, kDigits, kMaxDigits);
  if (text.starts_with('.')) {
    placeholder.layout += takeRun(text, ".", 1);
    placeholder.layout += takeRun(text, kDigits, kMaxDigits);
  }
  takeRun(text, "hlzj", kMaxLengthLetters);
  if (!text.empty()) {
    placeholder.conversion = text.front();
    text.remove_prefix(1);
  }
  return placeholder;
}

template <class Value>
std::string print(const std::string& format, Value value) {
  std::string printed(std::max(std::snprintf(nullptr, 0, format.c_str(), value), 0), '\0');
  std::snprintf(printed.data(), printed.size() + 1, format.c_str(), value);
  return printed;
}

template <class Value>
std::optional<std::string> fill(const Placeholder& placeholder, Value value) {
  const auto& [layout, conversion] = placeholder;
  if constexpr (std::is_integral_v<Value>) {
    if (isOneOf(conversion, "diu")) return print(layout + (std::is_signed_v<Value> ? "lld" : "llu"), value);
    if (isOneOf(conversion, "xX")) return print(layout + "ll" + conversion, static_cast<unsigned long long>(value));
  } else if constexpr (std::is_floating_point_v<Value>) {
    if (isOneOf(conversion, "feg")) return print(layout + conversion, value);
  } else {
    if (conversion == 's') return print(layout + conversion, std::string(value).c_str());
  }
  return std::nullopt;
}

}  // namespace

std::string formatArguments(std::string_view text, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  std::string_view rest = text;
  const FormatArgument* argument = arguments.begin();
  for (size_t percent = rest.find('%'); percent != std::string_view::npos; percent = rest.find('%')) {
    result += rest.substr(0, percent);
    rest.remove_prefix(percent + 1);
    if (rest.starts_with('%')) {
      result += takeRun(rest, "%", 1);
      continue;
    }

    if (argument == arguments.end()) return std::string(text);
    const Placeholder placeholder = takePlaceholder(rest);
    const auto filled = std::visit([&](auto value) { return fill(placeholder, value); }, *argument++);
    if (!filled) return std::string(text);
    result += *filled;
  }
  return result += rest;
}

}  // namespace tav
