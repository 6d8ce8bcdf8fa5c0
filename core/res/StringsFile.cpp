#include "core/res/StringsFile.h"

#include "core/util/CommonUtils.h"

namespace tav {
namespace {

using Texts = std::map<std::string, std::string>;

/// Takes the next quoted text, and all before it, off the front of `line`.
std::optional<std::string> takeQuoted(std::string_view& line) {
  const size_t open = line.find('"');
  const size_t close = open == line.npos ? open : line.find('"', open + 1);
  if (close == line.npos) return std::nullopt;
  std::string text(line.substr(open + 1, close - open - 1));
  line.remove_prefix(close + 1);
  return text;
}

bool parseLocalizedStringLine(std::string_view line, Texts& texts, bool& inBlockComment) {
  if (!inBlockComment && line.starts_with("/*")) {
    inBlockComment = true;
    line.remove_prefix(2);
  }
  if (inBlockComment) {
    inBlockComment = !line.ends_with("*/");
    return true;
  }
  if (line.empty() || line.starts_with("//")) return true;

  const auto key = takeQuoted(line);
  const auto text = takeQuoted(line);
  if (!key || !text) return false;
  texts[*key] = *text;
  return true;
}

}  // namespace

std::optional<Texts> parseStringsFile(std::string_view content) {
  Texts texts;
  bool inBlockComment = false;
  const bool wellFormed = CommonUtils::readLinesFromContent(content, [&](std::string& line) {
    return parseLocalizedStringLine(CommonUtils::trim(line), texts, inBlockComment);
  });
  if (!wellFormed) return std::nullopt;
  return texts;
}

}  // namespace tav
