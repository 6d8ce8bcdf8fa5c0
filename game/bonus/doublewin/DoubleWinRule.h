#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

enum class Suit { kDiamond = 1, kClub, kSpade, kHeart };

struct Card {
  Suit suit;
  /// From 1, the ace, to 13.
  int rank;

  bool isRed() const { return suit == Suit::kDiamond || suit == Suit::kHeart; }
  bool operator==(const Card&) const = default;
};

enum class Guess { kBlack, kRed, kDiamond, kClub, kSpade, kHeart };

/// The cards of the double-win game: the five on show, and the rest, which come round before any is drawn again.
class DoubleWinRule {
 public:
  static constexpr int kCards = 52;
  static constexpr int kShown = 5;
  static constexpr int kColorMultiplier = 2;
  static constexpr int kSuitMultiplier = 4;

  /// Every card, suit by suit, each from the ace to the king.
  static const std::array<Card, kCards> pokerCodes;

  DoubleWinRule();
  /// Goes on with `shown` on the table, and the other cards to be shuffled before the next is drawn.
  explicit DoubleWinRule(const std::deque<Card>& shown);

  /// A card as a number: its suit times 100 plus its rank.
  static int codeOf(Card card) { return static_cast<int>(card.suit) * 100 + card.rank; }
  /// None when `code` names no card.
  static std::optional<Card> cardOf(int code);

  /// What the stake is multiplied by; 0 for a wrong guess.
  static int multiplier(Guess guess, Card card);

  /// The oldest first.
  const std::deque<Card>& shown() const { return _shown; }
  /// The new card joins the row, and the oldest leaves it.
  Card draw();

 private:
  std::deque<Card> _shown;
  std::vector<Card> _drawPile;
  std::vector<Card> _usedPile;
};
