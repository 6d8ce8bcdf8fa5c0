/*
 * Checks the order in which the dispatcher calls its listeners, what changes during a delivery do,
 * and how events cross threads. Most callbacks append a letter to one string, so that a delivery
 * reads as a word whose order can be compared. Listeners are told apart by address, while
 * subscriptions are handles that end when dropped. The last test sends from worker threads and
 * pumps the main thread until all have returned.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/event/WEventDispatcher.h"
#include "core/thread/Thread.h"
#include "tests/support/Pump.h"

namespace tav {
namespace {

class WEventDispatcherTest : public testing::Test {
 protected:
  WEventDispatcher::Callback note(char letter) {
    return [this, letter](WEvent*) { _calls += letter; };
  }

  /// The letters of the callbacks that one delivery reaches.
  std::string deliver(std::string_view type = "e") {
    _calls.clear();
    dispatcher->dispatchEvent(type);
    return _calls;
  }

  // Held by pointer so that a test can destroy the dispatcher, even from within a callback.
  std::unique_ptr<WEventDispatcher> dispatcher = std::make_unique<WEventDispatcher>();
  // Two elements of one array, because the order of calls depends on addresses and low must be the
  // smaller one.
  int listeners[2] = {};
  const int* low = &listeners[0];
  const int* high = &listeners[1];

 private:
  std::string _calls;
};

// Priority 10 puts "a" first and -1 puts "e" last. Between them, low's "b" and "c" come before
// high's "d", and "b" before "c" by age, not by id. The "!" repeats the type, listener and id of
// "b" and is dropped.
TEST_F(WEventDispatcherTest, CallsByPriorityThenAddressThenAgeAndDropsDuplicates) {
  dispatcher->addEventListener("e", low, note('e'), "", -1);
  dispatcher->addEventListener("e", high, note('d'));
  dispatcher->addEventListener("e", low, note('b'), "z");
  dispatcher->addEventListener("e", low, note('c'), "a");
  dispatcher->addEventListener("e", low, note('!'), "z");
  dispatcher->addEventListener("e", high, note('a'), "", 10);
  dispatcher->addEventListener("other", low, note('o'));
  EXPECT_EQ(deliver(), "abcde");

  dispatcher->removeEventListener("e", low, "unknown");
  // "c" was added with priority 0, so a removal that names priority 10 doesn't match it.
  dispatcher->removeEventListener("e", low, "a", 10);
  dispatcher->removeEventListener("e", low, "z");
  EXPECT_EQ(deliver(), "acde");
  dispatcher->removeAllForListener(low);
  EXPECT_EQ(deliver(), "ad");

  WEvent heard("e");
  // The listener of "other" went with low's removal, and an event that nobody hears gets no
  // target.
  WEvent unheard("other");
  dispatcher->dispatchEvent(&heard);
  dispatcher->dispatchEvent(&unheard);
  EXPECT_EQ(heard.target(), dispatcher.get());
  EXPECT_EQ(unheard.target(), nullptr);
  dispatcher->removeAllListeners();
  EXPECT_EQ(deliver(), "");
}

TEST_F(WEventDispatcherTest, ChangesDuringADeliveryCountFromTheNext) {
  dispatcher->addEventListener("e", high, note('r'));
  // This runs before high's callback. High is still called in this delivery although just removed,
  // and "added" has to wait for the next one, where adding it again is a duplicate.
  dispatcher->addEventListener("e", low, [&](WEvent*) {
    dispatcher->removeAllForListener(high);
    dispatcher->addEventListener("e", low, note('a'), "added");
  });
  EXPECT_EQ(deliver(), "r");
  EXPECT_EQ(deliver(), "a");
}

TEST_F(WEventDispatcherTest, ADroppedSubscriptionIsSilentAtOnceAndMayOutliveItsDispatcher) {
  Subscription first = dispatcher->subscribe("e", note('1'));
  Subscription last;
  Subscription dropper;
  // Unlike a removed listener, a dropped subscription is skipped at once, so "3" is never heard.
  // The callback also drops itself while running, and its captures must live on until it returns,
  // or the call to afterwards would use a destroyed object.
  dropper = dispatcher->subscribe("e", [&, afterwards = note('2')](WEvent* event) {
    dropper.reset();
    last = {};
    afterwards(event);
  });
  last = dispatcher->subscribe("e", note('3'));
  EXPECT_EQ(deliver(), "12");
  EXPECT_EQ(deliver(), "1");

  // Priority 1 destroys the dispatcher before "1" is called. The delivery still finishes, and the
  // subscription is then reset with no dispatcher left.
  dispatcher->addEventListener(
      "e", low, [&](WEvent*) { dispatcher.reset(); }, "", 1);
  EXPECT_EQ(deliver(), "1");
  first.reset();
}

TEST_F(WEventDispatcherTest, AWorkerWaitsUntilTheMainThreadHasDeliveredItsEvent) {
  struct Question : WEvent {
    Question() : WEvent("e") {}
    bool answeredOnMainThread = false;
  };
  dispatcher->addEventListener(
      "e", low, [](WEvent* event) { static_cast<Question*>(event)->answeredOnMainThread = Thread::isInMainThread(); });

  constexpr int kWorkers = 3;
  constexpr int kQuestions = 50;
  std::atomic<int> returned = 0;
  std::vector<std::jthread> workers(kWorkers);
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (int asked = 0; asked < kQuestions; ++asked, ++returned) {
        // Lives on the worker's stack, so dispatchEvent must not return before the main thread is
        // done with it.
        Question question;
        dispatcher->dispatchEvent(&question);
        EXPECT_TRUE(question.answeredOnMainThread);
      }
    });
  }
  // The workers are blocked until this thread delivers, so joining them without pumping first
  // would never end.
  test::pumpUntil([&] { return returned == kWorkers * kQuestions; });
}

}  // namespace
}  // namespace tav
