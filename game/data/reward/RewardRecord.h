#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/stream/Record.h"
#include "game/data/items/Inventory.h"
#include "game/data/reward/RewardOp.h"

/// A gift from the server. On the wire each operation is a JSON text of its own, and a malformed one is dropped alone.
///
/// A record owns its operations, and a copy takes them over: the source keeps its id and title but is left without
/// operations, so that a gift handed on cannot be applied twice.
struct RewardRecord : tav::JsonStreamObj {
  RewardRecord() = default;
  RewardRecord(const RewardRecord& source) { *this = source; }
  RewardRecord(RewardRecord&&) noexcept = default;
  RewardRecord& operator=(const RewardRecord& source);
  RewardRecord& operator=(RewardRecord&&) noexcept = default;
  ~RewardRecord() override = default;

  void encode(tav::JsonStream& stream) const override;
  void decode(const tav::JsonStream& stream) override;

  /// Applies the operations in order, as when the player accepts the gift.
  void apply() const;
  /// Whether `inventory` has room for every item that the gift brings, so that accepting it loses none.
  bool fitsIn(const Inventory& inventory) const;
  void clear() { operations.clear(); }

  int rewardId = 0;
  std::string title;
  /// Mutable, because copying a record empties it.
  mutable std::vector<std::unique_ptr<RewardOp>> operations;
};

/// The gifts in one answer of the server.
struct RewardData : tav::JsonRecord<RewardData> {
  /// Every gift that the server still considers current, sent along or not.
  std::set<int> rewardIds;
  std::vector<RewardRecord> rewardRecords;

  static void fields(auto& self, auto&& visit) {
    visit("rewardIds", self.rewardIds);
    visit("rewardRecords", self.rewardRecords);
  }
};
