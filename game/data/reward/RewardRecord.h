#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/stream/Record.h"
#include "game/data/reward/RewardOp.h"

/// A gift from the server. On the wire each operation is a JSON text of its own, and a malformed one is dropped alone.
struct RewardRecord : tav::JsonStreamObj {
  void encode(tav::JsonStream& stream) const override;
  void decode(const tav::JsonStream& stream) override;

  /// Applies the operations in order, as when the player accepts the gift.
  void apply() const;
  void clear() { operations.clear(); }

  int rewardId = 0;
  std::string title;
  /// Operations never change once read, so the copies of a record share them.
  std::vector<std::shared_ptr<const RewardOp>> operations;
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
