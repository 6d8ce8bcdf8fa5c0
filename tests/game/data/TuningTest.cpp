/*
 * Sends tuning records through decoding and applyTuning and checks which tables take effect, which
 * are refused and what is logged. defaultsWith makes a record that differs from the built-in one
 * in a few members, and inForce reads the active tables back as JSON, so that both sides can be
 * compared by name. Tables are judged one by one: an unusable one keeps its old content while the
 * rest of the record still applies. The later tests set tables directly and check lookups by
 * level, balance, date and local time at their boundaries.
 */
#include <cstdlib>
#include <numeric>

#include "game/data/GameConfig.h"
#include "tests/game/data/DataFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

using TuningTest = DataFixture;

/// The built-in tuning with some members replaced.
ServerConfig defaultsWith(std::string_view members) {
  Json::Value json = jsonOf(defaultTuning());
  const Json::Value changes = parsed(members);
  // A member is replaced as a whole and not merged, so a list or map given here loses all its
  // built-in entries.
  for (const std::string& name : changes.getMemberNames()) json[name] = changes[name];
  return decoded<ServerConfig>(json);
}

/// The plain tables, the bets and the first machine's weights, as they are in force.
Json::Value inForce() {
  ServerConfig record;
  // Copies only the part that ServerConfig shares with the configuration. Bets and symbol weights
  // are kept elsewhere, so the loops below collect them separately.
  static_cast<TuningTables&>(record) = *ConfigMan::getInstance();
  // Bet levels count from 1. Their required levels are not collected, so a comparison of two
  // results does not cover them.
  for (int level = 1; level <= BetConfig::getMaxBetLevelNoLevelLimit(); ++level) {
    record.betLevels.push_back(BetConfig::getBet(level));
  }
  for (const SymbolWeights& weights : ConfigMan::getInstance()->getSlotConfig(1)->symbolProbs()) {
    record.slotSymbolProbs.push_back({{1, weights}});
  }
  return jsonOf(record);
}

TEST_F(TuningTest, TheBuiltInTuningIsUsableAndCoversEveryMachine) {
  EXPECT_THAT(log.lines(), IsEmpty());
  for (const auto& [id, slot] : config.getSlotConfigs()) {
    ASSERT_EQ(slot.symbolProbs().size(), 3U) << id;
    std::set<uint32_t> totals;
    for (const SymbolWeights& weights : slot.symbolProbs()) {
      EXPECT_EQ(weights.size(), slot.symbols().size()) << id;
      // For one machine the weights of all three groups must add up to the same total, so the set
      // may hold only a single sum.
      totals.insert(std::accumulate(weights.begin(), weights.end(), 0U,
                                    [](uint32_t sum, const auto& entry) { return sum + entry.second; }));
    }
    EXPECT_EQ(totals.size(), 1U) << id;
    EXPECT_FALSE(slot.symbols().rbegin()->second.payTable.empty()) << id;
  }
  EXPECT_EQ(config.getTopLevel(), 210);
  EXPECT_TRUE(std::ranges::is_sorted(config.levelExps));
  EXPECT_EQ(config.getLevelExp(209), 8'000'000'000);
  EXPECT_EQ(config.getRewardCoin(8), 3'000);
  EXPECT_EQ(config.getBonusCoin(10), 5'000);
  EXPECT_EQ(config.getBonusCoin(11), 7'500);
  EXPECT_THAT(config.fishEconomics.at(0), Pair(1060, 63));
  EXPECT_THAT(config.fishEconomics.at(209), Pair(8'480'000, 508'800));
  EXPECT_EQ(BetConfig::getMaxBetLevel(1), 4);
  EXPECT_THAT(config.mapUnlockLevels, ElementsAre(0, 80, 170, -300)) << "each map opens with its first machine";
}

TEST_F(TuningTest, AnUnusableTableStaysAsItIsAndIsNamed) {
  // Some tables are refused because of a partner: one bet does not match the built-in list of
  // required levels, and a single weight group is too few for the built-in symbolProbGroups. The
  // match-two payouts need a pair: sixteen different amounts fail, while the list ending in 15, 15
  // passes in the next test. Weights of 4294967295 and 1 add up to 2^32, which no longer fits 32
  // bits.
  const std::pair<const char*, const char*> cases[] = {
      {"levelExps", R"({"levelExps": []})"},
      {"levelExps", R"({"levelExps": [10, -1]})"},
      {"levelRewardCoins", R"({"levelRewardCoins": null})"},
      {"betLevels", R"({"betLevels": [], "betLevelRequiredLevels": []})"},
      {"betLevels", R"({"betLevels": [100]})"},
      {"betLevels", R"({"betLevels": [200, 100], "betLevelRequiredLevels": [0, 0]})"},
      {"betLevels", R"({"betLevels": [0, 100], "betLevelRequiredLevels": [0, 0]})"},
      {"slotSymbolProbs", R"({"slotSymbolProbs": [], "symbolProbGroups": [[0, 9]], "purchaseProtectProbGroup": 5})"},
      {"symbolProbGroups", R"({"symbolProbGroups": []})"},
      {"symbolProbGroups", R"({"slotSymbolProbs": [{"1": {"1000": 1}}]})"},
      {"rouletteProbs", R"({"rouletteProbs": []})"},
      {"rouletteProbs", R"({"rouletteProbs": [[1, 1, 1, 1, 1, 1, 1, 1]]})"},
      {"rouletteProbs", R"({"rouletteProbs": [[0, 0, 0, 0, 0, 0, 0, 0]]})"},
      {"rouletteProbs", R"({"rouletteProbs": [[0, 1, 1, 1, 1, 1, 1, 1, 1]]})"},
      {"roulettePayout", R"({"roulettePayout": [[3, 9], [5, 11]]})"},
      {"rouletteProbs", R"({"rouletteProbs": [[1,0,0,0,0,0,0,0], [1,0,0,0,0,0,0,0], [1,0,0,0,0,0,0,0],
                                              [1,0,0,0,0,0,0,0], [1,0,0,0,0,0,0,0], [1,0,0,0,0,0,0,0],
                                              [0,1,0,0,0,0,0,0]],
                            "roulettePayout": [[1, 2], [1, 2], [1, 2], [1, 2], [1, 2], [1, 2], [1, 2]]})"},
      {"matchTwoBonusGamePayout", R"({"matchTwoBonusGamePayout": [3, 4]})"},
      {"matchTwoBonusGamePayout", R"({"matchTwoBonusGamePayout": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16]})"},
      {"chooseBonusGamePayout", R"({"chooseBonusGameProbs": [], "chooseBonusGamePayout": []})"},
      {"chooseBonusGameProbs", R"({"chooseBonusGameProbs": [4294967295, 1]})"},
      {"hiloBonusGamePayout", R"({"hiloBonusGameProbs": [1], "hiloBonusGamePayout": [3]})"},
      {"hiloBonusGameProbs",
       R"({"hiloBonusGameProbs": [1,1,1,1,1,1,1,1,1,1,1,1], "hiloBonusGamePayout": [1,2,3,4,5,6,7,8,9,10,11,12]})"},
      {"fishEconomics", R"({"fishEconomics": {}})"},
      {"chestPayout", R"({"chestPayout": [50]})"},
      {"meteorProbs", R"({"meteorProbs": [1, 1, 1, 1, 1, 1, 1]})"},
      {"lotteryConfigs", R"({"lotteryConfigs": {"0": {"rewards": [{"type": 1}], "probs": [1, 1]}}})"},
      {"lotteryConfigs", R"({"lotteryConfigs": {"0": {"rewards": [{"type": 2, "param1": 77}], "probs": [1]}}})"},
  };
  // Taken once before the loop. A refused table that slipped through would therefore also show in
  // every later case.
  Json::Value expected = inForce();
  for (const auto& [table, members] : cases) {
    SCOPED_TRACE(members);
    ServerConfig record = defaultsWith(members);
    // A harmless change travels with each bad table. It must take effect, which proves that the
    // record was applied and only the bad part held back.
    record.rateRewardCoins = config.rateRewardCoins + 1;
    // The cast keeps the number a signed integer in JSON, since Json::Value compares the type of a
    // number along with its value.
    expected["rateRewardCoins"] = Json::Int64{record.rateRewardCoins};
    applyTuning(record);
    EXPECT_EQ(inForce(), expected);
    // Exactly one line per case: tables that are held back together with the faulty one are not
    // reported separately.
    EXPECT_THAT(log.take(), ElementsAre(testing::AllOf(testing::StartsWith("error:"), HasSubstr(table))));
  }
}

TEST_F(TuningTest, EveryUsableTableReplacesTheOneInForce) {
  // Several values sit at the edge of what is allowed: two equal bets, a roulette row with a
  // single weight, a discount of 150 percent, and null for tables that may be empty.
  const char* members = R"({
      "levelExps": [0, 5], "levelRewardCoins": [1], "betLevels": [7, 7], "symbolProbGroups": [[0, 9]],
      "purchaseProtectProbTimes": 3, "purchaseProtectProbGroup": 2,
      "levelBonusCoins": {"1": 5}, "levelBonusInterval": {"1": 6}, "levelBonusCollectableInterval": null,
      "rouletteProbs": [[0, 1, 0, 0, 0, 0, 0, 0], [1]], "roulettePayout": [[1, 2]],
      "matchTwoBonusGameProbs": [1], "matchTwoBonusGamePayout": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15],
      "chooseBonusGameProbs": null, "chooseBonusGamePayout": [4], "hiloBonusGameProbs": [2], "hiloBonusGamePayout": [5, 6],
      "fishEconomics": {"1": [2, 3]}, "fishLevelUps": [4], "extraFishConfigs": null,
      "chestPayout": [1, 2, 3, 4, 5, 6], "chestProbs": [1, 0, 0, 0, 0, 0], "chestInterval": 8,
      "meteorPayout": [6, 5, 4, 3, 2, 1], "meteorProbs": [0, 0, 0, 0, 0, 1], "meteorInterval": 9,
      "rateRewardCoins": 10, "dailyFirstShareRewardCoins": 11, "discountPercents": {"1": 150},
      "mapUnlockLevels": null, "news": [{"date": "2015-3-9", "text": "Hello"}], "fireworksMask": [5],
      "night": [{"start": {"hour": 1}}], "fireworksTime": [{"end": {"hour": 2}}],
      "lotteryConfigs": {"0": {"rewards": [{"type": 2, "param1": 4, "param2": 5000000000}], "probs": [1]}}})";
  ServerConfig record = defaultsWith(members);
  // The two bets need two required levels; with the built-in list the lengths would differ and
  // betLevels would be refused.
  record.betLevelRequiredLevels = {0, 1};
  // Item 1 comes from this table, so emptying it must make the item unknown below. Item
  // definitions are replaced too, not just added to.
  record.limitedSpinExpMultiplyItemConfigs.clear();
  applyTuning(record);

  const Json::Value sent = jsonOf(record);
  const Json::Value applied = inForce();
  // Only the members named above are compared, because inForce does not fill in every field of the
  // record.
  for (const std::string& name : parsed(members).getMemberNames()) EXPECT_EQ(applied[name], sent[name]) << name;
  EXPECT_EQ(config.lotteryConfigs.at(0).rewards.at(0).param2, 5'000'000'000);
  EXPECT_EQ(ItemManager::getInstance()->getItemConfig(1), nullptr);
  EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(TuningTest, AMissingRecordChangesNothing) {
  const Json::Value before = inForce();
  // A null value decodes to a record that counts as missing. Were it taken for an empty one, its
  // empty tables would be judged one by one and the log would hold more than this single line.
  applyTuning(decoded<ServerConfig>(Json::Value()));
  EXPECT_EQ(inForce(), before);
  EXPECT_NE(ItemManager::getInstance()->getItemConfig(1), nullptr);
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("serverConfig")));
}

TEST_F(TuningTest, AMachineWithUnusableWeightsKeepsItsOldOnes) {
  const ServerConfig builtIn = defaultTuning();
  ServerConfig record = builtIn;
  MachineWeights& group = record.slotSymbolProbs[2];
  // Partly usable: symbols 1009 and 77 are dropped and the machine takes over the one weight that
  // remains.
  group[1] = {{1000, 5}, {1009, 5}, {77, 5}};
  // The next machines each fail in their own way: 2 has no entry, 3 has only an unknown symbol, 4
  // has a total of zero, and 5 has a total of 2^32, which would wrap to 0 in 32 bits.
  group.erase(2);
  group[3] = {{77, 5}};
  group[4] = {{1000, 0}};
  group[5] = {{1000, 4'294'967'295}, {1001, 1}};
  group[6] = {{1000, 1}};
  // The weights of machine 6 are usable in themselves, but a machine that is switched off keeps
  // what it had.
  record.slotUnlockLevels[6] = SlotConfig::kSwitchedOff;
  applyTuning(record);

  EXPECT_THAT(config.getSlotConfig(1)->symbolProbs()[2], ElementsAre(Pair(1000, 5)));
  for (int id = 2; id <= 6; ++id)
    EXPECT_EQ(config.getSlotConfig(id)->symbolProbs()[2], builtIn.slotSymbolProbs[2].at(id));
  // Six machines were changed but only four lines appear, so not every deviation counts as an
  // error.
  EXPECT_EQ(log.lines().size(), 4U);
}

TEST_F(TuningTest, TheServerRecordSurvivesTheRoundTrip) {
  // Guards the number of members; a new field in the record has to be added here as well.
  EXPECT_EQ(jsonOf(ServerConfig()).size(), 44U);
  const ServerConfig record = defaultsWith(R"({"quit": 257, "forbidPurchasePlatforms": [3, 4], "notifications": [
      {"notifyId": 5, "valid": 1, "notifyEndTime": 4000000000, "notifyTimeRange": [{"start": {"mon": -1}}]}]})");
  // 257 is 256 + 1, and only the 1 is left after decoding.
  EXPECT_EQ(record.quit, 1);
  // Too large for a signed 32-bit integer, so the field must be wider or unsigned.
  EXPECT_EQ(record.notifications.at(0).notifyEndTime, 4'000'000'000);
  EXPECT_EQ(record.notifications.at(0).notifyTimeRange.at(0).start.mon, DateTime::kCurrent);
  const std::string text = tav::styledJson(jsonOf(record));
  // Comparing text with text after a second decoding shows that nothing is lost or changed on the
  // way, whatever the first decoding made of the input.
  EXPECT_EQ(tav::styledJson(jsonOf(decoded<ServerConfig>(parsed(text)))), text);
}

TEST_F(TuningTest, TheGameConfigurationExtendsTheApps) {
  const Json::Value json = jsonOf(decoded<GameConfig>(parsed(R"({"appId": 3, "productIdPrefix": "slots."})")));
  EXPECT_EQ(json["appId"].asInt(), 3);
  EXPECT_EQ(json["productIdPrefix"].asString(), "slots.");
  // The six members that the game adds lie beside the inherited ones in one flat object. A name
  // used by both would make the count fall short.
  EXPECT_EQ(json.size(), jsonOf(tav::TAVConfig()).size() + 6);
}

TEST_F(TuningTest, LooksUpByLevel) {
  config.setBonusLimit({{1, 500}, {10, 1000}, {30, 2000}}, {}, {});
  config.setLevelRewardCoins({100, 200, 300});
  // Three boundaries make four regions. Level 20 lies exactly on one and belongs to the region
  // that starts there: fish 3, from 20 to 40. Level 45 is past the last boundary, so its region
  // has no end, shown as -1.
  config.setFishConfig({{1, {5'000'000'000, 6'000'000'000}}, {20, {7, 8}}}, {10, 20, 40});
  const struct {
    int level;
    int bonus;
    int reward;
    int fishId;
    std::pair<int, int> region;
    FishEconomic economic;
  } cases[] = {
      {0, 0, 0, 1, {0, 10}, {5'000'000'000, 6'000'000'000}},
      {1, 500, 100, 1, {0, 10}, {5'000'000'000, 6'000'000'000}},
      {20, 1000, 300, 3, {20, 40}, {7, 8}},
      {45, 2000, 300, 4, {40, -1}, {7, 8}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.level);
    std::pair<int, int> region;
    FishEconomic economic;
    config.getFishShowRegion(expected.level, region.first, region.second);
    config.getFishEconomic(expected.level, economic.first, economic.second);
    EXPECT_EQ(config.getBonusCoin(expected.level), expected.bonus);
    EXPECT_EQ(config.getRewardCoin(expected.level), expected.reward);
    EXPECT_EQ(config.getFishId(expected.level), expected.fishId);
    EXPECT_EQ(region, expected.region);
    EXPECT_EQ(economic, expected.economic);
  }
}

TEST_F(TuningTest, TheWheelsPayByLevel) {
  config.setChestConfig({50, 100}, {}, 0);
  config.setMeteorConfig({50}, {}, 0);
  std::vector<int64_t> amounts;
  config.getChestPayout(0, amounts);
  EXPECT_THAT(amounts, ElementsAre(2'500, 5'000));
  // The same vector is passed again and must be refilled, not extended. The factor grows with the
  // level: 50 pays 2,500 at level 0 and 12,500 at level 9.
  config.getChestPayout(9, amounts);
  EXPECT_THAT(amounts, ElementsAre(12'500, 25'000));
  // 50 times 80,000,000 at the top level is beyond a signed 32-bit integer, so the product has to
  // be computed in 64 bits.
  config.getMeteorPayout(config.getTopLevel(), amounts);
  EXPECT_THAT(amounts, ElementsAre(4'000'000'000));
}

TEST_F(TuningTest, TheBetLadderAnswersForAnyBalanceAndLevel) {
  BetConfig::setBetConfigs({100, 500, 1000, 5000}, {1, 1, 5, 10});
  // Level 0 means that even the lowest bet is too dear. The balance of 2^32 would become 0 if it
  // were cut to 32 bits, and would then wrongly give level 0.
  for (const auto& [coins, betLevel] : std::map<int64_t, int>{{99, 0}, {100, 1}, {4999, 3}, {int64_t{1} << 32, 4}}) {
    EXPECT_EQ(BetConfig::getBetLevelNoMoreThanCoin(coins), betLevel) << coins;
  }
  // Level 0 still gets the first bet although that asks for level 1, so a player always has a bet
  // to place.
  for (const auto& [level, betLevel] : std::map<int, int>{{0, 1}, {1, 2}, {7, 3}, {10, 4}}) {
    EXPECT_EQ(BetConfig::getMaxBetLevel(level), betLevel) << level;
  }
  // Bet levels outside 1 to 4 are answered with the nearest end of the ladder.
  EXPECT_EQ(BetConfig::getBet(0), 100);
  EXPECT_EQ(BetConfig::getBet(5), 5000);
}

TEST_F(TuningTest, NewsIsNewByItsDateAndNotItsSpelling) {
  EXPECT_FALSE(config.checkNewNews());
  config.news.emplace_back().date = "2015-3-10";
  // Comparing the texts would fail twice: "2015-3-9" sorts after "2015-3-10" although it is
  // earlier, and "2015-11-1" sorts before it although it is later. "2015-03-10" is the same day
  // with another spelling. A player who has seen no news yet gets it as new.
  for (const auto& [lastSeen, isNew] :
       std::map<std::string, bool>{{"", true}, {"2015-3-9", true}, {"2015-03-10", false}, {"2015-11-1", false}}) {
    game.latestNewsDate = lastSeen;
    EXPECT_EQ(config.checkNewNews(), isNew) << lastSeen;
  }
}

TEST_F(TuningTest, ATimeRangeWithOpenFieldsRecursInLocalTime) {
  // In this notation the sign is reversed: TEST-8 is eight hours ahead of UTC. tzset makes the C
  // library take up the change.
  setenv("TZ", "TEST-8", 1);
  tzset();
  // The fields set to -1 stand for the current year, month and day, so the range comes back every
  // evening from 18:00:00 to 23:59:59.
  const auto evenings = decoded<DateTimeRange>(parsed(R"({
      "start": {"year": -1, "mon": -1, "mday": -1, "hour": 18, "min": 0, "sec": 0},
      "end": {"year": -1, "mon": -1, "mday": -1, "hour": 23, "min": 59, "sec": 59}})"));
  constexpr int kHour = 3600;
  // 19,000 days after the epoch, less the eight hours by which local midnight comes before
  // midnight in UTC.
  constexpr std::time_t kLocalMidnight = (19'000 * 24 - 8) * kHour;  // 8 January 2022
  // Seconds after local midnight. Both ends of the range are inside, one second before and after
  // is not, and 44 hours is 20:00 on the following day.
  for (const auto& [second, inside] : std::map<int, bool>{{18 * kHour - 1, false},
                                                          {18 * kHour, true},
                                                          {24 * kHour - 1, true},
                                                          {24 * kHour, false},
                                                          {44 * kHour, true}}) {
    EXPECT_EQ(ConfigMan::isInTimeRange(kLocalMidnight + second, {evenings}), inside) << second;
  }

  // Months count from 1 in the JSON, and the hour, minute and second that are left out become
  // zero, which gives the start of the day in local time.
  const auto day = decoded<DateTime>(parsed(R"({"year": 2022, "mon": 1, "mday": 8})"));
  EXPECT_EQ(ConfigMan::getRangeTime({}, day), kLocalMidnight);
}

}  // namespace
