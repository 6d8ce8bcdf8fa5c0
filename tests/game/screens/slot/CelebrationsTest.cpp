/*
 * Checks the level-up popup and the free spin headline in two languages. The fixture enters
 * machine 2 at level 120, and the tests then open the popup or flash directly on the scene,
 * without playing a round. What is shown is read back through the rig by picture name, position
 * and text.
 */
#include "game/screens/popups/LevelUpPopup.h"
#include "game/screens/slot/presentation/WinFlashes.h"
#include "tests/support/rig/SlotRig.h"

namespace {

using engine::Vec2;
using test::SlotRig;

class Celebrations : public testing::TestWithParam<const char*> {
 protected:
  Celebrations() { rig.launchAs({.level = 120, .machine = 2}); }

  SlotRig rig{{.rig = {.locale = GetParam()}}};
};

TEST_P(Celebrations, ALevelUpListsOnlyWhatChanged) {
  LevelUpPopup* jump = LevelUpPopup::open(rig.scene(), false, 1, 120);
  rig.run(0.5);
  rig.screenshot(std::string("level-jump-") + GetParam());
  EXPECT_TRUE(rig.showsText("120", jump));
  EXPECT_EQ(rig.picture("levelup_coin.png")->position(), Vec2(30, 54));
  EXPECT_EQ(rig.picture("levelup_max_bet.png")->position().y, 54);
  EXPECT_EQ(rig.picture("levelup_fish.png")->position(), Vec2(30, 22));
  EXPECT_EQ(rig.picture("levelup_fish_food.png")->position(), Vec2(115, 22));
  // The next searches cover the whole scene, so pictures of this popup would be found in them.
  jump->removeFromParent();

  LevelUpPopup::open(rig.scene(), false, 120, 121);
  rig.run(0.5);
  EXPECT_TRUE(rig.showsPicture("levelup_coin"));
  EXPECT_FALSE(rig.showsPicture("levelup_max_bet") || rig.showsPicture("levelup_fish"));
}

TEST_P(Celebrations, TheFreeSpinHeadlineFollowsTheCount) {
  // A count takes the next headline that is large enough: 6 goes up to 10 and 11 to 15.
  const std::map<int, std::string> headlines{{5, "/5free"}, {6, "/10free"}, {10, "/10free"}, {11, "/15free"}};
  for (const auto& [spins, headline] : headlines) {
    SlotRig::result().freeSpinsLeft = spins;
    FreeSpinWelcomeFlash* flash = FreeSpinWelcomeFlash::open(rig.scene());
    rig.run(0.5);
    EXPECT_TRUE(rig.showsPicture(headline, flash)) << spins;
    EXPECT_THAT(rig.texts(flash), testing::Contains(testing::HasSubstr(std::to_string(spins))));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Celebrations, testing::Values("en_US", "zh_CN"));

}  // namespace
