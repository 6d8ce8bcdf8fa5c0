#pragma once

#include <sys/types.h>

#include <functional>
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
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t pid() const { return _pid; }
  void signal(int number) const;
  /// The exit code, or -1 when a signal killed the process.
  int wait();

 private:
  pid_t _pid;
};

}  // namespace test
