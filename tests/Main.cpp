#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "core/thread/Thread.h"

namespace {

bool passesAlone(const std::string& name) {
  std::string program = std::filesystem::read_symlink("/proc/self/exe");
  std::string filter = "--gtest_filter=" + name;
  std::string brief = "--gtest_brief=1";
  std::string disabledToo = "--gtest_also_run_disabled_tests";
  char* const arguments[] = {program.data(), filter.data(), brief.data(), disabledToo.data(), nullptr};

  std::cout << "[ RUN      ] " << name << std::endl;
  pid_t child = 0;
  int status = -1;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
  return status == 0;
}

/// The singletons and the JVM live as long as the process, so when several cases are chosen, each gets its own.
class OneProcessPerCase : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& tests) override {
    if (tests.test_to_run_count() <= 1) return;

    std::vector<std::string> failed;
    for (int suiteIndex = 0; suiteIndex < tests.total_test_suite_count(); ++suiteIndex) {
      const testing::TestSuite& suite = *tests.GetTestSuite(suiteIndex);
      for (int index = 0; index < suite.total_test_count(); ++index) {
        const testing::TestInfo& test = *suite.GetTestInfo(index);
        const std::string name = std::string(suite.name()) + "." + test.name();
        if (test.should_run() && !passesAlone(name)) failed.push_back(name);
      }
    }
    std::cout << '\n' << failed.size() << " of " << tests.test_to_run_count() << " cases failed.\n";
    for (const std::string& name : failed) std::cout << "[  FAILED  ] " << name << '\n';
    std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // An event raised off the main thread waits for that thread's next frame, which in a test might never come.
  tav::Thread::recordMainThreadId();
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<OneProcessPerCase>().release());
  return RUN_ALL_TESTS();
}
