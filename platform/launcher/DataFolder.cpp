#include "platform/launcher/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "platform/engine/base/Utf8.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

/// Beside the folders of the Java part. Its lock is the hold: the file itself stays when the game ends.
constexpr char kLockName[] = ".lock";
/// Where the Java part keeps the app's own files, the player's among them.
constexpr char kFilesName[] = "files";
constexpr mode_t kLockMode = 0644;
constexpr size_t kLongestProcessId = 20;

std::string reason(int error) { return std::generic_category().message(error); }

/// `path` is what failed: the folder, the lock file in it, or the folder of the app's files.
std::string cannotWrite(const fs::path& path, int error) {
  return "cannot write to " + path.string() + ": " + reason(error) +
         ". Choose a folder that can be written with --data-dir DIR.";
}

/// 0 once `folder` is a folder, or else what kept it from being one.
int makeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  std::error_code ignored;
  if (fs::is_directory(folder, ignored)) return 0;
  if (fs::exists(folder, ignored) || !error) return ENOTDIR;
  return error.value();
}

/// What the holder wrote into the lock file: its process id, or nothing while it is still writing that.
std::string holderOf(int lock) {
  std::string text(kLongestProcessId, '\0');
  const ssize_t length = pread(lock, text.data(), text.size(), 0);
  text.resize(std::max<ssize_t>(length, 0));
  text.resize(std::min(text.find_first_not_of("0123456789"), text.size()));
  return text;
}

}  // namespace

std::string holdDataFolder(const fs::path& folder) {
  // The Java part holds the folder's name as text, so a name that is not UTF-8 would reach it as another folder's.
  std::error_code ignored;
  if (!engine::utf8::isValid(fs::absolute(folder, ignored).native())) return cannotWrite(folder, EILSEQ);
  if (const int error = makeFolder(folder)) return cannotWrite(folder, error);

  // A lock of flock(2) belongs to the open file, which the system closes with the process, killed or not.
  // A link in the lock's place is refused rather than followed, and a pipe there does not hold the open up;
  // anything but a plain file fails at the truncation below.
  const fs::path lockPath = folder / kLockName;
  const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kLockMode);
  if (lock < 0) return cannotWrite(lockPath, errno);
  const auto refuse = [lock](std::string line) {
    close(lock);
    return line;
  };
  if (TEMP_FAILURE_RETRY(flock(lock, LOCK_EX | LOCK_NB)) != 0) {
    if (errno != EWOULDBLOCK) {
      return refuse("cannot lock " + lockPath.string() + ": " + reason(errno) +
                    ". Choose another folder with --data-dir DIR.");
    }
    const std::string holder = holderOf(lock);
    return refuse("another game is using the folder " + folder.string() +
                  (holder.empty() ? "" : " (process " + holder + ")") +
                  ". Close that game, or choose another folder with --data-dir DIR.");
  }

  // Also a first write into the folder, which fails when the disk is full.
  const std::string processId = std::to_string(getpid()) + "\n";
  if (ftruncate(lock, 0) != 0) return refuse(cannotWrite(lockPath, errno));
  const ssize_t written = pwrite(lock, processId.data(), processId.size(), 0);
  if (written != static_cast<ssize_t>(processId.size()))
    return refuse(cannotWrite(lockPath, written < 0 ? errno : ENOSPC));

  const fs::path files = folder / kFilesName;
  if (const int error = makeFolder(files)) return refuse(cannotWrite(files, error));
  if (access(files.c_str(), W_OK | X_OK) != 0) return refuse(cannotWrite(files, errno));
  // The descriptor stays open, and the folder held, until the process ends.
  return {};
}

}  // namespace launcher
