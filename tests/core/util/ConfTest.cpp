#include <gmock/gmock.h>
#include <tinyxml.h>

#include "core/util/Conf.h"
#include "core/util/XmlUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace tav {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(ConfTest, ReadsSectionsThatMayBeOpenedAgain) {
  const test::TempFolder folder;
  Conf conf;
  ASSERT_TRUE(conf.loadConfig(folder.write("a.ini",
                                           "top = 1\n; note\n[ net ] ignored\r\nurl = a=b\nport=1\n"
                                           "# note\n[ui]\nscale = 1.5x\n[net]\nport = 80 or so\n")));
  EXPECT_THAT(*conf.getSection("net"), ElementsAre(Pair("port", "80 or so"), Pair("url", "a=b")));
  EXPECT_THAT(*conf.getSection(""), ElementsAre(Pair("top", "1")));

  int port = 0;
  float scale = 0;
  EXPECT_TRUE(conf.getInt("net", "port", port) && conf.getFloat("ui", "scale", scale));
  EXPECT_FALSE(conf.getInt("ui", "port", port) || conf.getFloat("absent", "scale", scale));
  EXPECT_EQ(port, 80);
  EXPECT_EQ(scale, 1.5F);
}

TEST(ConfTest, StopsAtTheFirstMalformedLine) {
  test::LogCapture log;
  for (const std::string bad : {"key =", "= value", "words", "[open"}) {
    Conf conf;
    EXPECT_FALSE(conf.loadContent("[s]\n\n\n  \na = 1\n " + bad + " \nb = 2"));
    EXPECT_THAT(*conf.getSection("s"), ElementsAre(Pair("a", "1")));
    EXPECT_THAT(log.take(), ElementsAre("error:Conf::loadConfig, error in line 4 : '" + bad + "'"));
  }
}

TEST(XmlUtilsTest, ReadsTheFirstChildThatHasText) {
  TiXmlDocument document;
  document.Parse("<r><n>-7</n><n>8</n><empty/><word>true</word></r>");
  const TiXmlElement* root = document.RootElement();
  int number = 0;
  bool flag = false;
  EXPECT_TRUE(XmlUtils::getFirstChildElementInt(root, "n", number) && number == -7);
  EXPECT_TRUE(XmlUtils::getFirstChildElementBool(root, "n", flag) && flag);
  EXPECT_TRUE(XmlUtils::getFirstChildElementBool(root, "word", flag) && !flag);
  EXPECT_FALSE(XmlUtils::getFirstChildElementInt(root, "empty", number));
  EXPECT_EQ(XmlUtils::getFirstChildElementText(root, "absent"), nullptr);
}

}  // namespace
}  // namespace tav
