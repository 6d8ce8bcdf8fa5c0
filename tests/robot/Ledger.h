#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/event/WEventDispatcher.h"

namespace test {

/// Keeps a balance of its own from what happens in the game, and holds the game's against it. Spins are worked out
/// afresh from their symbols and the pay tables; a prize that the game draws must be one of those on offer.
class Ledger {
 public:
  struct Account {
    int entries = 0;
    int64_t sum = 0;
  };

  /// What the ledger holds, to go on with once the game has been restarted.
  struct Books {
    int64_t balance = 0;
    int spins = 0;
    std::map<std::string, Account> accounts;
    /// By machine.
    std::map<int, int> freeSpins;
    std::set<int> bonusGamesOwed;
    std::set<int> fishOwned;
    /// The machine whose bonus game was on screen, if one was, and what that game had paid by then.
    int bonusGameUnderWay = -1;
    int64_t bonusWinPaid = 0;
    /// By machine, the bonus games that have begun and are to go on, with what each has paid, and the card games that
    /// are to go on, with their stakes.
    std::map<int, int64_t> bonusGamesToGoOn;
    std::map<int, int64_t> cardGamesToGoOn;
  };

  /// Opens with the player's present balance.
  Ledger();
  /// Goes on from the books of the game's last run, listening from before the game is started again, because a
  /// purchase that the last run left unfinished, and the fish that comes with one, may be delivered on the way.
  explicit Ledger(const Books& books);
  /// Once the game has started again: throws when it has lost or made up anything.
  void resume();

  Books books() const;

  /// Books what has happened since the last call, which must be no more than one touch or one frame ago.
  /// Throws when the game's balance then differs.
  void audit();

  /// The run ends within the side game on screen, which waits for a move: the next visit of its machine is to go on
  /// with it, from what it has paid or has at stake.
  void expectToGoOn();

  int spins() const { return _spins; }
  /// By what the coins were paid for: "stake", "line win", "bonus game", "cards"...
  const std::map<std::string, Account>& accounts() const { return _accounts; }

 private:
  /// What a change in the game is measured against.
  struct Snapshot {
    static Snapshot take();

    int level;
    int spinsAtMachine;
    int winMultiplier;
    int64_t bonusWin;
    int64_t cardStake;
    int64_t tankCoins;
    int64_t timedBonus;
    int64_t timedBonusStart;
    int64_t chestTime;
    bool online;
  };

  void listen();
  /// The free spins and bonus games that the game holds for each machine must be the ledger's.
  void checkWhatIsOwed() const;
  /// A game that was under way when the last run ended must still be kept, with what it had paid or had at stake.
  void checkWhatGoesOn() const;
  void book(const std::string& account, int64_t amount);
  void bookSpin();
  void bookSideGames(const Snapshot& now);
  void bookCollections(const Snapshot& now);
  void bookFish();
  /// Explains a difference by a prize that is on offer, if there is one of that amount.
  void bookPrize(int64_t amount);

  int64_t _balance;
  int _spins = 0;
  Snapshot _before{};
  std::map<std::string, Account> _accounts;
  /// By machine.
  std::map<int, int> _freeSpins;
  /// The machines whose bonus game a spin has won and that have not begun to play it.
  std::set<int> _bonusGamesOwed;
  bool _inBonusGame = false;
  bool _inCardGame = false;
  /// Those that a run of the game ended in, and that the next visit of their machine is to go on with.
  std::map<int, int64_t> _bonusGamesToGoOn;
  std::map<int, int64_t> _cardGamesToGoOn;
  std::set<int> _fishOwned;
  /// That of the last run, if that ended in one.
  Books _lastRun;
  /// By account, the amounts of which one may still be taken.
  std::map<std::string, std::vector<int64_t>> _offers;
  std::vector<tav::Subscription> _subscriptions;
};

}  // namespace test
