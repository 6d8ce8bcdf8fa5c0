#include "config/Settings.h"
#include "core/util/CommonUtils.h"
#include "game/data/player/SaveFile.h"
#include "tests/game/data/DataFixture.h"

namespace {

using SaveFileTest = DataFixture;

/// A save file, put together without the player record's help.
std::string fileOf(tav::KeyedStream tree) {
  tree.finishPush();
  std::string bytes = tree.data();
  tav::CommonUtils::digestData(bytes);
  for (char& byte : bytes) byte = static_cast<char>(byte ^ settings::kSaveMask);
  return bytes;
}

/// A node of ints by name.
using Ints = std::map<std::string, int>;

/// Every key of the format, each with its width and a value of its own.
tav::KeyedStream fullTree() {
  tav::KeyedStream tree;
  int64_t wide = 5'000'000'000;
  for (const char* key : {"coins", "exp", "bonusTimeV2", "chestTime", "meteorTime", "fishFood", "fishCoin",
                          "lastShareTime", "expMultiplyStartTime", "winMultiplyStartTime"}) {
    tree.push(key, wide++);
  }
  int narrow = 1;
  for (const char* key :
       {"level", "fishShowCoinCount", "extraFishShowCoinCount", "helpState", "symbolProbGroup",
        "purchaseProtectProbTimes", "expMultiplyItemId", "expMultiplyDuration", "expMultiplyLeftSpins", "expMultiply",
        "winMultiplyItemId", "winMultiplyDuration", "winMultiplyLeftSpins", "winMultiply"}) {
    tree.push(key, narrow++);
  }
  for (const char* key : {"hasBuyCoin2", "inventoryNewItemFlag", "adFree"}) tree.push(key, int8_t{1});

  using Records = std::map<std::string, Ints>;
  const Records items{{"0", {{"itemId", 2}, {"num", 3}}}, {"1", {{"itemId", 77}, {"num", 1}}}};
  tree.push("inventory", std::map<std::string, Records>{{"items", items}});
  tree.push("freespins", Records{{"3", {{"freespin", 7}, {"betLevel", 4}}}});
  tree.push("notification", Records{{"5", {{"totalNotifyTimes", 3}, {"dailyNotifyTimes", 2}, {"lastNotifyTime", 9}}}});
  tree.push("specialProducts", Records{{"fish.4", {{"type", 1}, {"data", 4}}}});
  tree.push("latestNewsDate", std::string("2015-3-9"));
  tree.push("extraFish", std::map<int, int64_t>{{4, wide}});
  tree.push("unlockedExtraFish", Ints{{"0", 5}, {"1", 9}, {"2", 12}});
  tree.push("excludeRewardIds", Ints{{"0", 6}});
  return tree;
}

TEST_F(SaveFileTest, AllThirtyFiveKeysSurviveTheRoundTrip) {
  const std::string file = fileOf(fullTree());
  PlayerRecord player;
  ASSERT_TRUE(unpackSave(file, player));
  EXPECT_EQ(packSave(player), file);
  EXPECT_EQ(std::tuple(player.coins, player.expBuff.leftSpins, player.winBuff.multiply),
            std::tuple(5'000'000'000, 9, 14));
  EXPECT_EQ(player.freespins.at(3).betLevel, 4);
}

TEST_F(SaveFileTest, DeliveredOrdersAreSavedWithThePlayer) {
  game.deliveredOrderIds = {"GPA.1", "GPA.2"};
  PlayerRecord loaded;
  ASSERT_TRUE(unpackSave(packSave(game), loaded));
  EXPECT_EQ(loaded.deliveredOrderIds, game.deliveredOrderIds);
}

TEST_F(SaveFileTest, KeysThatAnOlderVersionLacksAreLeftAloneByTheRecord) {
  game.adFree = true;
  tav::KeyedStream older;
  older.push("coins", int64_t{12}).push("retired", 1);
  older.finishPush();
  tav::KeyedStream(older.data()).pop(game);
  EXPECT_EQ(game.coins, 12);
  EXPECT_TRUE(game.adFree);
}

TEST_F(SaveFileTest, ALoadReplacesThePlayerThatItLandsOn) {
  game.latestNewsDate = "2015-3-9";
  game.inventory.addItem(ItemManager::getInstance()->getItemConfig(2)->createItemData(3));
  game.adFree = true;
  game.excludeRewardIds = {6};
  const std::string file = packSave(game);
  ASSERT_TRUE(unpackSave(file, game));
  EXPECT_EQ(game.latestNewsDate, "2015-3-9");
  EXPECT_EQ(game.inventory.items.size(), 9U);
  EXPECT_TRUE(packSave(game) == file);

  ASSERT_TRUE(unpackSave(fileOf(tav::KeyedStream().push("coins", int64_t{12})), game));
  PlayerRecord fresh;
  fresh.coins = 12;
  EXPECT_TRUE(packSave(game) == packSave(fresh));
}

TEST_F(SaveFileTest, ADamagedFileLeavesNothingBehind) {
  const std::string whole = fileOf(fullTree());
  std::vector<std::string> damaged{"", whole.substr(0, 16), whole.substr(0, whole.size() - 1)};
  for (const size_t position : {size_t{0}, whole.size() / 2, whole.size() - 1})
    damaged.emplace_back(whole)[position] ^= 1;
  // Its digest is right, but the second key is too short for its type.
  damaged.push_back(fileOf(tav::KeyedStream().push("coins", int64_t{12}).push("level", int8_t{1})));

  const std::string before = packSave(game);
  for (const std::string& file : damaged) {
    EXPECT_FALSE(unpackSave(file, game));
    EXPECT_EQ(packSave(game), before);
  }
}

}  // namespace
