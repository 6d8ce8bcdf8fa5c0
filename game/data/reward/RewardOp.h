#pragma once

#include <cstdint>
#include <vector>

#include "core/stream/Record.h"
#include "game/data/items/ItemData.h"

/// One thing that a gift does to the player.
struct RewardOp : tav::JsonRecord<RewardOp> {
  enum class Code { kNone = 0, kSetLevel = 1, kSetCoins = 2, kAddCoins = 3, kAddItems = 4 };

  /// False for one that must not be applied, such as a negative level.
  virtual bool isSound() const { return true; }
  /// Changes the player and posts the events that say so.
  virtual void apply() const = 0;
  /// Appends the items that `apply` would add to the inventory.
  virtual void listItems(std::vector<ItemData>& /*items*/) const {}

  Code op = Code::kNone;

  static void fields(auto& self, auto&& visit) { visit("op", self.op); }
};

/// Sets the level, and with it the machines that are open.
struct RewardLevel : tav::JsonRecord<RewardLevel, RewardOp> {
  bool isSound() const override { return level >= 0; }
  void apply() const override;

  int level = 0;

  static void fields(auto& self, auto&& visit) { visit("level", self.level); }
};

/// Sets the balance or adds to it, as `op` says.
struct RewardCoin : tav::JsonRecord<RewardCoin, RewardOp> {
  void apply() const override;

  int64_t coin = 0;

  static void fields(auto& self, auto&& visit) { visit("coin", self.coin); }
};

struct RewardItemRecord : tav::JsonRecord<RewardItemRecord> {
  int itemId = 0;
  int num = 0;

  static void fields(auto& self, auto&& visit) {
    visit("itemid", self.itemId);
    visit("num", self.num);
  }
};

/// Adds items to the inventory, passing over those that the tuning does not define.
struct RewardItems : tav::JsonRecord<RewardItems, RewardOp> {
  bool isSound() const override;
  void apply() const override;
  void listItems(std::vector<ItemData>& added) const override;

  std::vector<RewardItemRecord> items;

  static void fields(auto& self, auto&& visit) { visit("items", self.items); }
};
