#include "game/bonus/hilo/HiLoRule.h"

#include <algorithm>

#include "core/util/Random.h"

using tav::Random;

namespace {

struct Digits {
  int first;
  int last;

  bool empty() const { return first > last; }
  int draw() const { return static_cast<int>(Random::i32RandomUniform(first, last)); }
  Digits beyond(int digit, bool higher) const { return higher ? Digits{digit + 1, last} : Digits{first, digit - 1}; }
};

constexpr Digits kAll{HiLoRule::getMinNumber(), HiLoRule::getMaxNumber()};
/// The last right guess must leave a digit on either side, so that the next one can be wrong both ways.
constexpr Digits kInner{kAll.first + 1, kAll.last - 1};
constexpr Digits kOpening{4, 6};

}  // namespace

HiLoRule::HiLoRule(const Weights& probs, const std::vector<int>& payout)
    : _lastWinIndex(static_cast<int>(Random::i32RandomUniformSelect(probs))), _curNumber(kOpening.draw()) {
  // The rungs above the table are never reached; they only tempt.
  for (size_t rung = 0; rung < _ladder.size(); ++rung) {
    _ladder[rung] = rung < payout.size() ? payout[rung] : _ladder[rung - 1] + _ladder[rung - 2];
  }
}

int HiLoRule::getRandomNumber() { return kAll.draw(); }

void HiLoRule::guessHighLower(bool higher) {
  ++_guessIndex;
  const Digits right = (_guessIndex == _lastWinIndex ? kInner : kAll).beyond(_curNumber, higher);
  _gameOver = _guessIndex > _lastWinIndex || right.empty();
  if (_gameOver) _lastWinIndex = std::min(_lastWinIndex, _guessIndex - 1);
  _curNumber = (_gameOver ? kAll.beyond(_curNumber, !higher) : right).draw();
}
