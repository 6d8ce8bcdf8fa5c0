#pragma once

#include <string>

namespace tav {

/// What analytics is told of a purchase.
struct TrackedPurchase {
  std::string orderId;
  std::string paymentMethod;
  float price = 0;
  std::string currency;
  std::string productType;
  std::string productId;
  int numItems = 0;
  float credits = 0;
};

}  // namespace tav
