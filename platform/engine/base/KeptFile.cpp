#include "platform/engine/base/KeptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace engine {

bool readKeptFile(const std::string& path, std::string& out, int64_t limit) {
  // Without O_NONBLOCK, opening a pipe waits for a writer; a regular file ignores it.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (file < 0) return false;
  const auto fail = [file](int error) {
    close(file);
    errno = error;
    return false;
  };
  // What was opened is what counts: the name may have been replaced since.
  struct stat status {};
  if (fstat(file, &status) != 0) return fail(errno);
  if (S_ISDIR(status.st_mode)) return fail(EISDIR);
  if (!S_ISREG(status.st_mode)) return fail(EINVAL);
  if (status.st_size > limit) return fail(EFBIG);

  // A file that grows while it is read is taken only up to the limit, and then fails.
  std::string bytes(status.st_size + 1, '\0');
  size_t length = 0;
  while (true) {
    if (length == bytes.size()) {
      if (static_cast<int64_t>(length) > limit) return fail(EFBIG);
      bytes.resize(std::min<int64_t>(2 * length, limit + 1));
    }
    const ssize_t count = TEMP_FAILURE_RETRY(read(file, bytes.data() + length, bytes.size() - length));
    if (count < 0) return fail(errno);
    if (count == 0) break;
    length += count;
  }
  close(file);
  bytes.resize(length);
  out = std::move(bytes);
  return true;
}

}  // namespace engine
