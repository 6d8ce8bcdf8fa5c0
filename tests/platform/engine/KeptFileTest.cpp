/*
 * Drives engine::readKeptFile against real files in a temporary folder, first with what it
 * accepts, then with a table of what it refuses. A success must replace the caller's string, even
 * by an empty one. A refusal must return false and leave the string alone, with errno giving the
 * reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/engine/base/KeptFile.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(KeptFile, ReadsASmallRegularFileOrALinkToOne) {
  const test::TempFolder folder;
  // The length is spelled out because a zero byte lies in the middle. Three bytes read at a limit
  // of 3 also show that the limit itself is still allowed.
  const std::string path = folder.write("kept", std::string("a\0b", 3));
  fs::create_symlink(path, folder / "link");
  for (const std::string& name : {path, folder / "link"}) {
    std::string bytes;
    ASSERT_TRUE(engine::readKeptFile(name, bytes, 3)) << name;
    EXPECT_EQ(bytes, std::string("a\0b", 3));
  }
  std::string empty = "left";
  EXPECT_TRUE(engine::readKeptFile(folder.write("empty", ""), empty));
  EXPECT_EQ(empty, "");
}

// None is waited on or read: each fails at once with its reason, and leaves what it was to fill.
TEST(KeptFile, RefusesWhatIsNoSmallRegularFileAtOnce) {
  const test::TempFolder folder;
  // A plain blocking open of a pipe for reading waits for a writer, and none comes here, so the
  // test would hang.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder / "endless");
  fs::create_directory(folder / "folder");
  const std::string longer = folder.write("longer", "four");
  fs::resize_file(folder.write("huge", ""), int64_t{1} << 30);

  const struct {
    std::string path;
    int64_t limit;
    // 0 leaves errno unchecked: the reason for /dev/tty depends on whether the process has a
    // controlling terminal.
    int error;
  } cases[] = {
      {folder / "pipe", engine::kKeptFileLimit, EINVAL},
      {folder / "endless", engine::kKeptFileLimit, EINVAL},
      {"/dev/tty", engine::kKeptFileLimit, 0},
      {folder / "folder", engine::kKeptFileLimit, EISDIR},
      {longer, 3, EFBIG},
      {folder / "huge", engine::kKeptFileLimit, EFBIG},
      {folder / "missing", engine::kKeptFileLimit, ENOENT},
  };
  for (const auto& [path, limit, error] : cases) {
    std::string bytes = "left";
    errno = 0;
    EXPECT_FALSE(engine::readKeptFile(path, bytes, limit)) << path;
    if (error != 0) EXPECT_EQ(errno, error) << path;
    EXPECT_EQ(bytes, "left") << path;
  }
}

}  // namespace
