/*
 * Saves and loads the player's record as named values in a keyed stream. One list of names and
 * members serves both directions, so that a field is written and read under the same key. Four
 * collections stand outside that list, because they are written only when they hold something.
 */
#include "game/data/player/PlayerRecord.h"

namespace {

/// Only the saves of players who have such orders, or such games, hold these keys.
constexpr char kDeliveredOrderIds[] = "deliveredOrderIds";
// These names are the keys in existing saves; under a changed name the old value would no longer
// be found.
constexpr char kBonusGames[] = "bonusGames";
constexpr char kBonusPlays[] = "bonusPlays";
constexpr char kCardGames[] = "cardGames";

// The multiplier goes under the bare name and the rest under suffixed ones, such as "expMultiply"
// and "expMultiplyLeftSpins".
void buffFields(const std::string& name, auto& buff, auto&& visit) {
  visit(name + "ItemId", buff.itemId);
  visit(name + "StartTime", buff.startTime);
  visit(name + "Duration", buff.duration);
  visit(name + "LeftSpins", buff.leftSpins);
  visit(name, buff.multiply);
}

// `self` is const when saving and mutable when loading, so a member added here is covered both
// ways.
void fields(auto& self, auto&& visit) {
  visit("coins", self.coins);
  visit("level", self.level);
  visit("exp", self.exp);
  visit("inventory", self.inventory);
  visit("freespins", self.freespins);
  visit("bonusTimeV2", self.bonusTimeV2);
  visit("chestTime", self.chestTime);
  visit("meteorTime", self.meteorTime);
  visit("fishFood", self.fishFood);
  visit("fishCoin", self.fishCoin);
  visit("fishShowCoinCount", self.fishShowCoinCount);
  visit("extraFishShowCoinCount", self.extraFishShowCoinCount);
  visit("hasBuyCoin2", self.hasBuyCoin2);
  visit("notification", self.notification);
  visit("latestNewsDate", self.latestNewsDate);
  visit("helpState", self.helpState);
  visit("lastShareTime", self.lastShareTime);
  visit("symbolProbGroup", self.symbolProbGroup);
  visit("purchaseProtectProbTimes", self.purchaseProtectProbTimes);
  buffFields("expMultiply", self.expBuff, visit);
  buffFields("winMultiply", self.winBuff, visit);
  visit("inventoryNewItemFlag", self.inventoryNewItemFlag);
  visit("extraFish", self.extraFish);
  visit("unlockedExtraFish", self.unlockedExtraFish);
  visit("specialProducts", self.specialProducts);
  visit("excludeRewardIds", self.excludeRewardIds);
  visit("adFree", self.adFree);
}

}  // namespace

void PlayerRecord::encode(tav::KeyedStream& stream) const {
  fields(*this, [&](const std::string& name, const auto& field) { stream.push(name, field); });
  if (!deliveredOrderIds.empty()) stream.push(kDeliveredOrderIds, deliveredOrderIds);
  if (!bonusGames.empty()) stream.push(kBonusGames, bonusGames);
  if (!bonusPlays.empty()) stream.push(kBonusPlays, bonusPlays);
  if (!cardGames.empty()) stream.push(kCardGames, cardGames);
}

// An empty collection leaves no key, so loading such a save does not empty a collection that this
// record already holds. A load that is to replace everything must start from a fresh record.
void PlayerRecord::decode(const tav::KeyedStream& stream) {
  fields(*this, [&](const std::string& name, auto& field) { stream.pop(name, field); });
  stream.pop(kDeliveredOrderIds, deliveredOrderIds);
  stream.pop(kBonusGames, bonusGames);
  stream.pop(kBonusPlays, bonusPlays);
  stream.pop(kCardGames, cardGames);
}
