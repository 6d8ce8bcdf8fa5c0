/*
 * Saves a small image of one colour with SdlImageCodec, decodes the file again and compares the
 * pixels, then tries a path and some bytes that have to be refused.
 */
#include "platform/desktop/SdlImageCodec.h"
#include "tests/support/Canvas.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace test;

TEST(ImageCodec, ReadsBackWhatItWroteAndKeepsAlphaOnlyInAPng) {
  constexpr engine::Color kHalfOrange{128, 64, 0, 128};
  // Without alpha the colour channels come back as they were, not divided by the alpha. A JPEG
  // drops alpha even when toRgb is false.
  const std::tuple<const char*, bool, engine::Color> cases[] = {
      {"a.png", false, kHalfOrange}, {"b.png", true, {128, 64, 0}}, {"c.jpg", false, {128, 64, 0}}};
  const TempFolder folder;
  desktop::SdlImageCodec codec;

  for (const auto& [name, toRgb, expected] : cases) {
    ASSERT_TRUE(codec.save(plainImage(5, 3, kHalfOrange), folder / name, toRgb));
    const std::optional<engine::Image> image = codec.decode(folder.read(name));
    ASSERT_TRUE(image) << name;
    EXPECT_EQ(std::pair(image->width, image->height), std::pair(5, 3));
    EXPECT_THAT(image->pixels, testing::Each(looksLike(expected))) << name;
  }

  EXPECT_FALSE(codec.save(plainImage(1, 1, kRed), folder / "absent/a.png", false));
  // The last bytes are a PNG cut off after its signature and header, which take 33 bytes.
  for (const std::string& bytes : {std::string(), std::string("P6 1 1 255 abc"), folder.read("a.png").substr(0, 45)}) {
    EXPECT_FALSE(codec.decode(bytes));
  }
}

}  // namespace
