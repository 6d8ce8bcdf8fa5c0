#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Timers on the main thread, each known by its owner and a name.
/// A timer first fires one interval after it was armed, and at most once a frame. Arming one that is armed changes
/// only its interval. A callback may cancel or arm any timer, its own included.
class Scheduler {
 public:
  using Callback = std::function<void()>;
  using FrameCallback = std::function<void(float seconds)>;

  void schedule(const void* owner, std::string_view name, float interval, Callback callback);
  void scheduleOnce(const void* owner, std::string_view name, float delay, Callback callback);
  void scheduleEveryFrame(const void* owner, std::string_view name, FrameCallback callback);

  void unschedule(const void* owner, std::string_view name);
  void unscheduleAll(const void* owner);
  bool isScheduled(const void* owner, std::string_view name) const;
  bool empty() const { return _timers.empty(); }

  /// No timer fires from now on, not even the rest of those due in the frame under way. Any thread may call this.
  void halt() { _halted = true; }

  /// Fixes which timers the next update() advances, so that one armed during a frame is not credited with its time.
  void beginFrame() { _advancing = _timers; }
  void update(float seconds);

 private:
  struct Timer {
    const void* owner;
    std::string name;
    float interval;
    bool repeats;
    FrameCallback callback;
    double elapsed = 0;
    bool cancelled = false;
  };

  void arm(Timer timer);
  Timer* find(const void* owner, std::string_view name) const;
  void dropCancelled();

  std::vector<std::shared_ptr<Timer>> _timers;
  std::vector<std::shared_ptr<Timer>> _advancing;
  std::atomic<bool> _halted = false;
};

}  // namespace engine
