#pragma once

#include <string>
#include <utility>

#include "core/event/WEventDispatcher.h"

namespace tav {

inline constexpr char kEventTypeCMGCBillingResult[] = "kEventTypeCMGCBillingResult";

/// A billing has ended.
struct CMGCBillingResultEvent : WEvent {
  static constexpr int kBilled = 0;

  CMGCBillingResultEvent(int result, std::string billingIndex)
      : WEvent(kEventTypeCMGCBillingResult), result(result), billingIndex(std::move(billingIndex)) {}

  int result;
  std::string billingIndex;
};

/// Talks to the carrier's billing through the Java part, and raises its result as an event.
class CMGCPurchaseHelper : public WEventDispatcher {
 public:
  static CMGCPurchaseHelper* getInstance();

  void init();
  void doBilling(bool useSms, bool isRepeated, const std::string& billingIndex);
  bool isMusicEnabled();

  void onBillingResult(int result, const std::string& billingIndex);
};

}  // namespace tav
