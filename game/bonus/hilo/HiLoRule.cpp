#include "game/bonus/hilo/HiLoRule.h"

#include <algorithm>

#include "core/util/Random.h"

using tav::Random;

namespace {

struct Digits {
  int first;
  int last;

  bool empty() const { return first > last; }
  bool contains(int digit) const { return digit >= first && digit <= last; }
  int draw() const { return static_cast<int>(Random::i32RandomUniform(first, last)); }
  Digits beyond(int digit, bool higher) const { return higher ? Digits{digit + 1, last} : Digits{first, digit - 1}; }
};

constexpr Digits kAll{HiLoRule::getMinNumber(), HiLoRule::getMaxNumber()};
/// The last right guess must leave a digit on either side, so that the next one can be wrong both ways.
constexpr Digits kInner{kAll.first + 1, kAll.last - 1};
constexpr Digits kOpening{4, 6};

struct Outcome {
  Digits next;
  bool loses;
};

/// What guess number `guess` brings from `digit`, when `lastWin` is the last that is to be right.
Outcome outcomeOf(int guess, int lastWin, int digit, bool higher) {
  const Digits right = (guess == lastWin ? kInner : kAll).beyond(digit, higher);
  const bool loses = guess > lastWin || right.empty();
  return {loses ? kAll.beyond(digit, !higher) : right, loses};
}

}  // namespace

HiLoRule::HiLoRule(const Weights& probs, const std::vector<int>& payout)
    : _lastWinIndex(static_cast<int>(Random::i32RandomUniformSelect(probs))), _curNumber(kOpening.draw()) {
  fillLadder(payout);
  _plannedLastWin = _lastWinIndex;
  _openingNumber = _curNumber;
}

HiLoRule::HiLoRule(const std::vector<int>& payout, int lastWinIndex, int openingNumber)
    : _lastWinIndex(lastWinIndex),
      _curNumber(openingNumber),
      _plannedLastWin(lastWinIndex),
      _openingNumber(openingNumber) {
  fillLadder(payout);
}

std::optional<HiLoRule> HiLoRule::dealt(const Weights& probs, const std::vector<int>& payout, int lastWinIndex,
                                        int openingNumber) {
  // The marker needs a rung above the last win.
  const int highestWin = std::min(static_cast<int>(payout.size()), kRungs - 1) - 1;
  if (lastWinIndex < 0 || lastWinIndex > highestWin || !Random::i32CanSelect(probs, lastWinIndex) ||
      !kOpening.contains(openingNumber)) {
    return std::nullopt;
  }
  return HiLoRule(payout, lastWinIndex, openingNumber);
}

void HiLoRule::fillLadder(const std::vector<int>& payout) {
  // The rungs above the table are never reached; they only tempt.
  for (size_t rung = 0; rung < _ladder.size(); ++rung) {
    _ladder[rung] = rung < payout.size() ? payout[rung] : _ladder[rung - 1] + _ladder[rung - 2];
  }
}

int HiLoRule::getRandomNumber() { return kAll.draw(); }

void HiLoRule::guessHighLower(bool higher) {
  const Outcome outcome = outcomeOf(_guessIndex + 1, _lastWinIndex, _curNumber, higher);
  settle(outcome.loses, outcome.next.draw());
}

bool HiLoRule::replayGuess(bool higher, int digit) {
  const Outcome outcome = outcomeOf(_guessIndex + 1, _lastWinIndex, _curNumber, higher);
  if (_gameOver || !outcome.next.contains(digit)) return false;
  settle(outcome.loses, digit);
  return true;
}

void HiLoRule::settle(bool loses, int digit) {
  ++_guessIndex;
  _gameOver = loses;
  if (loses) _lastWinIndex = std::min(_lastWinIndex, _guessIndex - 1);
  _curNumber = digit;
}
