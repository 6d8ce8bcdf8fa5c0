/*
 * Checks that the win display of the control bar keeps its place and its distance from the
 * caption, up to the largest amount. Amounts go straight to showWin, so no spin is needed. The
 * label is then found by its formatted text and measured.
 */
#include <limits>

#include "core/res/Localization.h"
#include "game/screens/common/CountUpLabel.h"
#include "game/screens/common/ShowUtils.h"
#include "game/screens/slot/controls/ControlBar.h"
#include "tests/support/rig/SlotRig.h"

namespace {

using test::SlotRig;

class Controls : public testing::TestWithParam<const char*> {
 protected:
  SlotRig rig{{.rig = {.locale = GetParam()}}};
};

// Coins saturate at the largest 64-bit number, so no win that a player sees is longer than that.
TEST_P(Controls, TheWinStaysClearOfItsCaptionAtAnyAmount) {
  rig.launchAs({.machine = 1});
  auto* controls = rig.find<ControlBar>();
  const engine::Rect caption = rig.boundsOf(rig.label(tav::localized("WIN"), controls));
  for (const int64_t amount : {int64_t{12'000'000}, int64_t{9'999'999'999'99}, std::numeric_limits<int64_t>::max()}) {
    controls->showWin(false, amount, false);
    const engine::Rect win = rig.boundsOf(rig.label(ShowUtils::showCoin(amount, "", true), controls));
    EXPECT_GT(win.left(), caption.right() + 2) << amount;
    EXPECT_NEAR(win.center().x, 93, 0.5) << amount;

    const CountUpLabel* counter = rig.find<CountUpLabel>(controls);
    // Going back to zero gives the count a distance to run; the call after the frames shows the
    // full amount at once, which the screenshot relies on.
    controls->showWin(false, 0, false);
    controls->showWin(true, amount, false);
    for (int frame = 0; frame < 3; ++frame) {
      const char last = counter->text().back();
      rig.step();
      EXPECT_NE(counter->text().back(), last) << amount << ": the last digit runs while the win counts up";
    }
    controls->showWin(false, amount, false);
  }
  rig.screenshot(std::string("longest-win-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, Controls, testing::Values("en_US", "zh_CN"));

}  // namespace
