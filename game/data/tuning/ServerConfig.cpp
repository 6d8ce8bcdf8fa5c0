/*
 * Carries the whole tuning record to and from a JSON stream and tells whether any of it is set. A
 * single list, `fields`, pairs each JSON name with its member, and the three public methods walk
 * it with visitors of their own, so they cannot disagree on which fields exist. A member left out
 * of that list is neither written, read nor counted as set.
 */
#include "game/data/tuning/ServerConfig.h"

#include "core/stream/JsonStream.h"

namespace {

// `self` is const for `encode` and `isBlank` and mutable for `decode`, which is why one template
// serves all three. The strings are the keys in the JSON, so renaming a member must leave its
// string alone, or records under the old key no longer match.
void fields(auto& self, auto&& visit) {
  visit("levelExps", self.levelExps);
  visit("levelRewardCoins", self.levelRewardCoins);
  visit("slotPayTables", self.slotPayTables);
  visit("slotSymbolProbs", self.slotSymbolProbs);
  visit("symbolProbGroups", self.symbolProbGroups);
  visit("slotUnlockLevels", self.slotUnlockLevels);
  visit("betLevels", self.betLevels);
  visit("betLevelRequiredLevels", self.betLevelRequiredLevels);
  visit("levelBonusCoins", self.levelBonusCoins);
  visit("levelBonusInterval", self.levelBonusInterval);
  visit("levelBonusCollectableInterval", self.levelBonusCollectableInterval);
  visit("rouletteProbs", self.rouletteProbs);
  visit("roulettePayout", self.roulettePayout);
  visit("matchTwoBonusGameProbs", self.matchTwoBonusGameProbs);
  visit("matchTwoBonusGamePayout", self.matchTwoBonusGamePayout);
  visit("chooseBonusGameProbs", self.chooseBonusGameProbs);
  visit("chooseBonusGamePayout", self.chooseBonusGamePayout);
  visit("hiloBonusGameProbs", self.hiloBonusGameProbs);
  visit("hiloBonusGamePayout", self.hiloBonusGamePayout);
  visit("fishEconomics", self.fishEconomics);
  visit("fishLevelUps", self.fishLevelUps);
  visit("rateRewardCoins", self.rateRewardCoins);
  visit("discountPercents", self.discountPercents);
  visit("notifications", self.notifications);
  visit("news", self.news);
  visit("night", self.night);
  visit("fireworksTime", self.fireworksTime);
  visit("fireworksMask", self.fireworksMask);
  visit("dailyFirstShareRewardCoins", self.dailyFirstShareRewardCoins);
  visit("purchaseProtectProbTimes", self.purchaseProtectProbTimes);
  visit("purchaseProtectProbGroup", self.purchaseProtectProbGroup);
  visit("chestPayout", self.chestPayout);
  visit("chestProbs", self.chestProbs);
  visit("chestInterval", self.chestInterval);
  visit("meteorPayout", self.meteorPayout);
  visit("meteorProbs", self.meteorProbs);
  visit("meteorInterval", self.meteorInterval);
  visit("mapUnlockLevels", self.mapUnlockLevels);
  visit("limitedSpinExpMultiplyItemConfigs", self.limitedSpinExpMultiplyItemConfigs);
  visit("limitedSpinWinMultiplyItemConfigs", self.limitedSpinWinMultiplyItemConfigs);
  visit("extraFishConfigs", self.extraFishConfigs);
  visit("lotteryConfigs", self.lotteryConfigs);
  visit("forbidPurchasePlatforms", self.forbidPurchasePlatforms);
  visit("quit", self.quit);
}

// Numbers are unset at 0, all else when `empty()`. A field of a type that has neither test does
// not compile here. A list that holds only zeros still counts as set.
template <class Field>
bool isUnset(const Field& field) {
  if constexpr (std::is_arithmetic_v<Field>) {
    return field == 0;
  } else {
    return field.empty();
  }
}

}  // namespace

void ServerConfig::encode(tav::JsonStream& stream) const {
  fields(*this, [&](const char* name, const auto& field) { stream.push(name, field); });
}

void ServerConfig::decode(const tav::JsonStream& stream) {
  // The visitor gets a reference to the member itself, so a field that `pop` leaves untouched
  // keeps the value it had before.
  fields(*this, [&](const char* name, auto& field) { stream.pop(name, field); });
}

bool ServerConfig::isBlank() const {
  bool blank = true;
  // The walk cannot stop early, but once one field is set `blank` stays false and the rest are not
  // tested. A record with nothing but `quit` at 1 is therefore not blank.
  fields(*this, [&](const char* /*name*/, const auto& field) { blank = blank && isUnset(field); });
  return blank;
}
