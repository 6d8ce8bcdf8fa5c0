#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "game/data/machine/SpinOutcome.h"
#include "game/data/player/PlayerObserver.h"
#include "game/data/player/PlayerRecord.h"
#include "game/data/reward/RewardRecord.h"

class SlotConfig;

/// Where the player stood when a stretch of play began, and the spins made since.
struct PlaySession {
  /// Wall-clock seconds.
  int64_t startTime = 0;
  int level = 0;
  int64_t exp = 0;
  int64_t coins = 0;
  int spins = 0;
  std::map<int, int> spinsByBetLevel;
};

/// The last spin and the round that it belongs to.
struct SpinResult : SpinOutcome {
  /// The line win in coins, before the win buff.
  int64_t baseWin = 0;
  /// The spin's win after the buff, until a bonus game or the end of free spins puts its own here.
  /// The double-win game plays for it.
  int64_t lastWin = 0;
  int64_t bonusWin = 0;
  /// The coins that dropped in the tank at the last change to it.
  int fishCoinDrops = 0;

  int freeSpinsLeft = 0;
  /// `freeSpinsLeft` before its last change, so above 0 from the first free spin to the end of the last.
  int freeSpinsBefore = 0;
  /// All the free spins of the running series, played or not, and the sum of their base wins.
  int freeSpinsTotal = 0;
  int64_t freeSpinWin = 0;

  bool isInFreeSpin() const { return freeSpinsBefore > 0; }
};

/// The player: the saved record, the state of play that is not saved, and the rules that change both.
class Game : public PlayerRecord {
 public:
  static constexpr int kNoSlot = -1;
  static constexpr int kNoDiscount = 100;

  static Game* getInstance();

  /// `observer` must stay alive until it is replaced; null for none.
  void setObserver(PlayerObserver* observer) { _observer = observer; }

  /// Wipes the player's progress and the state of play. Items, purchases, extra fish and what has been seen stay.
  void clearUserData();

  /// Posts no event. `silent` keeps the difference from being reported as spent or gained.
  void setCoins(int64_t balance, bool silent);
  /// Changes the balance by `amount`, not silently.
  void addCoins(int64_t amount);
  /// Pays the reward of each level reached straight into the balance. Posts no event.
  void gainExp(int64_t amount);
  void addExtraFishCoin(int64_t amount, int drops);

  /// Also pulls the saved times that lie in the future back to `now`.
  void setServerTime(int64_t now);
  /// Seconds on the server's clock; just the device's uptime until `serverTimeKnown`.
  int64_t serverTime() const;
  void onBecomeActive();

  /// Opens the machines that the level has reached, and tells whether any of them is new.
  bool unlockReachedSlots();
  /// Enters a machine and resumes its free spins and bonus game at their bet, or leaves with `kNoSlot`. Refuses a
  /// locked or unknown machine.
  bool setCurSlotId(int slotId);
  void onEnterSlot();
  /// Chooses the highest bet level that the level and the balance allow.
  void setMaxBetLevelAsPossible();
  /// Moves the probability group no further than it takes for its range to hold the balance.
  int updateSymbolProbGroup();
  void setFreeSpin(int slotId, int count, int atBetLevel);
  /// Whether the current machine has a bonus game to play, or one to go on with.
  bool isBonusGameOwed() const { return bonusGames.contains(curSlotId) || bonusPlays.contains(curSlotId); }
  /// Makes `win` the whole win of the current machine's bonus game, which is then owed no more. Only the difference
  /// from the last payment moves, so that coins which arrive from elsewhere meanwhile stay. A win below the last takes
  /// back no more than the balance holds, as coins spent since an earlier visit paid them are not owed again.
  void payBonusWin(int64_t win);
  /// The current machine's bonus game is over, or there is none to play.
  void dropBonusGame();
  /// The current machine's bonus game under way, or null.
  const BonusPlay* keptBonusGame() const;
  /// Notes a move of the current machine's bonus game `gameId`, with the deal that the game now stands on.
  void keepBonusPick(int gameId, std::vector<int> deal, BonusPick pick);
  /// Nothing more can come of the current machine's bonus game, so a cut-off game leaves nothing to go on with.
  void finishBonusGame() { bonusPlays.erase(curSlotId); }

  /// Forgets the last spin: its grid and what it won.
  void clearSpinResult();
  /// Fills the grid without evaluating it.
  void genRandomResult();
  /// Plays one spin of the current machine, whose bet has been taken: win, free spins, experience and fish.
  void genSpinResult();

  bool serverTimeKnown = false;
  int64_t serverTimeOffset = 0;

  int mapIndex = 0;
  std::set<int> unlockedSlots;
  int curSlotId = kNoSlot;
  /// Stays when the machine is left, so it is null only until one is first entered.
  const SlotConfig* curSlotConfig = nullptr;
  /// From 1; 0 before the first choice.
  int betLevel = 0;
  bool autoSpin = false;
  SpinResult result;

  /// The percent of bought coins that is granted, and the notification that it comes from.
  int discountPercent = kNoDiscount;
  int discountNotifyId = 0;
  /// Gifts that wait to be shown.
  std::vector<RewardRecord> pendingRewards;

  /// Since the app became active, and since the current machine was entered.
  PlaySession activeSession;
  PlaySession slotSession;
  /// Calls of `setCoins` since the balance last went to the leaderboard.
  int coinChangeCount = 0;

 private:
  PlaySession startSession() const;
  void reportCoinChange(int64_t balance, bool silent) const;
  int spendBuffSpin(Buff& buff);
  void payLineWin(int bet);
  void countFreeSpins();
  void feedFish(int bet);

  PlayerObserver* _observer = nullptr;
};
