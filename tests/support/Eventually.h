#pragma once

#include <chrono>
#include <thread>

namespace test {

/// Waits for something that another process or a device does in its own time; false when it never comes.
bool eventually(auto condition) {
  using namespace std::chrono;
  for (const auto limit = steady_clock::now() + 30s; steady_clock::now() < limit; std::this_thread::sleep_for(5ms)) {
    if (condition()) return true;
  }
  return false;
}

}  // namespace test
