#pragma once

#include "core/event/WEvent.h"

namespace tav {

class AdMan;
struct AdParam;

inline constexpr char kEventTypeAdLocationLoadAdSuccess[] = "kEventTypeAdLocationLoadAdSuccess";
inline constexpr char kEventTypeAdLocationLoadAdFailed[] = "kEventTypeAdLocationLoadAdFailed";
inline constexpr char kEventTypeAdLocationCompleteRewardedVideo[] = "kEventTypeAdLocationCompleteRewardedVideo";

/// A network has an ad waiting for the location.
struct AdLocationLoadAdSuccessEvent : WEvent {
  AdLocationLoadAdSuccessEvent(int adLocation, AdMan* adMan, const AdParam* adParam)
      : WEvent(kEventTypeAdLocationLoadAdSuccess), adLocation(adLocation), adMan(adMan), adParam(adParam) {}

  int adLocation;
  AdMan* adMan;
  const AdParam* adParam;
};

/// Every network of the location has failed to load.
struct AdLocationLoadAdFailedEvent : WEvent {
  explicit AdLocationLoadAdFailedEvent(int adLocation)
      : WEvent(kEventTypeAdLocationLoadAdFailed), adLocation(adLocation) {}

  int adLocation;
};

/// A video was watched to the end; `amount` is the network's own idea of the reward.
struct AdLocationCompleteRewardedVideoEvent : WEvent {
  AdLocationCompleteRewardedVideoEvent(int adLocation, AdMan* adMan, const AdParam* adParam, int amount)
      : WEvent(kEventTypeAdLocationCompleteRewardedVideo),
        adLocation(adLocation),
        adMan(adMan),
        adParam(adParam),
        amount(amount) {}

  int adLocation;
  AdMan* adMan;
  const AdParam* adParam;
  int amount;
};

}  // namespace tav
