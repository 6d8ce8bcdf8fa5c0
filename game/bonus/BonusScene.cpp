/*
 * Carries a bonus game from its start to the return to the machine. A subclass first calls
 * resumeKept, which either rebuilds an earlier visit or clears the way for a new deal; each move
 * is then kept and paid through Game, and endGame hands control back to LogicMan.
 */
#include "game/bonus/BonusScene.h"

#include <algorithm>
#include <utility>

#include "core/res/Localization.h"
#include "game/data/Coins.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/BetConfig.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ShowUtils.h"
#include "platform/engine/base/Log.h"

using namespace engine;

// Creates `_board` and, through addWinLabels, `_win`; showWin needs the label to exist.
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

// Saturating, so a huge bet stops at the limit instead of wrapping round.
int64_t BonusScene::betTimes(int64_t multiplier) {
  return saturatingMul(BetConfig::getBet(Game::getInstance()->betLevel), multiplier);
}

void BonusScene::setWinCoin(int64_t win, bool last) {
  Game::getInstance()->payBonusWin(win);
  if (last) Game::getInstance()->finishBonusGame();
}

bool BonusScene::resumeKept(const BonusConfig* config, const std::function<bool(const BonusPlay&)>& resume) {
  Game& game = *Game::getInstance();
  const BonusPlay* kept = game.keptBonusGame();
  if (!kept) return true;
  if (kept->gameId == config->id && resume(*kept)) {
    // What the save says was paid is held to what the moves can have paid, so that no payment can take coins back
    // and none pays again what an earlier one paid.
    const int64_t most = replayedWin();
    // Read after `resume` has rebuilt the moves. The min keeps `least` from exceeding `most`,
    // which std::clamp requires. With bounds 300 and 500, a paid 200 becomes 300, 700 becomes 500,
    // and 400 stays.
    const int64_t least = std::min(settledWin(), most);
    if (const int64_t paid = game.result.bonusWin; paid < least || paid > most) {
      const int64_t taken = std::clamp(paid, least, most);
      engine::log("error:BonusScene::resumeKept machine ", game.curSlotId, " kept game ", kept->gameId, " paid ", paid,
                  paid > most ? ", more than its moves pay" : ", less than its moves paid", "; taken as ", taken);
      game.result.bonusWin = taken;
    }
    return true;
  }

  // The save was damaged, or written by a build that dealt otherwise.
  const bool hadPaid = kept->paid > 0;
  engine::log("error:BonusScene::resumeKept machine ", game.curSlotId, " kept game ", kept->gameId, " with ",
              kept->picks.size(), " picks, which bonus game ", config->id, " cannot go on with");
  // `kept` is not used from here on, as finishing drops the kept game; that is why `hadPaid` was
  // copied first. If nothing was paid, the result is true and the caller deals afresh.
  game.finishBonusGame();
  if (!hadPaid) game.result.bonusWin = 0;
  return !hadPaid;
}

void BonusScene::keepPick(BonusPick pick, bool last) const {
  // The last pick is not stored, because finishing drops the kept game anyway.
  if (last) return Game::getInstance()->finishBonusGame();
  Game::getInstance()->keepBonusPick(_bonusId, keptDeal(), pick);
}

void BonusScene::endGameAfter(float seconds) {
  runAction(act::sequence({act::delay(seconds), act::call([this] { endGame(); })}));
}

void BonusScene::endGame() {
  // The back button and a delayed endGameAfter can both arrive here; only the first one ends the
  // game.
  if (!std::exchange(_ended, true)) LogicMan::getInstance()->endBonusGame();
}
