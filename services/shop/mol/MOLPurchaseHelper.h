#pragma once

#include <string>
#include <utility>

#include "core/event/WEventDispatcher.h"

namespace tav {

inline constexpr char kEventTypeMOLOnFinishPay[] = "kEventTypeMOLOnFinishPay";

/// The payment page has closed.
struct MOLOnFinishPayEvent : WEvent {
  MOLOnFinishPayEvent(bool failed, std::string paymentId)
      : WEvent(kEventTypeMOLOnFinishPay), failed(failed), paymentId(std::move(paymentId)) {}

  bool failed;
  std::string paymentId;
};

/// Shows MOL's payment page through the Java part, and raises its end as an event.
class MOLPurchaseHelper : public WEventDispatcher {
 public:
  static MOLPurchaseHelper* getInstance();

  void openWebView(int width, int height, const std::string& paymentUrl, const std::string& returnUrl,
                   const std::string& paymentId);

  void onFinishPay(bool failed, const std::string& paymentId);
};

}  // namespace tav
