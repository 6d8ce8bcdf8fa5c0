/*
 * Puts an on/off gate between the game and the platform's leaderboard calls. enable() sets the
 * flag after finding out whether the platform has leaderboards, and the request methods read that
 * flag and drop the call while it is off, with no error or event. Sign-in outcomes travel the
 * other way: the two onAuth methods turn them into events for listeners on the singleton, whatever
 * the flag says.
 */
#include "services/device/LeaderboardHelper.h"

namespace tav {
namespace {

/// Android has no leaderboard service behind it: it accepts every request and never answers.
struct AndroidLeaderboardHelper {
  static bool isLeaderboardAvailable() { return true; }
  static void authenticateLocalPlayer() {}
  static void submitScore(const std::string& /*leaderboardId*/, int64_t /*score*/) {}
  static void reportAchievement(const std::string& /*achievementId*/, float /*percent*/) {}
  static void resetAchievements() {}
  static void showLeaderboard() {}
  static void showLeaderboardWithCategory(const std::string& /*category*/, int /*timeScope*/) {}
  static void showAchievements() {}
};

}  // namespace

LeaderboardHelper* LeaderboardHelper::getInstance() {
  static engine::Immortal<LeaderboardHelper> instance;
  return instance.get();
}

void LeaderboardHelper::enable(bool on) {
  // The test is whether an answer is stored, not whether it is true, so a stored false is kept and
  // later calls do not ask the platform again.
  if (!_leaderboardAvailable) _leaderboardAvailable = isLeaderboardAvailable();
  // With a stored false, enable(true) still leaves the flag off; enable(false) clears it in either
  // case. The optional holds a value by now, so reading it is defined.
  _enabled = on && *_leaderboardAvailable;
}

bool LeaderboardHelper::isLeaderboardAvailable() const { return AndroidLeaderboardHelper::isLeaderboardAvailable(); }

void LeaderboardHelper::authenticateLocalPlayer() {
  if (_enabled) AndroidLeaderboardHelper::authenticateLocalPlayer();
}

void LeaderboardHelper::submitScore(const std::string& leaderboardId, int64_t score) {
  if (_enabled) AndroidLeaderboardHelper::submitScore(leaderboardId, score);
}

void LeaderboardHelper::reportAchievement(const std::string& achievementId, float percent) {
  if (_enabled) AndroidLeaderboardHelper::reportAchievement(achievementId, percent);
}

void LeaderboardHelper::resetAchievements() {
  if (_enabled) AndroidLeaderboardHelper::resetAchievements();
}

void LeaderboardHelper::showLeaderboard() {
  if (_enabled) AndroidLeaderboardHelper::showLeaderboard();
}

void LeaderboardHelper::showLeaderboardWithCategory(const std::string& category, int timeScope) {
  if (_enabled) AndroidLeaderboardHelper::showLeaderboardWithCategory(category, timeScope);
}

void LeaderboardHelper::showAchievements() {
  if (_enabled) AndroidLeaderboardHelper::showAchievements();
}

void LeaderboardHelper::onAuthSuccess() { dispatchEvent(kEventTypeLeaderboardAuthSuccess); }

void LeaderboardHelper::onAuthFailed() { dispatchEvent(kEventTypeLeaderboardAuthFailed); }

}  // namespace tav
