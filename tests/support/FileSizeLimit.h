#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test {

/// To this process a disk that is full past `bytes` a file, for as long as the limit lives: a write beyond it fails
/// with EFBIG instead of ending the process. Unlike taking away the rights to a folder, this holds for root as well.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &_usual);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit lowered{bytes, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_usual); }

 private:
  rlimit _usual{};
};

}  // namespace test
