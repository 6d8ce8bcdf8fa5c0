/*
 * Runs the double-or-nothing table, where the stake is the last win itself and is changed in
 * place. A guess is drawn, settled and recorded at once; the animation that follows merely shows
 * the outcome, passing from one callback to the next until animEnd opens the buttons again or ends
 * the game. The game of the current machine is kept as its opening row, its entry stake and its
 * guesses. The constructor replays that record if it can, and otherwise starts a new one, before
 * it builds the screen.
 */
#include "game/bonus/doublewin/DoubleWinScene.h"

#include <algorithm>
#include <utility>

#include "core/res/Localization.h"
#include "core/util/Format.h"
#include "game/data/Coins.h"
#include "game/data/player/Game.h"
#include "game/flow/LogicMan.h"
#include "game/screens/common/ShowUtils.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/base/Log.h"

using namespace engine;

namespace {

// Place 0 lies at x 276 and place 4 at 276 - 4 * 29 = 160, straight below the spot where a card is
// turned.
constexpr Vec2 kRowStep{29, 0};
constexpr float kRowScale = 0.6F;
constexpr float kHalfTurnSeconds = 0.125F;
constexpr float kMoveSeconds = 0.5F;

struct GuessButton {
  Guess guess;
  // Part of the image file names; for the suits it is the number of the suit in the Suit enum.
  const char* name;
  Vec2 position;
};

constexpr GuessButton kGuessButtons[] = {
    {Guess::kBlack, "black", {53, 123}}, {Guess::kRed, "red", {270, 123}}, {Guess::kSpade, "3", {35, 37}},
    {Guess::kClub, "2", {105, 37}},      {Guess::kHeart, "4", {218, 37}},  {Guess::kDiamond, "1", {288, 37}},
};

// A reference, so that writing to it changes the last win in the game's result.
int64_t& stake() { return Game::getInstance()->result.lastWin; }

void settle(int multiplier) {
  Game& game = *Game::getInstance();
  // The exchange stores the new stake and returns the old one, and the balance moves by the
  // difference. A stake of 100 guessed right by colour becomes 200 and adds 100; guessed wrong, it
  // becomes 0 and takes 100 away.
  const int64_t staked = std::exchange(stake(), saturatingMul(stake(), multiplier));
  // Coins can be fewer than the stake that is lost, so the balance stops at 0.
  game.setCoins(std::max<int64_t>(0, saturatingAdd(game.coins, stake() - staked)), false);
}

/// The row of cards on show, from the oldest on the right.
Vec2 getShowPokerPos(int place) { return Vec2(276, 235) - kRowStep * static_cast<float>(place); }
/// Where a card is turned.
constexpr Vec2 getCurrentPokerPos() { return {160, 340}; }
/// Where the next face-down card comes from.
constexpr Vec2 getCoveredPokerPos() { return {50, 335}; }
constexpr Vec2 getCoveredPiledPokerPos() { return {58, 340}; }

std::string stakeTimes(int multiplier) { return ShowUtils::showCoin(saturatingMul(stake(), multiplier), "$"); }

Ref<Sprite> createPokerSprite(Card card) {
  // The ace of hearts is 4_01.png.
  return make<Sprite>(tav::formatText("ui/dbg/%d_%02d.png", card.suit, card.rank));
}

Action glide(Vec2 target, float scale) {
  return act::together({act::moveTo(kMoveSeconds, target), act::scaleTo(kMoveSeconds, scale)});
}

}  // namespace

Ref<Scene> DoubleWinScene::scene() { return make<Scene>(make<DoubleWinScene>()); }

// The table is kept from its entry until it is left, so that a game that is cut off comes back with its stake.
DoubleWinScene::DoubleWinScene() : _stakeAtEntry(stake()) {
  Game& game = *Game::getInstance();
  const auto kept = game.cardGames.find(game.curSlotId);
  // A failed resume has changed neither the rule nor the stake, so the fresh deal made with the
  // members can still be used. The entry has to go, or the next test would take it for a game in
  // progress.
  if (kept != game.cardGames.end() && !resume(kept->second)) {
    engine::log("error:DoubleWinScene machine ", game.curSlotId, " kept a card game with ", kept->second.picks.size(),
                " guesses that cannot go on");
    game.cardGames.erase(kept);
  }
  // The deal is stored here alone, before any guess. It must stay the opening row, because resume
  // plays the guesses forward from it.
  if (!game.cardGames.contains(game.curSlotId)) keep().paid = _stakeAtEntry;
  initUI();
}

// Replays the record on local copies and writes to members only after the last check has passed.
bool DoubleWinScene::resume(const BonusPlay& kept) {
  std::deque<Card> shown;
  for (const int code : kept.deal) {
    const std::optional<Card> card = DoubleWinRule::cardOf(code);
    // A row with the same card twice could not have been dealt, and would leave the piles with too
    // many cards.
    if (!card || std::ranges::count(shown, *card) > 0) return false;
    shown.push_back(*card);
  }
  if (shown.size() != DoubleWinRule::kShown || kept.paid < 0) return false;

  int64_t staked = kept.paid;
  for (const BonusPick& pick : kept.picks) {
    const std::optional<Card> card = DoubleWinRule::cardOf(pick.shown);
    // The choice is a plain number in the record, so its range is checked before it is cast to a
    // Guess.
    const bool isGuess =
        pick.choice >= static_cast<int>(Guess::kBlack) && pick.choice <= static_cast<int>(Guess::kHeart);
    // A drawn card comes from outside the row, so one that is already on show cannot have been
    // drawn.
    if (!card || !isGuess || std::ranges::count(shown, *card) > 0) return false;
    const int multiplier = DoubleWinRule::multiplier(static_cast<Guess>(pick.choice), *card);
    // A lost guess ends the game, which is then kept no more.
    if (multiplier == 0) return false;
    // An entry stake of 50 with a right colour and then a right suit gives 50 * 2 * 4 = 400.
    staked = saturatingMul(staked, multiplier);
    shown.pop_front();
    shown.push_back(*card);
  }
  // Just the row is restored. The other 47 cards are shuffled afresh, so one that left the row
  // before the break may come up again soon.
  _rule = DoubleWinRule(shown);
  _stakeAtEntry = kept.paid;
  // Rounds played before the break count towards the total reported at the end.
  _rounds = static_cast<int>(kept.picks.size());
  // A stake is held in the balance, as the machine's button asks; coins spent elsewhere since are not staked again.
  const int64_t balance = std::max<int64_t>(Game::getInstance()->coins, 0);
  if (staked > balance) {
    engine::log("error:DoubleWinScene machine ", Game::getInstance()->curSlotId, " kept a stake of ", staked,
                " over the balance; it becomes ", balance);
  }
  stake() = std::min(staked, balance);
  return true;
}

BonusPlay& DoubleWinScene::keep() {
  Game& game = *Game::getInstance();
  // Creates the entry if the machine has none.
  BonusPlay& kept = game.cardGames[game.curSlotId];
  kept.betLevel = game.betLevel;
  kept.deal.clear();
  for (const Card card : _rule.shown()) kept.deal.push_back(DoubleWinRule::codeOf(card));
  return kept;
}

void DoubleWinScene::initUI() {
  ui::addSprite(this, "ui/dbg/bg.jpg", contentSize().center());
  _board = ui::addLayoutRoot(this);
  // The back button shares the list with the guess buttons, so it too is locked while a card is
  // being turned.
  _buttons.push_back(
      ui::addInMenu(_board, ui::makeButton({"ui/main/back_btn_on.png"}, [this] { onBackBtnCallBack(); }), {18, 464}));

  // The row is built from the oldest card on, so the front of _shownPokers matches the front of
  // the rule's row.
  for (int place = 0; const Card card : _rule.shown()) {
    _shownPokers.push_back(ui::add(_board, createPokerSprite(card), getShowPokerPos(place++)));
    _shownPokers.back()->setScale(kRowScale);
  }
  ui::addSprite(_board, "ui/dbg/pokers.png", getCoveredPiledPokerPos());
  // The face-down card already lies where it will be turned, ready for the first guess.
  _coveredPoker = ui::addSprite(_board, "ui/dbg/poker_bg.png", getCurrentPokerPos());
  addGuessButtons();

  ui::addText(_board, tav::localized("dbg.win"), ui::bold(20, color::kBlack).within(130), {160, 465});
  _labelWinCoin = ui::addText(_board, "0", ui::bold(20, color::kBlack).within(130), {160, 440});
  ui::addText(_board, tav::localized("dbg.black"), ui::bold(20).within(76), {51, 125});
  ui::addText(_board, tav::localized("dbg.red"), ui::bold(20).within(76), {268, 125});
  _labelDoubleCoin = ui::addText(_board, "", ui::bold(15).within(290), {160, 175});
  _labelQuadCoin = ui::addText(_board, "", ui::bold(15).within(290), {160, 75});
  showWinCoin();
  showDoubleHint();
  showQuadHint();
}

void DoubleWinScene::addGuessButtons() {
  for (const GuessButton& button : kGuessButtons) {
    const std::string stem = std::string("ui/dbg/") + button.name;
    _buttons.push_back(ui::addButton(_board, {stem + "_btn_on.png", stem + "_btn_off.png"}, button.position,
                                     [this, guess = button.guess] { onBtnCallBack(guess); }));
  }
}

void DoubleWinScene::onAppear() { Audio::getInstance()->playMusic("audio/dbg_bg.mp3"); }

void DoubleWinScene::onExit() { Audio::getInstance()->stopMusic(); }

void DoubleWinScene::onBtnCallBack(Guess guess) {
  // Locked first, so that a second tap cannot draw another card before this one is shown.
  enableButton(false);
  Audio::getInstance()->pauseMusic();
  const Card card = _rule.draw();
  const int multiplier = DoubleWinRule::multiplier(guess, card);
  ++_rounds;
  // The stake, the balance and the record are all updated before the animation starts, so the
  // outcome does not depend on its being played to the end.
  settle(multiplier);
  Game& game = *Game::getInstance();
  if (multiplier == 0) {
    game.cardGames.erase(game.curSlotId);
  } else {
    game.cardGames[game.curSlotId].picks.push_back({static_cast<int>(guess), DoubleWinRule::codeOf(card)});
  }

  const auto turned = [this, card, won = multiplier > 0] { coveredPokerFlipEnd(card, won); };
  // Narrowing to zero width turns the back edge-on; coveredPokerFlipEnd then widens the face from
  // the same zero width, which makes one turn of two halves.
  _coveredPoker->runAction(act::sequence({act::scaleTo(kHalfTurnSeconds, {0, 1}), act::call(turned)}));
}

void DoubleWinScene::onBackBtnCallBack() {
  ui::playSound("audio/dbg_quit.mp3");
  gameEnd();
}

void DoubleWinScene::coveredPokerFlipEnd(Card currentPoker, bool won) {
  _coveredPoker->setVisible(false);
  Sprite* turned = ui::add(_board, createPokerSprite(currentPoker), getCurrentPokerPos());
  turned->setScale({0, 1});
  turned->runAction(act::sequence(
      {act::scaleTo(kHalfTurnSeconds, 1), act::call([this, turned, won] { currentPokerFlipEnd(turned, won); })}));
}

void DoubleWinScene::currentPokerFlipEnd(Sprite* currentPokerSprite, bool won) {
  ui::playSound(won ? "audio/dbg_win.mp3" : "audio/dbg_lose.mp3");
  // After a loss the row stays as it is, and the losing card remains where it was turned.
  if (!won) return animEnd(false);

  const Action shift = act::moveBy(kMoveSeconds, kRowStep);
  Sprite* oldest = _shownPokers.front();
  oldest->runAction(act::sequence({shift, act::call([this, oldest] { showPokerMoveEnd(oldest); })}));
  // Taken off the list before the loop, since the oldest card has its own move, after which it is
  // removed.
  _shownPokers.pop_front();
  for (Sprite* shown : _shownPokers) shown->runAction(shift);
  // The new card takes the last place, which the shift to the right leaves free.
  currentPokerSprite->runAction(glide(getShowPokerPos(DoubleWinRule::kShown - 1), kRowScale));
  _shownPokers.push_back(currentPokerSprite);

  // The same face-down sprite is used again. The flip left it hidden and with no width, so it is
  // shown and scaled anew before it glides in from the pile.
  _coveredPoker->setVisible(true);
  _coveredPoker->setScale(kRowScale);
  _coveredPoker->setPosition(getCoveredPokerPos());
  _coveredPoker->runAction(act::sequence({glide(getCurrentPokerPos(), 1), act::call([this] { animEnd(true); })}));
}

void DoubleWinScene::animEnd(bool won) {
  // The stake changed when the button was pressed, but the labels wait until now so as not to give
  // the result away.
  showWinCoin();
  showDoubleHint();
  showQuadHint();
  if (won) {
    Audio::getInstance()->resumeMusic();
    enableButton(true);
  } else {
    // The buttons stay locked during the pause, so the back button cannot end the game a second
    // time.
    scheduleOnce("gameEnd", 2, [this] { gameEnd(); });
  }
}

void DoubleWinScene::gameEnd() {
  enableButton(false);
  // After a loss the entry is already gone; this removes it when the player leaves with the stake.
  Game::getInstance()->cardGames.erase(Game::getInstance()->curSlotId);
  LogicMan::getInstance()->endDoubleWinGame(_rounds, _stakeAtEntry);
}

void DoubleWinScene::enableButton(bool enabled) {
  for (MenuItem* button : _buttons) button->setEnabled(enabled);
}

void DoubleWinScene::showWinCoin() { _labelWinCoin->show(stakeTimes(1)); }

void DoubleWinScene::showDoubleHint() {
  // Shows the whole stake after a right guess, not the gain: 100 is shown as 200.
  _labelDoubleCoin->show(tav::formatText(tav::localized("dbg.double"), stakeTimes(DoubleWinRule::kColorMultiplier)));
}

void DoubleWinScene::showQuadHint() {
  _labelQuadCoin->show(tav::formatText(tav::localized("dbg.quad"), stakeTimes(DoubleWinRule::kSuitMultiplier)));
}
