#pragma once

#include <jni.h>

#include <map>
#include <string>

// The native interface of the TalkingData analytics kit. On the desktop each call becomes one report to the Java
// part, which logs it. Main thread only.

/// The kit's session and its free-form events.
class TDCCTalkingDataGA {
 public:
  /// The kit drops every report until it has a JVM.
  static void setJavaVM(JavaVM* vm);
  /// `params` may be null.
  static void onEvent(const std::string& name, const std::map<std::string, std::string>* params);
};

/// The player whom the reports are about.
class TDCCAccount {
 public:
  /// The handle belongs to the kit and stays valid.
  static TDCCAccount* setAccount(const std::string& accountIdentity);
  void setAccountType(int accountType);
  void setLevel(int level);
};

/// Reports of game money that is bought or given away.
class TDCCVirtualCurrency {
 public:
  static void onChargeRequest(const std::string& orderId, const std::string& productId, double price,
                              const std::string& currency, double credits, const std::string& paymentMethod);
  static void onChargeSuccess(const std::string& orderId);
  static void onReward(double credits, const std::string& reason);
};

/// Reports of items bought with game money, and of their use.
class TDCCItem {
 public:
  static void onPurchase(const std::string& item, int number, double credits);
  static void onUse(const std::string& item, int number);
};

/// Reports of the player's progress through missions.
class TDCCMission {
 public:
  static void onBegin(const std::string& missionId);
  static void onCompleted(const std::string& missionId);
  static void onFailed(const std::string& missionId, const std::string& cause);
};
