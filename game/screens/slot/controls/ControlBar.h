#pragma once

#include <cstdint>

#include "game/screens/common/CountUpLabel.h"

/// The bar below the reels: the win, the bet with its two buttons, the spin button and the double-win button.
class ControlBar : public engine::Node {
 public:
  ControlBar(ui::Callback onSpinTapped, ui::Callback onSpinHeld);

  /// `isSpinWin` tells a win that the win buff applies to from that of a bonus or double-win game.
  void showWin(bool animate, int64_t amount, bool isSpinWin);
  void showWinBuffBadge(bool show) { _winBuffBadge->setVisible(show); }
  void showTotalBet();
  /// Sets the player's auto-spin switch, and the spin button's caption with it.
  void enableAutoSpin(bool on);

  /// The bet buttons and, while there is a win to stake, the double-win button.
  void enableBetting(bool on);
  void enableSpinButton(bool on) { _spinBtn->setEnabled(on); }
  /// A finger that is still on the spin button counts no more seconds.
  void releaseSpinButton() { _spinBtn->setSelected(false); }
  /// Whether the last win is this scene's, and has not been staked yet.
  void offerDoubleWin(bool offered);
  /// Needed when the balance has changed, because it must cover the stake.
  void refreshDoubleWin();

 private:
  void initSpinUI(ui::Callback onSpinTapped, ui::Callback onSpinHeld);
  void addWinDisplay();
  void addBetControls();
  void addDoubleWinButton();

  CountUpLabel* _winLabel = nullptr;
  engine::Sprite* _winBuffBadge = nullptr;
  ui::Text* _totalBetLabel = nullptr;
  engine::MenuItem* _decBetBtn = nullptr;
  engine::MenuItem* _incBetBtn = nullptr;
  engine::MenuItem* _spinBtn = nullptr;
  engine::Sprite* _spinLabel = nullptr;
  engine::Node* _autoSpinHint = nullptr;
  engine::MenuItem* _doubleWinGameBtn = nullptr;
  bool _doubleWinOffered = false;
};
