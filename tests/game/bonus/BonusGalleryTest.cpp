#include "core/util/Format.h"
#include "game/bonus/doublewin/DoubleWinScene.h"
#include "platform/engine/app/Director.h"
#include "tests/game/bonus/BonusGames.h"
#include "tests/game/bonus/BonusRig.h"

namespace {

/// Every bonus game in each language, its choices wholly in the window, as it opens, before each of the player's
/// choices from the third on, when what the earlier ones revealed stands side by side, once it has paid and nothing is
/// left to choose, and then the card table.
class BonusGallery : public testing::TestWithParam<std::tuple<int, const char*>> {
 protected:
  void look(const std::string& name) {
    const auto [machine, locale] = GetParam();
    const std::string state = tav::formatText("bonus-%02d-%s", machine, name);
    rig.screenshot(state + "-" + locale);
    rig.expectLegible(state);
    const engine::Rect window{{}, engine::winSize()};
    for (const engine::MenuItem* choice : rig.choices()) {
      const engine::Rect bounds = rig.boundsOf(choice);
      EXPECT_TRUE(window.contains(bounds.origin) && window.contains(bounds.at({1, 1})))
          << state << ": a choice at " << bounds.center().x << ", " << bounds.center().y << " leaves the window";
    }
  }

  test::BonusRig rig{
      {.rig = {.seed = static_cast<uint32_t>(std::get<0>(GetParam())), .locale = std::get<1>(GetParam())}}};
};

TEST_P(BonusGallery, EveryTextReads) {
  rig.winBonusGame(std::get<0>(GetParam()));
  rig.run(1);
  look("opened");
  size_t taps = 0;
  bool paid = false;
  rig.runUntil([&] {
    if (!rig.find<BonusScene>()) return true;
    const auto choices = rig.choices();
    if (choices.empty() && !paid && test::SlotRig::game().result.bonusWin > 0) {
      paid = true;
      rig.run(0.5);
      if (rig.find<BonusScene>() && rig.choices().empty()) look("paid");
    } else if (!choices.empty()) {
      if (taps == 2) look("played");
      if (taps > 2) rig.expectLegible(tav::formatText("bonus-%02d-choice-%u", std::get<0>(GetParam()), taps + 1));
      rig.tap(choices[taps++ * 7 % choices.size()]);
    }
    return false;
  });
  rig.runUntil([&] { return rig.hasControls(); });
  rig.run(1.1);
  rig.tap(rig.kDoubleWinButton);
  rig.waitFor<DoubleWinScene>();
  rig.run(1);
  look("cards");
}

INSTANTIATE_TEST_SUITE_P(Machines, BonusGallery,
                         testing::Combine(testing::ValuesIn(test::firstMachineOfEachBonusGame()),
                                          testing::Values("en_US", "zh_CN")));

}  // namespace
