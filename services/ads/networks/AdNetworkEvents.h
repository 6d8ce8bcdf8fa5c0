#pragma once

#include <string>
#include <utility>

#include "core/event/WEvent.h"

namespace tav {

/// Two networks share each of these names; each raises it on its own helper.
inline constexpr char kEventTypeOnFinishLoadAd[] = "kEventTypeOnFinishLoadAd";
inline constexpr char kEventTypeOnCompleteRewardedVideo[] = "kEventTypeOnCompleteRewardedVideo";

/// A network's answer to a load. Error code 0 means that the ad is there.
struct AdLoadResultEvent : WEvent {
  AdLoadResultEvent(const char* type, int errorCode, int location)
      : WEvent(type), errorCode(errorCode), location(location) {}

  int errorCode;
  int location;
};

/// The answer of a network that names its ads by unit.
struct AdUnitLoadResultEvent : AdLoadResultEvent {
  AdUnitLoadResultEvent(const char* type, int errorCode, int location, std::string adUnitId)
      : AdLoadResultEvent(type, errorCode, location), adUnitId(std::move(adUnitId)) {}

  std::string adUnitId;
};

/// A network's report that a video was watched to the end.
struct AdRewardEvent : WEvent {
  AdRewardEvent(int location, int reward)
      : WEvent(kEventTypeOnCompleteRewardedVideo), location(location), reward(reward) {}

  int location;
  int reward;
};

}  // namespace tav
