#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/event/WEventDispatcher.h"

namespace tav {

inline constexpr char kEventTypeBSharkOnFinishPay[] = "kEventTypeBSharkOnFinishPay";
inline constexpr char kEventTypeBSharkOnGetPayInfo[] = "kEventTypeBSharkOnGetPayInfo";

/// One premium text message that BShark can charge.
struct BSPSMSInfo {
  std::string amount;
  std::string coinUnit;
  std::string currency;
  std::string price;
  std::string keyWord;
  std::string psmsConfId;
  std::string shortCode;

  static void fields(auto& self, auto&& visit) {
    visit("amount", self.amount);
    visit("coinUnit", self.coinUnit);
    visit("currency", self.currency);
    visit("price", self.price);
    visit("keyWord", self.keyWord);
    visit("psmsConfId", self.psmsConfId);
    visit("shortCode", self.shortCode);
  }
};

/// The ways of paying that BShark offers on this device.
struct BSPayInfo {
  std::string errorCode;
  std::string orderId;
  std::vector<BSPSMSInfo> psmsInfoList;
};

/// One SMS payment has ended.
struct BSharkOnFinishPayEvent : WEvent {
  static constexpr char kPaid[] = "00";

  BSharkOnFinishPayEvent(std::string resultCode, std::string orderId, std::string message)
      : WEvent(kEventTypeBSharkOnFinishPay),
        resultCode(std::move(resultCode)),
        orderId(std::move(orderId)),
        message(std::move(message)) {}

  std::string resultCode;
  std::string orderId;
  std::string message;
};

/// The answer to `getPayInfo`.
struct BSharkOnGetPayInfoEvent : WEvent {
  explicit BSharkOnGetPayInfoEvent(BSPayInfo payInfo)
      : WEvent(kEventTypeBSharkOnGetPayInfo), payInfo(std::move(payInfo)) {}

  BSPayInfo payInfo;
};

/// Talks to BShark through the Java part, and raises its answers as events.
class BSharkPurchaseHelper : public WEventDispatcher {
 public:
  static BSharkPurchaseHelper* getInstance();

  void init(const std::string& appId, const std::string& appKey);
  void getPayInfo();
  void pay(const std::string& requestPrice);

  void onFinishPay(const std::string& resultCode, const std::string& orderId, const std::string& message);
  void onGetPayInfo(const BSPayInfo& payInfo);
};

}  // namespace tav
