#include "game/bonus/BonusScene.h"

#include <utility>

#include "core/res/Localization.h"
#include "game/data/Coins.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/BetConfig.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ShowUtils.h"

using namespace engine;

void BonusScene::addStandardFrame(const std::string& background) {
  ui::addSprite(this, background, contentSize().center());
  _board = ui::addLayoutRoot(this);
  ui::addSprite(_board, "ui/roulette/top.png", {contentSize().width / 2 + 5, 455});
  ui::addButton(_board, {"ui/main/back_btn_on.png"}, {18, 464}, [this] { backBtnCallBack(); });
  addWinLabels(_board, "bonusgame.win", 160);
}

void BonusScene::addWinLabels(Node* parent, const char* titleKey, float x) {
  constexpr float kWidth = 130;
  ui::addText(parent, tav::localized(titleKey), ui::bold(20, color::kBlack).within(kWidth), {x, 465});
  _win = ui::addText(parent, "0", ui::bold(20, color::kBlack).within(kWidth), {x, 440});
}

void BonusScene::showWin(int64_t win, const std::string& prefix) { _win->show(ShowUtils::showCoin(win, prefix)); }

int64_t BonusScene::betTimes(int64_t multiplier) {
  return saturatingMul(BetConfig::getBet(Game::getInstance()->betLevel), multiplier);
}

void BonusScene::setWinCoin(int64_t win) { Game::getInstance()->payBonusWin(win); }

void BonusScene::endGameAfter(float seconds) {
  runAction(act::sequence({act::delay(seconds), act::call([this] { endGame(); })}));
}

void BonusScene::endGame() {
  if (!std::exchange(_ended, true)) LogicMan::getInstance()->endBonusGame();
}
