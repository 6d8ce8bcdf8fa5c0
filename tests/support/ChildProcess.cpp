/*
 * Runs a function or a command in a forked child and ties the child's life to the object that
 * started it. The constructors end in start, which forks, and the destructor asks the child to
 * stop and then waits for it. _pid is above zero only while there is a child to signal or collect,
 * and both wait and waitFor reset it once the child is collected.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace test {
namespace {

// The argument list must end in a null pointer. execvp returns only if it fails, so the lines
// after it report the error.
int execute(std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  execvp(arguments.front(), arguments.data());
  std::perror(arguments.front());
  return EXIT_FAILURE;
}

}  // namespace

ChildProcess::ChildProcess(const std::function<int()>& body) { start(body); }

ChildProcess::ChildProcess(std::vector<std::string> command) : ChildProcess([&] { return execute(command); }) {}

ChildProcess::ChildProcess(std::vector<std::string> command, const std::vector<std::string>& environment,
                           const std::string& output) {
  // All that needs memory is made here, before the fork, as this process may have threads.
  std::vector<std::string> variables = environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry = *variable;
    // The name keeps its equals sign, so a given PATH= replaces PATH but not PATHS.
    const std::string_view name = entry.substr(0, entry.find('=') + 1);
    if (std::ranges::none_of(environment, [&](const std::string& given) { return given.starts_with(name); }))
      variables.emplace_back(entry);
  }
  // The pointers lead into the strings themselves, so those must stay alive and unchanged until
  // the exec.
  const auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
  };
  const std::vector<char*> arguments = pointers(command);
  const std::vector<char*> settings = pointers(variables);
  // The descriptor itself closes on exec, while the copies that dup2 makes as stdout and stderr
  // stay open.
  const int file = output.empty() ? -1 : open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);

  start([&] {
    if (file >= 0) dup2(file, STDOUT_FILENO), dup2(file, STDERR_FILENO);
    execvpe(arguments.front(), arguments.data(), settings.data());
    std::perror(arguments.front());
    return EXIT_FAILURE;
  });
  if (file >= 0) close(file);
}

void ChildProcess::start(const std::function<int()>& body) {
  // Output still in the buffers would be copied by the fork and could be written twice.
  std::fflush(nullptr);
  _pid = fork();
  // A failed fork leaves -1 here, which the checks for _pid > 0 treat as no child. Passing it to
  // kill would signal every process that this one may reach.
  if (_pid != 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::_Exit(body());
}

ChildProcess::~ChildProcess() {
  signal(SIGTERM);
  wait();
}

void ChildProcess::signal(int number) const {
  if (_pid > 0) kill(_pid, number);
}

int ChildProcess::wait() {
  int status = 0;
  // _pid is cleared before the wait, so a second call returns -1 and no later signal can hit a
  // reused number. A child ended by a signal also gives -1.
  const bool ended = _pid > 0 && waitpid(std::exchange(_pid, 0), &status, 0) > 0;
  return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<int> ChildProcess::waitFor(std::chrono::milliseconds patience) {
  using namespace std::chrono;
  // The child is checked before the limit, so even a patience of zero looks once. An empty result
  // means that it still runs.
  for (const auto limit = steady_clock::now() + patience;; std::this_thread::sleep_for(5ms)) {
    int status = 0;
    if (_pid <= 0) return -1;
    if (waitpid(_pid, &status, WNOHANG) == _pid) {
      _pid = 0;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (steady_clock::now() >= limit) return std::nullopt;
  }
}

}  // namespace test
