/*
 * Declares MoPub's events and the one dispatcher through which its requests and answers pass. The
 * request methods lead towards Java; the methods whose names begin with "on" take its answers and
 * raise the events that managers listen for.
 */
#pragma once

#include <string>

#include "core/event/WEventDispatcher.h"
#include "platform/engine/base/Immortal.h"
#include "services/ads/networks/AdNetworkEvents.h"

namespace tav {

// Each load event has its own name because both managers listen on the same helper; with a shared
// name, an interstitial's result would reach the video manager too.
inline constexpr char kEventTypeOnFinishLoadInterstitial[] = "kEventTypeOnFinishLoadInterstitial";
inline constexpr char kEventTypeOnFinishLoadRewardedVideo[] = "kEventTypeOnFinishLoadRewardedVideo";

using MoPubOnFinishLoadInterstitialEvent = AdUnitLoadResultEvent;
using MoPubOnFinishLoadRewardedVideoEvent = AdUnitLoadResultEvent;

/// A MoPub video was watched to the end.
struct MoPubOnCompleteRewardedVideoEvent : AdRewardEvent {
  // The base sets the event type, so only the data is given.
  MoPubOnCompleteRewardedVideoEvent(int location, std::string adUnitId, int reward)
      : AdRewardEvent(location, reward), adUnitId(std::move(adUnitId)) {}

  std::string adUnitId;
};

/// Passes requests to MoPub in the Java part, and raises its answers as events on the main thread.
class MoPubHelper : public WEventDispatcher {
 public:
  static MoPubHelper* getInstance();

  void init();
  void loadInterstitial(int location, const std::string& adUnitId);
  void showInterstitial(int location, const std::string& adUnitId);
  void loadRewardedVideo(int location, const std::string& adUnitId);
  void showRewardedVideo(int location, const std::string& adUnitId);
  bool hasRewardedVideo(int location, const std::string& adUnitId) const;

  void onFinishLoadInterstitial(int errorCode, int location, const std::string& adUnitId);
  void onFinishLoadRewardedVideo(int errorCode, int location, const std::string& adUnitId);
  void onCompleteRewardedVideo(int location, const std::string& adUnitId, int reward);

 private:
  // Immortal builds the single instance and needs the private constructor, which keeps other code
  // from making a second helper that has no listeners.
  friend class engine::Immortal<MoPubHelper>;
  MoPubHelper() = default;
};

}  // namespace tav
