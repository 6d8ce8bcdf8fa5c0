#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/event/WEventDispatcher.h"
#include "services/shop/records/FortumoPayment.h"

namespace tav {

inline constexpr char kEventTypeFortumoOnFinishPay[] = "kEventTypeFortumoOnFinishPay";

/// A payment has ended.
struct FortumoOnFinishPayEvent : WEvent {
  static constexpr int kPaid = 0;

  FortumoOnFinishPayEvent(int status, FortumoPayment payment, std::string productName)
      : WEvent(kEventTypeFortumoOnFinishPay),
        status(status),
        payment(std::move(payment)),
        productName(std::move(productName)) {}

  int status;
  FortumoPayment payment;
  std::string productName;
};

/// Talks to Fortumo through the Java part, and raises the end of a payment as an event.
class FortumoPurchaseHelper : public WEventDispatcher {
 public:
  static FortumoPurchaseHelper* getInstance();

  void init(const std::string& serviceId, const std::string& inAppSecret, bool debugLogging);
  void pay(int productType, const std::string& displayName, const std::string& productId, const std::string& price,
           const std::string& currency, float creditFactor, int iconId);

  void onFinishPay(int status, const std::string& paymentCode, int64_t messageId, const std::string& productName,
                   const std::string& price, const std::string& currency, const std::string& creditAmount,
                   const std::string& creditName);
};

}  // namespace tav
