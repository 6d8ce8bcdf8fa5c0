/*
 * Shows the request to update and passes the player's answer to LogicMan. A suggested update
 * closes the popup once it has been accepted, and onExit reports that the popup has been left,
 * whichever button led there.
 */
#include "game/screens/popups/VersionUpdatePopup.h"

#include "core/res/Localization.h"
#include "game/flow/LogicMan.h"

using namespace engine;
using tav::localized;

void VersionUpdatePopup::initUI() {
  Sprite* panel = addPanel("ui/main/popup_bg.png");
  const auto [width, height] = panel->contentSize();
  ui::addText(panel, localized("update.title"), ui::bold(20).within(170), {width / 2, height - 30});
  ui::addText(panel, localized("update.msg"), ui::bold(18, ui::kNoticeInk).boxed({220, 100}), {width / 2, height / 2});
  ui::addCaptionedButton(panel, ui::kGreenButton, localized("update.update"), ui::bold(20), {width / 2, 32},
                         [this] { updateBtnCallBack(); });
  if (!_forced) addCloseButton(panel, {275, 208});
}

void VersionUpdatePopup::onExit() { LogicMan::getInstance()->onVersionUpdateLeft(); }

void VersionUpdatePopup::updateBtnCallBack() {
  // Returns before quit, so a forced popup stays up after the button is pressed.
  if (_forced) return LogicMan::getInstance()->updateVersionOnForce();
  LogicMan::getInstance()->updateVersionOnSuggestion();
  quit();
}
