#include <algorithm>
#include <climits>

#include "core/util/CommonUtils.h"
#include "core/util/Random.h"
#include "core/util/Time.h"

namespace tav {
namespace {

constexpr char kWhiteSpace[] = " \t\n\v\f\r";
constexpr char kLineBreaks[] = "\n\r";

/// Moves the letters of the alphabet that begins with `from` to the one that begins with `to`.
std::string& changeCase(std::string& text, char from, char to) {
  for (char& character : text) {
    const int letter = character - from;
    if (letter >= 0 && letter <= 'z' - 'a') character = static_cast<char>(to + letter);
  }
  return text;
}

/// The number of the local calendar day. Counted in universal time, where all days are equally long.
int64_t localDay(int64_t seconds) {
  constexpr int64_t kSecondsPerDay = 86400;
  const std::tm local = Time::toLocal(seconds);
  std::tm midnight{.tm_mday = local.tm_mday, .tm_mon = local.tm_mon, .tm_year = local.tm_year};
  return timegm(&midnight) / kSecondsPerDay;
}

}  // namespace

std::string& CommonUtils::ltrim(std::string& text) { return text.erase(0, text.find_first_not_of(kWhiteSpace)); }

std::string& CommonUtils::rtrim(std::string& text) { return text.erase(text.find_last_not_of(kWhiteSpace) + 1); }

std::string& CommonUtils::trim(std::string& text) { return ltrim(rtrim(text)); }

std::string& CommonUtils::toLowerCase(std::string& text) { return changeCase(text, 'A', 'a'); }

std::string& CommonUtils::toUpperCase(std::string& text) { return changeCase(text, 'a', 'A'); }

bool CommonUtils::readLinesFromContent(std::string_view content, const LineReader& readLine) {
  size_t start = content.find_first_not_of(kLineBreaks);
  while (start != std::string_view::npos) {
    const size_t end = content.find_first_of(kLineBreaks, start);
    std::string line(content.substr(start, end - start));
    if (!readLine(line)) return false;
    start = content.find_first_not_of(kLineBreaks, end);
  }
  return true;
}

bool CommonUtils::readLinesFromFile(const std::string& path, const LineReader& readLine) {
  std::string content;
  return readFile(path, content) && readLinesFromContent(content, readLine);
}

void CommonUtils::splitString(std::string_view text, std::string_view separator, bool skipEmpty,
                              std::vector<std::string>& pieces) {
  while (!text.empty()) {
    const std::string_view piece = separator.empty() ? text : text.substr(0, text.find(separator));
    if (!piece.empty() || !skipEmpty) pieces.emplace_back(piece);
    text.remove_prefix(std::min(piece.size() + separator.size(), text.size()));
  }
}

std::string& CommonUtils::randomStr(std::string& out, size_t length, std::string_view alphabet) {
  out.resize(length);
  for (char& character : out) {
    character = alphabet.empty() ? static_cast<char>(Random::i32RandomUniform(UCHAR_MAX))
                                 : alphabet[Random::i32RandomUniform(alphabet.size() - 1)];
  }
  return out;
}

int CommonUtils::datediff(int64_t first, int64_t second) {
  return static_cast<int>(localDay(first) - localDay(second));
}

}  // namespace tav
