/*
 * Builds the bar's widgets once and then keeps them in step with the game state. Presses on the
 * bet and double-win buttons go straight to LogicMan, while those on the spin button go to the two
 * callbacks handed in. The double-win button depends on the offer, on open betting and on a last
 * win that the balance covers, so enableBetting() and offerDoubleWin() both end in
 * refreshDoubleWin().
 */
#include "game/screens/slot/controls/ControlBar.h"

#include <algorithm>
#include <utility>

#include "core/res/Localization.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/BetConfig.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ShowUtils.h"
#include "game/screens/slot/controls/HoldableMenuItemImage.h"

using namespace engine;

namespace {

constexpr Vec2 kSpinButtonPosition{206, 43};
constexpr Vec2 kWinCentre{93, 63};
/// A word space at the caption's size.
constexpr float kCaptionGap = 6;

std::string localizedFile(const std::string& file) {
  return tav::Localization::getInstance()->getLocalizedFilePath(file);
}

}  // namespace

ControlBar::ControlBar(ui::Callback onSpinTapped, ui::Callback onSpinHeld) {
  initSpinUI(std::move(onSpinTapped), std::move(onSpinHeld));
}

void ControlBar::initSpinUI(ui::Callback onSpinTapped, ui::Callback onSpinHeld) {
  addWinDisplay();
  addBetControls();

  const auto spinButton =
      make<HoldableMenuItemImage>("ui/main/spin_btn_on.png", "ui/main/spin_btn_off.png", "ui/main/spin_btn_off.png",
                                  std::move(onSpinTapped), std::move(onSpinHeld));
  _spinBtn = ui::addInMenu(this, spinButton, kSpinButtonPosition);
  _spinLabel = addChild(make<Sprite>());
  _autoSpinHint =
      ui::addText(this, tav::localized("AutoSpinHint"), ui::plain(10).within(66), {206, 60, anchor::kBottom});
  // Applies the switch as Game holds it. This needs _spinLabel and _autoSpinHint, so both are made
  // first.
  enableAutoSpin(Game::getInstance()->autoSpin);

  // Comes after addBetControls(), because its refreshDoubleWin() reads _incBetBtn.
  addDoubleWinButton();
  showTotalBet();
}

void ControlBar::addWinDisplay() {
  ui::addSprite(this, "ui/main/win_bg.png", {4, 62, anchor::kLeft});
  const Label* caption = ui::addText(this, tav::localized("WIN"), ui::plain(18).within(35), {10, 62.5, anchor::kLeft});
  // Centred where it is, a long amount would run into its caption before it was shrunk to the width of 95.
  const float captionEnd = caption->position().x + caption->contentSize().width;
  // The label is centred, so its width is twice the room between the caption and the centre. A
  // caption that ends at 45 leaves 2 * (93 - 45 - 6) = 84; one that ends at 35 would leave 104 and
  // is held to 95.
  const float width = std::min(95.0F, 2 * (kWinCentre.x - captionEnd - kCaptionGap));
  _winLabel = ui::add(this, make<CountUpLabel>(ui::bold(20, color::kYellow).within(width)), kWinCentre);
  _winBuffBadge = ui::addSprite(this, "ui/main/double_badge.png", {150, 75});
}

void ControlBar::addBetControls() {
  const auto step = [](bool up) { return [up] { LogicMan::getInstance()->changeBetLevel(up); }; };
  ui::addSprite(this, "ui/main/total_bet_bg.png", {4, 24, anchor::kLeft});
  _decBetBtn = ui::addButton(this, {"ui/main/dec_bet_btn_on.png"}, {22, 24}, step(false));
  _incBetBtn = ui::addButton(this, {"ui/main/inc_bet_btn_on.png"}, {139, 24}, step(true));
  // The title a point above where it was meant to stand and the amount half a point below, which left too little room
  // between them in Chinese.
  ui::addText(this, tav::localized("TOTAL BET"), ui::plain(10).within(78), {41, 33, anchor::kLeft});
  _totalBetLabel = ui::addText(this, "0", ui::bold(19).within(75), {79, 19.5});
}

void ControlBar::addDoubleWinButton() {
  _doubleWinGameBtn =
      ui::addButton(this, {"ui/main/dbg_btn_on.png", "ui/main/dbg_btn_off.png", "ui/main/dbg_btn_dis.png"}, {286, 43},
                    [] { LogicMan::getInstance()->startDoubleWinGame(); });
  ui::addSprite(this, localizedFile("ui/main/dbg_btn_label.png"), {286, 28});
  refreshDoubleWin();
}

void ControlBar::showWin(bool animate, int64_t amount, bool isSpinWin) {
  const Game& game = *Game::getInstance();
  // A display cleared to 0 counts as a spin's, so the badge is back for the coming spin, while a
  // bonus win of 500 hides it. Until the server time is known the badge stays hidden.
  showWinBuffBadge((isSpinWin || amount == 0) && game.serverTimeKnown && game.winBuff.multiply > 0);
  _winLabel->showAmount(amount, animate);
}

void ControlBar::showTotalBet() {
  _totalBetLabel->show(ShowUtils::showCoin(BetConfig::getBet(Game::getInstance()->betLevel)));
}

void ControlBar::enableAutoSpin(bool on) {
  Game::getInstance()->autoSpin = on;
  _autoSpinHint->setVisible(!on);
  _spinLabel->setImage(localizedFile(on ? "ui/main/autospin_btn_label.png" : "ui/main/spin_btn_label.png"));
  _spinLabel->setPosition(on ? Vec2(204, 47) : kSpinButtonPosition);
}

void ControlBar::enableBetting(bool on) {
  _decBetBtn->setEnabled(on);
  _incBetBtn->setEnabled(on);
  refreshDoubleWin();
}

void ControlBar::offerDoubleWin(bool offered) {
  _doubleWinOffered = offered;
  refreshDoubleWin();
}

void ControlBar::refreshDoubleWin() {
  const Game& game = *Game::getInstance();
  const bool canStake = game.result.lastWin > 0 && game.coins >= game.result.lastWin;
  // The state of _incBetBtn stands for betting being open, so the stake is locked during a spin
  // even when it is offered. A last win of 200 needs at least 200 coins; with 150 the button stays
  // off.
  _doubleWinGameBtn->setEnabled(_doubleWinOffered && _incBetBtn->isEnabled() && canStake);
}
