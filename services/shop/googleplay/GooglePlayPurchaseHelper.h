#pragma once

#include <string>
#include <vector>

#include "core/event/WEventDispatcher.h"
#include "services/shop/googleplay/GooglePlayPurchase.h"

namespace tav {

inline constexpr char kEventTypeGooglePlayFinishInit[] = "kEventTypeGooglePlayFinishInit";
inline constexpr char kEventTypeGooglePlayFinishQueryInventory[] = "kEventTypeGooglePlayFinishQueryInventory";
inline constexpr char kEventTypeGooglePlayFinishPurchase[] = "kEventTypeGooglePlayFinishPurchase";
inline constexpr char kEventTypeGooglePlayFinishConsume[] = "kEventTypeGooglePlayFinishConsume";

/// The end of a store operation. What a subclass points to lives only while the event is dispatched, and may be null.
struct GooglePlayEvent : WEvent {
  static constexpr int kSuccess = 0;
  static constexpr int kBillingUnavailable = 3;

  GooglePlayEvent(const char* type, int result) : WEvent(type), result(result) {}

  int result;
};

struct GooglePlayFinishInitEvent : GooglePlayEvent {
  explicit GooglePlayFinishInitEvent(int result) : GooglePlayEvent(kEventTypeGooglePlayFinishInit, result) {}
};

struct GooglePlayFinishQueryInventoryEvent : GooglePlayEvent {
  GooglePlayFinishQueryInventoryEvent(int result, const GooglePlayInventory* inventory)
      : GooglePlayEvent(kEventTypeGooglePlayFinishQueryInventory, result), inventory(inventory) {}

  const GooglePlayInventory* inventory;
};

struct GooglePlayFinishPurchaseEvent : GooglePlayEvent {
  GooglePlayFinishPurchaseEvent(int result, const GooglePlayPurchase* purchase)
      : GooglePlayEvent(kEventTypeGooglePlayFinishPurchase, result), purchase(purchase) {}

  const GooglePlayPurchase* purchase;
};

struct GooglePlayFinishConsumeEvent : GooglePlayEvent {
  GooglePlayFinishConsumeEvent(int result, const GooglePlayPurchase* purchase)
      : GooglePlayEvent(kEventTypeGooglePlayFinishConsume, result), purchase(purchase) {}

  const GooglePlayPurchase* purchase;
};

/// Talks to the store through the Java part, and raises its answers as events.
class GooglePlayPurchaseHelper : public WEventDispatcher {
 public:
  static GooglePlayPurchaseHelper* getInstance();

  void init(bool debugLogging);
  void queryInventory(const std::vector<std::string>& consumableIds, const std::vector<std::string>& subscriptionIds);
  void purchase(const std::string& productId, const std::string& itemType, const std::string& developerPayload);
  void consume(const GooglePlayPurchase& purchase);

  void finishInit(int result);
  void finishQueryInventory(int result, const GooglePlayInventory* inventory);
  void finishPurchase(int result, const GooglePlayPurchase* purchase);
  void finishConsume(int result, const GooglePlayPurchase* purchase);
};

}  // namespace tav
