#include "core/ui/TickDigit.h"
#include "tests/support/rig/Rig.h"

namespace tav {
namespace {

class Counter : public testing::Test {
 protected:
  Counter() {
    rig.openStage();
    digit->addEventListener(kEventTypeTickDigitStart, this, [this](WEvent*) { heard += '<'; });
    digit->addEventListener(kEventTypeTickDigitProgress, this, [this](WEvent*) { heard += '.'; });
    digit->addEventListener(kEventTypeTickDigitEnd, this, [this](WEvent*) { heard += '>'; });
  }

  test::Rig rig;
  std::string heard;
  engine::Ref<TickDigit> digit = engine::make<TickDigit>();
};

TEST_F(Counter, RollsEvenlyUpOrDownAndEndsOnItsTarget) {
  for (const int64_t target : {int64_t{1000}, int64_t{-1000}, std::numeric_limits<int64_t>::max()}) {
    const auto from = static_cast<double>(digit->current());
    const double way = static_cast<double>(target) - from;
    digit->start(target, 1000);
    rig.run(0.5);
    EXPECT_NEAR((static_cast<double>(digit->current()) - from) / way, 0.5, 0.04);

    rig.run(1);
    EXPECT_EQ(digit->current(), target);
    EXPECT_THAT(std::exchange(heard, ""), testing::MatchesRegex("<[.]{57,60}>"));
  }
}

TEST_F(Counter, ASlowRunStillMovesEveryFrameAndSoEndsEarly) {
  digit->start(3, 60'000);
  rig.step(10);
  EXPECT_EQ(heard, "<..>");
}

TEST_F(Counter, TheSameTargetChangesNothingAndTheValueReachedEndsTheRun) {
  digit->start(1000, 1000);
  rig.step();
  digit->start(1000, 0);
  rig.step();
  digit->start(digit->current(), 1000);
  rig.step();
  EXPECT_EQ(heard, "<..>");
}

TEST_F(Counter, AListenerMayDropItAndThatEndsTheRun) {
  digit->addEventListener(kEventTypeTickDigitProgress, &digit, [this](WEvent*) { digit = nullptr; });
  digit->start(1000, 1000);
  rig.step(3);
  EXPECT_EQ(heard, "<.>");
}

}  // namespace
}  // namespace tav
