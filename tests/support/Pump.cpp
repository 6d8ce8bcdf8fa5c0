/*
 * Alternates between checking a condition and delivering queued events, with a short sleep between
 * rounds and a deadline of 60 seconds.
 */
#include "tests/support/Pump.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "core/event/WEventDispatchQueue.h"
#include "core/net/HttpMan.h"

namespace test {

using namespace std::chrono_literals;

// The condition is checked first: if it already holds, no event is delivered.
void pumpUntil(const std::function<bool()>& isDone) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!isDone()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited for another thread in vain");
    tav::WEventDispatchQueue::getInstance()->update(0);
    // Leaves the core to the thread that is waited for.
    std::this_thread::sleep_for(100us);
  }
}

void pumpUntilHttpIsIdle() {
  pumpUntil([] { return tav::HttpMan::getInstance()->isIdle(); });
}

}  // namespace test
