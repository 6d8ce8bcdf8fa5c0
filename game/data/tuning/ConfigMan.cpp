/*
 * Stores the tuning tables and answers questions about them by level or by date. The setters store
 * what they are given without checking it, as `applyTuning` has judged it before. The lookups cope
 * with an empty table and with a level outside it, so callers need not test for either. The chest
 * payout also draws on the bet ladder in `BetConfig`, and the news check on the date kept in
 * `Game`.
 */
#include "game/data/tuning/ConfigMan.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <tuple>

#include "core/util/Time.h"
#include "game/data/Coins.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/BetConfig.h"

namespace {

// The floor for the bet whose percentages make up the chest wheel, so that low levels still see
// worthwhile amounts.
constexpr int kLeastChestBet = 50 * kOneCoin;
constexpr int kTmBaseYear = 1900;

// Gives the entry with the greatest key not above `level`. With keys 1, 10 and 20, level 15 stops
// at 20 and steps back to 10, level 99 gets the entry of 20, and level 0 gets `belowEveryKey`, as
// does any level in an empty table.
template <class Value>
Value atLevel(const ByLevel<Value>& table, int level, const Value& belowEveryKey = {}) {
  const auto above = table.upper_bound(level);
  return above == table.begin() ? belowEveryKey : std::prev(above)->second;
}

// An index outside the table gets the entry at the near end: among five entries, 9 reads the last
// and -3 the first.
template <class Value>
Value nearestEntry(const std::vector<Value>& table, int index) {
  return table.empty() ? Value{} : table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

std::vector<int64_t> percentsOf(int64_t amount, const std::vector<int>& percents) {
  std::vector<int64_t> amounts;
  for (const int percent : percents) amounts.push_back(percentOf(amount, percent));
  return amounts;
}

/// Year, month and day; what cannot be read is 0.
std::array<int, 3> parseDate(const std::string& text) {
  std::array<int, 3> date{};
  // Reading stops at the first part that does not match, and the parts after it keep their 0. The
  // width of nine digits keeps each number within an int.
  std::sscanf(text.c_str(), "%9d-%9d-%9d", &date[0], &date[1], &date[2]);
  return date;
}

}  // namespace

void ConfigMan::setLevelExps(const std::vector<int64_t>& exps) { levelExps = exps; }

void ConfigMan::setLevelRewardCoins(const std::vector<int>& coins) { levelRewardCoins = coins; }

void ConfigMan::setBonusLimit(const ByLevel<int>& coins, const ByLevel<int>& interval,
                              const ByLevel<int>& collectableInterval) {
  levelBonusCoins = coins;
  levelBonusInterval = interval;
  levelBonusCollectableInterval = collectableInterval;
}

void ConfigMan::setRouletteProbs(const std::vector<Weights>& probs, const std::vector<std::pair<int, int>>& payout) {
  rouletteProbs = probs;
  roulettePayout = payout;
}

void ConfigMan::setMatchTwoBonusGameProbs(const Weights& probs, const std::vector<int>& payout) {
  matchTwoBonusGameProbs = probs;
  matchTwoBonusGamePayout = payout;
}

void ConfigMan::setChooseBonusGameProbs(const Weights& probs, const std::vector<int>& payout) {
  chooseBonusGameProbs = probs;
  chooseBonusGamePayout = payout;
}

void ConfigMan::setHiloBonusGameProbs(const Weights& probs, const std::vector<int>& payout) {
  hiloBonusGameProbs = probs;
  hiloBonusGamePayout = payout;
}

void ConfigMan::setFishConfig(const ByLevel<FishEconomic>& economics, const std::vector<int>& levelUps) {
  fishEconomics = economics;
  fishLevelUps = levelUps;
}

void ConfigMan::setChestConfig(const std::vector<int>& payout, const Weights& probs, int interval) {
  chestPayout = payout;
  chestProbs = probs;
  chestInterval = interval;
}

void ConfigMan::setMeteorConfig(const std::vector<int>& payout, const Weights& probs, int interval) {
  meteorPayout = payout;
  meteorProbs = probs;
  meteorInterval = interval;
}

int64_t ConfigMan::getLevelExp(int level) const { return nearestEntry(levelExps, level); }

// Level 1 has entry 0. A level below 1 earns nothing, where `nearestEntry` alone would give it the
// first reward.
int ConfigMan::getRewardCoin(int level) const { return level < 1 ? 0 : nearestEntry(levelRewardCoins, level - 1); }

int ConfigMan::getBonusCoin(int level) const { return atLevel(levelBonusCoins, level); }

int ConfigMan::getBonusInterval(int level) const { return atLevel(levelBonusInterval, level); }

int ConfigMan::getBonusCollectableInterval(int level) const { return atLevel(levelBonusCollectableInterval, level); }

void ConfigMan::getFishEconomic(int level, int64_t& foodPerFish, int64_t& coinsPerFish) const {
  const FishEconomic first = fishEconomics.empty() ? FishEconomic{} : fishEconomics.begin()->second;
  std::tie(foodPerFish, coinsPerFish) = atLevel(fishEconomics, level, first);
}

// One more than the number of level-ups reached: with level-ups at 5 and 12, level 4 gives 1,
// level 5 gives 2 and level 12 gives 3.
int ConfigMan::getFishId(int level) const {
  return 1 + static_cast<int>(std::ranges::count_if(fishLevelUps, [level](int levelUp) { return levelUp <= level; }));
}

int ConfigMan::getFishShowRegion(int level, int& start, int& end) const {
  // Relies on ascending level-ups. With 5 and 12, level 3 gives 0 to 5, level 7 gives 5 to 12 and
  // level 20 gives 12 to -1; an empty list gives 0 to -1.
  const auto next = std::ranges::find_if(fishLevelUps, [level](int levelUp) { return levelUp > level; });
  start = next == fishLevelUps.begin() ? 0 : *std::prev(next);
  end = next == fishLevelUps.end() ? -1 : *next;
  return start;
}

void ConfigMan::getChestPayout(int level, std::vector<int64_t>& amounts) const {
  amounts = percentsOf(std::max(BetConfig::getBet(BetConfig::getMaxBetLevel(level)), kLeastChestBet), chestPayout);
}

void ConfigMan::getMeteorPayout(int level, std::vector<int64_t>& amounts) const {
  amounts = percentsOf(getLevelExp(level), meteorPayout);
}

bool ConfigMan::checkNewNews() const {
  if (news.empty()) return false;
  const std::string& lastSeen = Game::getInstance()->latestNewsDate;
  // Arrays compare element by element, so year outweighs month and month outweighs day. Only the
  // first news entry is looked at, so the newest must stand first.
  return lastSeen.empty() || parseDate(lastSeen) < parseDate(news.front().date);
}

bool ConfigMan::isInTimeRange(std::time_t time, const std::vector<DateTimeRange>& ranges) {
  const std::tm now = tav::Time::toLocal(time);
  return std::ranges::any_of(ranges, [&](const DateTimeRange& range) {
    // Both ends count as inside. Open fields are filled from the tested time itself, so a range
    // that leaves its date open recurs every day.
    return getRangeTime(now, range.start) <= time && time <= getRangeTime(now, range.end);
  });
}

std::time_t ConfigMan::getRangeTime(const std::tm& now, const DateTime& dateTime) {
  const auto replace = [](int& field, int value, int base = 0) {
    // `base` turns a calendar number into what `std::tm` counts: years from 1900, so 2000 becomes
    // 100, and months from 0, so January becomes 0.
    if (value != DateTime::kCurrent) field = saturatingAdd(value, -base);
  };
  std::tm moment = now;
  replace(moment.tm_year, dateTime.year, kTmBaseYear);
  replace(moment.tm_mon, dateTime.mon, 1);
  replace(moment.tm_mday, dateTime.mday);
  replace(moment.tm_hour, dateTime.hour);
  replace(moment.tm_min, dateTime.min);
  replace(moment.tm_sec, dateTime.sec);
  // `mktime` carries fields that overflow: day 31 in a month of 30 days becomes the first of the
  // next.
  return std::mktime(&moment);
}
