#include <set>

#include "game/data/event/EventMan.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/screens/slot/controls/BuffDisplay.h"
#include "game/screens/slot/tank/FishTank.h"
#include "tests/support/rig/SlotRig.h"

namespace {

using test::SlotRig;
using testing::ElementsAre;

class Tank : public testing::Test {
 protected:
  std::vector<engine::MenuItem*> coins() const { return rig.findAll<engine::MenuItem>(rig.find<TankCoins>()); }

  SlotRig rig{{.server = "{}"}};
  Game& game = SlotRig::game();
};

TEST_F(Tank, FishFoodHoldsTheSpinButtonAndItsCoinsAreCollectedByOneTap) {
  rig.launchAs({.level = 16, .machine = 2});
  LogicMan::getInstance()->changeBetLevelWithoutCheck(3);
  SlotRig::drawOnly({kSymbolFishFood});
  int64_t foodPerFish = 0;
  int64_t coinsPerFish = 0;
  ConfigMan::getInstance()->getFishEconomic(game.level, foodPerFish, coinsPerFish);
  game.fishFood = 2 * foodPerFish - 1;

  rig.spin();
  EXPECT_EQ(rig.pictures("fish_food.png").size(), 9U * 11);
  EXPECT_TRUE(rig.isEnabled(SlotRig::kRaiseBetButton));
  EXPECT_NEAR(rig.runUntil([&] { return rig.hasControls(); }), 1, 0.05);
  rig.run(5);
  ASSERT_EQ(coins().size(), 2U);
  EXPECT_EQ(rig.pictures("food_3_3", rig.findAll<Reel>().front()).size(), 4U - 1) << "the symbols are back";

  const int64_t before = game.coins;
  rig.tap(coins().front());
  EXPECT_EQ(game.coins, before + 2 * coinsPerFish);
  EXPECT_TRUE(coins().empty());
  rig.run(3);
  rig.finishRound();
}

TEST_F(Tank, AutoSpinLosesNoCoinToTheSpinThatFollows) {
  rig.launchAs({.level = 16, .machine = 2, .edit = [](PlayerRecord& player) { player.fishFood = 1'000'000'000; }});
  SlotRig::drawOnly({kSymbolFishFood});
  LogicMan::getInstance()->changeBetLevelWithoutCheck(1);
  rig.hold(SlotRig::kSpinButton, 1.1);
  SlotRig::drawOnly({SlotRig::kPlainSymbol});
  rig.run(6);
  EXPECT_EQ(coins().size(), 3U);
}

TEST_F(Tank, UncollectedCoinsComeBackAndNoMoreThanFortyStay) {
  rig.launchAs({.level = 30, .machine = 3, .edit = [](PlayerRecord& player) {
                  player.fishShowCoinCount = 30;
                  player.extraFishShowCoinCount = 10;
                  player.extraFish = {{1, 0}, {2, 0}, {999, 0}};
                }});
  rig.run(21);
  EXPECT_EQ(coins().size(), 40U);
  EXPECT_EQ(rig.findAll<Fish>().size(), 3U) << "the unknown species is passed over";
  rig.screenshot("full-tank");

  game.extraFish[1] = game.serverTime() - 3600;
  rig.runUntil([&] { return coins().size() == 42; }, 3);
  rig.runUntil([&] { return coins().size() == 40; }, 6);

  game.extraFish.erase(2);
  EventMan::getInstance()->dispatchEvent(kEventTypeExtraFishChanged);
  EXPECT_EQ(rig.findAll<Fish>().size(), 2U);
}

TEST_F(Tank, TheFishGrowsWithinItsSpeciesAndStartsSmallAsTheNext) {
  struct Case {
    int level;
    const char* species;
    float scale;
  };
  rig.launchAs({.machine = 1});
  for (const Case& each : {Case{7, "fish02", 1}, Case{16, "fish02", 1.5}, Case{17, "fish03", 1},
                           Case{205, "fish21", 1.25}, Case{230, "fish21", 1.5}}) {
    game.level = each.level;
    rig.find<FishTank>()->refreshFishUI();
    EXPECT_FLOAT_EQ(rig.picture(each.species)->scale().y, each.scale) << "level " << each.level;
  }
}

TEST_F(Tank, ANewSpeciesSetsOffOnItsOwnWayFacingWhereItSwims) {
  rig.launchAs({.level = 16, .machine = 1});
  rig.run(1);
  const PlayerFish* fish = rig.find<PlayerFish>();
  const auto heading = [&] {
    const engine::Vec2 from = fish->position();
    rig.step();
    const engine::Vec2 step = fish->position() - from;
    return step * (1 / step.length());
  };
  const engine::Vec2 before = heading();

  game.level = 17;
  rig.find<FishTank>()->refreshFishUI();
  const engine::Vec2 after = heading();
  EXPECT_GT(distance(before, after), 0.01F) << "it still swims the way that the old species was going";
  EXPECT_EQ(rig.picture("fish03")->scale().x > 0, after.x < 0);
}

TEST_F(Tank, ALandedCoinKeepsTheFaceThatItFellWith) {
  rig.launchAs({.level = 16, .machine = 1, .edit = [](PlayerRecord& player) { player.fishShowCoinCount = 12; }});
  rig.run(6);
  std::set<engine::SpriteFrame*> faces;
  for (engine::MenuItem* coin : coins()) {
    const auto* item = dynamic_cast<engine::MenuItemImage*>(coin);
    ASSERT_FALSE(item->normalImage()->hasActions()) << "it has landed";
    EXPECT_EQ(item->normalImage()->frame(), item->selectedImage()->frame());
    faces.insert(item->normalImage()->frame());
  }
  EXPECT_GT(faces.size(), 1U) << "each coin falls with a face of its own";
}

TEST_F(Tank, BuffsCountDownAboveTheWaterAndOneWithoutAnItemIsPassedOver) {
  rig.launchAs({.level = 16, .machine = 2});
  game.expBuff = {.itemId = 1, .startTime = game.serverTime(), .duration = 3599, .multiply = 2};
  game.winBuff = {.itemId = 2, .leftSpins = 2, .multiply = 2};
  EventMan::getInstance()->dispatchEvent(kEventTypeBuffChanged);
  const auto labels = [&] { return rig.texts(rig.find<BuffDisplay>()); };
  EXPECT_THAT(labels(), ElementsAre("2 left", "00:59:59"));
  EXPECT_EQ(rig.pictures("double_badge").size(), 2U);
  rig.screenshot("buffs");

  SlotRig::drawOnly({SlotRig::kPlainSymbol});
  rig.spin();
  EXPECT_THAT(labels(), ElementsAre("1 left", testing::MatchesRegex("00:59:5[0-8]")));

  game.expBuff.itemId = 999;
  rig.spin();
  EXPECT_THAT(labels(), testing::IsEmpty());
}

}  // namespace
