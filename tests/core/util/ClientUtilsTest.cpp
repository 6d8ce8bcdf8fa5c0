#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>

#include <fstream>

#include "core/android/AndroidUtils.h"
#include "core/android/UtilsBridges.h"
#include "core/app/PlatformIds.h"
#include "core/app/TAVConfig.h"
#include "core/app/TAVConfigMan.h"
#include "core/util/ClientUtils.h"
#include "core/util/CommonUtils.h"
#include "core/util/ManualClock.h"
#include "tests/support/EarlierRun.h"
#include "tests/support/JavaPart.h"

namespace tav {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ClientUtils, TheDeviceLanguageChoosesTheCode) {
  test::JavaPart java;
  const std::pair<const char*, const char*> cases[] = {{"zh_TW.UTF-8", "zh-Hant"},
                                                       {"zh_MO", "zh-Hant"},
                                                       {"zh_Hant_CN", "zh-Hant"},
                                                       {"zh_CN", "zh-Hans"},
                                                       {"zh", "zh-Hans"},
                                                       {"fr_CA", "fr"},
                                                       {"pl", "pl"},
                                                       {"sv_SE", "en"},
                                                       {"", "en"}};
  for (const auto& [locale, code] : cases) {
    java.setReply("Utils.getCurrentLanguage", locale);
    EXPECT_EQ(languageCode(ClientUtils::getLanguage()), code) << locale;
  }
}

TEST(ClientUtils, TheCountryIsTheFirstKnownAndIsKept) {
  test::JavaPart java;
  java.setReply("Utils.getMobileISOCountryCode", "my");
  EXPECT_EQ(ClientUtils::getISOCountryCode(), "my");
  java.setReply("Utils.getSimCardISOCountryCode", "tw");
  EXPECT_EQ(ClientUtils::getISOCountryCode(), "my");
}

TEST(ClientUtils, TheDeviceIdOutlivesTheProcess) {
  const std::string first = test::earlierRun([] {
    const test::JavaPart java;
    return ClientUtils::getUDID();
  });
  const test::JavaPart java;
  EXPECT_EQ(first.size(), 36u);
  EXPECT_EQ(ClientUtils::getUDID(), first);
  EXPECT_NE(ClientUtils::createUDID(), first);
}

TEST(ClientUtils, EveryDeviceFactReachesJava) {
  test::JavaPart java;
  const std::string root = test::dataDirectory();
  EXPECT_EQ(ClientUtils::getInternalDocumentDirectory(), root + "/files");
  EXPECT_EQ(ClientUtils::getInternalTempDirectory(), root + "/cache/.tmp");
  EXPECT_EQ(AndroidUtils::getExternalDocumentDirectory(), root + "/external/files");
  EXPECT_EQ(AndroidUtils::getExternalTempDirectory(), root + "/external/cache/.tmp");
  EXPECT_EQ(AndroidUtils::getExternalPublicDirectory(), root + "/external/.tav.slots/");
  EXPECT_EQ(ClientUtils::getLocalizedAppName(), "Slots");
  EXPECT_NE(tav_android_utils_getUDID(), "");
  EXPECT_EQ(AndroidUtils::getIconId(), 0);

  EXPECT_GT(ClientUtils::getInternalAvailSize(), 0);
  EXPECT_GT(tav_android_getInternalTotalSpace(), 0);
  EXPECT_GT(tav_android_getExternalTotalSpace(), 0);
  EXPECT_GT(AndroidUtils::getExternalAvailSize(), 0);
  java.fail("IO.isExternalWritable");
  EXPECT_EQ(AndroidUtils::getExternalAvailSize(), 0);
}

TEST(ClientUtils, TheUptimeIsTheMachinesUnlessAClockIsSet) {
  const test::JavaPart java;
  struct sysinfo machine {};
  sysinfo(&machine);
  EXPECT_NEAR(ClientUtils::sysUpTime(), machine.uptime, 300);

  const ManualClock clock(0s, 7999ms);
  EXPECT_EQ(ClientUtils::sysUpTime(), 7);
}

TEST(ClientUtils, RmdirRemovesATreeButDoesNotFollowLinks) {
  const test::JavaPart java;
  const std::filesystem::path doomed = test::dataDirectory() / "目录";
  const std::filesystem::path kept = test::dataDirectory() / "kept/file";
  ASSERT_TRUE(CommonUtils::writeFile(doomed / "deep/file", "x") && CommonUtils::writeFile(kept, "x"));
  create_directory_symlink(kept.parent_path(), doomed / "link");

  EXPECT_TRUE(ClientUtils::rmdir(doomed));
  EXPECT_FALSE(exists(doomed));
  EXPECT_TRUE(exists(kept));
  EXPECT_FALSE(ClientUtils::rmdir(doomed));
}

TEST(ClientUtils, ALinkReachesTheOpenerAsOneArgument) {
  test::JavaPart java;
  const std::string opener = test::dataDirectory() / "opener";
  const std::string pipe = test::dataDirectory() / "pipe";
  mkfifo(pipe.c_str(), S_IRWXU);
  CommonUtils::writeFile(opener, "#!/bin/sh\nprintf '%s|%s' $# \"$1\" >" + pipe);
  chmod(opener.c_str(), S_IRWXU);
  java.setReply("Opener.program", opener);

  const std::string link = "https://example.org/?a=$(reboot); b&c='d'";
  ASSERT_TRUE(ClientUtils::openURL(link));
  std::string received;
  std::getline(std::ifstream(pipe), received);
  EXPECT_EQ(received, "1|" + link);

  for (const char* refused : {"file:///etc/passwd", "/bin/sh", "--manual", ""}) {
    EXPECT_FALSE(ClientUtils::openURL(refused)) << refused;
  }
  java.setReply("Opener.program", opener + ".absent");
  EXPECT_FALSE(ClientUtils::openURL(link));
}

TEST(ClientUtils, MailIsEscapedIntoALink) {
  const test::JavaPart java;
  ClientUtils::sendMail("help@example.org", "1+1 &bcc=x", "中\n");
  EXPECT_THAT(java.calls("Opener"),
              ElementsAre("Opener.open(mailto:help@example.org?subject=1%2B1%20%26bcc%3Dx&body=%E4%B8%AD%0A)"));
}

TEST(ClientUtils, OnlyAGooglePlayReleaseOpensItsStorePage) {
  const test::JavaPart java;
  static TAVConfig config;
  config.marketAppId = "a.b";
  config.releasePlatform = ReleasePlatform::kGooglePlay + 1;
  TAVConfigMan::_tavConfig = &config;
  EXPECT_FALSE(ClientUtils::openAppLink());
  EXPECT_THAT(java.calls(), IsEmpty());

  config.releasePlatform = ReleasePlatform::kGooglePlay;
  EXPECT_TRUE(ClientUtils::openAppLink());
  EXPECT_THAT(java.calls(), ElementsAre("Utils.openURL(market://details?id=a.b)",
                                        "Opener.open(" + ClientUtils::getMarketAppUrlOnBrowser() + ")"));
  EXPECT_THAT(ClientUtils::getMarketAppUrlOnMobile(ReleasePlatform::kAppStore, "7"),
              testing::EndsWith("/app/id7?mt=8"));
  EXPECT_EQ(ClientUtils::getMarketAppUrlOnMobile(ReleasePlatform::kGooglePlay, std::string(300, 'x')).size(), 255u);
}

}  // namespace
}  // namespace tav
