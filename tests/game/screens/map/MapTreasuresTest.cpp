/*
 * Tries the chest and meteors that appear on the map and the prize wheels they open. The draw is
 * fixed by giving a single sector all the weight, so the prize is known beforehand. The prize is
 * booked in the game as soon as the player taps, while the wheel, the shown balance and any
 * level-up popup follow later, and the tests check both moments.
 */
#include <gtest/gtest.h>

#include "game/data/tuning/ConfigMan.h"
#include "game/screens/common/ShowUtils.h"
#include "game/screens/map/MapTreasures.h"
#include "game/screens/popups/ChestRoulettePopup.h"
#include "game/screens/popups/LevelUpPopup.h"
#include "tests/game/screens/map/MapRig.h"

namespace {

// `payout` must be a valid sector index, as it is not checked here.
Weights only(int payout) {
  Weights weights(std::size(catalogue::kChestSectors));
  weights[payout] = 1;
  return weights;
}

/// The amount on the wheel that lies furthest towards the pointer, at three o'clock.
std::string amountAtPointer(const test::Rig& rig, engine::Node* wheel) {
  // Needs at least one label that starts with a dollar sign, since the maximum of an empty range
  // is undefined.
  std::vector<engine::Label*> amounts = rig.findAll<engine::Label>(wheel);
  std::erase_if(amounts, [](const engine::Label* label) { return !label->text().starts_with('$'); });
  return std::ranges::max(amounts, {},
                          [](const engine::Label* label) {
                            // A label's parent carries the turn of its sector, so the point one
                            // unit along its own x axis lies furthest right in the world for the
                            // sector that faces three o'clock.
                            return label->parent()->toWorld({1, 0}).x;
                          })
      ->text();
}

TEST(MapTreasures, ComeOnlyWhenAskedForAndRestAfterATurn) {
  test::MapRig rig({.server = "{}"});
  rig.launchAs({});
  rig.run(2);
  EXPECT_FALSE(rig.showsPicture("ui_chest_"));

  MapTreasures* treasures = rig.find<MapTreasures>();
  treasures->checkChest();
  // Asking twice must still give one chest.
  treasures->checkChest();
  rig.run(4.5);
  rig.screenshot("map-treasures");
  EXPECT_EQ(rig.pictures("ui_chest_chest").size(), 1U);
  EXPECT_EQ(rig.pictures("ui_chest_meteor").size(), 5U);

  rig.tap(rig.pictures("ui_chest_meteor").front());
  rig.step();
  EXPECT_TRUE(rig.showsPicture("meteor_roulette"));
  rig.find<ChestRoulettePopup>()->removeFromParent();
  rig.tapPicture("ui_chest_chest");
  rig.step();
  EXPECT_TRUE(rig.showsPicture("chest_roulette"));
  rig.find<ChestRoulettePopup>()->removeFromParent();

  // Both treasures have been opened by now, so asking again brings nothing.
  treasures->checkChest();
  rig.run(2);
  EXPECT_FALSE(rig.showsPicture("ui_chest_"));
}

TEST(ChestRoulettePopup, TheChestStopsOnWhatItPaysAndPaysOnce) {
  test::MapRig rig;
  rig.launchAs({});
  ConfigMan& tables = *ConfigMan::getInstance();
  for (int payout = 0; payout < 6; ++payout) {
    tables.chestProbs = only(payout);
    const int64_t before = rig.game().coins;
    ChestRoulettePopup::open(rig.map(), ChestRoulettePopup::kChest);
    rig.run(0.5);
    rig.tapText("Spin!");
    rig.tapText("Spin!");
    // Read right after two taps and before the wheel stops: a second payment would already show
    // here as double the prize.
    const int64_t prize = rig.game().coins - before;
    EXPECT_EQ(prize, tables.chestPayout[payout] * 50);

    rig.run(4.5);
    rig.screenshot("chest-wheel");
    EXPECT_EQ(amountAtPointer(rig, rig.picture("chest_roulette")), ShowUtils::showCoin(prize, "$"));
    // The display keeps the old balance while the wheel is up, although the game already holds the
    // new one.
    EXPECT_TRUE(rig.showsText(ShowUtils::showCoin(before, "", true)));
    // The popup must be gone before the next round opens its own.
    rig.runUntil([&] { return !rig.find<ChestRoulettePopup>(); });
    rig.run(1);
    EXPECT_TRUE(rig.showsText(ShowUtils::showCoin(before + prize, "", true)));
  }
}

TEST(ChestRoulettePopup, TheMeteorsLevelUpFollowsTheWheel) {
  test::MapRig rig({.rig = {.locale = "zh_CN"}});
  rig.launchAs({.level = 6});
  ConfigMan& tables = *ConfigMan::getInstance();
  // The amount is larger than a 32-bit integer holds, so the label checked below also shows that
  // it is not cut short.
  tables.levelExps[6] = 5'000'000'000;
  tables.meteorPayout[5] = 100;
  tables.meteorProbs = only(5);
  ChestRoulettePopup::open(rig.map(), ChestRoulettePopup::kMeteor);
  rig.run(0.5);
  rig.screenshot("meteor-wheel");
  EXPECT_TRUE(rig.showsText("5000000000"));

  rig.tapPicture("collect_btn_up");
  EXPECT_EQ(rig.game().level, 7);
  rig.run(6.2);
  EXPECT_TRUE(rig.showsText(ShowUtils::showCoin(rig.game().coins, "", true)));
  // The level has already risen, but its popup must wait until the wheel has closed.
  EXPECT_FALSE(rig.find<LevelUpPopup>());
  rig.runUntil([&] { return !rig.find<ChestRoulettePopup>(); });
  EXPECT_TRUE(rig.find<LevelUpPopup>());
  EXPECT_TRUE(rig.game().unlockedSlots.contains(2));
}

}  // namespace
