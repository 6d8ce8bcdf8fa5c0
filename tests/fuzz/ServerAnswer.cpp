#include <json/json.h>

#include "core/codec/RC4.h"
#include "core/codec/ZLibUtil.h"
#include "core/net/Framing.h"
#include "core/stream/DecodeBudget.h"
#include "game/data/player/Game.h"
#include "game/data/tuning/ApplyTuning.h"
#include "game/data/tuning/DefaultTuning.h"
#include "game/flow/LogicMan.h"
#include "game/flow/messages/ServerRecords.h"
#include "tests/fuzz/Harness.h"
#include "tests/support/Flood.h"

namespace {

constexpr char kKey[] = "key";
/// The most that decoding one message may hold at once: twice what its budget counts, since that leaves out how
/// containers grow and strings are copied, and room for the copies of its text.
constexpr int64_t kMostForAMessage = int64_t{24} << 20;
static_assert(kMostForAMessage >= 2 * tav::DecodeBudget::kBytes + 4 * tav::Framing::kMaxInflatedMessageSize);

const tav::ProtocolCoder& coder() { return *tav::JsonProtocolCoder::getDefaultInstance(); }

/// Decodes as the game does, and stops the run when that holds more than a message may.
std::unique_ptr<tav::Protocol> decode(const std::string& text) {
  const fuzz::HeapCeiling ceiling(kMostForAMessage);
  return coder().decode(text);
}

void startWithBuiltInTuning() {
  static const ServerConfig kBuiltIn = defaultTuning();
  applyTuning(kBuiltIn);
  static_cast<PlayerRecord&>(*Game::getInstance()) = {};
  Game::getInstance()->level = 30;
  Game::getInstance()->coins = 1'000'000;
  Game::getInstance()->extraFish = {{2, 1}};
  Game::getInstance()->inventory.init();
  LogicMan::getInstance()->addInitItems();
}

/// The processors are left out: they would send requests to whatever address the input names.
void obey(const tav::Protocol* message) {
  if (const auto* list = dynamic_cast<const S2CProtoList*>(message)) {
    for (const auto& inner : list->protocols) obey(inner.get());
  } else if (const auto* info = dynamic_cast<const S2CGetServerInfo*>(message)) {
    startWithBuiltInTuning();
    applyTuning(info->serverConfig);
    fuzz::play();
  } else if (const auto* gifts = dynamic_cast<const S2CGetReward*>(message)) {
    startWithBuiltInTuning();
    for (const RewardRecord& gift : gifts->rewardData.rewardRecords) gift.apply();
    fuzz::play();
  }
}

/// Small groups of the built-in tables, since a mutation of the whole would seldom hit any one of them.
void addTuningSeeds(std::vector<std::string>& seeds) {
  const std::vector<std::vector<const char*>> groups = {
      {"levelExps", "levelRewardCoins", "slotUnlockLevels", "mapUnlockLevels"},
      {"betLevels", "betLevelRequiredLevels"},
      {"slotPayTables"},
      {"slotSymbolProbs", "symbolProbGroups", "purchaseProtectProbGroup"},
  };
  Json::Value rest;
  tav::JsonStream(rest).push(defaultTuning());
  const auto addSeed = [&](const Json::Value& tables) {
    Json::Value message;
    message["type"] = kS2CGetServerInfo;
    message["serverConfig"] = tables;
    seeds.push_back(Json::FastWriter().write(message));
  };
  for (const auto& group : groups) {
    Json::Value tables;
    for (const char* name : group) rest.removeMember(name, &tables[name]);
    addSeed(tables);
  }
  addSeed(rest);
}

/// Short answers that would build far more than any real one: a framed flat array of zeros that inflates to the
/// download limit, such an array just within the message limit, and a list of messages that are large records.
void addFloodSeeds(std::vector<std::string>& seeds) {
  std::string& framed = seeds.emplace_back(test::deflatedZeros(tav::ZLibUtil::kMaxInflatedSize - 1));
  tav::RC4(kKey).crypt(framed, framed);

  seeds.push_back(test::flatZeros(tav::Framing::kMaxInflatedMessageSize - 1));
  seeds.push_back(test::listOfServerInfos(20'000));
}

}  // namespace

std::vector<std::string> fuzz::seeds() {
  std::vector<std::string> seeds;
  addTuningSeeds(seeds);
  for (int type = 0; type < 100; ++type) {
    if (const auto blank = tav::Protocol::create(type)) coder().encode(blank.get(), seeds.emplace_back());
  }
  seeds.push_back(R"({"type": )" + std::to_string(kS2CGetReward) + R"(, "rewardData": {"rewardRecords": [{"rewards": [
      "{\"op\": 1, \"level\": 5}", "{\"op\": 2, \"coin\": 9}", "{\"op\": 3, \"coin\": 100}",
      "{\"op\": 4, \"items\": [{\"itemid\": 1, \"num\": 2}]}"]}]}})");
  addFloodSeeds(seeds);
  return seeds;
}

/// The input is both a framed answer and the text of one.
void fuzz::feed(std::string input) {
  const std::string unframed = tav::Framing{.receiveKey = kKey, .compress = true}.unframe(input);
  if (unframed.size() > tav::Framing::kMaxInflatedMessageSize) __builtin_trap();
  obey(decode(input).get());
  if (!unframed.empty()) obey(decode(unframed).get());
}
