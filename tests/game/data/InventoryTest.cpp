/*
 * Tests how the inventory stacks, refuses and uses items, and how a used item starts or extends a
 * buff of the game. Items are put into the slots directly or through addItem, and the events taken
 * from the fixture show whether a call changed anything.
 */
#include "tests/game/data/DataFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kTripleWin = 7;
constexpr int kDoubleWin = 2;
constexpr int kDoubleExp = 1;

/// Besides the built-in items there is one that triples wins for 10 spins and piles up to 5.
class InventoryTest : public DataFixture {
 protected:
  InventoryTest() {
    // Runs after the base constructor has applied the default tuning, so this item is defined on
    // top of it. Its id has to equal kTripleWin.
    ItemManager::getInstance()->setLimitedSpinWinMultiplyItemConfig({decoded<LimitedSpinWinMultiplyItemConfig>(
        parsed(R"({"itemId": 7, "pileLimit": 5, "multiply": 3, "spin": 10, "icon": "ui/item/triple.png"})"))});
  }

  Inventory& inventory = game.inventory;
};

TEST_F(InventoryTest, PilesUpWhereThereIsRoomBeforeTakingAnEmptySlot) {
  inventory.items[1] = {kTripleWin, 3};
  // Slot 1 holds 3 of at most 5, so 2 more fill it although slot 0 is empty. The next 9 go whole
  // into slot 0: the limit governs joining a pile, not the size of a lot that starts one.
  EXPECT_EQ(inventory.addItem({kTripleWin, 2}), 1);
  EXPECT_EQ(inventory.addItem({kTripleWin, 9}), 0);
  EXPECT_EQ(std::tuple(inventory.items[0].num, inventory.items[1].num), std::tuple(9, 5));
  EXPECT_THAT(takeEvents(), ElementsAre("InventoryAddItem 1", "InventoryAddItem 0"));
}

TEST_F(InventoryTest, RefusesUnknownItemsAndThoseWithoutRoom) {
  EXPECT_EQ(inventory.addItem({99, 1}), Inventory::kNoSlot);
  inventory.items.assign(Inventory::kSlotCount, {kTripleWin, 4});
  EXPECT_TRUE(inventory.checkAddItem({kTripleWin, 1}));
  // With 4 in each slot, 2 more would make 6. INT32_MAX added to 4 would overflow a 32-bit sum,
  // and the other item finds neither a pile of its own nor an empty slot.
  for (const ItemData& item : {ItemData(kTripleWin, 2), ItemData(kTripleWin, INT32_MAX), ItemData(kDoubleWin, 1)}) {
    EXPECT_FALSE(inventory.checkAddItem(item));
    EXPECT_EQ(inventory.addItem(item), Inventory::kNoSlot);
  }
  EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(InventoryTest, RefusesItemsThatTheScreensCannotShow) {
  for (const char* icon : {"../../files/game.data", "/etc/icon.png", "ui\\item.png", ""}) {
    LimitedSpinWinMultiplyItemConfig config;
    config.itemId = kTripleWin;
    config.pileLimit = 5;
    config.icon = icon;
    ItemManager::getInstance()->setLimitedSpinWinMultiplyItemConfig({config});
    EXPECT_FALSE(inventory.checkAddItem({kTripleWin, 1})) << icon;
    EXPECT_EQ(inventory.addItem({kTripleWin, 1}), Inventory::kNoSlot) << icon;
  }
  EXPECT_THAT(inventory.items, testing::Each(testing::Property(&ItemData::isEmpty, true)));
  EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(InventoryTest, AnItemStartsItsBuffOrExtendsTheSameOne) {
  inventory.items = {{kTripleWin, 2}, {kDoubleWin, 1}, {kDoubleExp, 1}};
  inventory.use(0);
  EXPECT_THAT(takeEvents(), ElementsAre("InventoryDecItem 0", "BuffChanged"));
  EXPECT_EQ(inventory.checkUse(0), ItemUse::kUsable);
  // The win buff is taken by the tripling item, so a different win item is refused, while the
  // experience buff is separate and still free.
  EXPECT_EQ(inventory.checkUse(1), ItemUse::kRefused);
  EXPECT_EQ(inventory.checkUse(2), ItemUse::kUsable);

  // A start time marks the buff as running on time, which an item that counts spins may not
  // extend.
  game.winBuff.startTime = kNow;
  EXPECT_EQ(inventory.checkUse(0), ItemUse::kRefused);

  // The call goes through although checkUse has just refused it: 10 and 10 spins make 20, and the
  // start time returns to 0.
  inventory.use(0);
  inventory.use(2);
  EXPECT_EQ(std::tuple(game.winBuff.itemId, game.winBuff.leftSpins, game.winBuff.startTime),
            std::tuple(kTripleWin, 20, 0));
  EXPECT_EQ(std::tuple(game.expBuff.multiply, game.expBuff.leftSpins), std::tuple(2, 20));
  EXPECT_TRUE(inventory.items[0].isEmpty());
}

TEST_F(InventoryTest, NothingComesOfASlotThatIsEmptyOutsideOrNoLongerDefined) {
  inventory.items[1] = {99, 1};
  // Slot 0 is empty, slot 1 holds an item without a definition, and kSlotCount is the first index
  // past the end.
  for (const unsigned slot : {0U, 1U, Inventory::kSlotCount}) {
    EXPECT_EQ(inventory.checkUse(slot), ItemUse::kNoItem);
    inventory.use(slot);
  }
  EXPECT_EQ(inventory.items[1].num, 1);
  EXPECT_THAT(takeEvents(), IsEmpty());
}

}  // namespace
