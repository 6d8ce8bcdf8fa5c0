#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "game/bonus/doublewin/DoubleWinRule.h"
#include "game/data/player/BonusPlay.h"
#include "game/screens/common/Ui.h"
#include "platform/engine/scene/Scene.h"

/// The card table on which the last win is staked on the next card's colour or suit, for as long as the player dares.
/// The balance follows each guess at once.
class DoubleWinScene : public engine::Layer {
 public:
  static engine::Ref<engine::Scene> scene();
  DoubleWinScene();

 private:
  /// Goes on from the game kept for this machine; false when it cannot be gone on with.
  bool resume(const BonusPlay& kept);
  /// The game kept for this machine, with the cards now on show.
  BonusPlay& keep();
  void initUI();
  void addGuessButtons();
  void onAppear() override;
  void onExit() override;

  void onBtnCallBack(Guess guess);
  void onBackBtnCallBack();
  void coveredPokerFlipEnd(Card currentPoker, bool won);
  void currentPokerFlipEnd(engine::Sprite* currentPokerSprite, bool won);
  void showPokerMoveEnd(engine::Node* poker) { poker->removeFromParent(); }
  void animEnd(bool won);
  void gameEnd();

  void enableButton(bool enabled);
  void showWinCoin();
  void showDoubleHint();
  void showQuadHint();

  DoubleWinRule _rule;
  int64_t _stakeAtEntry;
  int _rounds = 0;

  engine::Node* _board = nullptr;
  engine::Sprite* _coveredPoker = nullptr;
  /// The oldest first.
  std::deque<engine::Sprite*> _shownPokers;
  std::vector<engine::MenuItem*> _buttons;
  ui::Text* _labelWinCoin = nullptr;
  ui::Text* _labelDoubleCoin = nullptr;
  ui::Text* _labelQuadCoin = nullptr;
};
