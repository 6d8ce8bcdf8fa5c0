/*
 * Declares a singleton event dispatcher whose enabled flag decides whether score and achievement
 * requests go on to the platform, and whose two event types tell listeners how signing in ended.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/event/WEventDispatcher.h"
#include "platform/engine/base/Immortal.h"

namespace tav {

inline constexpr char kEventTypeLeaderboardAuthSuccess[] = "kEventTypeLeaderboardAuthSuccess";
inline constexpr char kEventTypeLeaderboardAuthFailed[] = "kEventTypeLeaderboardAuthFailed";

/// The platform's leaderboards and achievements. Nothing reaches the platform while this is not enabled.
class LeaderboardHelper : public WEventDispatcher {
 public:
  static LeaderboardHelper* getInstance();

  /// Stays off on a platform without leaderboards.
  void enable(bool on);
  bool isEnabled() const { return _enabled; }
  // Asks the platform afresh; the answer stored by enable() is not read here.
  bool isLeaderboardAvailable() const;

  void authenticateLocalPlayer();
  void submitScore(const std::string& leaderboardId, int64_t score);
  void reportAchievement(const std::string& achievementId, float percent);
  void resetAchievements();
  void showLeaderboard();
  void showLeaderboardWithCategory(const std::string& category, int timeScope);
  void showAchievements();

  void onAuthSuccess();
  void onAuthFailed();

 private:
  friend class engine::Immortal<LeaderboardHelper>;
  LeaderboardHelper() = default;

  bool _enabled = false;
  // Empty until the first enable() fills it. Empty means not asked yet, which a plain bool could
  // not tell from false.
  std::optional<bool> _leaderboardAvailable;
};

}  // namespace tav
