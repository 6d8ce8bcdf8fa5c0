#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/stream/Protocol.h"
#include "core/stream/Record.h"
#include "game/data/reward/RewardRecord.h"
#include "game/data/tuning/ServerConfig.h"
#include "game/flow/messages/MessageTypes.h"

/// The server's refusal of a request.
struct S2CError : tav::JsonRecord<S2CError, tav::Protocol> {
  static constexpr int kCannotHandle = 1;
  static constexpr int kUpdateRequired = 2;

  S2CError() : Record(kS2CError) {}

  int error = 0;

  static void fields(auto& self, auto&& visit) { visit("error", self.error); }
};

/// Several messages in one answer. Each travels as its own JSON text, and one that does not decode is left out.
struct S2CProtoList : tav::Protocol {
  /// How many lists may lie within one another; a list that lies deeper decodes as empty.
  static constexpr int kMaxDepth = 8;

  S2CProtoList() : Protocol(kS2CProtoList) {}

  using Protocol::decode;
  using Protocol::encode;
  void encode(tav::JsonStream& stream) const override;
  void decode(const tav::JsonStream& stream) override;

  std::vector<std::unique_ptr<tav::Protocol>> protocols;
};

/// The gate server's answer.
struct S2CGetServerList : tav::JsonRecord<S2CGetServerList, tav::Protocol> {
  S2CGetServerList() : Record(kS2CGetServerList) {}

  int retcode = 0;
  uint8_t quit = 0;
  std::string logicServer;

  static void fields(auto& self, auto&& visit) {
    visit("retcode", self.retcode);
    visit("quit", self.quit);
    visit("logicServer", self.logicServer);
  }
};

/// The logic server's greeting.
struct S2CGetServerInfo : tav::JsonRecord<S2CGetServerInfo, tav::Protocol> {
  S2CGetServerInfo() : Record(kS2CGetServerInfo) {}

  /// That of the current client.
  std::string version;
  uint32_t serverTime = 0;
  ServerConfig serverConfig;

  static void fields(auto& self, auto&& visit) {
    visit("version", self.version);
    visit("serverTime", self.serverTime);
    visit("serverConfig", self.serverConfig);
  }
};

/// The gifts on offer.
struct S2CGetReward : tav::JsonRecord<S2CGetReward, tav::Protocol> {
  S2CGetReward() : Record(kS2CGetReward) {}

  RewardData rewardData;

  static void fields(auto& self, auto&& visit) { visit("rewardData", self.rewardData); }
};

/// The coins earned at the offer wall.
struct S2CTapjoyOfferWallReward : tav::JsonRecord<S2CTapjoyOfferWallReward, tav::Protocol> {
  S2CTapjoyOfferWallReward() : Record(kS2CTapjoyOfferWallReward) {}

  int retcode = 0;
  int64_t reward = 0;

  static void fields(auto& self, auto&& visit) {
    visit("retcode", self.retcode);
    visit("reward", self.reward);
  }
};
