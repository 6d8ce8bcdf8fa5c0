/*
 * Asks whether the player wants to watch a rewarded video and reports the answer to Track. Both
 * handlers close the popup first; confirming also asks the ad layer for the video, and declining
 * records a refusal.
 */
#include "game/screens/popups/FreeCoinsConfirmPopup.h"

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "game/data/Coins.h"
#include "game/flow/Track.h"
#include "services/ads/AdLogicMan.h"

using namespace engine;
using tav::localized;

void FreeCoinsConfirmPopup::initUI() {
  Sprite* panel = addPanel("ui/main/christ_discount_bg.png");
  const Vec2 center = panel->contentSize().center();
  // The configured reward is in the game's smaller coin unit. The integer division drops any part
  // of a coin from the message.
  const int64_t coins = tav::AdLogicMan::getInstance()->getConfig().rewardedVideoReward / kOneCoin;

  ui::addSprite(panel, "ui/main/freecoins_popup_logo.png", {50, 80});
  ui::addText(panel, tav::formatText(localized("freecoinconfirmpopup.content"), coins),
              ui::bold(16, {101, 51, 19}).boxed({185, 100}), center + Vec2(25, 10));
  ui::addCaptionedButton(panel, ui::kGreenButton, localized("freecoinconfirmpopup.confirm"), ui::bold(20),
                         {center.x, 37}, [this] { confirmBtnCallback(); });
  addCloseButton(panel, {265, 145});
}

void FreeCoinsConfirmPopup::confirmBtnCallback() {
  quit();
  tav::AdLogicMan::getInstance()->showAd(tav::AdLocation::kRewardedVideo);
  Track::openRewardedVideo(true);
}

void FreeCoinsConfirmPopup::closeBtnCallBack() {
  quit();
  Track::openRewardedVideo(false);
}
