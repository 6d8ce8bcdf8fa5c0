/*
 * Exercises threads, signals, queues and the task pool with real threads, and without sleeps to
 * get the timing right. Latches, semaphores and joins force the order that a check depends on, and
 * values shared between threads are read once such a step has passed. Job deletion is observed
 * through the use count of a shared token.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "core/net/HttpMan.h"
#include "core/thread/CountDownLatch.h"
#include "core/thread/Semaphore.h"
#include "core/thread/Signal.h"
#include "core/thread/ThreadPool.h"
#include "tests/support/LogCapture.h"

namespace tav {
namespace {

using testing::ElementsAre;

// run() is called again as long as it returns kRunAgain. From 3, the calls leave 2, 1 and 0, and
// the third one finishes.
struct Countdown : Thread {
  int run() override {
    EXPECT_TRUE(isCurrentThread());
    EXPECT_FALSE(isInMainThread());
    return --roundsLeft > 0 ? kRunAgain : kFinished;
  }

  int64_t roundsLeft = 3;
};

/// Shares a token that tells whether it has been deleted.
struct Job : ThreadPoolTask {
  Job(int priority, bool autoDelete, std::shared_ptr<int> token, std::function<void()> work)
      : ThreadPoolTask(priority, autoDelete), token(std::move(token)), work(std::move(work)) {}
  void run() override { work(); }

  std::shared_ptr<int> token;
  std::function<void()> work;
};

TEST(ThreadTest, RunsUntilItIsFinishedOrStopped) {
  std::thread([] { EXPECT_FALSE(Thread::isInMainThread()); }).join();
  EXPECT_TRUE(Thread::isInMainThread());

  Countdown finite;
  ASSERT_TRUE(finite.start());
  finite.waitStop();
  // A stop() that comes after the thread has ended must leave no stop request behind, as
  // shouldStop() shows below.
  finite.stop();
  EXPECT_EQ(finite.roundsLeft, 0);
  EXPECT_FALSE(finite.shouldStop());
  EXPECT_FALSE(finite.isCurrentThread() || finite.isMainThread());

  Countdown endless;
  // Far too many rounds to count down, so waitStop() can return only because stop() was heeded.
  endless.roundsLeft = INT64_MAX;
  ASSERT_TRUE(endless.start());
  endless.stop();
  endless.waitStop();
}

TEST(ThreadTest, AThreadThatFailsToStartCountsAsStopped) {
  // No address space has room for such a stack.
  pthread_attr_t usual;
  pthread_attr_t impossible;
  pthread_getattr_default_np(&usual);
  pthread_attr_init(&impossible);
  pthread_attr_setstacksize(&impossible, size_t{1} << 60);
  // The default attributes hold for the whole process, so they are put back below, before another
  // test starts a thread.
  pthread_setattr_default_np(&impossible);

  test::LogCapture log;
  Countdown thread;
  EXPECT_FALSE(thread.start());
  thread.waitStop();
  // Checked before HttpMan tries its own threads, so the log holds the line of this one failure.
  EXPECT_THAT(log.lines(), ElementsAre("error:pthread_create failed"));
  EXPECT_FALSE(HttpMan::getInstance()->init({{0, 4}}));

  pthread_setattr_default_np(&usual);
  pthread_attr_destroy(&usual);
  pthread_attr_destroy(&impossible);
}

// The constructor argument selects auto-reset: ping and pong pass true, done passes false.
TEST(ThreadTest, AnAutoResetSignalReleasesOneWaitAndAManualOneAll) {
  Signal done(false);
  Signal ping(true);
  Signal pong(true);
  int turns = 0;
  // Declared after the signals and the counter, so it is joined before they are destroyed.
  const std::jthread partner([&] {
    for (int turn = 0; turn < 200; ++turn) {
      ping.wait(0);
      // A plain int is enough, because ping and pong hand the turn back and forth and the two
      // threads never touch it at once.
      ++turns;
      pong.signal();
    }
    done.broadcast();
  });
  // Nobody has pinged yet, so this wait runs into its time limit. A limit of 0 means to wait
  // without end.
  pong.wait(1);
  for (int turn = 1; turn <= 200; ++turn) {
    ping.signal();
    pong.wait(0);
    EXPECT_EQ(turns, turn);
  }
  done.wait(0);
  // Passes at once, because a manual signal stays set after the broadcast.
  done.wait(0);
}

TEST(ThreadTest, AQueueKeepsItsOrderAndGivesUpOnlyWhenAllowed) {
  BlockingQueue<int> queue;
  int value = -1;
  EXPECT_FALSE(queue.tryPop(value));
  EXPECT_FALSE(queue.pop(value, 1, false));

  const std::jthread producer([&] {
    for (int next = 0; next < 1000; ++next) queue.push(next);
  });
  for (int expected = 0; expected < 1000; ++expected) {
    // With true as the last argument, pop() keeps waiting past its time limit when the producer
    // falls behind.
    ASSERT_TRUE(queue.pop(value, 1, true));
    ASSERT_EQ(value, expected);
  }
}

TEST(ThreadTest, APoolServesEachPriorityApartAndDeletesOnlyWhatItOwns) {
  test::LogCapture log;
  const auto token = std::make_shared<int>();
  const auto ownedJob = [&](int priority, std::function<void()> work) {
    // release() hands over a bare pointer, so whoever takes the job must delete it, and its copy
    // of the token with it.
    return std::make_unique<Job>(priority, true, token, std::move(work)).release();
  };
  Semaphore gate(0);
  CountDownLatch begun;
  begun.init(2);
  Job kept(1, false, nullptr, [&] { begun.countDown(); });
  // Asks to be deleted but lives on the stack. Since the pool refuses its priority, the pool must
  // not delete it either.
  Job stray(5, true, nullptr, [] { FAIL(); });
  {
    ThreadPool pool;
    pool.init({{0, 1}, {1, 1}});
    pool.addTask(ownedJob(0, [&] {
      // Holds the single thread of priority 0, so the next job is still queued when the pool
      // stops. The latch reaches zero only if priority 1 runs meanwhile on a thread of its own.
      begun.countDown();
      gate.wait();
    }));
    pool.addTask(ownedJob(0, [] { FAIL() << "queued behind the stop"; }));
    pool.addTask(&kept);
    pool.addTask(&stray);
    pool.start();
    begun.wait();
    // Must not wait for the threads: one of them is blocked until the post() that follows.
    pool.stop(false);
    gate.post();
  }
  {
    ThreadPool neverStarted;
    neverStarted.init({{0, 1}});
    TaskThread owner(std::make_unique<TaskQueue>().release(), true, 1);
    owner.addTask(ownedJob(0, [] { FAIL(); }));
  }
  // Back to the test's own reference: the job that ran, the one left queued and the one whose
  // thread never started are all deleted.
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_THAT(log.lines(), ElementsAre("error:ThreadPool::addTask invalid priority=5"));
}

}  // namespace
}  // namespace tav
