#pragma once

namespace tav {

/// Which analytics back-ends have been started, and which of them generic events may reach. Both are sets of bits.
struct TrackRouting {
  static constexpr unsigned kFlurry = 1U << 0;
  static constexpr unsigned kTalkingData = 1U << 1;
  static constexpr unsigned kFacebook = 1U << 2;
  static constexpr unsigned kAppsFlyer = 1U << 3;
  static constexpr unsigned kNone = 0;
  static constexpr unsigned kAll = kFlurry | kTalkingData | kFacebook | kAppsFlyer;

  static bool uses(unsigned backEnd) { return (started & backEnd) != 0; }
  static bool sendsEventsTo(unsigned backEnd) { return uses(backEnd & eventReceivers); }

  static inline unsigned started = kNone;
  static inline unsigned eventReceivers = kAll;
};

}  // namespace tav
