#pragma once

#include <cstdint>
#include <vector>

#include "core/stream/Record.h"

/// One move of a game under way, in its rule's terms: what the player chose, and what that turned up.
struct BonusPick : tav::KeyedRecord<BonusPick> {
  BonusPick() = default;
  BonusPick(int choice, int shown) : choice(choice), shown(shown) {}

  int choice = 0;
  int shown = 0;

  static void fields(auto& self, auto&& visit) {
    visit("choice", self.choice);
    visit("shown", self.shown);
  }
};

/// A bonus game or a card game under way, kept from its first move until nothing more can come of it, so that it
/// reopens where it stood. Its rule is rebuilt from `deal` and `picks` and replays them without paying again.
struct BonusPlay : tav::KeyedRecord<BonusPlay> {
  /// The bonus game's id; 0 at the card table.
  int gameId = 0;
  int betLevel = 0;
  /// What the rule fixed before the picks that follow it.
  std::vector<int> deal;
  std::vector<BonusPick> picks;
  /// In hundredths of a coin: the bonus game's whole win paid so far, or the card game's stake when it was entered.
  int64_t paid = 0;

  static void fields(auto& self, auto&& visit) {
    visit("gameId", self.gameId);
    visit("betLevel", self.betLevel);
    visit("deal", self.deal);
    visit("picks", self.picks);
    visit("paid", self.paid);
  }
};
