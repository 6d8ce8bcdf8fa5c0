#include <gtest/gtest.h>

#include "core/util/Format.h"

namespace tav {
namespace {

TEST(FormatTest, FillsPlaceholdersAsPrintfWould) {
  EXPECT_EQ(formatText("%d%% off %s", 20, std::string("金币")), "20% off 金币");
  EXPECT_EQ(formatText("%02d:%02lld %-4s|%.2s %02X", 5, 7, "ab", "xyz", 10U), "05:07 ab  |xy 0A");
  EXPECT_EQ(formatText("%.2f %+.1f", 1.005F, 2.0), "1.00 +2.0");
  EXPECT_EQ(formatText("%d %d", INT64_MIN, UINT64_MAX), "-9223372036854775808 18446744073709551615");
  EXPECT_EQ(formatText("%s", "%s%n", "left over"), "%s%n");
  EXPECT_EQ(formatText("%s", std::string(5000, 'x')).size(), 5000U);
}

TEST(FormatTest, ATextThatDoesNotFitComesBackAsItStands) {
  for (const char* text : {"%s", "%f", "%d and %d", "%n", "%p", "%*d", "%1$d", "%100d", "%.999999d", "100%", "%l"}) {
    EXPECT_EQ(formatText(text, 1), text);
  }
  EXPECT_EQ(formatText("%d", "text"), "%d");
  EXPECT_EQ(formatText("%d", 1.5), "%d");
}

}  // namespace
}  // namespace tav
