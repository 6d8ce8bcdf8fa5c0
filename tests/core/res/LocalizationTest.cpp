/*
 * Parses strings files and looks texts up by the device's language, from a package made for the
 * test. A second init starts afresh, and a file that fails to load leaves the texts already loaded
 * as they were.
 */
#include <gmock/gmock.h>

#include "core/res/Localization.h"
#include "core/res/StringsFile.h"
#include "tests/support/JavaPart.h"
#include "tests/support/Package.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::Pair;

TEST(StringsFile, SkipsCommentsAndKeepsTheLastText) {
  constexpr char kContent[] =
      "/* one line */\n"
      "\"a\" = \"first\";\r\n"
      " \t\n"
      "  // \"b\" = \"commented\";\n"
      "/*/\n"
      "\"b\" = \"hidden\";\n"
      "no quotes */  \n"
      "\"a\"=\"第二 // \" trailing \"noise\"\n"
      "\"empty\" = \"\";";
  EXPECT_THAT(parseStringsFile(kContent), Optional(ElementsAre(Pair("a", "第二 // "), Pair("empty", ""))));
}

TEST(Localization, LoadsTheDeviceLanguageOrElseTheDefault) {
  test::JavaPart java({.package = test::writePackage({{"assets/Localized-en.strings", "\"k\"=\"Spin\"\n\"x\"=\"y\""},
                                                      {"assets/Localized-zh-Hant.strings", "\"k\"=\"轉\""},
                                                      {"assets/Bad-zh-Hant.strings", "\"k\"=\"no\"\n\"k\"=\"open"}})});
  Localization& texts = *Localization::getInstance();
  java.setReply("Utils.getCurrentLanguage", "fr_FR");
  texts.init({"en", "zh-Hant"}, "en");
  EXPECT_TRUE(texts.addDefaultLocalizedStringFile());
  EXPECT_EQ(localized("k"), "Spin");
  // The language goes before the last dot, or at the end where there is none.
  EXPECT_EQ(texts.getLocalizedFilePath("a.b/title.old.png"), "a.b/title.old-en.png");
  EXPECT_EQ(texts.getLocalizedFilePath("title"), "title-en");

  java.setReply("Utils.getCurrentLanguage", "zh_HK");
  texts.init({"en", "zh-Hant"}, "en");
  EXPECT_TRUE(texts.addDefaultLocalizedStringFile());
  EXPECT_FALSE(texts.addLocalizedStringFile("Bad.strings"));
  EXPECT_FALSE(texts.addLocalizedStringFile("Absent.strings"));
  // Bad.strings gave "k" a text before its unclosed line, and none of it was kept.
  EXPECT_EQ(localized("k"), "轉");
  EXPECT_EQ(localized("x"), "x");
}

}  // namespace
}  // namespace tav
