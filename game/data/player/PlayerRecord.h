#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "core/stream/Record.h"
#include "game/data/items/Inventory.h"
#include "game/data/player/BonusPlay.h"

/// The free spins that wait on one machine, and the bet level that they are played at.
struct SlotFreeSpin : tav::KeyedRecord<SlotFreeSpin> {
  int freespin = 0;
  int betLevel = 0;

  static void fields(auto& self, auto&& visit) {
    visit("freespin", self.freespin);
    visit("betLevel", self.betLevel);
  }
};

/// What buying a product brings besides its coins or items.
struct SpecialProductRecord : tav::KeyedRecord<SpecialProductRecord> {
  /// The type whose `data` is the species of an extra fish.
  static constexpr int kUnlockFish = 0;

  int type = 0;
  int data = 0;

  static void fields(auto& self, auto&& visit) {
    visit("type", self.type);
    visit("data", self.data);
  }
};

/// How often one of the server's notifications has been shown.
struct NotificationData : tav::KeyedRecord<NotificationData> {
  int totalNotifyTimes = 0;
  /// On the day of the last showing.
  int dailyNotifyTimes = 0;
  uint32_t lastNotifyTime = 0;

  static void fields(auto& self, auto&& visit) {
    visit("totalNotifyTimes", self.totalNotifyTimes);
    visit("dailyNotifyTimes", self.dailyNotifyTimes);
    visit("lastNotifyTime", self.lastNotifyTime);
  }
};

/// A multiplier on experience or on wins that lasts for a time or for a number of spins.
struct Buff {
  /// The item that started it.
  int itemId = 0;
  /// 0 when it is counted by spins.
  int64_t startTime = 0;
  int duration = 0;
  int leftSpins = 0;
  /// 0 when none runs.
  int multiply = 0;
};

/// All that is saved of the player. Coins are in hundredths, and times are seconds on the server's clock.
struct PlayerRecord : tav::KeyedStreamObj {
  void encode(tav::KeyedStream& stream) const override;
  /// A key that is missing leaves its member as it was.
  void decode(const tav::KeyedStream& stream) override;

  int64_t coins = 0;
  int level = 0;
  /// Gathered within the current level.
  int64_t exp = 0;
  /// By machine id.
  std::map<int, SlotFreeSpin> freespins;
  /// The bonus games that spins have won and that have not begun to pay, by machine id, each with the bet level that
  /// it is played at. A machine that is left keeps its own, as it keeps its free spins.
  std::map<int, int> bonusGames;
  /// The bonus games that have begun, by machine id, kept as they are played until nothing more can come of them.
  std::map<int, BonusPlay> bonusPlays;
  /// The card games that have begun, by machine id, kept with their stake until they end.
  std::map<int, BonusPlay> cardGames;
  int symbolProbGroup = 0;
  /// The spins left that use the purchase-protection group.
  int purchaseProtectProbTimes = 0;

  Inventory inventory;
  /// An item has arrived that the player has not looked at.
  bool inventoryNewItemFlag = false;
  Buff expBuff;
  Buff winBuff;

  /// When the timed bonus was last collected, and the chest and the meteor last opened.
  int64_t bonusTimeV2 = 0;
  int64_t chestTime = 0;
  int64_t meteorTime = 0;
  int64_t lastShareTime = 0;

  /// Food that has not made a fish yet.
  int64_t fishFood = 0;
  /// Coins that wait in the tank.
  int64_t fishCoin = 0;
  /// The coin drops lying in the tank, from the player's own fish and from extra fish, at most `kMaxDropsInTank`
  /// together.
  static constexpr int kMaxDropsInTank = 40;
  int fishShowCoinCount = 0;
  int extraFishShowCoinCount = 0;
  /// Species in the tank to the start of its output period; 0 while its output waits to be collected.
  std::map<int, int64_t> extraFish;
  std::set<int> unlockedExtraFish;

  bool hasBuyCoin2 = false;
  bool adFree = false;
  /// By product id.
  std::map<std::string, SpecialProductRecord> specialProducts;
  /// The store orders whose goods this player has had, so that none is delivered twice.
  std::set<std::string> deliveredOrderIds;
  /// The gifts that the player has had.
  std::set<int> excludeRewardIds;
  /// By notification id.
  std::map<int, NotificationData> notification;
  /// Of the newest news seen, as "%d-%d-%d".
  std::string latestNewsDate;
  int helpState = 0;
};
