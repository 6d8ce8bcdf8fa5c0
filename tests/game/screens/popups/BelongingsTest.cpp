/*
 * Plays through the item, fish tank and settings popups by tapping, then checks both what the
 * screen shows and what the game, the audio or the recorded Java calls hold. Each test builds its
 * own rig, with any server answer it needs, and launches before it taps. Player data is prepared
 * by the edit callback at launch or changed afterwards through rig.game(). The expected coins,
 * counts and times follow from the numbers that the test itself sets up.
 */
#include "core/util/ClientUtils.h"
#include "core/util/Format.h"
#include "game/data/GameConfig.h"
#include "game/screens/popups/FishInfoPopup.h"
#include "game/screens/popups/InventoryPopup.h"
#include "game/screens/popups/UseItemPopup.h"
#include "platform/engine/app/UserSettings.h"
#include "platform/engine/audio/Audio.h"
#include "tests/game/screens/popups/PopupRig.h"
#include "tests/support/EarlierRun.h"

namespace {

using test::PopupRig;

constexpr int kDoubleWinItem = 2;

void giveItems(PlayerRecord& player) {
  player.inventory.init();
  // Starting from three makes each use countable: one use leaves 2, a refused use leaves 3.
  player.inventory.items[0] = {kDoubleWinItem, 3};
  // The tuning has no item 99, so the popup has to skip this pile: two piles are held, but one
  // icon is expected.
  player.inventory.items[1] = {99, 1};
}

// Built from the same localized format as the caption, so the expectation holds whatever the
// wording.
std::string spinsLeft(int spins) { return tav::formatText(tav::localized("buff.leftspin"), spins); }

TEST(Items, ADoubleTapUsesOneAndItsBuffCountsDown) {
  PopupRig rig;
  rig.launchAs({.machine = 1, .edit = giveItems});
  rig.choose("inventory_btn");
  EXPECT_EQ(rig.pictures("icon_item").size(), 1U) << "the item that the tuning lacks is skipped";
  rig.choose("doublewin");
  rig.doubleTapText("usepopup.use");
  EXPECT_TRUE(rig.showsText("×2", rig.find<InventoryPopup>()));
  rig.choose("inventory_close");

  EXPECT_TRUE(rig.showsText(spinsLeft(20)));
  rig.spin();
  EXPECT_TRUE(rig.showsText(spinsLeft(19)));
}

TEST(Items, OneThatWouldReplaceABuffAsksFirst) {
  PopupRig rig;
  rig.launchAs({.machine = 1, .edit = giveItems});
  // Set in the running game after launch. Its factor of 3 differs from the item's 2, so multiply
  // alone tells which buff is in force.
  rig.game().winBuff = {.itemId = 4, .leftSpins = 5, .multiply = 3};
  rig.choose("inventory_btn");
  // Refusing comes first because it must change nothing: the buff stays at 3 and the same question
  // appears in the second round. Confirming with a double tap then sets the factor to 2 and takes
  // one item, so the pile ends at 3 - 1 = 2.
  for (const bool confirms : {false, true}) {
    rig.choose("doublewin_20");
    rig.chooseText("usepopup.use");
    ASSERT_TRUE(rig.shows("usehintpopup.replace"));
    confirms ? rig.doubleTapText("popup.ok") : rig.choose("main/close_btn");
    EXPECT_EQ(rig.game().winBuff.multiply, confirms ? 2 : 3);
  }
  EXPECT_EQ(rig.game().inventory.items[0].num, 2);
}

TEST(Items, NoneIsUsedOffline) {
  // The empty options replace the rig's default of a server that answers "{}", and using an item
  // then has to end in the offline notice.
  PopupRig rig({});
  rig.launchAs({.machine = 1, .edit = giveItems});
  rig.choose("inventory_btn");
  rig.choose("doublewin");
  rig.chooseText("usepopup.use");
  ASSERT_TRUE(rig.shows("usehintpopup.offline"));
  rig.chooseText("popup.ok");
  EXPECT_EQ(rig.game().inventory.items[0].num, 3);
}

TEST(FishTankPopups, AFishIsUnlockedOncePutInTheTankAndPays) {
  PopupRig rig(
      {.server = R"({"serverConfig": {"extraFishConfigs": {"2": {"unlockCoin": 60000, "outputCoin": 1234}}}})"});
  rig.launchAs({.coins = 200'000, .machine = 1});
  rig.openFromMenu("menu.tank");
  // Looks the pictures up again on each call and taps the second tank entry, the species priced in
  // the server answer above.
  const auto openSecondSpecies = [&] {
    rig.tap(rig.pictures("tank_bg")[1]);
    rig.settle();
  };

  openSecondSpecies();
  // The second tap must not charge again: 200,000 - 60,000 leaves 140,000, while two charges would
  // leave 80,000.
  rig.doubleTapText("fishinfopopup.unlockbutton");
  EXPECT_EQ(rig.game().coins, 140'000);
  openSecondSpecies();
  rig.chooseText("fishinfopopup.putbutton");
  EXPECT_TRUE(rig.showsText("2/2"));
  // The fish pays after an hour. Half an hour plus a second in, the countdown reads just under 30
  // minutes, and the prefix "29:5" accepts 29:50 to 29:59.
  rig.skip(std::chrono::minutes(30));
  rig.run(1);
  EXPECT_THAT(rig.texts(), testing::Contains(testing::StartsWith("29:5")));

  rig.skip(std::chrono::minutes(30));
  rig.run(1);
  EXPECT_TRUE(rig.shows("fishpopup.waitcollect"));
  // The coins are collected outside the popup, so it is closed first. 140,000 + 1,234 gives
  // 141,234.
  rig.choose("close_btn");
  rig.run(5);
  rig.choose("coin2");
  EXPECT_EQ(rig.game().coins, 141'234);

  rig.openFromMenu("menu.tank");
  openSecondSpecies();
  rig.chooseText("fishinfopopup.takebutton");
  EXPECT_TRUE(rig.showsText("1/2"));
}

TEST(FishTankPopups, AFishBoughtWithItsProductAppearsInTheOpenPopup) {
  PopupRig rig(
      {.server = R"({"serverConfig": {"extraFishConfigs": {"2": {"unlockProduct": "tav.slots.goldpile01"}}}})"});
  rig.launchAs({.machine = 1});
  rig.openFromMenu("menu.tank");
  rig.choose("question_mark");
  rig.choose("close_btn");
  rig.tap(rig.pictures("tank_bg")[1]);
  rig.settle();
  rig.chooseText("fishinfopopup.unlockbutton");
  rig.awaitPurchase();
  EXPECT_TRUE(rig.showsPicture("fish02"));
}

TEST(Settings, MusicThatIsSwitchedOffIsStillOffAfterARestart) {
  // Only what the first run stored links it to the second, which starts with launchGame() and so
  // is given no player of its own.
  test::earlierRun([] {
    PopupRig rig({});
    rig.launchAs({});
    rig.choose("menu_setting");
    rig.chooseText("audio.music");
    // The first of these buttons writes the mail; the fan page test below uses the last one.
    rig.tap(rig.pictures("popup_btn_on2").front());
    ASSERT_FALSE(gameConfig().feedbackEmail.empty());
    EXPECT_THAT(rig.java().calls("Mail.send"),
                testing::ElementsAre("Mail.send(" + gameConfig().feedbackEmail +
                                     ", , \n\nID: " + tav::ClientUtils::getUDID() + ")"));
  });
  PopupRig rig({});
  rig.launchGame();
  EXPECT_EQ(engine::Audio::getInstance()->musicVolume(), 0);
  EXPECT_EQ(engine::Audio::getInstance()->effectsVolume(), 1);
  rig.choose("menu_setting");
  EXPECT_EQ(rig.pictures("main/selected").size(), 1U);
}

TEST(Settings, TheSoundSwitchActsOnTheEffectsAloneAndIsKept) {
  PopupRig rig({});
  rig.launchAs({});
  rig.choose("menu_setting");
  const int clicks = rig.sounds().countHeard("btn_click");
  rig.chooseText("audio.sound");
  EXPECT_EQ(rig.sounds().countHeard("btn_click"), clicks + 1) << "the switch that silences it still clicks";
  EXPECT_EQ(engine::Audio::getInstance()->effectsVolume(), 0);
  EXPECT_EQ(engine::Audio::getInstance()->musicVolume(), 1);
  // The fallback is true, so false can come only from a stored value.
  EXPECT_FALSE(engine::UserSettings::getInstance()->getBool("sound_on", true));
  EXPECT_EQ(rig.pictures("main/selected").size(), 1U);

  rig.chooseText("audio.sound");
  EXPECT_EQ(engine::Audio::getInstance()->effectsVolume(), 1);
  EXPECT_EQ(rig.pictures("main/selected").size(), 2U);
}

TEST(Settings, TheFanPageOpensInTheAppOrElseInTheBrowser) {
  PopupRig rig({});
  rig.launchAs({});
  rig.choose("menu_setting");
  const auto opened = [&] {
    // Forgets earlier calls, so that the list holds just those caused by this one tap.
    rig.java().clearCalls();
    rig.tap(rig.pictures("popup_btn_on2").back());
    return rig.java().calls("Utils.openURL");
  };
  const std::string inApp = "Utils.openURL(" + gameConfig().facebookLikeURLInApp + ")";
  EXPECT_THAT(opened(), testing::ElementsAre(inApp));
  // With the call made to fail, both addresses must be tried, the one for the app first.
  rig.java().fail("Utils.openURL");
  EXPECT_THAT(opened(), testing::ElementsAre(inApp, "Utils.openURL(" + gameConfig().facebookLikeURLInSafari + ")"));
}

}  // namespace
