/*
 * Mirrors the player's coins, level and experience, which it reads from the game's state only when
 * a show method is called. The constructor builds the row and then calls both show methods without
 * animation. The level and experience last shown are remembered, as they decide whether there is
 * anything to do and where the bar's next animation starts.
 */
#include "game/screens/common/StatusBar.h"

#include "game/data/player/Game.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/flow/LogicMan.h"

using namespace engine;

namespace {

constexpr char kCoinBar[] = "ui/main/coin_bg.png";
constexpr char kLevelBadge[] = "ui/main/level_bg.png";
constexpr CharMap kLevelDigits{"ui/main/level_digit_small.png", {11, 13}};
constexpr float kFillSeconds = 1;

bool isTopLevel(int level) { return level >= ConfigMan::getInstance()->getTopLevel(); }

float expPercentage(int level, int64_t exp) {
  // There is no next level to fill towards at the top, so the bar stays full. Below it, 50 of 200
  // points give 25.
  if (isTopLevel(level)) return 100;
  return static_cast<float>(exp) * 100 / static_cast<float>(ConfigMan::getInstance()->getLevelExp(level));
}

}  // namespace

StatusBar::StatusBar(float y) {
  _coinBar = ui::addSprite(this, kCoinBar, {4, y, anchor::kLeft});
  ui::addButton(this, {"ui/main/shop_btn_on.png"}, {138, y + 2}, [] { LogicMan::getInstance()->chooseAndOpenShop(); });
  _coinLabel = ui::add(this, make<CountUpLabel>(ui::bold(20).within(83)), {117, y + 1, anchor::kRight});

  ui::addSprite(this, "ui/main/exp_bg.png", {312, y, anchor::kRight});
  _expProgress = ui::add(this, make<ProgressBar>("ui/main/exp_progress.png"), {312, y, anchor::kRight});
  _levelBadge = ui::addSprite(this, kLevelBadge, {317, y, anchor::kRight});
  _levelLabel = ui::addDigits(this, "0", kLevelDigits, {207, y + 8});

  showCoin(false);
  showLevelExp(false);
}

void StatusBar::showCoin(bool animate) {
  const int64_t coins = Game::getInstance()->coins;
  _coinLabel->showAmount(coins, animate && coins >= _coinLabel->target());
}

void StatusBar::showLevelExp(bool animate) {
  const Game& game = *Game::getInstance();
  // Both remembered values start at 0, which agrees with the "0" that the label is built with.
  if (game.level == _shownLevel && game.exp == _shownExp) return;

  const float percentage = expPercentage(game.level, game.exp);
  // A fill still under way would otherwise go on moving the bar after the new value is set.
  _expProgress->stopAllActions();
  if (animate) {
    const bool goesOn = game.level == _shownLevel || isTopLevel(game.level);
    // Rising from 80 percent of one level to 30 percent of the next fills from 0 to 30, so the bar
    // never runs backwards on a new level. On reaching the top level it goes on from 80 to 100.
    const float from = goesOn ? expPercentage(_shownLevel, _shownExp) : 0;
    _expProgress->runAction(act::progressFromTo(kFillSeconds, from, percentage));
  } else {
    _expProgress->setPercentage(percentage);
  }
  _levelLabel->setText(std::to_string(game.level));
  _shownLevel = game.level;
  _shownExp = game.exp;
}

void StatusBar::setNight(bool night) {
  _coinBar->setImage(night ? "ui/main/coin_bg_night.png" : kCoinBar);
  _levelBadge->setImage(night ? "ui/main/level_bg_night.png" : kLevelBadge);
}
