#pragma once

#include <cstdint>
#include <string>

namespace tav {

/// What Fortumo reports of a payment. The verify request carries it to the server, and the answer carries it back.
struct FortumoPayment {
  std::string paymentCode;
  int64_t messageId = 0;
  std::string price;
  std::string currency;
  /// Whole coins, in decimal.
  std::string creditAmount;
  std::string creditName;

  static void paymentFields(auto& self, auto&& visit) {
    visit("paymentCode", self.paymentCode);
    visit("messageId", self.messageId);
    visit("price", self.price);
    visit("currency", self.currency);
    visit("creditAmount", self.creditAmount);
    visit("creditName", self.creditName);
  }
};

}  // namespace tav
