#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/launcher/JavaMachine.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::HasSubstr;
using testing::Pair;

/// The exit code of the real launcher, and all that it printed.
std::pair<int, std::string> launch(const std::string& arguments) {
  const test::TempFolder folder;
  const std::string program = launcher::installDirectory() / "slots";
  const std::string command = "SDL_VIDEODRIVER=offscreen '" + program + "' " + arguments + " >" + folder / "out 2>&1";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.read("out")};
}

TEST(Launcher, ExplainsItselfAndWhatKeepsItFromStarting) {
  EXPECT_THAT(launch("--help"), Pair(0, HasSubstr("--gate URL")));
  EXPECT_THAT(launch("--fast"), Pair(2, HasSubstr("unknown option --fast")));
  EXPECT_THAT(launch("--data-dir /dev/null/数据"), Pair(1, HasSubstr("cannot write to /dev/null/数据")));
}

}  // namespace
