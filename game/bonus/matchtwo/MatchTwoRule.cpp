#include "game/bonus/matchtwo/MatchTwoRule.h"

#include <algorithm>

#include "core/util/Random.h"

MatchTwoRule::MatchTwoRule(const Weights& probs, const std::vector<int>& payout) {
  for (const int value : payout) _deck.insert(_deck.end(), kCopies, value);
  tav::Random::shuffle(_deck);
  const int winning = payout[tav::Random::i32RandomUniformSelect(probs)];

  // Every value lies in the deck twice, so there is always a first one to come again.
  findPair();
  const auto first = _deck.begin() + static_cast<std::ptrdiff_t>(_pairFirstPos);
  const auto second = _deck.begin() + static_cast<std::ptrdiff_t>(_pairSecondPos);

  // Trading the two values keeps all that comes before the pair different.
  std::replace(_deck.begin(), second, winning, *second);
  *first = *second = winning;
}

std::optional<MatchTwoRule> MatchTwoRule::dealt(const Weights& probs, const std::vector<int>& payout,
                                                std::vector<int> deck, int tiles) {
  MatchTwoRule rule;
  rule._deck = std::move(deck);
  // The pair of a value below nothing would take coins rather than pay them.
  const bool isDealt = rule._deck.size() == kCopies * payout.size() &&
                       std::ranges::none_of(rule._deck, [](int value) { return value < 0; }) && rule.findPair();
  if (!isDealt || rule._pairSecondPos >= static_cast<size_t>(tiles)) return std::nullopt;

  // The pair takes the drawn value from the value that the shuffle had put there, and from nothing else.
  const int winning = rule.winningValue();
  bool isDrawn = false;
  for (size_t drawn = 0; drawn < payout.size(); ++drawn) {
    isDrawn = isDrawn || (payout[drawn] == winning && tav::Random::i32CanSelect(probs, drawn));
  }
  const auto isHeld = [&](int value) {
    const auto held = std::ranges::count(rule._deck, value);
    const auto dealt = kCopies * std::ranges::count(payout, value);
    return held <= (value == winning ? dealt + kCopies : dealt);
  };
  if (!isDrawn || !std::ranges::all_of(rule._deck, isHeld)) return std::nullopt;
  return rule;
}

bool MatchTwoRule::findPair() {
  for (auto second = _deck.begin(); second != _deck.end(); ++second) {
    const auto first = std::find(_deck.begin(), second, *second);
    if (first == second) continue;
    _pairFirstPos = first - _deck.begin();
    _pairSecondPos = second - _deck.begin();
    return true;
  }
  return false;
}

bool MatchTwoRule::replayObj(int tile, int value) {
  if (matched() || _deck[_dealtCount] != value) return false;
  chooseObj(tile);
  return true;
}

int MatchTwoRule::chooseObj(int tile) {
  if (_dealtCount == _pairFirstPos) _pairFirstTile = tile;
  if (_dealtCount == _pairSecondPos) _pairSecondTile = tile;
  return _deck[_dealtCount++];
}
