/*
 * Demands an update while the reels are turning and checks that the popup has no close button,
 * stays after its own button is tapped, and is still there once the spin has led into the bonus
 * game.
 */
#include "game/bonus/BonusScene.h"
#include "game/flow/LogicMan.h"
#include "game/flow/messages/ServerRecords.h"
#include "game/screens/popups/VersionUpdatePopup.h"
#include "tests/game/screens/popups/PopupRig.h"

namespace {

TEST(ForcedUpdate, CannotBeClosedAndFollowsASpinIntoItsBonusGame) {
  test::PopupRig rig;
  rig.launchAs({.level = 16, .coins = 100'000, .machine = 1});
  test::SlotRig::drawOnly({kSymbolBonus});
  rig.tap(test::SlotRig::kSpinButton);

  S2CError demand;
  demand.error = S2CError::kUpdateRequired;
  LogicMan::getInstance()->msgError(demand);
  rig.settle();
  EXPECT_FALSE(rig.showsPicture("close_btn"));
  rig.chooseText("update.update");
  EXPECT_TRUE(rig.find<VersionUpdatePopup>());

  rig.waitFor<BonusScene>();
  EXPECT_TRUE(rig.find<VersionUpdatePopup>());
}

}  // namespace
