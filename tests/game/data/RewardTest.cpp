/*
 * Builds gifts from JSON, applies them to the game that the fixture holds, and compares the
 * player's state and the raised events with what the operations ask for. giftOf feeds every test,
 * so each gift passes through the decoder before it is used. The tests cover the order of
 * operations, room in the bag, the hand-over of operations on copying, and malformed entries that
 * must not spoil their neighbours.
 */
#include "tests/game/data/DataFixture.h"

namespace {

using testing::ElementsAre;

using RewardTest = DataFixture;

// Each operation is normally a string that itself holds JSON, not a nested object, so the decoder
// parses twice: first the record, then every entry of "rewards".
RewardRecord giftOf(std::initializer_list<Json::Value> operations) {
  Json::Value json = parsed(R"({"rewardId": 5, "title": "Welcome"})");
  for (const Json::Value& operation : operations) json["rewards"].append(operation);
  return decoded<RewardRecord>(json);
}

TEST_F(RewardTest, AppliesItsOperationsInOrderAfterTheRoundTrip) {
  game.level = 30;
  game.coins = 999;
  game.unlockReachedSlots();
  // The order shows in the result: op 2 sets the coins to 5,000,000,000 and op 3 then adds 7,
  // while the reverse order would lose the 7. The sum also needs more than 32 bits. Item 99 leaves
  // no pile and raises no event.
  const RewardRecord sent =
      giftOf({R"({"op": 2, "coin": 5000000000})", R"(/* on top */ {"op": 3, "coin": 7})", R"({"op": 1, "level": 7})",
              R"({"op": 4, "items": [{"itemid": 99, "num": 1}, {"itemid": 2, "num": 3}]})"});
  const auto gift = decoded<RewardRecord>(jsonOf(sent));
  gift.apply();

  EXPECT_EQ(std::tuple(gift.rewardId, gift.title), std::tuple(5, "Welcome"));
  EXPECT_EQ(std::tuple(game.coins, game.level), std::tuple(5'000'000'007, 7));
  // The slots were unlocked at level 30 and stay unlocked although the gift lowers the level to 7.
  EXPECT_THAT(game.unlockedSlots, ElementsAre(1, 2));
  EXPECT_EQ(std::tuple(game.inventory.items[0].itemId, game.inventory.items[0].num), std::tuple(2, 3));
  EXPECT_TRUE(game.inventoryNewItemFlag);
  EXPECT_THAT(takeEvents(), ElementsAre("CoinChanged", "CoinChanged", "LevelChanged", "InventoryAddItem 0"));
}

TEST_F(RewardTest, FitsWhenTheBagHoldsAllItsItemsTogether) {
  // Eight piles that can take no more, and one free slot.
  game.inventory.items.assign(Inventory::kSlotCount, {2, 9999});
  game.inventory.items[8] = {};
  const auto items = [](const char* list) { return Json::Value(R"({"op": 4, "items": )" + std::string(list) + "}"); };
  // One slot is free, so the verdict depends on how many new piles the whole gift needs. Two
  // single items 3 share a pile, but 9999 and 1 of them need two, since a pile ends at 9999. Items
  // 3 and 1 from separate operations also need two. Item 99 takes no room.
  const std::pair<RewardRecord, bool> cases[] = {
      {giftOf({R"({"op": 3, "coin": 7})"}), true},
      {giftOf({items(R"([{"itemid": 3, "num": 1}])")}), true},
      {giftOf({items(R"([{"itemid": 3, "num": 1}, {"itemid": 3, "num": 1}])")}), true},
      {giftOf({items(R"([{"itemid": 3, "num": 1}, {"itemid": 99, "num": 1}])")}), true},
      {giftOf({items(R"([{"itemid": 3, "num": 1}, {"itemid": 4, "num": 1}])")}), false},
      {giftOf({items(R"([{"itemid": 3, "num": 1}])"), items(R"([{"itemid": 1, "num": 1}])")}), false},
      {giftOf({items(R"([{"itemid": 3, "num": 9999}, {"itemid": 3, "num": 1}])")}), false},
  };
  const std::string before = tav::KeyedStream().push(game.inventory).data();
  for (const auto& [gift, fits] : cases) EXPECT_EQ(gift.fitsIn(game.inventory), fits) << jsonOf(gift);
  EXPECT_EQ(tav::KeyedStream().push(game.inventory).data(), before);
  EXPECT_THAT(takeEvents(), testing::IsEmpty());
}

TEST_F(RewardTest, ACopyTakesTheOperationsOverAndLeavesTheRest) {
  auto source = std::make_unique<RewardRecord>(giftOf({R"({"op": 3, "coin": 7})", R"({"op": 3, "coin": 5})"}));
  // The source is not const, and copying empties its operations while its other fields stay.
  RewardRecord copy = *source;
  EXPECT_TRUE(source->operations.empty());
  EXPECT_EQ(std::tuple(source->rewardId, source->title), std::tuple(5, "Welcome"));
  source.reset();

  const RewardRecord& same = copy;
  // Assigning a record to itself must not empty it; the 7 + 5 = 12 coins below prove that both
  // operations are still there.
  copy = same;
  RewardRecord assigned = giftOf({R"({"op": 1, "level": 3})"});
  assigned = copy;
  EXPECT_TRUE(copy.operations.empty());
  game.coins = 0;
  assigned.apply();
  EXPECT_EQ(std::tuple(game.coins, assigned.operations.size()), std::tuple(12, 2U));
}

TEST_F(RewardTest, AMalformedOperationIsDroppedAlone) {
  const Json::Value malformed[] = {"not json",
                                   "5",
                                   R"({"op": 7})",
                                   R"({"op": 3, "coin": "much"})",
                                   R"({"op": 1, "level": -1})",
                                   R"({"op": 4, "items": [{"itemid": 2, "num": -1}]})",
                                   std::string(5000, '['),
                                   Json::Value(Json::objectValue)};
  for (const Json::Value& operation : malformed) {
    // The valid operation comes second, so it is reached only if the decoder carries on after the
    // bad one.
    const RewardRecord gift = giftOf({operation, R"({"op": 3, "coin": 1})"});
    ASSERT_EQ(gift.operations.size(), 1U) << operation;
    EXPECT_EQ(gift.operations[0]->op, RewardOp::Code::kAddCoins);
  }
}

}  // namespace
