/*
 * Turns short step tables into the full tables by level. `valueAt` finds the step in force at a
 * level, and `fillLevels` asks it once per table for each level below `kTopLevel`, then derives
 * the timed bonus and the fish economy from the answers. The bet ladder is copied step by step
 * instead of being looked up. The lists are appended to, so they must be empty on entry for an
 * index to equal its level.
 */
#include <algorithm>
#include <span>

#include "game/data/tuning/defaults/Defaults.h"
#include "game/data/tuning/defaults/Unlocks.h"

namespace defaults {
namespace {

/// A value that sets in at a player level. Coins and experience are in hundredths.
struct Step {
  // The step holds until the next one sets in: in `kExperience` the step at 12 also covers level
  // 13, as the next begins at 14. Within a table these must ascend, since the lookup is a binary
  // search.
  int fromLevel;
  // 64 bits wide because the experience steps from level 140 on, 2'400'000'000 and more, do not
  // fit in an int.
  int64_t value;
};

// clang-format off
/// The experience needed to leave a level.
constexpr Step kExperience[] = {
    {  0,         3'000}, {  1,         6'000}, {  2,        12'000}, {  3,        20'000}, {  4,        24'000},
    {  5,        40'000}, {  6,        75'000}, {  7,       100'000}, {  8,       150'000}, {  9,       250'000},
    { 10,       400'000}, { 11,       600'000}, { 12,       750'000}, { 14,       900'000}, { 16,     1'500'000},
    { 17,     2'000'000}, { 18,     3'000'000}, { 19,     4'000'000}, { 20,     5'000'000}, { 21,     6'000'000},
    { 22,     7'000'000}, { 23,     8'000'000}, { 24,    10'000'000}, { 25,    12'000'000}, { 26,    14'000'000},
    { 27,    16'000'000}, { 28,    18'000'000}, { 29,    20'000'000}, { 30,    22'000'000}, { 31,    24'000'000},
    { 32,    25'000'000}, { 33,    30'000'000}, { 37,    35'000'000}, { 42,    40'000'000}, { 47,    50'000'000},
    { 52,    60'000'000}, { 57,    75'000'000}, { 62,   100'000'000}, { 67,   125'000'000}, { 72,   150'000'000},
    { 77,   175'000'000}, { 80,   183'750'000}, { 81,   195'000'000}, { 82,   210'000'000}, { 83,   230'000'000},
    { 84,   250'000'000}, { 85,   275'000'000}, { 86,   300'000'000}, { 87,   330'000'000}, { 88,   362'500'000},
    { 89,   400'000'000}, { 95,   500'000'000}, {100,   600'000'000}, {105,   700'000'000}, {110,   850'000'000},
    {115, 1'000'000'000}, {120, 1'150'000'000}, {125, 1'350'000'000}, {130, 2'000'000'000}, {140, 2'400'000'000},
    {150, 3'000'000'000}, {160, 4'000'000'000}, {170, 5'000'000'000}, {180, 6'000'000'000}, {190, 8'000'000'000},
};

/// The coins for reaching a level.
constexpr Step kLevelRewards[] = {
    {  1,      2'000}, {  8,      3'000}, {  9,      5'000}, { 10,      7'500}, { 11,     10'000},
    { 12,     15'000}, { 13,     25'000}, { 14,     40'000}, { 15,     50'000}, { 16,     60'000},
    { 17,     75'000}, { 19,    100'000}, { 21,    125'000}, { 23,    150'000}, { 25,    200'000},
    { 30,    250'000}, { 34,    300'000}, { 38,    350'000}, { 43,    400'000}, { 48,    500'000},
    { 53,    600'000}, { 58,    750'000}, { 63,  1'000'000}, { 68,  1'250'000}, { 73,  1'500'000},
    { 78,  1'750'000}, { 83,  2'000'000}, { 89,  2'500'000}, { 95,  3'000'000}, {101,  3'500'000},
    {106,  4'000'000}, {111,  5'000'000}, {116,  6'000'000}, {121,  7'500'000}, {126,  9'000'000},
    {131, 10'000'000}, {141, 12'000'000}, {151, 15'000'000}, {161, 20'000'000}, {171, 25'000'000},
    {181, 30'000'000}, {191, 40'000'000},
};

/// The bet ladder, a step to each bet level.
constexpr Step kBets[] = {
    {  0,        100}, {  0,        200}, {  0,        500}, {  1,      1'000}, {  2,      1'500},
    {  3,      2'500}, {  4,      3'000}, {  5,      5'000}, {  6,      7'500}, {  7,     10'000},
    {  8,     15'000}, {  9,     25'000}, { 10,     40'000}, { 12,     50'000}, { 14,     60'000},
    { 16,     75'000}, { 18,    100'000}, { 20,    125'000}, { 22,    150'000}, { 24,    200'000},
    { 29,    250'000}, { 33,    300'000}, { 37,    350'000}, { 42,    400'000}, { 47,    500'000},
    { 52,    600'000}, { 57,    750'000}, { 62,  1'000'000}, { 67,  1'250'000}, { 72,  1'500'000},
    { 80,  1'750'000}, { 85,  2'000'000}, { 90,  2'500'000}, { 95,  3'000'000}, {100,  3'500'000},
    {105,  4'000'000}, {110,  5'000'000}, {115,  6'000'000}, {120,  7'500'000}, {125,  9'000'000},
    {130, 10'000'000}, {140, 12'000'000}, {150, 15'000'000}, {160, 20'000'000}, {170, 25'000'000},
    {180, 30'000'000}, {190, 40'000'000},
};

/// The food that makes one fish, in portions.
constexpr Step kFishPortions[] = {
    {  0,      4}, {  1,     10}, {  3,     20}, {  5,     30}, {  7,     60}, {  8,    100}, {  9,    150}, { 10,    200},
    { 11,    300}, { 12,    500}, { 13,    800}, { 14,  1'000}, { 72,  1'200}, { 77,  1'400}, { 82,  1'600}, { 88,  2'000},
    { 94,  2'400}, {100,  2'800}, {105,  3'200}, {110,  4'000}, {115,  4'800}, {120,  6'000}, {125,  7'200}, {130,  8'000},
    {140,  9'600}, {150, 12'000}, {160, 16'000}, {170, 20'000}, {180, 24'000}, {190, 32'000},
};
// clang-format on

constexpr int kFoodPerPortion = 265;
/// What a fish brings, as a share of the food that made it.
constexpr int kFishReturnPercent = 6;

/// The timed bonus is half of the next level's reward, but no less than this.
constexpr int kLeastTimedBonus = 5'000;
// Seconds, 14'400 in all.
constexpr int kTimedBonusFillSeconds = 4 * 60 * 60;
constexpr int kTimedBonusRestSeconds = 5 * 60;

// Finds the first step that begins above `level` and takes the one before it. The first step must
// therefore not begin above `level`, or there is nothing before it to take. `kLevelRewards` begins
// at 1 and so cannot be asked about level 0.
int64_t valueAt(std::span<const Step> steps, int level) {
  return std::prev(std::ranges::upper_bound(steps, level, {}, &Step::fromLevel))->value;
}

}  // namespace

void fillLevels(ServerConfig& config) {
  // Entry `level` of the experience is what leaving that level takes, while the same entry of the
  // rewards belongs to the level after it. Both lists end up with `kTopLevel` entries, and the
  // length of `levelExps` is what sets the top level.
  for (int level = 0; level < kTopLevel; ++level) {
    config.levelExps.push_back(valueAt(kExperience, level));

    // Asking for `level + 1` keeps level 0 within the table. For level 9 this is the reward of
    // level 10, 7'500; half of it is 3'750, so the timed bonus is raised to 5'000. For level 11
    // the reward is 15'000 and the bonus 7'500. The largest reward, 40'000'000, fits in an int.
    const int nextReward = static_cast<int>(valueAt(kLevelRewards, level + 1));
    config.levelRewardCoins.push_back(nextReward);
    config.levelBonusCoins[level] = std::max(kLeastTimedBonus, nextReward / 2);

    // At level 0 this is 265 * 4 = 1'060 food, and the fish brings 1'060 * 6 / 100 = 63, rounded
    // down. The multiplication must come before the division, as 6 / 100 is 0 in integers.
    const int64_t food = kFoodPerPortion * valueAt(kFishPortions, level);
    config.fishEconomics[level] = {food, food * kFishReturnPercent / 100};
  }
  // A `ByLevel` table applies the entry under the greatest key not above the level, so the single
  // key 0 covers all levels.
  config.levelBonusInterval = {{0, kTimedBonusFillSeconds}};
  config.levelBonusCollectableInterval = {{0, kTimedBonusRestSeconds}};

  // Three bets share level 0, which is why the ladder is not looked up by level. Both lists grow
  // together, as `betsUsable` demands equal lengths, and the order of `kBets` has to keep the bets
  // ascending.
  for (const Step& bet : kBets) {
    config.betLevels.push_back(static_cast<int>(bet.value));
    config.betLevelRequiredLevels.push_back(bet.fromLevel);
  }
}

}  // namespace defaults
