#pragma once

#include <functional>
#include <string>

namespace test {

/// Plays `run` in a process of its own on this test's data directory, as an earlier start of the game. Its failures
/// are this test's; what it returns is handed back. That process ends as if killed: nothing is saved unless `run` does.
/// A JVM does not survive a fork, so earlier runs come before this process makes its own JavaPart or Rig.
std::string earlierRun(const std::function<std::string()>& run);

template <class Run>
requires std::is_void_v<std::invoke_result_t<Run>>
void earlierRun(Run run) {
  earlierRun([&] {
    run();
    return std::string();
  });
}

}  // namespace test
