/*
 * Checks where lines break, with made-up character widths, and how the headless backend's
 * installed fonts measure and draw. The line breaks need no fonts; the Text fixture gets its
 * rasterizer from the backend, which is installed first. Drawn text is judged by its alpha.
 */
#include "platform/desktop/Headless.h"
#include "platform/desktop/text/LineBreaks.h"
#include "platform/engine/backend/Backend.h"
#include "platform/engine/base/Utf8.h"

namespace {

using namespace engine;

TEST(LineBreaks, FallWhereAReaderExpectsThem) {
  // Each character is one unit wide and a line holds five. Spaces at a break are dropped, a final
  // newline leaves an empty line, and a word of more than five is cut. Chinese text that has to
  // wrap here breaks after at most four characters, although five followed by a newline stay
  // together.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"ab cd ef", {"ab cd", "ef"}},
      {"abcde   fg", {"abcde", "fg"}},
      {"a\n\n b\n", {"a", "", " b", ""}},
      {"a bcdefghi", {"a", "bcdef", "ghi"}},
      {"ab-cdef", {"ab-", "cdef"}},
      {"/ab/cdefg", {"/ab/", "cdefg"}},
      {"12 3/45", {"12", "3/45"}},
      {"一二三四五六七", {"一二三四", "五六七"}},
      {"一二三四五吗？", {"一二三四", "五吗？"}},
      {"一二三（四吧！", {"一二三", "（四吧！"}},
      {"一二三四五\n六七", {"一二三四五", "六七"}},
      {"一二 3 四五", {"一二", "3 四五"}},
      {"一二三四五。六", {"一二三四", "五。六"}},
      {"一二三四（五）", {"一二三四", "（五）"}},
      {"一二三100元", {"一二三", "100元"}},
  };
  for (const auto& [text, expected] : cases) {
    const std::u32string characters = utf8::decode(text);
    std::vector<std::string> lines;
    for (const desktop::Line& line : desktop::breakLines(characters, std::vector(characters.size(), 1.0F), 5)) {
      // A line is a range of characters, with its end excluded. Decoding comes first because one
      // Chinese character takes three bytes in UTF-8.
      lines.push_back(utf8::encode(characters.substr(line.begin, line.end - line.begin)));
    }
    EXPECT_EQ(lines, expected);
  }
}

TextRasterizer& installedFonts() {
  desktop::installHeadlessBackend();
  return *backend().text;
}

class Text : public testing::Test {
 protected:
  Image render(const TextBlock& block) { return fonts.render(block, block.box, 1); }

  // Averages the positions of the pixels, weighted by alpha: 50 at x = 10 and 150 at x = 20 give
  // 17.5. The y counts from the top row. A block without ink would divide by zero.
  Vec2 centreOfInk(const TextBlock& block) {
    const Image image = render(block);
    Vec2 sum;
    float weight = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        sum += Vec2(x, y) * image.at(x, y).a;
        weight += image.at(x, y).a;
      }
    }
    return sum * (1 / weight);
  }

  TextRasterizer& fonts = installedFonts();
};

TEST_F(Text, WrapsOnlyWhenItsBoxIsNarrowerThanItMeasured) {
  TextBlock block{"Double your winnings", "Arial", 21};
  const Size oneLine = fonts.measure(block);
  EXPECT_GT(fonts.measure({block.text, "Helvetica-Bold", 21}).width, oneLine.width);

  block.box.width = oneLine.width;
  EXPECT_EQ(fonts.measure(block), oneLine);
  block.box.width = oneLine.width - 1;
  EXPECT_NEAR(fonts.measure(block).height, 2 * oneLine.height, 1);
  // Even a box too narrow for a single letter is not exceeded by the measured width.
  block.box.width = 1;
  EXPECT_EQ(fonts.measure(block).width, 1);
}

TEST_F(Text, IsAlignedWithinItsBox) {
  const std::tuple<HAlign, VAlign, Vec2> cases[] = {
      {HAlign::kLeft, VAlign::kBottom, {7, 88}},
      {HAlign::kCenter, VAlign::kCenter, {100, 50}},
      {HAlign::kRight, VAlign::kTop, {192, 11}},
  };
  for (const auto& [horizontal, vertical, expected] : cases) {
    EXPECT_LT(distance(centreOfInk({"H", "Helvetica", 20, {200, 100}, horizontal, vertical}), expected), 2);
  }
}

TEST_F(Text, EachCharacterTakesTheFaceThatHasIt) {
  const auto block = [](const char* text) { return TextBlock{text, "Helvetica-Bold", 40, {100, 50}}; };
  // If the font lacked both characters and no other stepped in, both would show the same
  // placeholder.
  EXPECT_NE(render(block("金")).pixels, render(block("币")).pixels);
  EXPECT_EQ(fonts.measure(block("W金")).width, fonts.measure(block("W")).width + 40);
}

}  // namespace
