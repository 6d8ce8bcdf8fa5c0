#include "tests/support/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace test {
namespace {

int execute(std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  execvp(arguments.front(), arguments.data());
  std::perror(arguments.front());
  return EXIT_FAILURE;
}

}  // namespace

ChildProcess::ChildProcess(const std::function<int()>& body) {
  std::fflush(nullptr);
  _pid = fork();
  if (_pid != 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::_Exit(body());
}

ChildProcess::ChildProcess(std::vector<std::string> command) : ChildProcess([&] { return execute(command); }) {}

ChildProcess::~ChildProcess() {
  signal(SIGTERM);
  wait();
}

void ChildProcess::signal(int number) const {
  if (_pid > 0) kill(_pid, number);
}

int ChildProcess::wait() {
  int status = 0;
  const bool ended = _pid > 0 && waitpid(std::exchange(_pid, 0), &status, 0) > 0;
  return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test
