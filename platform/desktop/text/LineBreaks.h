#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace desktop {

/// The characters of a text that share a line, without the blanks or the line feed at which it was broken.
struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
};

/// Breaks at line feeds, and wherever a line would grow beyond `maxWidth`: after blanks, hyphens and slashes, between
/// CJK characters, and within a word only when it is wider than a whole line. `advances` has each character's width.
std::vector<Line> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth);

}  // namespace desktop
