#pragma once

#include <string>

#include "core/event/WEventDispatcher.h"

namespace tav {

inline constexpr char kEventTypeMyCardOnFinishPay[] = "kEventTypeMyCardOnFinishPay";

/// Talks to MyCard through the Java part, and raises the end of a payment as an event.
class MyCardPurchaseHelper : public WEventDispatcher {
 public:
  static MyCardPurchaseHelper* getInstance();

  void init(const std::string& gameId, const std::string& companySecurityKey, bool isTestServer);
  void changeRealm(const std::string& realmId, const std::string& realmName);
  void changeCharacter(const std::string& characterId, const std::string& characterName);
  void pay(const std::string& description, const std::string& price, const std::string& cpTxId,
           const std::string& count);

  void onFinishPay();
};

}  // namespace tav
