/*
 * Packs player records into save files and loads them back, checking which values survive, which
 * are repaired and which files are refused. Most tests compare packed bytes, so a difference in
 * any saved field shows. fileOf and fullTree build files without packSave, to pin down the format
 * itself, while playerAtTheEdges supplies a record that must load untouched and that the repair
 * tests then damage one case at a time. Repairs are also checked through the log, which has to
 * stay empty for a good save and name each correction for a bad one.
 */
#include <functional>
#include <limits>

#include "config/Settings.h"
#include "core/util/CommonUtils.h"
#include "game/data/catalogue/Machines.h"
#include "game/data/player/SaveFile.h"
#include "platform/engine/base/KeptFile.h"
#include "tests/game/data/DataFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using SaveFileTest = DataFixture;

/// A save file, put together without the player record's help.
std::string fileOf(tav::KeyedStream tree) {
  // The order matters: the tree is closed before its data is taken, the digest step works on the
  // plain bytes, and the mask goes over the result last. A reader has to undo these from the end.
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
  // The values count upwards, so two swapped fields would show up in the comparison. The wide ones
  // start above 32 bits, so a field that is too narrow would lose part of its value.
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
  // The width belongs to the format: these flags take one byte each, and a number stored in the
  // wrong width makes a file unreadable, as the last case of ADamagedFileLeavesNothingBehind
  // shows.
  for (const char* key : {"hasBuyCoin2", "inventoryNewItemFlag", "adFree"}) tree.push(key, int8_t{1});

  using Records = std::map<std::string, Ints>;
  // Item 77 is not in the tuning, yet it has to come back unchanged. The remaining slots are
  // written out as empty ones, because the file lists all of them.
  Records items{{"0", {{"itemId", 2}, {"num", 3}}}, {"1", {{"itemId", 77}, {"num", 1}}}};
  for (unsigned slot = 2; slot < Inventory::kSlotCount; ++slot)
    items[std::to_string(slot)] = {{"itemId", 0}, {"num", 0}};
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
  // Comparing bytes checks both directions at once: a key that the loader skipped or that packSave
  // left out, renamed or stored in another width would change the file.
  EXPECT_EQ(packSave(player), file);
  // Spot checks against the counters in fullTree: expMultiplyLeftSpins is the ninth narrow key and
  // winMultiply the fourteenth, hence 9 and 14.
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
  // The record is read straight from the stream here, without unpackSave. A key that the stream
  // lacks keeps the field's present value, and the unknown key "retired" does no harm.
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
  // The target already holds the same data, so a loader that appended instead of replacing would
  // leave 18 slots rather than 9.
  ASSERT_TRUE(unpackSave(file, game));
  EXPECT_EQ(game.latestNewsDate, "2015-3-9");
  EXPECT_EQ(game.inventory.items.size(), 9U);
  EXPECT_TRUE(packSave(game) == file);

  // A file with a single key resets everything else: the adFree flag, the items and the news date
  // from above must be gone. This differs from reading the record directly, where missing keys
  // leave their fields alone.
  ASSERT_TRUE(unpackSave(fileOf(tav::KeyedStream().push("coins", int64_t{12})), game));
  PlayerRecord fresh;
  fresh.coins = 12;
  EXPECT_TRUE(packSave(game) == packSave(fresh));
}

TEST_F(SaveFileTest, ADamagedFileLeavesNothingBehind) {
  const std::string whole = fileOf(fullTree());
  // An empty file, one cut to 16 bytes and one that lacks just its last byte.
  std::vector<std::string> damaged{"", whole.substr(0, 16), whole.substr(0, whole.size() - 1)};
  // Flipping the lowest bit of one byte at the start, in the middle and at the end shows that the
  // check covers the whole file, its end included.
  for (const size_t position : {size_t{0}, whole.size() / 2, whole.size() - 1})
    damaged.emplace_back(whole)[position] ^= 1;
  // Its digest is right, but the second key is too short for its type.
  damaged.push_back(fileOf(tav::KeyedStream().push("coins", int64_t{12}).push("level", int8_t{1})));

  // In the last damaged file "coins" is readable and only "level" fails. The comparison with this
  // state proves that a load which breaks off midway does not leave the 12 coins in the player.
  const std::string before = packSave(game);
  for (const std::string& file : damaged) {
    EXPECT_FALSE(unpackSave(file, game));
    EXPECT_EQ(packSave(game), before);
  }
}

/// A player in the middle of a game, as the game itself leaves one, with an item and a machine that only a later
/// tuning defines, and every value that has a limit at that limit.
PlayerRecord playerAtTheEdges() {
  PlayerRecord player;
  player.coins = -5;  // A gift may set any balance.
  player.level = 0;
  player.exp = 0;
  player.inventory.init();
  player.inventory.items[0] = {2, 9999};
  // A pile above 9999 of an item that this tuning does not know must not be cut, since its limit
  // cannot be looked up.
  player.inventory.items[3] = {77, 12'000};
  // An item number with a count of zero is a state that the loader has to accept as it is.
  player.inventory.items[8] = {1, 0};
  // One spin is enough to keep an entry; a negative count costs the whole entry, as a later case
  // shows.
  std::tie(player.freespins[1].freespin, player.freespins[1].betLevel) = std::tuple(1, 3);
  std::tie(player.freespins[99].freespin, player.freespins[99].betLevel) = std::tuple(12, 40);
  player.bonusGames = {{2, 4}, {98, 1}};
  BonusPlay& climbing = player.bonusPlays[3];
  climbing.gameId = 3;
  climbing.betLevel = 4;
  climbing.deal = {4, 5};
  climbing.picks = {{1, 8}, {0, 2}};
  climbing.paid = 0;
  BonusPlay& cards = player.cardGames[1];
  cards.deal = {105, 212, 301, 413, 402};
  cards.picks = {{1, 407}};
  cards.paid = 1000;
  // Each buff lives by one measure only: this one has spins and no time, the next has time and no
  // spins. The loader must not end a buff because the other measure is zero, and taking away the
  // one it has must end it.
  player.expBuff = {.itemId = 1, .leftSpins = 20, .multiply = 2};
  player.winBuff = {.itemId = 4, .startTime = 1'700'000'000, .duration = 3600, .multiply = 3};
  player.fishFood = 0;
  player.fishCoin = 0;
  // The tank's limit is shared by fishShowCoinCount and this count, so this value alone uses it
  // up.
  player.extraFishShowCoinCount = PlayerRecord::kMaxDropsInTank;
  player.extraFish = {{2, 0}, {30, 1'700'000'000}};
  player.unlockedExtraFish = {2, 30};
  // The largest unsigned 32-bit value, which would turn negative if it passed through a signed
  // field of that width.
  player.notification[5].lastNotifyTime = 0xFFFFFFFF;
  player.specialProducts["fish.30"].data = 30;
  player.deliveredOrderIds = {"GPA.1"};
  player.excludeRewardIds = {6};
  player.symbolProbGroup = 11;
  player.purchaseProtectProbTimes = 0;
  player.helpState = 7;
  player.latestNewsDate = "2015-3-9";
  return player;
}

TEST_F(SaveFileTest, ASaveThatTheGameCouldHaveWrittenLoadsAsItWasWithoutAWord) {
  // The drops fill the tank exactly both times, first as 0 + 40 and then as 25 + 15, so the limit
  // must apply to the sum and must admit equality.
  for (const int ownDrops : {0, 25}) {
    PlayerRecord written = playerAtTheEdges();
    written.fishShowCoinCount = ownDrops;
    written.extraFishShowCoinCount = PlayerRecord::kMaxDropsInTank - ownDrops;
    const std::string file = packSave(written);
    PlayerRecord loaded;
    ASSERT_TRUE(unpackSave(file, loaded));
    EXPECT_TRUE(packSave(loaded) == file);
  }
  // The log is checked as well as the bytes, because a needless complaint would leave the loaded
  // player looking right.
  EXPECT_THAT(log.lines(), testing::IsEmpty());
}

/// What a damaged save holds, and what the game makes of it.
struct Damage {
  // Label of the case, printed when an expectation fails.
  const char* what;
  // Applied to a player from playerAtTheEdges before it is packed.
  std::function<void(PlayerRecord&)> damage;
  // Applied to the same player after packing, so it only has to undo or correct what damage did.
  // The result is what the loader should produce.
  std::function<void(PlayerRecord&)> mend;
  // The exact log lines in their order, which is the order in which the loader checks the fields.
  std::vector<std::string> lines;
};

TEST_F(SaveFileTest, EachValueOutsideWhatTheGameWritesIsBroughtBackAndSaidSoAndTheRestStays) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // For the drops, extraFishShowCoinCount is limited first and fishShowCoinCount gets what is left
  // of 40. With 30 and 30 the first stays and the second becomes 10; with two values of 2147483647
  // they become 40 and 0. Looking at the sum first would overflow an int.
  const std::vector<Damage> damages = {
      {"drops near 2^31",
       [](PlayerRecord& p) {
         p.fishShowCoinCount = kMost;
         p.extraFishShowCoinCount = 0;
       },
       [](PlayerRecord& p) { p.fishShowCoinCount = 40; },
       {"error:unpackSave fishShowCoinCount 2147483647 is out of range; it becomes 40"}},
      {"drops whose sum overflows",
       [](PlayerRecord& p) { p.fishShowCoinCount = p.extraFishShowCoinCount = kMost; },
       [](PlayerRecord& p) { std::tie(p.fishShowCoinCount, p.extraFishShowCoinCount) = std::tuple(0, 40); },
       {"error:unpackSave extraFishShowCoinCount 2147483647 is out of range; it becomes 40",
        "error:unpackSave fishShowCoinCount 2147483647 is out of range; it becomes 0"}},
      {"drops each in range, together not",
       [](PlayerRecord& p) { p.fishShowCoinCount = p.extraFishShowCoinCount = 30; },
       [](PlayerRecord& p) { p.fishShowCoinCount = 10; },
       {"error:unpackSave fishShowCoinCount 30 is out of range; it becomes 10"}},
      {"negative drops",
       [](PlayerRecord& p) { p.extraFishShowCoinCount = -3; },
       [](PlayerRecord& p) { p.extraFishShowCoinCount = 0; },
       {"error:unpackSave extraFishShowCoinCount -3 is out of range; it becomes 0"}},
      {"negative counts and times",
       [](PlayerRecord& p) {
         // The win buff survives its negative spin count, because its start time and duration
         // still hold; so the log has no line that ends it.
         p.level = -1;
         p.chestTime = -9;
         p.fishCoin = -100;
         p.notification[5].dailyNotifyTimes = -1;
         p.purchaseProtectProbTimes = -2;
         p.winBuff.leftSpins = -4;
         p.extraFish[30] = -60;
       },
       [](PlayerRecord& p) {
         p.level = 0;
         p.chestTime = p.fishCoin = p.extraFish[30] = 0;
         p.notification[5].dailyNotifyTimes = p.purchaseProtectProbTimes = p.winBuff.leftSpins = 0;
       },
       {"error:unpackSave level -1 is out of range; it becomes 0",
        "error:unpackSave chestTime -9 is out of range; it becomes 0",
        "error:unpackSave fishCoin -100 is out of range; it becomes 0",
        "error:unpackSave notification.5.dailyNotifyTimes -1 is out of range; it becomes 0",
        "error:unpackSave purchaseProtectProbTimes -2 is out of range; it becomes 0",
        "error:unpackSave winMultiplyLeftSpins -4 is out of range; it becomes 0",
        "error:unpackSave extraFish.30 -60 is out of range; it becomes 0"}},
      {"buffs with no time and no spins left",
       [](PlayerRecord& p) {
         // With the start time back at 0, the duration of 3600 no longer keeps the win buff alive.
         // Both buffs are then cleared entirely, item and multiplier included, and each gets two
         // lines: one for the number and one for the end.
         p.winBuff.startTime = -1;
         p.expBuff.leftSpins = -2;
       },
       [](PlayerRecord& p) { p.winBuff = p.expBuff = {}; },
       {"error:unpackSave expMultiplyLeftSpins -2 is out of range; it becomes 0",
        "error:unpackSave expMultiply 2 has no time and no spins left; it ends",
        "error:unpackSave winMultiplyStartTime -1 is out of range; it becomes 0",
        "error:unpackSave winMultiply 3 has no time and no spins left; it ends"}},
      {"kept games that paid less than nothing",
       [](PlayerRecord& p) { p.bonusPlays[3].paid = p.cardGames[1].paid = -300; },
       [](PlayerRecord& p) { p.bonusPlays[3].paid = p.cardGames[1].paid = 0; },
       {"error:unpackSave bonusPlays.3.paid -300 is out of range; it becomes 0",
        "error:unpackSave cardGames.1.paid -300 is out of range; it becomes 0"}},
      {"free spins that are none",
       [](PlayerRecord& p) { p.freespins[1].freespin = -5; },
       [](PlayerRecord& p) { p.freespins.erase(1); },
       {"error:unpackSave freespins.1.freespin -5 is out of range; the entry is dropped"}},
      {"a negative pile",
       [](PlayerRecord& p) { p.inventory.items[3].num = -7; },
       [](PlayerRecord& p) { p.inventory.items[3].num = 0; },
       {"error:unpackSave inventory.items.3.num -7 is out of range; it becomes 0"}},
      {"too few slots",
       [](PlayerRecord& p) { p.inventory.items.resize(4); },
       [](PlayerRecord& p) { p.inventory.items.resize(Inventory::kSlotCount); },
       {"error:unpackSave inventory.items holds 4 slots; it becomes 9"}},
      {"too many slots",
       [](PlayerRecord& p) {
         // Slot 0 and slot 3 are taken, so slot 1 is the first free one for the stranded pile. The
         // empty slots 9 and 11 are cut off without a line of their own.
         p.inventory.items.resize(12), p.inventory.items[10] = {3, 5};
       },
       [](PlayerRecord& p) {
         p.inventory.items.resize(Inventory::kSlotCount);
         p.inventory.items[1] = {3, 5};
       },
       {"error:unpackSave inventory.items.10 lies beyond the slots; it moves to slot 1",
        "error:unpackSave inventory.items holds 12 slots; it becomes 9"}},
      {"too many slots, and all full",
       [](PlayerRecord& p) {
         // All nine regular slots hold item 2, so the 5 of item 3 in the tenth find neither a free
         // slot nor a pile of their own kind.
         p.inventory.items.assign(10, {2, 1});
         p.inventory.items[9] = {3, 5};
       },
       [](PlayerRecord& p) { p.inventory.items.resize(Inventory::kSlotCount); },
       {"error:unpackSave inventory.items.9 lies beyond the slots and none is free; its 5 of item 3 are dropped",
        "error:unpackSave inventory.items holds 10 slots; it becomes 9"}},
  };
  for (const Damage& damage : damages) {
    PlayerRecord expected = playerAtTheEdges();
    damage.damage(expected);
    // Packing happens between damage and mend: the file must carry the damaged values, while
    // expected goes on to become the repaired player. This relies on packSave writing values as
    // they are, without mending them.
    const std::string file = packSave(expected);
    damage.mend(expected);

    PlayerRecord loaded;
    ASSERT_TRUE(unpackSave(file, loaded)) << damage.what;
    EXPECT_TRUE(packSave(loaded) == packSave(expected)) << damage.what;
    // take also empties the log, so that each case sees its own lines only.
    EXPECT_EQ(log.take(), damage.lines) << damage.what;
  }
}

/// More than the game can keep of each thing, and of what only grows with play as much as many years of it make.
PlayerRecord playerAtItsLargest(int yearsOfPurchases = 10'000) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kMoves = 64;
  constexpr int kSpecies = 64;
  PlayerRecord player = playerAtTheEdges();
  for (unsigned slot = 0; slot < Inventory::kSlotCount; ++slot) player.inventory.items[slot] = {kMost - 1, kMost};
  BonusPlay play;
  play.gameId = play.betLevel = kMost;
  play.paid = std::numeric_limits<int64_t>::max();
  play.deal.assign(kMoves, kMost);
  play.picks.assign(kMoves, {kMost, kMost});
  // Every machine gets all four kinds of entry at once, which makes the record larger with each
  // machine in the catalogue.
  for (const catalogue::Machine& machine : catalogue::kMachines) {
    player.freespins[machine.id].freespin = player.freespins[machine.id].betLevel = kMost;
    player.bonusGames[machine.id] = kMost;
    player.bonusPlays[machine.id] = play;
    player.cardGames[machine.id] = play;
  }
  for (int species = 1; species <= kSpecies; ++species) {
    player.extraFish[species] = std::numeric_limits<int64_t>::max();
    player.unlockedExtraFish.insert(species);
    SpecialProductRecord& product = player.specialProducts["com.example.slots.fish." + std::to_string(species)];
    product.type = product.data = kMost;
  }
  for (int order = 0; order < yearsOfPurchases; ++order) {
    // The running number keeps the order ids distinct; equal ones would collapse in the set and
    // make the save smaller than intended.
    player.deliveredOrderIds.insert("GPA.3312-" + std::to_string(1'000'000'000 + order) + "-1234-5678-90123");
    // Counting down from the largest int keeps the keys distinct without overflowing.
    player.excludeRewardIds.insert(kMost - order);
    player.notification[kMost - order].totalNotifyTimes = player.notification[kMost - order].dailyNotifyTimes = kMost;
  }
  return player;
}

// The bound on the files that the game reads from its folder leaves room for saves far larger than the game writes.
TEST_F(SaveFileTest, TheLargestSaveIsReadWhole) {
  const std::string file = packSave(playerAtItsLargest());
  // Both sizes go into the test report, so growth of the format can be followed before the limit
  // below is reached.
  RecordProperty("largestSaveBytes", std::to_string(file.size()));
  RecordProperty("largestSaveBytesWithoutHistory", std::to_string(packSave(playerAtItsLargest(0)).size()));
  // The save must fit four times over, not just once. A change that makes records much larger
  // fails here before players' files reach the limit.
  EXPECT_LT(static_cast<int64_t>(file.size()) * 4, engine::kKeptFileLimit);
  const test::TempFolder folder;
  std::string read;
  // Reading goes through the same bounded reader that the limit belongs to, so a file cut short
  // there would fail to unpack.
  ASSERT_TRUE(engine::readKeptFile(folder.write("game.data", file), read));
  PlayerRecord loaded;
  EXPECT_TRUE(unpackSave(read, loaded));
  // The 10,000 generated orders and the "GPA.1" from playerAtTheEdges.
  EXPECT_EQ(loaded.deliveredOrderIds.size(), 10'001U);
}

}  // namespace
