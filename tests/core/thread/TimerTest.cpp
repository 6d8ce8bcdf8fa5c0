/*
 * Drives the timer from a clock that moves only when a test says so, while callbacks still arrive
 * on the real timer thread. A test adds a Probe, moves the clock through advance() and compares
 * the letters noted until then. advance() returns after a full tick, so the timer thread is done
 * with the string by the time it is read.
 */
#include <gtest/gtest.h>

#include "core/thread/Signal.h"
#include "core/thread/Timer.h"
#include "core/util/ManualClock.h"

namespace tav {
namespace {

using namespace std::chrono_literals;

/// Notes its callbacks as S, T and F, and lets a test act inside each.
struct Probe : TimerTask {
  using Hook = std::function<bool(char callback)>;

  Probe(
      int interval, int repeatCount, std::string& calls, Hook hook = [](char) { return true; })
      : TimerTask(interval, repeatCount), calls(calls), hook(std::move(hook)) {}

  bool onStart() override { return note('S'); }
  bool onTimer() override { return note('T'); }
  void onFinish() override { note('F'); }

  bool note(char callback) {
    EXPECT_TRUE(Timer::getInstance()->isInTimerThread());
    calls += callback;
    // Runs a copy, because the hook may destroy this Probe and with it the member. Nothing after
    // the call may touch the object.
    return Hook(hook)(callback);
  }

  std::string& calls;
  Hook hook;
};

class TimerTest : public testing::Test {
 protected:
  /// Moves the clock, and returns the callbacks up to the end of a tick that has seen the new time.
  std::string advance(std::chrono::milliseconds elapsed) {
    clock.advance(elapsed);
    awaitTick();
    return std::exchange(calls, "");
  }

  void awaitTick() {
    Signal ticked(false);
    std::string ignored;
    // Notes into a string of its own, to keep its S out of the expected calls. It signals from
    // onStart() and declines there, so it gets no further callback.
    Probe marker(0, 1, ignored, [&](char) {
      ticked.signal();
      return false;
    });
    timer.addTask(&marker);
    ticked.wait(0);
    // Waits for the timer's lock, and so for the rest of that tick.
    timer.delTask(&marker);
  }

  // Declared before timer, so the manual clock is in place by the time the timer is first fetched.
  ManualClock clock{1000s};
  Timer& timer = *Timer::getInstance();
  std::string calls;
};

TEST_F(TimerTest, RunsATaskItsCountOfTimesEachAnIntervalAfterTheLast) {
  // An interval of 5 is 100 ms, so one unit is 20 ms. Even S waits for the first interval to pass.
  Probe task(5, 3, calls);
  timer.addTask(&task);
  EXPECT_EQ(advance(99ms), "");
  EXPECT_EQ(advance(1ms), "ST");
  // Two and a half intervals pass but bring one T: missed calls are not made up, and the next is
  // due 100 ms after this late one.
  EXPECT_EQ(advance(250ms), "T");
  EXPECT_EQ(advance(99ms), "");
  EXPECT_EQ(advance(1ms), "TF");
  EXPECT_EQ(advance(1s), "");
  EXPECT_EQ(timer.getTimeInMilliSeconds(), 1001450);
}

TEST_F(TimerTest, ATaskThatDeclinesOrEndsItselfInACallbackIsNotCalledAgain) {
  std::unique_ptr<Probe> task;
  // Three ways to end: return false, remove the task, or destroy it, the last two from within its
  // own callback.
  const std::function<bool()> endings[] = {
      [] { return false; },
      [&] {
        timer.delTask(task.get());
        return true;
      },
      [&] {
        task.reset();
        return true;
      },
  };
  for (const auto& end : endings) {
    for (const std::string expected : {"S", "ST", "STF"}) {
      // end() is reached only in the last expected callback, since the earlier ones already make
      // the left side true. The count of 0 still gives one T before F.
      task = std::make_unique<Probe>(1, 0, calls, [&](char callback) { return callback != expected.back() || end(); });
      timer.addTask(task.get());
      EXPECT_EQ(advance(20ms), expected);
      EXPECT_EQ(advance(20ms), "");
    }
  }
}

TEST_F(TimerTest, AddingAgainStartsAfreshAndDestroyingCancels) {
  auto task = std::make_unique<Probe>(5, TimerTask::kForever, calls);
  timer.addTask(task.get());
  EXPECT_EQ(advance(60ms), "");
  timer.addTask(task.get());
  // 120 ms after the first add but only 60 ms after the second, so nothing is due yet.
  EXPECT_EQ(advance(60ms), "");
  EXPECT_EQ(advance(40ms), "ST");
  EXPECT_EQ(advance(100ms), "T");
  task.reset();
  EXPECT_EQ(advance(1s), "");
}

TEST_F(TimerTest, AnEndlessTaskWithoutAnIntervalLetsOthersIn) {
  Probe eager(0, TimerTask::kForever, calls);
  timer.addTask(&eager);
  // Would never return if the eager task ran over and over within one tick. The clock stands
  // still, yet each tick brings another T.
  awaitTick();
  awaitTick();
  timer.delTask(&eager);
  // Compares just the beginning, as more ticks may have passed before delTask().
  EXPECT_TRUE(calls.starts_with("STT")) << calls;
}

}  // namespace
}  // namespace tav
