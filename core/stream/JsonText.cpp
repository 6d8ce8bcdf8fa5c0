#include "core/stream/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <optional>

#include "core/stream/DecodeBudget.h"

namespace tav {
namespace {

/// Where a comment that starts at `at` ends: at its last byte, or at the end of `text`.
size_t endOfComment(std::string_view text, size_t at) {
  const bool isLine = text[at + 1] == '/';
  const size_t found = isLine ? text.find_first_of("\r\n", at + 2) : text.find("*/", at + 2);
  if (found == std::string_view::npos) return text.size();
  return isLine ? found : found + 1;
}

/// At least the number of values in `text`, counted without building any; nothing when it nests too deep.
/// Every value but the outermost opens its array or object or follows a comma there, and comments and strings are
/// skipped as the reader skips them.
std::optional<size_t> countValues(std::string_view text) {
  size_t values = 1;
  size_t depth = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    switch (text[at]) {
      case '"':
        for (++at; at < text.size() && text[at] != '"'; ++at) {
          if (text[at] == '\\') ++at;
        }
        break;
      case '/':
        if (text.substr(at, 2) == "//" || text.substr(at, 2) == "/*") at = endOfComment(text, at);
        break;
      case '[':
      case '{':
        ++values;
        if (++depth > kMaxJsonDepth) return std::nullopt;
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      case ',': ++values; break;
      default: break;
    }
  }
  return values;
}

}  // namespace

bool parseJson(std::string_view text, Json::Value& value) {
  if (text.empty()) return false;
  const DecodeBudget::Scope budget;
  const std::optional<size_t> values = countValues(text);
  if (!values || !DecodeBudget::take(text.size() + *values * kJsonValueCost)) return false;
  try {
    return Json::Reader().parse(text.data(), text.data() + text.size(), value, false);
  } catch (const Json::Exception&) {
    return false;
  }
}

std::string styledJson(const Json::Value& value) { return Json::StyledWriter().write(value); }

}  // namespace tav
