#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// A process of the test's own, which does not outlive this object or the test.
class ChildProcess {
 public:
  /// Runs `body` in a fork; what it returns is the exit code.
  explicit ChildProcess(const std::function<int()>& body);
  /// Runs a program, found on the PATH.
  explicit ChildProcess(std::vector<std::string> command);
  /// The same with `environment` ("NAME=value") added to this process's, and, unless `output` is empty, the program's
  /// output and errors going to that file.
  ChildProcess(std::vector<std::string> command, const std::vector<std::string>& environment,
               const std::string& output = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t pid() const { return _pid; }
  void signal(int number) const;
  /// The exit code, or -1 when a signal killed the process.
  int wait();
  /// The same, unless the process is still running after `patience`.
  std::optional<int> waitFor(std::chrono::milliseconds patience);

 private:
  void start(const std::function<int()>& body);

  pid_t _pid = 0;
};

}  // namespace test
