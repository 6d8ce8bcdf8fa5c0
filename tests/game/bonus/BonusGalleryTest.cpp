#include "core/util/Format.h"
#include "game/bonus/doublewin/DoubleWinScene.h"
#include "tests/game/bonus/BonusRig.h"

namespace {

/// The faults that the prize wheels show today, which are being mended.
constexpr test::AwaitingMend kAwaitingMend[] = {
    {"bonus-01-opened", R"(crowds "$)"},
    {"bonus-01-opened", R"(overlaps "$)"},
    {"bonus-14-opened", R"(crowds "$)"},
    {"bonus-14-opened", R"(overlaps "$)"},
    {"bonus-14-played", R"(crowds "$)"},
    {"bonus-14-played", R"(overlaps "$)"},
    {"bonus-14-played", "lies under higherlevel.png"},
    {"bonus-18-opened", R"(crowds "$)"},
    {"bonus-18-opened", R"(overlaps "$)"},
};

/// Every bonus game in each language, as it opens and after the player's first choices, and then the card table.
class BonusGallery : public testing::TestWithParam<std::tuple<int, const char*>> {
 protected:
  void look(const std::string& name) {
    const auto [machine, locale] = GetParam();
    const std::string state = tav::formatText("bonus-%02d-%s", machine, name);
    rig.screenshot(state + "-" + locale);
    rig.expectLegible(state, kAwaitingMend);
  }

  test::BonusRig rig{{.rig = {.locale = std::get<1>(GetParam())}}};
};

TEST_P(BonusGallery, EveryTextReads) {
  rig.winBonusGame(std::get<0>(GetParam()));
  rig.run(1);
  look("opened");
  size_t taps = 0;
  rig.runUntil([&] {
    if (!rig.find<BonusScene>()) return true;
    if (const auto choices = rig.choices(); !choices.empty()) {
      if (taps == 2) look("played");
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
                         testing::Combine(testing::Range(1, 21), testing::Values("en_US", "zh_CN")));

}  // namespace
