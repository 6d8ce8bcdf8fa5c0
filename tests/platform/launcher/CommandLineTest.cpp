/*
 * Parses argument lists and compares the resulting fields or the error text, where an empty error
 * means success. The default data directory also depends on the environment, which one test sets
 * up itself.
 */
#include <gmock/gmock.h>

#include "core/net/HttpCurl.h"
#include "platform/launcher/CommandLine.h"

namespace {

launcher::CommandLine parse(const std::vector<const char*>& arguments) { return launcher::parseCommandLine(arguments); }

TEST(CommandLine, TakesValuesInBothForms) {
  const auto line = parse({"--data-dir", "my files", "--gate=http://127.0.0.1:9/"});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.dataDirectory, "my files");
  // The final slash is dropped, so a path that begins with one can be appended.
  EXPECT_EQ(line.gateAddress, "http://127.0.0.1:9");
}

TEST(CommandLine, PlaysOfflineAtAGateThatNoServerCanAnswer) {
  const auto line = parse({"--gate", "http://127.0.0.1:9", "--offline"});
  EXPECT_EQ(line.error, "");
  // "--offline" wins over the gate named before it. Asserted, so that the request below goes out
  // to no other address.
  ASSERT_EQ(line.gateAddress, launcher::kOfflineGate);
  std::string answer;
  EXPECT_FALSE(tav::HttpCurl::post(line.gateAddress + "/gateserver/api.php", "{}", answer, 1));
}

TEST(CommandLine, FindsTheDataDirectoryByTheXdgRules) {
  setenv("HOME", "/home/ann", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(parse({}).dataDirectory, "/data/slots");
  // The XDG rules ignore a relative path, so the folder below HOME is used. Without HOME as well
  // there is nothing left to derive it from.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(parse({}).dataDirectory, "/home/ann/.local/share/slots");
  unsetenv("HOME");
  EXPECT_THAT(parse({}).error, testing::HasSubstr("--data-dir"));
}

TEST(CommandLine, SaysWhatIsWrong) {
  EXPECT_EQ(parse({"--fast"}).error, "unknown option --fast");
  EXPECT_EQ(parse({"--data-dir"}).error, "--data-dir needs a value");
  EXPECT_THAT(parse({"--gate", "127.0.0.1"}).error, testing::HasSubstr("http://"));
}

}  // namespace
