/*
 * Deals the cards and scores a guess against one. The 52 cards are split between the row on show,
 * a draw pile and a used pile; a draw takes one card into the row and sends the oldest to the used
 * pile, so the total stays the same. The draw pile starts empty, so the first draw shuffles the
 * used pile into it.
 */
#include "game/bonus/doublewin/DoubleWinRule.h"

#include <algorithm>

#include "core/util/Random.h"

const std::array<Card, DoubleWinRule::kCards> DoubleWinRule::pokerCodes = [] {
  constexpr int kKing = 13;
  std::array<Card, kCards> cards{};
  auto card = cards.begin();
  for (const Suit suit : {Suit::kDiamond, Suit::kClub, Suit::kSpade, Suit::kHeart}) {
    for (int rank = 1; rank <= kKing; ++rank) *card++ = {suit, rank};
  }
  return cards;
}();

DoubleWinRule::DoubleWinRule() : _usedPile(pokerCodes.begin(), pokerCodes.end()) {
  tav::Random::shuffle(_usedPile);
  _shown.assign(_usedPile.end() - kShown, _usedPile.end());
  _usedPile.resize(_usedPile.size() - kShown);
}

DoubleWinRule::DoubleWinRule(const std::deque<Card>& shown) : _shown(shown) {
  for (const Card card : pokerCodes) {
    if (std::ranges::count(shown, card) == 0) _usedPile.push_back(card);
  }
}

std::optional<Card> DoubleWinRule::cardOf(int code) {
  // Code 213 gives the king of clubs; 214 matches no card.
  const auto known = std::ranges::find_if(pokerCodes, [code](Card card) { return codeOf(card) == code; });
  return known == pokerCodes.end() ? std::nullopt : std::optional(*known);
}

int DoubleWinRule::multiplier(Guess guess, Card card) {
  const auto bySuit = [&](Suit suit) { return card.suit == suit ? kSuitMultiplier : 0; };
  switch (guess) {
    case Guess::kBlack: return card.isRed() ? 0 : kColorMultiplier;
    case Guess::kRed: return card.isRed() ? kColorMultiplier : 0;
    case Guess::kDiamond: return bySuit(Suit::kDiamond);
    case Guess::kClub: return bySuit(Suit::kClub);
    case Guess::kSpade: return bySuit(Suit::kSpade);
    case Guess::kHeart: return bySuit(Suit::kHeart);
  }
  return 0;
}

Card DoubleWinRule::draw() {
  if (_drawPile.empty()) {
    // With five cards in the row, 47 are shuffled here, and a card that has left the row waits
    // until those are drawn.
    _drawPile.swap(_usedPile);
    tav::Random::shuffle(_drawPile);
  }
  _shown.push_back(_drawPile.back());
  _drawPile.pop_back();
  _usedPile.push_back(_shown.front());
  _shown.pop_front();
  return _shown.back();
}
