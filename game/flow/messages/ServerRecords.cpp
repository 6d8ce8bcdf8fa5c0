#include "game/flow/messages/ServerRecords.h"

#include "core/stream/ProtocolCoder.h"
#include "game/flow/messages/ServiceRecords.h"
#include "platform/engine/base/Log.h"

namespace {

constexpr char kProtocols[] = "protocols";

template <class... Messages>
bool registerRecords() {
  (tav::ProtocolRegister(Messages().type, &tav::makeProtocol<Messages>), ...);
  return true;
}

[[maybe_unused]] const bool kRegistered =
    registerRecords<S2CError, S2CProtoList, S2CGetServerList, S2CGetServerInfo, S2CGetReward, S2CAppStoreShopConfig,
                    S2CAppStoreVerifyPurchase, S2CGooglePlayShopConfig, S2CGooglePlayVerifyPurchase, S2CCMGCShopConfig,
                    S2CCMGCVerifyPurchase, S2CBSharkShopConfig, S2CBSharkVerifyPurchase, S2CMOLPointsWalletShopConfig,
                    S2CMOLPointsCardShopConfig, S2CMOLBeginPurchase, S2CMOLVerifyPurchase, S2CFortumoShopConfig,
                    S2CFortumoVerifyPurchase, S2CMyCardShopConfig, S2CMyCardVerifyPurchase, S2CTapjoyOfferWallReward,
                    S2CAdLocationConfig, S2CAmazonAdsInterstitialConfig, S2CChartboostConfig, S2CAdLogicConfig>();

/// Counts the lists that this thread is in the middle of decoding.
class ListDepth {
 public:
  ListDepth() { ++_depth; }
  ListDepth(const ListDepth&) = delete;
  ListDepth& operator=(const ListDepth&) = delete;
  ~ListDepth() { --_depth; }

  bool isTooDeep() const { return _depth > S2CProtoList::kMaxDepth; }

 private:
  static inline thread_local int _depth = 0;
};

}  // namespace

void S2CProtoList::encode(tav::JsonStream& stream) const {
  Protocol::encode(stream);
  std::vector<std::string> texts;
  for (const auto& protocol : protocols) {
    tav::JsonProtocolCoder::getDefaultInstance()->encode(protocol.get(), texts.emplace_back());
  }
  stream.push(kProtocols, texts);
}

void S2CProtoList::decode(const tav::JsonStream& stream) {
  Protocol::decode(stream);
  const ListDepth depth;
  if (depth.isTooDeep()) {
    engine::log("error:S2CProtoList::decode lists are nested too deeply");
    return;
  }
  std::vector<std::string> texts;
  stream.pop(kProtocols, texts);
  for (const std::string& text : texts) {
    if (auto protocol = tav::JsonProtocolCoder::getDefaultInstance()->decode(text))
      protocols.push_back(std::move(protocol));
  }
}
