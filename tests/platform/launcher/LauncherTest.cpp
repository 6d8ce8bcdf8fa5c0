#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>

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

// Each case fails as it would for root too: a file stands in for a folder that the system will not let the game write,
// and the lock's place holds what is no plain file. The line names what failed, not the folder around it.
TEST(Launcher, NamesWhatItCannotWriteAndTheSystemsReason) {
  const test::TempFolder folder;
  const std::string plain = folder.write("plain", "not a folder");
  const std::string files = folder.write("data/files", "not a folder either");
  const std::string target = folder.write("target", "not the lock");
  std::filesystem::create_directories(folder / "folder/.lock");
  std::filesystem::create_directory(folder / "link");
  std::filesystem::create_symlink(target, folder / "link/.lock");
  std::filesystem::create_directory(folder / "pipe");
  ASSERT_EQ(mkfifo((folder / "pipe/.lock").c_str(), 0644), 0);
  // Its name is no UTF-8, which the Java part would have read as "inv\uFFFDalid".
  std::filesystem::create_directory(folder /
                                    "inv\xff"
                                    "alid");

  const struct {
    std::string dataDirectory;
    std::string refused;
    const char* reason;
  } cases[] = {
      {plain, plain, "Not a directory"},
      {folder / "data", files, "Not a directory"},
      {"/dev/null/数据", "/dev/null/数据", "Not a directory"},
      {folder / "folder", folder / "folder/.lock", "Is a directory"},
      {folder / "link", folder / "link/.lock", "Too many levels of symbolic links"},
      {folder / "pipe", folder / "pipe/.lock", "Invalid argument"},
      {"/proc/1", "/proc/1/.lock", "No such file or directory"},
      {folder / "inv\xff"
                "alid",
       folder / "inv\xff"
                "alid",
       "Invalid or incomplete multibyte or wide character"},
      {folder / "inv\xff"
                "alid/data",
       folder / "inv\xff"
                "alid/data",
       "Invalid or incomplete multibyte or wide character"},
  };
  for (const auto& [dataDirectory, refused, reason] : cases) {
    EXPECT_THAT(launch("--data-dir '" + dataDirectory + "'"),
                Pair(1, "slots: cannot write to " + refused + ": " + reason +
                            ". Choose a folder that can be written with --data-dir DIR.\n"));
  }
  EXPECT_EQ(folder.read("plain"), "not a folder");
  EXPECT_EQ(folder.read("data/files"), "not a folder either");
  EXPECT_EQ(folder.read("target"), "not the lock");
  EXPECT_FALSE(std::filesystem::exists(folder / "link/files"));
  EXPECT_TRUE(std::filesystem::is_empty(folder / "inv\xff"
                                                 "alid"));
  EXPECT_FALSE(std::filesystem::exists(folder / "inv\xef\xbf\xbd"
                                                "alid"));
}

}  // namespace
