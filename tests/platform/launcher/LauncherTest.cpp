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
}

// A file stands in for a folder that the system will not let the game write, as the tests may run as root.
TEST(Launcher, NamesTheFolderThatItCannotWriteAndTheSystemsReason) {
  const test::TempFolder folder;
  const std::string plain = folder.write("plain", "not a folder");
  const std::string files = folder.write("data/files", "not a folder either");
  const std::pair<std::string, std::string> cases[] = {
      {plain, plain}, {folder / "data", files}, {"/dev/null/数据", "/dev/null/数据"}};
  for (const auto& [dataDirectory, refused] : cases) {
    EXPECT_THAT(launch("--data-dir '" + dataDirectory + "'"),
                Pair(1, "slots: cannot write to " + refused +
                            ": Not a directory. Choose a folder that can be written with --data-dir DIR.\n"));
  }
  EXPECT_EQ(folder.read("plain"), "not a folder");
  EXPECT_EQ(folder.read("data/files"), "not a folder either");
}

}  // namespace
