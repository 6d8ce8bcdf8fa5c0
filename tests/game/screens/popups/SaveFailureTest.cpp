#include "core/util/ClientUtils.h"
#include "core/util/CommonUtils.h"
#include "core/util/Format.h"
#include "game/bonus/BonusScene.h"
#include "game/data/player/SaveFile.h"
#include "game/flow/LogicMan.h"
#include "game/screens/popups/SaveFailurePopup.h"
#include "tests/game/screens/popups/PopupRig.h"
#include "tests/support/FileSizeLimit.h"

namespace {

using test::SlotRig;

/// Less than any player file. Pictures are saved only while it is lifted.
constexpr rlim_t kFullDisk = 1024;

/// The notice that progress cannot be saved, over each kind of scene and in each language.
class SaveFailure : public testing::TestWithParam<const char*> {
 protected:
  void look(const std::string& name) {
    const std::string state = std::string("popup-") + GetParam() + "-save-failure-" + name;
    rig.screenshot(state);
    rig.expectLegible(state);
  }

  void expectTold() {
    EXPECT_EQ(rig.findAll<SaveFailurePopup>().size(), 1U);
    EXPECT_TRUE(rig.showsText(tav::ClientUtils::getInternalDocumentDirectory()));
    EXPECT_TRUE(rig.showsText(tav::formatText(tav::localized("savefail.reason"), tav::localized("oserror.toolarge"))));
  }

  test::PopupRig rig{{.server = "{}", .rig = {.locale = GetParam()}}};
  Game& game = SlotRig::game();
};

TEST_P(SaveFailure, IsToldOverTheMapAMachineAndABonusGameWhichGoOn) {
  rig.launchAs({.level = 30, .coins = 5'000'000});
  rig.settle();
  {
    const test::FileSizeLimit full(kFullDisk);
    game.addCoins(100);
    rig.step();
  }
  rig.settle();
  expectTold();
  look("map");
  rig.chooseText("popup.ok");
  EXPECT_FALSE(rig.find<SaveFailurePopup>());

  // Once a save has succeeded, the next failure is told again: during a spin, which plays on to its end beneath it.
  LogicMan::getInstance()->enterSlot(3);
  game.addCoins(100);
  rig.settle();
  SlotRig::drawOnly({SlotRig::kPlainSymbol}, 5);
  {
    const test::FileSizeLimit full(kFullDisk);
    rig.spin();
  }
  expectTold();
  look("machine");
  rig.runUntil([&] { return rig.hasControls(); });
  rig.chooseText("popup.ok");

  // So is that of a spin that wins a bonus game; unanswered, it follows the player into the game.
  game.addCoins(100);
  rig.step();
  SlotRig::drawOnly({kSymbolBonus});
  {
    const test::FileSizeLimit full(kFullDisk);
    rig.spin();
  }
  rig.waitFor<BonusScene>();
  rig.settle();
  expectTold();
  look("bonus-game");
  rig.chooseText("popup.ok");
  EXPECT_FALSE(rig.find<SaveFailurePopup>());
  rig.tapPicture("back_btn");
  rig.finishRound();
  EXPECT_FALSE(rig.find<SaveFailurePopup>());
}

// A save that cannot be read gives a new player, who is told so once, over the map, with where the old file is kept.
TEST_P(SaveFailure, AnUnreadSaveIsToldOnceOverTheMapWithWhereItIsKept) {
  const std::string path = LogicMan::getInstance()->getDataPath();
  PlayerRecord rich;
  rich.coins = 999'999;
  std::string bytes = packSave(rich);
  bytes.pop_back();
  tav::CommonUtils::writeFile(path, bytes);
  rig.launchGame();
  rig.settle();
  EXPECT_EQ(rig.findAll<SaveFailurePopup>().size(), 1U);
  EXPECT_TRUE(rig.shows("saveunread.msg"));
  EXPECT_TRUE(rig.showsText(path + ".rejected"));
  EXPECT_EQ(game.coins, 200'000);
  look("unread-save");
  rig.chooseText("popup.ok");
  EXPECT_FALSE(rig.find<SaveFailurePopup>());
  LogicMan::getInstance()->enterSlot(1);
  rig.settle();
  EXPECT_FALSE(rig.find<SaveFailurePopup>());
}

TEST_P(SaveFailure, ALongFolderWrapsInsideThePopup) {
  rig.launchAs({.level = 30, .machine = 3});
  SaveFailurePopup::open(rig.scene(),
                         SaveFailurePopup::cannotSave(
                             "/home/a-player-with-a-long-name/.local/share/slots/on/a/folder/that/lies/deep/below",
                             tav::localized("oserror.nospace")));
  rig.settle();
  look("long-folder");
  rig.choose("close_btn");
  EXPECT_FALSE(rig.find<SaveFailurePopup>());

  SaveFailurePopup::open(rig.scene(),
                         SaveFailurePopup::cannotRead("/home/a-player-with-a-long-name/.local/share/slots/"
                                                      "on/a/folder/deep/below/files/game.data.rejected-12"));
  rig.settle();
  look("long-unread-path");
  rig.choose("close_btn");
  EXPECT_FALSE(rig.find<SaveFailurePopup>());
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveFailure, testing::Values("en_US", "zh_CN"));

}  // namespace
