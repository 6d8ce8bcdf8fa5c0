/*
 * Builds the notice, with a discount's message in place of the usual one when there is a discount,
 * and quits once the player goes to the shop or the coins change.
 */
#include "game/screens/popups/OutOfMoneyPopup.h"

#include "core/res/Localization.h"
#include "game/flow/LogicMan.h"
#include "game/flow/NotificationMan.h"

using namespace engine;
using tav::localized;

void OutOfMoneyPopup::initUI() {
  // Comes before the lookup, so that the notice goes by the discount state as just checked. The
  // pointer may be null and is used only while the popup is built.
  LogicMan::getInstance()->checkDiscount();
  const NotificationConfig* discount = NotificationMan::getInstance()->discountNotification();

  Sprite* panel = addPanel("ui/main/nocoin_bg.png");
  const auto [width, height] = panel->contentSize();
  ui::addText(panel, localized("nocoin.title"), ui::bold(20).within(170), {width / 2, height - 30});
  ui::addText(panel, discount ? discount->displayMsg : localized("nocoin.normal_msg"),
              ui::bold(18, ui::kNoticeInk).boxed({220, 100}), {width / 2, height / 2 + 5});
  ui::addCaptionedButton(panel, ui::kGreenButton, localized("nocoin.buy"), ui::bold(20), {width / 2, 32},
                         [this] { buyBtnCallBack(); });
  addCloseButton(panel, {275, 208});
  listen<tav::WEvent>(kEventTypeCoinChanged, [this](const auto&) { quit(); });
}

void OutOfMoneyPopup::buyBtnCallBack() {
  LogicMan::getInstance()->chooseAndOpenShop();
  quit();
}
