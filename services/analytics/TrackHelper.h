#pragma once

#include <concepts>
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <variant>

namespace tav {

/// The one way into analytics: hands each report to those of Flurry, TalkingData, Facebook Analytics and AppsFlyer
/// that have been started and that take its kind. Main thread only; nothing fails visibly.
class TrackHelper {
 public:
  using Params = std::map<std::string, std::string>;

  static constexpr size_t kMaxParams = 10;

  /// The outcomes of the rating prompt.
  static constexpr int kRateFailed = 0;
  static constexpr int kRateAgreed = 1;
  static constexpr int kRateDeclined = 2;
  static constexpr int kRateRemind = 3;

  static void startFlurrySession(const std::string& appKey);
  static void startTalkingDataSession(const std::string& appId, const std::string& channel);
  static void facebookAnalyticsInit();
  /// Android has no use for the market app id.
  static void initAppsFlyer(const std::string& devKey, const std::string& marketAppId, const std::string& currencyCode);
  /// Lets generic events through or holds them back, until the next typed report.
  static void setEventUseFlags(bool on);
  /// The Android back-ends follow the life cycle by themselves.
  static void applicationDidBecomeActive() {}

  static void addParam(Params& params, const char* key, const std::string& value) { params[key] = value; }
  static void addParam(Params& params, const char* key, std::integral auto value) {
    params[key] = std::to_string(value);
  }
  /// Written with two decimals.
  static void addParam(Params& params, const char* key, double value);

  static void event(const std::string& name);
  /// Sends the first kMaxParams in key order. With none at all, the event reaches TalkingData alone.
  static void eventWithParams(const std::string& name, const Params& params);
  template <class... Values>
  static void eventWithParams(const std::string& name,
                              const std::unordered_map<std::string, std::variant<Values...>>& values) {
    Params params;
    for (const auto& entry : values) {
      std::visit([&](const auto& value) { addParam(params, entry.first.c_str(), value); }, entry.second);
    }
    eventWithParams(name, params);
  }

  static void rate(int result);
  static void signUp(int accountType, const std::string& accountIdentity);
  static void signIn(int accountType, const std::string& accountIdentity);
  static void share(const std::string& text);
  static void invite(const std::string& text);
  static void reengage(const std::string& text);
  static void update(const std::string& text);
  static void openedFromPushNotification();
  static void completeTutorial(const std::string& tutorialId);
  static void unlockedAchievement(const std::string& achievementId);
  static void purchaseStart(const std::string& orderId, const std::string& paymentMethod, float price,
                            const std::string& currency, const std::string& productType, const std::string& productId,
                            int numItems, float credits);
  static void purchaseCompleted(const std::string& orderId, const std::string& paymentMethod, float price,
                                const std::string& currency, const std::string& productType,
                                const std::string& productId, int numItems, float credits);
  static void achievedLevel(int level, int score);
  static void spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum);
  static void receiveCredits(float credits, const std::string& text);
  static void useItemOrService(const std::string& itemOrService, int number);
  static void missionBegin(const std::string& missionId);
  static void missionCompleted(const std::string& missionId);
  static void missionFailed(const std::string& missionId, const std::string& cause);
};

}  // namespace tav
