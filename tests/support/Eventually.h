#pragma once

#include <chrono>
#include <thread>

namespace test {

/// Waits for something that another process or a device does in its own time; false when it has not come within
/// `patience`.
bool eventually(auto condition, std::chrono::seconds patience = std::chrono::seconds(30)) {
  using namespace std::chrono;
  for (const auto limit = steady_clock::now() + patience; steady_clock::now() < limit;
       std::this_thread::sleep_for(5ms)) {
    if (condition()) return true;
  }
  return false;
}

}  // namespace test
