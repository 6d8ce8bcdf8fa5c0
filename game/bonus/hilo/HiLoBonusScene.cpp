#include "game/bonus/hilo/HiLoBonusScene.h"

#include <algorithm>

#include "core/res/Localization.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/screens/common/ShowUtils.h"

using namespace engine;

namespace {

constexpr Vec2 kRungStep{120, 30};
constexpr float kAmountWidth = 84;
constexpr int kPassingDigits = 5;

constexpr CharMap kDarkDigits{.file = "ui/bonusgame/hilo_digit_dark.png", .cell = {16, 17}, .overlap = 4};
constexpr CharMap kLitDigits{.file = "ui/bonusgame/hilo_digit_highlight.png", .cell = {16, 17}, .overlap = 4};

/// The maps begin at '0', so the point of an amount with cents has the cell after '9'.
std::string inLadderDigits(int64_t amount) {
  std::string text = ShowUtils::showCoin(amount);
  std::ranges::replace(text, '.', static_cast<char>('9' + 1));
  return text;
}

}  // namespace

HiLoBonusScene::HiLoBonusScene(const HiLoTheme& theme)
    : _theme(theme),
      _rule(ConfigMan::getInstance()->hiloBonusGameProbs, ConfigMan::getInstance()->hiloBonusGamePayout) {}

void HiLoBonusScene::initUI() {
  addStandardFrame(_theme.background);
  beginPlay();
}

void HiLoBonusScene::beginPlay() {
  ui::addText(board(), tav::localized("hilo.rule"), ui::plain(18).boxed({_theme.ruleWidth, 200}), _theme.rulePosition);
  _itemBigger = addGuessButton("high", _theme.higherButton, [this] { biggerBtnCallBack(); });
  _itemSmaller = addGuessButton("low", _theme.lowerButton, [this] { smallerBtnCallBack(); });

  const Vec2 markerStart = rungPosition(0) + Vec2(_theme.ladder.markerOffset, 0);
  _frame = ui::addSprite(board(), _theme.ladder.marker, {markerStart, anchor::kLeft});
  for (int rung = 0; rung < HiLoRule::kRungs; ++rung) {
    _rungs[rung] = ui::add(board(), make<Node>(), rungPosition(rung));
    showRung(rung, false);
  }

  _digitLabel = ui::addDigits(board(), std::to_string(HiLoRule::getRandomNumber()), kBonusDigits, _theme.roll.start);
  startDigitAnimation();
}

MenuItem* HiLoBonusScene::addGuessButton(const std::string& name, Vec2 position, ui::Callback callback) {
  const std::string stem = "ui/bonusgame/hilo_" + name;
  MenuItem* button =
      ui::addButton(board(), {stem + "_btn_up.png", stem + "_btn_down.png"}, position, std::move(callback));
  ui::addText(board(), tav::localized("hilo." + name), ui::bold(17).within(80), position + Vec2(12, 0));
  return button;
}

Vec2 HiLoBonusScene::rungPosition(int rung) const {
  const auto [column, row] = std::div(rung, _theme.ladder.rungsPerColumn);
  return _theme.ladder.foot + Vec2(kRungStep.x * column, kRungStep.y * row);
}

void HiLoBonusScene::showRung(int rung, bool reached) {
  Node* node = _rungs[rung];
  node->removeAllChildren();
  ui::addSprite(node, reached ? "ui/bonusgame/hilo_coin_highlight.png" : "ui/bonusgame/hilo_coin_dark.png", {0, 0});
  const std::string amount = inLadderDigits(betTimes(_rule.multiplier(rung)));
  Node* label = ui::addDigits(node, amount, reached ? kLitDigits : kDarkDigits, {10, 0, anchor::kLeft});
  label->setScale(std::min(1.0F, kAmountWidth / label->contentSize().width));
}

void HiLoBonusScene::guessHighLower(bool higher) {
  _rule.guessHighLower(higher);
  startDigitAnimation();
}

void HiLoBonusScene::startDigitAnimation() {
  enableChoose(false);
  ui::playSound(_theme.sounds.nextDigit);

  const HiLoTheme::Roll& roll = _theme.roll;
  const Vec2 exit{roll.exitX, roll.start.y};
  const float leaveSeconds = _rule.guessIndex() < 0 ? roll.openingSeconds : roll.leaveSeconds;
  std::vector<Action> steps{act::moveTo(leaveSeconds, exit, ease::expoIn)};
  for (int pass = 0; pass < kPassingDigits; ++pass) {
    steps.push_back(rollIn(HiLoRule::getRandomNumber(), act::moveTo(roll.passSeconds, exit)));
  }
  steps.push_back(
      rollIn(_rule.curNumber(), act::moveTo(roll.settleSeconds, {roll.restX, roll.start.y}, ease::backOut)));
  steps.push_back(act::call([this] { digitAnimationEnd(); }));
  _digitLabel->runAction(act::sequence(std::move(steps)));
}

Action HiLoBonusScene::rollIn(int digit, Action move) {
  const auto enter = [this, digit] {
    _digitLabel->setText(std::to_string(digit));
    _digitLabel->setPosition(_theme.roll.start);
  };
  return act::sequence({act::call(enter), std::move(move)});
}

void HiLoBonusScene::digitAnimationEnd() {
  if (_rule.gameOver()) {
    ui::playSound(_theme.sounds.lose);
    return endGameAfter(2);
  }
  const int rung = _rule.guessIndex();
  if (rung < 0) return enableChoose(true);

  showRung(rung, true);
  // The top rung is never paid: the marker needs a rung above the last win.
  const Vec2 next = rungPosition(rung + 1) + Vec2(_theme.ladder.markerOffset, 0);
  _frame->runAction(act::sequence({act::moveTo(0.5F, next), act::call([this] { enableChoose(true); })}));

  const int64_t win = betTimes(_rule.multiplier(rung));
  showWin(win, "$");
  setWinCoin(win);
  ui::playSound(_theme.sounds.win);
}

void HiLoBonusScene::enableChoose(bool enabled) {
  _itemBigger->setEnabled(enabled);
  _itemSmaller->setEnabled(enabled);
}
