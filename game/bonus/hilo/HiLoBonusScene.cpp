/*
 * Shows the higher-or-lower game and pays its ladder, while HiLoRule decides the digits. A button
 * press makes the guess and records it, then starts a roll of digits that ends on the one already
 * chosen; digitAnimationEnd lights the rung, pays it and moves the marker, or ends the game. The
 * buttons are locked from the start of a roll until the marker has arrived. The rule must exist
 * before anything else here runs, since the other methods use it unchecked.
 */
#include "game/bonus/hilo/HiLoBonusScene.h"

#include <algorithm>
#include <utility>

#include "core/res/Localization.h"
#include "game/data/tuning/ConfigMan.h"
#include "game/data/tuning/TuningLimits.h"
#include "game/screens/common/ShowUtils.h"

using namespace engine;

namespace {

constexpr Vec2 kRungStep{120, 30};
constexpr float kAmountWidth = 84;
// The roll takes step 0 for the digit that leaves, 1 to 5 for the passing ones, 6 for the new one
// and 7 to finish.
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

HiLoBonusScene::HiLoBonusScene(const HiLoTheme& theme) : _theme(theme) {}

bool HiLoBonusScene::init(const BonusConfig* config) {
  const ConfigMan& tables = *ConfigMan::getInstance();
  if (!tuning::hiloUsable(tables.hiloBonusGameProbs, tables.hiloBonusGamePayout)) return false;
  const auto resume = [&](const BonusPlay& kept) {
    // The two numbers are the planned last win and the opening digit, in the order in which
    // keptDeal gives them.
    if (kept.deal.size() != 2) return false;
    _rule = HiLoRule::dealt(tables.hiloBonusGameProbs, tables.hiloBonusGamePayout, kept.deal[0], kept.deal[1]);
    for (const BonusPick& guess : kept.picks) {
      if (!_rule || guess.choice < 0 || guess.choice > 1 || !_rule->replayGuess(guess.choice == 1, guess.shown)) {
        // An emptied rule stays empty for the rest of the loop, so one impossible guess rejects
        // the whole record.
        _rule.reset();
      }
    }
    return _rule.has_value();
  };
  if (!resumeKept(config, resume)) return false;
  // Draws a new game when none was restored.
  if (!_rule) _rule.emplace(tables.hiloBonusGameProbs, tables.hiloBonusGamePayout);
  return BonusScene::init(config);
}

// Gives the planned last win rather than the current one, which drops when a climb ends early; a
// replay has to start from what was drawn.
std::vector<int> HiLoBonusScene::keptDeal() const { return {_rule->plannedLastWin(), _rule->openingNumber()}; }

int64_t HiLoBonusScene::replayedWin() const {
  // After a losing guess guessIndex points at the rung that was missed, so the last win is used
  // instead. Before the first guess it is -1, which pays 0.
  const int reached = _rule->gameOver() ? _rule->lastWinIndex() : _rule->guessIndex();
  return reached < 0 ? 0 : betTimes(_rule->multiplier(reached));
}

// A right guess is paid once its digit has rolled in, so only the guesses before the last are sure to have been.
int64_t HiLoBonusScene::settledWin() const {
  // With guessIndex at 2, rung 1 is the highest that is sure to have been paid.
  const int settled = _rule->guessIndex() - 1;
  return settled < 0 ? 0 : betTimes(_rule->multiplier(settled));
}

void HiLoBonusScene::initUI() {
  addStandardFrame(_theme.background);
  beginPlay();
}

void HiLoBonusScene::beginPlay() {
  ui::addText(board(), tav::localized("hilo.rule"), ui::plain(18).boxed({_theme.ruleWidth, 200}), _theme.rulePosition);
  _itemBigger = addGuessButton("high", _theme.higherButton, [this] { biggerBtnCallBack(); });
  _itemSmaller = addGuessButton("low", _theme.lowerButton, [this] { smallerBtnCallBack(); });

  // A game that goes on shows the rungs that it has climbed; the roll that opens it ends as the last guess's did.
  const HiLoTheme::Ladder& ladder = _theme.ladder;
  // If the last guess was number 2, the marker starts at rung 2 and rungs 0 and 1 are lit; the
  // opening roll then lights and pays rung 2 and moves the marker to rung 3.
  const int marked = std::max(_rule->guessIndex(), 0);
  // The order of adding decides which is drawn on top, so the ladder comes before or after the
  // marker.
  if (!ladder.markerUnderLadder) addLadder();
  _frame = ui::addSprite(board(), ladder.marker, {rungPosition(marked) + Vec2(ladder.markerOffset, 0), anchor::kLeft});
  if (ladder.markerUnderLadder) addLadder();
  for (int rung = 0; rung < marked; ++rung) lightRung(rung);
  startDigitAnimation();
}

MenuItem* HiLoBonusScene::addGuessButton(const std::string& name, Vec2 position, ui::Callback callback) {
  const std::string stem = "ui/bonusgame/hilo_" + name;
  MenuItem* button =
      ui::addButton(board(), {stem + "_btn_up.png", stem + "_btn_down.png"}, position, std::move(callback));
  ui::addText(board(), tav::localized("hilo." + name), ui::bold(17).within(80), position + Vec2(12, 0));
  return button;
}

void HiLoBonusScene::addLadder() {
  for (int rung = 0; rung < HiLoRule::kRungs; ++rung) {
    _ladderCoins[rung] = ui::addSprite(board(), "ui/bonusgame/hilo_coin_dark.png", rungPosition(rung));
    _ladderLabels[rung] = addLadderLabel(rung, kDarkDigits);
  }
}

Vec2 HiLoBonusScene::rungPosition(int rung) const {
  // With 6 rungs to a column, rung 7 is in column 1, row 1, which is 120 to the right of the foot
  // and 30 above it.
  const auto [column, row] = std::div(rung, _theme.ladder.rungsPerColumn);
  return _theme.ladder.foot + Vec2(kRungStep.x * column, kRungStep.y * row);
}

CharMapLabel* HiLoBonusScene::addLadderLabel(int rung, const CharMap& digits) {
  const std::string amount = inLadderDigits(betTimes(_rule->multiplier(rung)));
  CharMapLabel* label = ui::addDigits(board(), amount, digits, {rungPosition(rung) + Vec2(10, 0), anchor::kLeft});
  // Shrinks a wide amount to fit, but never enlarges a narrow one: a width of 105 is scaled by
  // 0.8.
  label->setScale(std::min(1.0F, kAmountWidth / label->contentSize().width));
  return label;
}

void HiLoBonusScene::guessHighLower(bool higher) {
  _rule->guessHighLower(higher);
  // By now curNumber is the digit that the guess brought, and it is recorded before the roll shows
  // it. The choice is 1 for higher and 0 for lower, as the replay in init expects.
  keepPick({higher ? 1 : 0, _rule->curNumber()}, _rule->gameOver());
  startDigitAnimation();
}

void HiLoBonusScene::startDigitAnimation() {
  enableChoose(false);
  ui::playSound(_theme.sounds.nextDigit);
  _rollStep = 0;
  digitMoveRound();
}

/// The digit on show leaves, a few random ones pass, and the new one settles.
void HiLoBonusScene::digitMoveRound() {
  const HiLoTheme::Roll& roll = _theme.roll;
  const Vec2 exit{roll.exitX, roll.start.y};
  // The counter moves on before the action is started, so the callback at its end finds the next
  // step.
  const int step = _rollStep++;
  Action move;
  if (step == 0) {
    // No label exists before the first roll, so a random digit is made to leave; later the digit
    // on show does.
    const bool opening = !_digitLabel;
    if (opening) createDigit(HiLoRule::getRandomNumber());
    move = act::moveTo(opening ? roll.openingSeconds : roll.leaveSeconds, exit, ease::expoIn);
  } else if (step <= kPassingDigits) {
    createDigit(HiLoRule::getRandomNumber());
    move = act::moveTo(roll.passSeconds, exit);
  } else if (step == kPassingDigits + 1) {
    createDigit(_rule->curNumber());
    move = act::moveTo(roll.settleSeconds, {roll.restX, roll.start.y}, ease::backOut);
  } else {
    return digitAnimationEnd();
  }
  _digitLabel->runAction(act::sequence({std::move(move), act::call([this] { digitMoveRound(); })}));
}

/// Brings `digit` in where the digits enter, over everything else on the board.
void HiLoBonusScene::createDigit(int digit) {
  // Made once and then moved back to the start for each digit.
  if (!_digitLabel) _digitLabel = ui::addDigits(board(), "", kBonusDigits, {_theme.roll.start, anchor::kCenter, 1});
  _digitLabel->setText(std::to_string(digit));
  _digitLabel->setPosition(_theme.roll.start);
}

void HiLoBonusScene::digitAnimationEnd() {
  if (_rule->gameOver()) {
    ui::playSound(_theme.sounds.lose);
    return endGameAfter(2);
  }
  const int rung = _rule->guessIndex();
  // The opening roll of a new game has no guess to pay, so it just opens the buttons.
  if (rung < 0) return enableChoose(true);

  lightRung(rung);
  // The top rung is never paid: the marker needs a rung above the last win.
  const Vec2 next = rungPosition(rung + 1) + Vec2(_theme.ladder.markerOffset, 0);
  _frame->runAction(act::sequence({act::moveTo(0.5F, next), act::call([this] { frameMoveEnd(); })}));

  // The prize of this rung alone, not a sum with the rungs below it.
  const int64_t win = betTimes(_rule->multiplier(rung));
  showWin(win, "$");
  setWinCoin(win);
  ui::playSound(_theme.sounds.win);
}

void HiLoBonusScene::lightRung(int rung) {
  _ladderCoins[rung]->setImage("ui/bonusgame/hilo_coin_highlight.png");
  // The lit digits come from another image, so the label is replaced. The new one is stored before
  // the old one is removed, and the array does not keep a pointer to a removed label.
  std::exchange(_ladderLabels[rung], addLadderLabel(rung, kLitDigits))->removeFromParent();
}

void HiLoBonusScene::enableChoose(bool enabled) {
  _itemBigger->setEnabled(enabled);
  _itemSmaller->setEnabled(enabled);
}
