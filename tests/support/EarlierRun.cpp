/*
 * Plays a run in a forked child and hands its result back through a file in the data directory,
 * since the two processes share no memory after the fork. The child's exit status tells the parent
 * whether an expectation failed there.
 */
#include "tests/support/EarlierRun.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/util/CommonUtils.h"
#include "platform/jni/Jvm.h"
#include "tests/support/JavaPart.h"

namespace test {
namespace {

[[noreturn]] void playAndExit(const std::function<std::string()>& run, const std::string& resultFile) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    EXPECT_TRUE(tav::CommonUtils::writeFile(resultFile, run()));
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what();
  }
  std::fflush(nullptr);
  // Skips static destructors and exit handlers, which would otherwise act on what the child
  // inherited from the parent, such as the shared data directory. Buffered output is not written
  // either, hence the flush before it.
  std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

std::string earlierRun(const std::function<std::string()>& run) {
  if (jni::currentEnv()) throw std::logic_error("an earlier run must come before this process starts its JVM");
  // Asked for before the fork, so that the directory exists in the parent and both processes use
  // the same one.
  const std::string resultFile = dataDirectory() / "earlier-run";
  // Text still buffered here would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) playAndExit(run, resultFile);

  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "the earlier run failed";
  std::string result;
  tav::CommonUtils::readFile(resultFile, result);
  tav::CommonUtils::rmFile(resultFile);
  return result;
}

}  // namespace test
