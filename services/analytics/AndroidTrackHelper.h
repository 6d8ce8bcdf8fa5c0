/*
 * Declares the stateless layer between TrackHelper and the JNI bridges. TrackHelper marks a
 * back-end as started, calls the matching start method here, and then passes each report on. What
 * is sent where depends on the bits in TrackRouting, which this class reads but doesn't change.
 */
#pragma once

#include <map>
#include <string>

#include "services/analytics/TrackedPurchase.h"

namespace tav {

/// The Android half of TrackHelper: the calls into the Java part, each made only to a back-end that takes it.
class AndroidTrackHelper {
 public:
  // Calling a start method directly, without TrackHelper, leaves the started bit unset, and later
  // reports would then skip that back-end.
  static void startFlurrySession(const std::string& appKey);
  static void startTalkingDataSession(const std::string& appId, const std::string& channel);
  static void facebookAnalyticsInit();
  static void initAppsFlyer(const std::string& devKey, const std::string& currencyCode);

  // The two generic calls also obey TrackRouting::eventReceivers; the typed ones below don't.
  static void event(const std::string& name);
  static void eventWithParams(const std::string& name, const std::map<std::string, std::string>& params);

  static void rated(const std::string& contentType, const std::string& contentId, int value);
  static void signUp(int accountType, const std::string& accountIdentity);
  static void signIn(int accountType, const std::string& accountIdentity);
  static void share(const std::string& text);
  static void invite(const std::string& text);
  static void reengage(const std::string& text);
  static void update(const std::string& text);
  static void openedFromPushNotification();
  static void completeTutorial(const std::string& tutorialId);
  static void unlockedAchievement(const std::string& achievementId);
  static void purchaseStart(const TrackedPurchase& purchase);
  static void purchaseCompleted(const TrackedPurchase& purchase);
  static void achievedLevel(int level, int score);
  static void spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum);
};

}  // namespace tav
