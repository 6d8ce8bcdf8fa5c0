#include "platform/desktop/text/LineBreaks.h"

#include <algorithm>
#include <numeric>

namespace desktop {
namespace {

constexpr std::u32string_view kNeverFirst = U" ,.!?:;)%，。、！？：；）】」』》”’…～ー％";
constexpr std::u32string_view kNeverLast = U"($（【「『《“‘￥";
/// A wrapped paragraph of CJK text ends on no fewer characters than this, where the line above can spare them.
constexpr size_t kShortestLastLine = 3;

/// Ideographs, kana and full-width forms: scripts that put no blanks between words.
bool isCjk(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
         (character >= 0xFF00 && character <= 0xFFEF) || (character >= 0x20000 && character <= 0x3FFFF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
  if (before == U' ') return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  // After a slash a path may go on on the next line, but a fraction stays whole.
  const bool afterSlash = before == U'/' && !(after >= U'0' && after <= U'9');
  return before == U'-' || afterSlash || isCjk(before) || isCjk(after);
}

/// Where the line that starts at `begin` ends; it takes at least one character of a paragraph that has any.
size_t endOfLine(std::u32string_view text, std::span<const float> advances, size_t begin, float maxWidth) {
  size_t lastBreak = begin;
  size_t end = begin;
  for (float width = 0; end < text.size() && text[end] != U'\n'; ++end) {
    width += advances[end];
    if (end == begin || text[end] == U' ') continue;
    if (mayBreakBetween(text[end - 1], text[end])) lastBreak = end;
    if (width > maxWidth) return lastBreak > begin ? lastBreak : end;
  }
  return end;
}

float widthOf(std::span<const float> advances, size_t begin, size_t end) {
  const auto widths = advances.subspan(begin, end - begin);
  return std::accumulate(widths.begin(), widths.end(), 0.0F);
}

/// Moves the last break of a paragraph back when it leaves one or two CJK characters alone on the last line, such as
/// a question mark with the word before it: to the latest break that gives the last line enough and still fits it.
void lengthenLastLine(std::u32string_view text, std::span<const float> advances, float maxWidth, Line& above,
                      Line& last) {
  const auto shown = [&](size_t begin) {
    return last.end - begin - std::count(text.begin() + begin, text.begin() + last.end, U' ');
  };
  if (last.end == last.begin || shown(last.begin) >= kShortestLastLine || !isCjk(text[last.begin])) return;
  for (size_t begin = last.begin - 1; begin > above.begin; --begin) {
    if (text[begin] == U' ') continue;
    if (widthOf(advances, begin, last.end) > maxWidth) return;
    if (shown(begin) < kShortestLastLine || !mayBreakBetween(text[begin - 1], text[begin])) continue;
    size_t end = begin;
    while (end > above.begin && text[end - 1] == U' ') --end;
    if (end == above.begin) return;
    above = {above.begin, end, std::min(widthOf(advances, above.begin, end), maxWidth)};
    last = {begin, last.end, widthOf(advances, begin, last.end)};
    return;
  }
}

}  // namespace

std::vector<Line> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth) {
  std::vector<Line> lines;
  size_t paragraph = 0;
  for (size_t begin = 0; begin <= text.size();) {
    size_t end = endOfLine(text, advances, begin, maxWidth);
    const bool wrapped = end < text.size() && text[end] != U'\n';
    const size_t next = wrapped ? end : end + 1;
    while (wrapped && end > begin && text[end - 1] == U' ') --end;

    lines.push_back({begin, end, std::min(widthOf(advances, begin, end), maxWidth)});
    if (!wrapped) {
      if (lines.size() - paragraph > 1)
        lengthenLastLine(text, advances, maxWidth, lines[lines.size() - 2], lines.back());
      paragraph = lines.size();
    }
    begin = next;
  }
  return lines;
}

}  // namespace desktop
