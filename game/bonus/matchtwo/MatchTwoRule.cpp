#include "game/bonus/matchtwo/MatchTwoRule.h"

#include <algorithm>

#include "core/util/Random.h"

MatchTwoRule::MatchTwoRule(const Weights& probs, const std::vector<int>& payout) {
  for (const int value : payout) _deck.insert(_deck.end(), 2, value);
  tav::Random::shuffle(_deck);
  const int winning = payout[tav::Random::i32RandomUniformSelect(probs)];

  // Every value lies in the deck twice, so there is always a first one to come again.
  auto second = _deck.begin();
  while (std::find(_deck.begin(), second, *second) == second) ++second;
  const auto first = std::find(_deck.begin(), second, *second);
  _pairFirstPos = first - _deck.begin();
  _pairSecondPos = second - _deck.begin();

  // Trading the two values keeps all that comes before the pair different.
  std::replace(_deck.begin(), second, winning, *second);
  *first = *second = winning;
}

int MatchTwoRule::chooseObj(int tile) {
  if (_dealtCount == _pairFirstPos) _pairFirstTile = tile;
  if (_dealtCount == _pairSecondPos) _pairSecondTile = tile;
  return _deck[_dealtCount++];
}
