/*
 * Plays rounds on the slot screen through a SlotRig and checks what the fish tank shows, keeps and
 * pays. A test launches with a player record, lets game time pass, then looks nodes up in the
 * scene and compares them with `game`, the state that the rig and the tests share. Some tests
 * write to `game` in mid-play; they then send an event, refresh the fish or spin, so that the
 * screen catches up.
 */
#include <algorithm>
#include <set>

#include "core/util/Format.h"
#include "game/data/event/EventMan.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"
#include "game/screens/slot/controls/BuffDisplay.h"
#include "game/screens/slot/tank/FishTank.h"
#include "tests/support/Levels.h"
#include "tests/support/Memory.h"
#include "tests/support/rig/SlotRig.h"

namespace {

using test::SlotRig;
using testing::ElementsAre;

class Tank : public testing::Test {
 protected:
  // Searches the scene anew at each call, so a list taken before a tap or a run can be out of date
  // afterwards.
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
  // One unit short of the food for two fish, so that the food of the coming spin completes the
  // second.
  game.fishFood = 2 * foodPerFish - 1;

  rig.spin();
  EXPECT_EQ(rig.pictures("fish_food.png").size(), 9U * 11);
  EXPECT_TRUE(rig.isEnabled(SlotRig::kRaiseBetButton));
  EXPECT_NEAR(rig.runUntil([&] { return rig.hasControls(); }), 1, 0.05);
  rig.run(5);
  ASSERT_EQ(coins().size(), 2U);
  EXPECT_EQ(rig.pictures("food_3_3", rig.findAll<Reel>().front()).size(), 4U - 1) << "the symbols are back";

  // Read just before the tap, so that neither the bet nor a win of the spin enters the difference.
  // The tap on one coin must pay for both.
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
  // Spins drawn from here on bring no fish food, so the three coins must stem from what was drawn
  // before.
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

  // Dated an hour back, this fish owes coins: the count is awaited at 42, two above the limit, and
  // then at 40 again.
  game.extraFish[1] = game.serverTime() - 3600;
  rig.runUntil([&] { return coins().size() == 42; }, 3);
  rig.runUntil([&] { return coins().size() == 40; }, 6);

  game.extraFish.erase(2);
  EventMan::getInstance()->dispatchEvent(kEventTypeExtraFishChanged);
  EXPECT_EQ(rig.findAll<Fish>().size(), 2U);
}

TEST_F(Tank, ASaveThatHoldsCountlessDropsFillsTheTankAndNoMore) {
  rig.launchAs({.level = 16, .edit = [](PlayerRecord& player) { player.fishShowCoinCount = 2'147'483'548; }});
  // Unbounded, the tank would claim gigabytes; so limited, it fails an allocation and the test instead of the machine.
  test::limitAddressSpaceGrowth(size_t{1} << 30);
  // Measured before the slot is entered, and followed by a reset of the peak, so that the 64 MiB
  // allowed below cover the filling of the tank and not the launch.
  const size_t before = test::residentBytes();
  test::resetPeak();
  LogicMan::getInstance()->enterSlot(1);
  rig.run(21);
  EXPECT_LT(test::peakResidentBytes(), before + (size_t{64} << 20));
  EXPECT_EQ(coins().size(), 40U);
  EXPECT_TRUE(rig.log().contains("error:unpackSave fishShowCoinCount 2147483548 is out of range; it becomes 40"));
}

/// A tank as full of coins as a returning player finds it, on machines whose names are set in each of their fonts.
class FullTank : public Tank, public testing::WithParamInterface<int> {};

TEST_P(FullTank, TheNameStandsInFrontOfTheCoinsAndLeavesMoreThanHalfOfEachToTap) {
  rig.launchAs({.level = test::levelOpeningEveryMachine(), .machine = GetParam(), .edit = [](PlayerRecord& player) {
                  player.fishCoin = 4000;
                  player.fishShowCoinCount = 30;
                  player.extraFishShowCoinCount = 10;
                }});
  rig.run(21);
  ASSERT_EQ(coins().size(), 40U);
  rig.screenshot(tav::formatText("machine-%02d-full-tank", GetParam()));

  engine::Sprite* plate = rig.picture("nameplate");
  const std::vector<engine::Node*> drawn = test::Screen::visibleNodes(nullptr);
  // A lower number lies further back. A node that is not drawn gets the length of the list and so
  // fails the checks that it lies behind another.
  const auto order = [&](const engine::Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
  const std::vector<engine::Sprite*> sparkles = rig.pictures("light", rig.find<FishTank>());
  EXPECT_FALSE(sparkles.empty());
  for (const engine::Sprite* sparkle : sparkles) EXPECT_LT(order(sparkle), order(plate));
  EXPECT_LT(order(plate), order(rig.picture("coin_bg"))) << "the controls lie above it";

  // What the plate hides is what its drawing changes.
  const engine::Image withPlate = rig.drawFrame();
  plate->setVisible(false);
  const engine::Image withoutPlate = rig.drawFrame();
  plate->setVisible(true);
  const float pixelsPerPoint = static_cast<float>(withPlate.width) / 320;
  // Turns points, counted from the bottom left on a screen 320 wide, into pixels counted from the
  // top. In a picture of 640 x 960, the point (10, 20) is the pixel (20, 919).
  const auto isInView = [&](engine::Vec2 point) {
    const int x = static_cast<int>(point.x * pixelsPerPoint);
    const int y = withPlate.height - 1 - static_cast<int>(point.y * pixelsPerPoint);
    return withPlate.at(x, y) == withoutPlate.at(x, y);
  };

  for (engine::MenuItem* coin : coins()) {
    const auto* sprite = dynamic_cast<engine::MenuItemImage*>(coin)->normalImage();
    EXPECT_LT(order(sprite), order(plate));
    const engine::Rect box = test::Screen::boundsOf(sprite);
    int shown = 0;
    int all = 0;
    // Samples the middle of each cell of half a point: a box of 20 x 20 points gives 40 x 40 =
    // 1600 samples, of which more than 800 must be in view.
    for (float y = box.bottom() + 0.25F; y < box.top(); y += 0.5F) {
      for (float x = box.left() + 0.25F; x < box.right(); x += 0.5F) {
        shown += isInView({x, y}) ? 1 : 0;
        ++all;
      }
    }
    EXPECT_GT(shown, all / 2) << "the coin at " << box.center().x;

    // A point in the upper quarter of the coin stands above the plate and takes the tap.
    const engine::Vec2 top{box.center().x, box.top() - box.size.height / 4};
    ASSERT_TRUE(isInView(top)) << "the coin at " << box.center().x;
    // Pressed but not released here, since a full tap would collect the whole tank and leave
    // nothing for the next turn. Another coin may lie in front at this point, so any selected coin
    // will do.
    rig.press(top);
    EXPECT_TRUE(std::ranges::any_of(coins(), &engine::MenuItem::isSelected)) << "the coin at " << box.center().x;
    rig.moveTo({160, 200});
    rig.release();
  }
  ASSERT_EQ(coins().size(), 40U) << "a press that leaves the coin collects nothing";

  const int64_t before = game.coins;
  rig.tap(test::Screen::boundsOf(coins().front()).center() + engine::Vec2(0, 6));
  EXPECT_TRUE(coins().empty());
  EXPECT_EQ(game.coins, before + 4000);
}

INSTANTIATE_TEST_SUITE_P(Machines, FullTank, testing::Values(1, 3, 10, 16, 19));

TEST_F(Tank, TheFishGrowsWithinItsSpeciesAndStartsSmallAsTheNext) {
  struct Case {
    int level;
    const char* species;
    float scale;
  };
  rig.launchAs({.machine = 1});
  // Levels 16 and 17 straddle a change of species: fish02 has reached 1.5 times its size, and
  // fish03 starts at 1.
  for (const Case& each : {Case{7, "fish02", 1}, Case{16, "fish02", 1.5}, Case{17, "fish03", 1},
                           Case{205, "fish21", 1.25}, Case{230, "fish21", 1.5}}) {
    game.level = each.level;
    rig.find<FishTank>()->refreshFishUI();
    // The height alone gives the size, because the sign of the x scale tells which way the fish
    // faces.
    EXPECT_FLOAT_EQ(rig.picture(each.species)->scale().y, each.scale) << "level " << each.level;
  }
}

TEST_F(Tank, ANewSpeciesSetsOffOnItsOwnWayFacingWhereItSwims) {
  rig.launchAs({.level = 16, .machine = 1});
  rig.run(1);
  const PlayerFish* fish = rig.find<PlayerFish>();
  // The direction of one step as a vector of length 1: a move by (3, 4) gives (0.6, 0.8). The fish
  // has to move in that step, or the division is by zero.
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
  // Unmirrored, the fish looks left, so a positive x scale goes with a move to the left.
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
  // The spin takes one of the two spins left, and between one and nine seconds of the other buff.
  EXPECT_THAT(labels(), ElementsAre("1 left", testing::MatchesRegex("00:59:5[0-8]")));

  // The next spin uses up the last one left, and no item has this id, so both labels go.
  game.expBuff.itemId = 999;
  rig.spin();
  EXPECT_THAT(labels(), testing::IsEmpty());
}

}  // namespace
